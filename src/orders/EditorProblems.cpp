/*
 * Turns the problems found in an orders text into marks for the editor's lines. UnitOrderProblems
 * composes the orders file, checks it whole, and keeps one unit's problems, renumbered to its own
 * orders. LineMarks then groups such a list by line, one mark for each line that has problems.
 */
#include "orders/EditorProblems.h"

#include "model/Game.h"
#include "orders/ComposeOrders.h"

#include <algorithm>
#include <map>

namespace hq {

std::string TLineMark::Text() const {
    std::string text;
    for (const std::string& m : Messages)
        text += (text.empty() ? "" : "\n") + m;
    return text;
}

std::vector<TLineMark> LineMarks(const std::vector<TOrderProblem>& problems, int lineCount) {
    std::map<int, TLineMark> marks;
    for (const TOrderProblem& p : problems) {
        const int line = std::clamp(p.Line, 1, std::max(lineCount, 1));
        TLineMark& m = marks[line];
        m.Line = line;
        const bool error = p.Kind == TProblemKind::Error;
        if (error) m.Kind = TProblemKind::Error;
        const std::string text = KindAndMessage(p);
        // Errors first, each in the check's order.
        const auto at =
            error ? std::find_if(m.Messages.begin(), m.Messages.end(),
                                 [](const std::string& s) { return s.starts_with("warning: "); })
                  : m.Messages.end();
        // An error goes in before the first warning: after "error: a" and "warning: b", a new
        // error lands between them. This relies on the prefix KindAndMessage writes.
        m.Messages.insert(at, text);
    }
    std::vector<TLineMark> list;
    for (auto& [line, mark] : marks)
        list.push_back(std::move(mark));
    return list;
}

std::vector<TOrderProblem> UnitOrderProblems(const TGame& game, const TUnit& unit, TRuleSet rules) {
    TComposeOptions options;
    options.DescribeLines = false; // the editor's lines are the orders alone
    // A merged ally's unit is checked in its faction's file.
    if (unit.Faction && unit.Faction != game.PlayerFaction() &&
        OrdersFaction(game, unit.Faction->Num) == unit.Faction)
        options.Faction = unit.Faction->Num;
    const TStringList lines = ComposeOrders(game, options);
    // The semicolon ends the number, so looking for unit 12 does not find unit 123.
    const std::string head = "unit " + std::to_string(unit.Num) + ";";
    const auto at = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.starts_with(head); });
    if (at == lines.end()) return {};
    const int unitLine = static_cast<int>(at - lines.begin()) + 1;
    const int orders = static_cast<int>(unit.Orders.size());
    std::vector<TOrderProblem> mine;
    for (TOrderProblem p : CheckOrdersText(OrdersFileText(lines), rules, &game)) {
        // The range runs from the unit line to the last order. A problem outside it still counts
        // if the check names this unit.
        const bool within = p.Line >= unitLine && p.Line <= unitLine + orders;
        if (!within && p.Unit != unit.Num) continue;
        p.Line = std::clamp(p.Line - unitLine, 1, std::max(orders, 1));
        mine.push_back(std::move(p));
    }
    return mine;
}

} // namespace hq
