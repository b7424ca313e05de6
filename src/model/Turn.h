#pragma once

#include "model/Faction.h"
#include "model/Map.h"
#include "model/RefList.h"
#include "text/MyStrings.h"
#include "text/ShortText.h"

#include <memory>
#include <string>
#include <vector>

namespace hq {

class TGame;

// What the JSON report tells of an event beyond its text: its kind ("movement", "claim"),
// the unit it is about (0 none) and the region it names (X -1 none).
struct TEventRef {
    TShortText Category;
    int Unit = 0;
    int X = -1;
    int Y = -1;
    int Z = -1; // the server's level, as TRegion::Z
};

// What one report told, or (number 0) the history of the known world.
struct TTurn {
    TTurn(TGame* game, int num);
    ~TTurn();
    TTurn(const TTurn&) = delete;
    TTurn& operator=(const TTurn&) = delete;

    TGame* Game = nullptr;
    int Num = 0;
    int WarPoints = 0;
    int TradePoints = 0;
    int MagicPoints = 0;
    int MartialPoints = 0; // the newer servers' name for war points
    int Unclaimed = 0;
    // The rule set the report's header names ("Wyreth", "NewOrigins"); empty when it names
    // none. Only report turns know it, and no file keeps it.
    std::string RuleSet;
    TFactionList Factions; // 0: unknown faction, 1: the player's (not in the history)
    std::unique_ptr<TMap> Overworld;
    std::unique_ptr<TMap> Underworld;
    int Gates = 0;
    std::vector<std::unique_ptr<TFactionData>> FactionData;
    TSkillDataStore Skills;
    TStructDataStore Structs;
    TItemDataStore Items;
    TTerrainDataStore Terrains;
    TWeatherDataStore Weathers;
    TStringList Events;
    TStringList Errors;
    std::vector<TEventRef> EventRefs; // each event of a JSON report, in its order

    TMap& Map(bool underworld) const { return underworld ? *Underworld : *Overworld; }
    // Entry 1 of a report turn; the history knows no player's faction.
    TFaction* PlayerFaction() const {
        return Num != 0 && Factions.size() > 1 ? Factions[1].get() : nullptr;
    }

    TFaction* FindOrAddFaction(int num);
    TFactionData* FindFactionData(int num);
    TItemData* FindOrAddItem(const std::string& code);
    TStructData* FindOrAddStruct(const std::string& name);
    TTerrainData* FindOrAddTerrain(const std::string& name);
    TWeatherData* FindOrAddWeather(const std::string& name);
    TSkillData* FindSkill(const std::string& code, int level) const;
    TSkillData* FindOrAddSkill(const std::string& code, int level);
};

} // namespace hq
