/*
 * Decides which rules apply by the name a report's header carries. For a game the current turn's
 * stored name comes first; only when it is empty are the report files tried, and the first one of
 * the same turn settles the matter through RuleSetOfFile. That function reads JSON reports by
 * their engine entry and hands the start of a text report to RuleSetOfLines. Where no name turns
 * up, the standard rules are the answer.
 */
#include "orders/RuleSet.h"

#include "model/Game.h"
#include "report/JsonReportReader.h"
#include "report/RepRead.h"
#include "text/MyStrings.h"
#include "text/TextFile.h"

#include <fstream>

namespace hq {

const char* RuleSetName(TRuleSet rules) {
    return rules == TRuleSet::NewOrigins ? "New Origins" : "standard";
}

TRuleSet RuleSetOfLines(const std::vector<std::string_view>& lines) {
    // Mail lines may stand before the report's first line.
    const size_t limit = std::min<size_t>(lines.size(), 200);
    size_t i = 0;
    while (i < limit && !Contains(lines[i], "Atlantis Report For:"))
        ++i;
    return i == limit ? TRuleSet::Standard : RuleSetNamed(HeaderRuleSet(lines, i));
}

TRuleSet RuleSetOfGame(const TGame& game, const std::vector<std::string>& reportPaths) {
    if (game.Turns.empty() || game.CurIndex < 0) return TRuleSet::Standard;
    if (!game.CurTurn().RuleSet.empty()) return RuleSetNamed(game.CurTurn().RuleSet);
    const int turn = game.CurTurn().Num;
    for (const std::string& path : reportPaths) {
        int num = 0;
        try {
            num = ReportTurn(path);
        } catch (const EError&) {
            // One report that fails to give its turn must not end the search, as a later path may
            // still match.
            continue;
        }
        if (num != turn) continue;
        return RuleSetOfFile(path);
    }
    return TRuleSet::Standard;
}

std::string UnknownRuleSetNote(const TGame& game) {
    if (game.Turns.empty() || game.CurIndex < 0) return {};
    const std::string& name = game.CurTurn().RuleSet;
    bool known = true;
    RuleSetNamed(name, &known);
    if (known || name.empty()) return {};
    return "The report names the rule set \"" + name +
           "\", which this program does not know: the orders are checked against the "
           "standard rules.";
}

TRuleSet RuleSetOfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string head(8192, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    // A text report is judged by its first 8192 bytes at most; a shorter file was cut to what was
    // read, so no padding zeros reach the lines.
    if (!IsJsonReportFile(path)) return RuleSetOfLines(SplitLineViews(head));
    // The engine follows the attitudes, which a large game may list beyond the head.
    std::optional<std::string> rules = JsonReportRuleSet(head);
    if (!rules) rules = JsonReportRuleSet(LoadFile(path).value_or(std::string()));
    return rules ? RuleSetNamed(*rules) : TRuleSet::Standard;
}

} // namespace hq
