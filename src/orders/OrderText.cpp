/*
 * Composes single orders as text and puts them into a unit's order list. The composing functions
 * only build strings and share Quoted for names; AppendOrder and AddFactionOrder are the ones that
 * change a unit, adding at the end of its orders. FactionOrderUnit chooses the unit that
 * AddFactionOrder writes to, and CanLearn answers from the unit's races whether a skill level is
 * open to it.
 */
#include "orders/OrderText.h"

#include "model/Game.h"
#include "model/UnitLoad.h"
#include "orders/RaceSkills.h"

namespace hq {

std::string WithRepeatMark(std::string_view text, bool repeatable, bool repeating) {
    std::string order = repeatable && repeating ? "@" : "";
    order += text;
    return order;
}

void AppendOrder(TUnit& unit, std::string_view text, bool repeatable, bool repeating) {
    unit.Orders.push_back(WithRepeatMark(text, repeatable, repeating));
}

std::string Quoted(std::string_view text) {
    std::string q = "\"";
    q += text;
    q += '"';
    return q;
}

std::string SkillOrder(std::string_view word, std::string_view name) {
    return std::string(word) + " " + Quoted(name);
}

std::string TradeOrder(std::string_view word, int amount, std::string_view goods) {
    return std::string(word) + " " + std::to_string(amount) + " " + Quoted(goods);
}

// The target's name follows a ";", so ScanOrderLine takes it as a comment and only the numbers and
// the quoted item count as arguments.
std::string GiveItemsOrder(const TUnit& target, int amount, std::string_view item) {
    return "give " + std::to_string(target.Num) + " " + std::to_string(amount) + " " +
           Quoted(item) + "; to " + target.Name.str();
}

std::string GiveUnitOrder(const TUnit& target) {
    return "give " + std::to_string(target.Num) + "  unit; to " + target.Name.str();
}

std::string EnterOrder(const TStruct& object) {
    return "enter " + std::to_string(object.Num) + "; " + object.Name;
}

std::string NameOrder(std::string_view what, std::string_view name) {
    return "name " + std::string(what) + " " + Quoted(name);
}

// The plural also serves an amount of 1 when the singular is empty, and any other amount, 0
// included.
std::string GoodsName(const TItemData& item, int amount) {
    return amount == 1 && !item.Name.empty() ? item.Name : item.Plural;
}

bool CanLearn(const TUnit& unit, const TSkillData& skill) {
    // A maximum from the race table is final, even for a common skill; without a book or a maximum
    // the tests below decide.
    if (const TRuleBook* book = UnitRuleBook(unit))
        if (const auto max = RaceSkillMax(unit, skill.Code, *book)) return skill.Level <= *max;
    if (skill.Common) return true;
    for (const TItem& item : unit.Items) {
        if (!item.Data || item.Data->KnownType() != ItemType::Men) continue;
        bool listed = false;
        for (const TItemData* race : skill.Specialists)
            if (race && race->Code == item.Data->Code) {
                listed = true;
                break;
            }
        // One unlisted race refuses the whole unit, even if its other races are specialists.
        if (!listed) return false;
    }
    return true;
}

TUnit* FactionOrderUnit(const TGame& game) {
    if (game.Turns.empty() || game.CurIndex < 0) return nullptr;
    const TFaction* own = game.PlayerFaction();
    if (!own) return nullptr;
    // Empty entries are skipped, so the result is the first unit that exists.
    for (const auto& u : own->Units)
        if (u) return u.get();
    return nullptr;
}

bool AddFactionOrder(TGame& game, std::string_view text) {
    TUnit* unit = FactionOrderUnit(game);
    if (!unit) return false;
    unit->Orders.push_back(text);
    return true;
}

} // namespace hq
