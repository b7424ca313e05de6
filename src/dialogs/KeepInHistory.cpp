/*
 * Moves edited records out of the report turns, index 1 and up, into the history turn. One
 * template serves items, skills and structures, while factions need their own path because their
 * data record is stored apart from them. A record found in no report turn is left alone.
 */
#include "dialogs/KeepInHistory.h"

#include "model/Game.h"

#include <algorithm>

namespace hq {

// The member pointer selects the list, both for taking and for adding. Take gives up ownership, so
// the search ends at the first turn that yields the record.
template <class Store, class Record>
static void Keep(TGame& game, Store TTurn::*store, const Record* record) {
    if (!record) return;
    for (size_t i = 1; i < game.Turns.size(); ++i)
        if (auto taken = ((*game.Turns[i]).*store).Take(record)) {
            (game.HistoryTurn().*store).Add(std::move(taken));
            return;
        }
}

void KeepInHistory(TGame& game, const TItemData* item) {
    Keep(game, &TTurn::Items, item);
}
void KeepInHistory(TGame& game, const TSkillData* skill) {
    Keep(game, &TTurn::Skills, skill);
}
void KeepInHistory(TGame& game, const TStructData* type) {
    Keep(game, &TTurn::Structs, type);
}

void KeepFactionData(TGame& game, const TFaction& faction) {
    TTurn& history = game.HistoryTurn();
    for (size_t i = 1; i < game.Turns.size(); ++i) {
        auto& data = game.Turns[i]->FactionData;
        // Compared by address, so an equal record elsewhere does not match.
        const auto it = std::find_if(data.begin(), data.end(),
                                     [&](const auto& d) { return d.get() == faction.Data; });
        if (it == data.end()) continue;
        // A faction the history knows already takes the record; otherwise a new one.
        TFaction* kept = nullptr;
        for (auto& f : history.Factions)
            if (f->Num == faction.Num) kept = f.get();
        if (!kept) {
            history.Factions.push_back(std::make_unique<TFaction>());
            kept = history.Factions.back().get();
            kept->Num = faction.Num;
            kept->Name = faction.Name;
        }
        kept->Data = faction.Data;
        kept->SetAttitude(faction.Attitude, game.Colors);
        // Only the owning pointer moves. The record keeps its address, so the Data pointers to it
        // stay valid when the emptied entry is erased.
        history.FactionData.push_back(std::move(*it));
        data.erase(it);
        return;
    }
}

} // namespace hq
