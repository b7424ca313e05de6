/*
 * Sets up a turn and resolves reference records across the turns of a game. The lookups walk the
 * game's turns in list order and take the first match, and the FindOrAdd methods add to this
 * turn's own store only when nothing was found, so turns share records by pointer. The constructor
 * uses the same search for faction data and hands its new maps those of a preceding turn.
 */
#include "model/Turn.h"

#include "model/Game.h"

namespace hq {

TTurn::TTurn(TGame* game, int num) : Game(game), Num(num) {
    Factions.push_back(std::make_unique<TFaction>());
    Factions[0]->Data = FindFactionData(0);
    // The player's faction; the report header gives it its number.
    Factions.push_back(std::make_unique<TFaction>());
    Factions.back()->OwnSide = true;

    // Ends as the last listed turn whose number is not above num: with turns 0, 5 and 8 listed, a
    // new turn 6 gets the maps of turn 5. It stays null in a game without such a turn.
    const TTurn* previous = nullptr;
    if (game) {
        for (auto& t : game->Turns)
            if (t->Num <= num) previous = t.get();
    }
    Overworld = std::make_unique<TMap>(this, previous ? previous->Overworld.get() : nullptr);
    Underworld = std::make_unique<TMap>(this, previous ? previous->Underworld.get() : nullptr);
}

TTurn::~TTurn() = default;

// Looks a key up in the turns from the history up to this one; a turn still
// being created and not yet listed sees every turn of the game and itself.
template <class Store, class Key>
static auto FindVisible(const TTurn& self, Store TTurn::*store, const Key& key) {
    using Record = decltype((self.*store).Find(key));
    if (self.Game) {
        for (auto& t : self.Game->Turns) {
            if (Record r = ((*t).*store).Find(key)) return r;
            // Turns listed after this one stay out of sight, so a record first met there is not
            // found from here.
            if (t.get() == &self) return Record{};
        }
    }
    return (self.*store).Find(key);
}

TFaction* TTurn::FindOrAddFaction(int num) {
    // Number 0 means entry 0 by position, without comparing numbers.
    if (num == 0) return Factions[0].get();
    for (auto& f : Factions)
        if (f->Num == num) return f.get();
    auto faction = std::make_unique<TFaction>();
    faction->Num = num;
    faction->Data = FindFactionData(num);
    Factions.push_back(std::move(faction));
    return Factions.back().get();
}

// The search goes through the factions' Data, not through FactionData, so the caller must store a
// new record in a faction; until then a second call with the same number would add another.
TFactionData* TTurn::FindFactionData(int num) {
    auto search = [&](const TTurn& t) -> TFactionData* {
        for (auto& f : t.Factions)
            if (f->Num == num && f->Data) return f->Data;
        return nullptr;
    };
    bool listed = false;
    if (Game) {
        for (auto& t : Game->Turns) {
            if (TFactionData* d = search(*t)) return d;
            // The assignment is meant: it remembers that this turn was reached, and so already
            // searched, before leaving the loop.
            if ((listed = t.get() == this)) break;
        }
    }
    if (!listed)
        if (TFactionData* d = search(*this)) return d;
    FactionData.push_back(std::make_unique<TFactionData>());
    return FactionData.back().get();
}

TItemData* TTurn::FindOrAddItem(const std::string& code) {
    if (TItemData* r = FindVisible(*this, &TTurn::Items, code)) return r;
    return Items.Add(std::make_unique<TItemData>(code));
}

TStructData* TTurn::FindOrAddStruct(const std::string& name) {
    if (TStructData* r = FindVisible(*this, &TTurn::Structs, name)) return r;
    return Structs.Add(std::make_unique<TStructData>(name));
}

TTerrainData* TTurn::FindOrAddTerrain(const std::string& name) {
    if (TTerrainData* r = FindVisible(*this, &TTurn::Terrains, name)) return r;
    return Terrains.Add(std::make_unique<TTerrainData>(name));
}

TWeatherData* TTurn::FindOrAddWeather(const std::string& name) {
    if (TWeatherData* r = FindVisible(*this, &TTurn::Weathers, name)) return r;
    return Weathers.Add(std::make_unique<TWeatherData>(name));
}

TSkillData* TTurn::FindSkill(const std::string& code, int level) const {
    const TSkillKey key{code, level};
    if (Game) {
        for (auto& t : Game->Turns) {
            if (TSkillData* r = t->Skills.Find(key)) return r;
            if (t->Num == Num) return nullptr;
        }
    }
    return Skills.Find(key);
}

TSkillData* TTurn::FindOrAddSkill(const std::string& code, int level) {
    if (TSkillData* r = FindSkill(code, level)) return r;
    auto record = std::make_unique<TSkillData>(code, level);
    // A new level starts with what is known of the skill's other levels.
    const TSkillData* known = nullptr;
    // Each hit replaces the one before, so the last scanned turn that knows another level decides.
    auto scan = [&](const TTurn& t) {
        if (const TSkillData* s = t.Skills.LatestOtherLevel(code, level)) known = s;
    };
    if (Game) {
        bool listed = false;
        for (auto& t : Game->Turns) {
            scan(*t);
            listed = listed || t.get() == this;
        }
        // A turn not in the list yet is scanned last, so its own records win over those of the
        // listed turns.
        if (!listed) scan(*this);
    } else {
        scan(*this);
    }
    if (known) {
        record->Common = known->Common;
        record->Magic = known->Magic;
        record->BasedOn = known->BasedOn;
        // Copies the list of pointers; the races stay with the turns that own them.
        record->Specialists = known->Specialists;
    }
    return Skills.Add(std::move(record));
}

} // namespace hq
