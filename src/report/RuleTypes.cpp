// Races and monsters that reports name but the game's reference data does not type (those of a
// newer rule set) are men or monsters by the rule set's data, so that the unit rules count them;
// the records themselves keep what the files gave.
#include "model/Game.h"
#include "report/ReportReader.h"
#include "rules/RuleBook.h"

namespace hq {

void GiveRuleTypes(TGame& game) {
    const TRuleBook& book = RuleBook(RuleSetNamed(game.CurTurn().RuleSet));
    for (const auto& turn : game.Turns)
        for (TItemData* item : turn->Items) {
            if (item->KnownType() != ItemType::Unknown) continue;
            const TRuleItem* rule = book.Item(item->Code);
            if (!rule) continue;
            if (rule->Is(TRuleItem::Man))
                item->RuleType = ItemType::Men;
            else if (rule->Is(TRuleItem::Monster))
                item->RuleType = ItemType::Monsters;
        }
}

} // namespace hq
