#pragma once

#include "model/Unit.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace hq {

// A JSON report taken apart in one walk over the document, as views into the parser's
// strings, before anything of it enters the turn: the server writes its keys in an order
// of its own, and the turn is built in the order the text reader builds it.

// A number the document does not hold (or holds as something else).
inline constexpr std::int64_t JsonMissing = INT64_MIN;
// Amount of a market's unlimited offer.
inline constexpr std::int64_t JsonUnlimited = -1;

// Indices [Begin, End) into one of the report's lists.
struct TJsonRange {
    std::uint32_t Begin = 0;
    std::uint32_t End = 0;
};

// A region as a block, an exit or a message names it.
struct TJsonRef {
    std::string_view Terrain;
    std::string_view Province;
    std::string_view Label; // "surface", "underworld", "nexus"
    std::string_view Town;
    std::string_view TownSize;
    std::int64_t X = JsonMissing;
    std::int64_t Y = JsonMissing;
    std::int64_t Z = JsonMissing;
};

struct TJsonItem {
    std::string_view Entry; // the older servers' "2 leaders [LEAD]", to be taken apart
    std::string_view Name;  // empty where the report tells only one form
    std::string_view Plural;
    std::string_view Tag;
    std::int64_t Amount = 1;
    std::int64_t Price = 0;
};

struct TJsonSkill {
    std::string_view Name;
    std::string_view Tag;
    std::int64_t Level = 1;
    std::int64_t Days = 0;
    std::string_view Description; // skill reports only
};

struct TJsonUnit {
    std::string_view Name;
    std::int64_t Num = JsonMissing;
    std::string_view FactionName;
    std::int64_t FactionNum = JsonMissing; // missing: the report does not show it
    std::string_view Description;
    TUnitFlags Flags;
    std::uint8_t Consume = 0;
    bool Own = false;
    bool HasOrders = false;
    bool HasCombatSpell = false;
    TJsonSkill CombatSpell;
    std::uint8_t Attitude = 0; // 1..5 as AttitudeNames; another faction's units only
    TJsonRange Items, Skills, CanStudy, Orders;
};

struct TJsonObject {
    std::string_view Name;
    std::int64_t Num = JsonMissing;
    std::string_view Type;
    std::string_view Ship; // the type of the one ship a fleet holds
    std::int64_t Needs = 0;
    TJsonRange Units;
};

struct TJsonExit {
    int Dir = 0; // 1..6 as DirNames
    TJsonRef Ref;
};

struct TJsonRegion {
    TJsonRef Ref;
    std::int64_t Peasants = JsonMissing;
    std::string_view Race; // the plural the population names
    std::int64_t Silver = 0;
    std::int64_t Wages = JsonMissing;
    std::int64_t MaxWages = 0;
    std::int64_t Entertainment = JsonMissing;
    std::int64_t Gate = 0;
    std::int8_t Present = -1; // unknown
    TJsonRange Wanted, ForSale, Products, Exits, Units, Objects;
};

// An error or event, with the number of the unit it is about; an event also has its
// category and may name a region.
struct TJsonMessage {
    std::string_view Text;
    std::int64_t Unit = JsonMissing;
    std::string_view Category;
    TJsonRef Region;
};

struct TJsonFactionRef {
    int Attitude = 0; // 1..5 as AttitudeNames
    std::int64_t Num = JsonMissing;
    std::string_view Name;
};

struct TJsonReport {
    // Empties the report, keeping the room its lists have.
    void Reset() {
        TJsonReport fresh;
        auto keep = [](auto& from, auto& to) {
            from.clear();
            from.swap(to);
        };
        keep(Attitudes, fresh.Attitudes);
        keep(SkillReports, fresh.SkillReports);
        keep(Errors, fresh.Errors);
        keep(Events, fresh.Events);
        keep(Battles, fresh.Battles);
        keep(BattleLines, fresh.BattleLines);
        keep(Statistics, fresh.Statistics);
        keep(Regions, fresh.Regions);
        keep(Exits, fresh.Exits);
        keep(Objects, fresh.Objects);
        keep(Units, fresh.Units);
        keep(Items, fresh.Items);
        keep(Skills, fresh.Skills);
        keep(Orders, fresh.Orders);
        *this = std::move(fresh);
    }

    // Empties the lists of the regions and what they hold, keeping their room.
    void ClearRegions() {
        Regions.clear();
        Exits.clear();
        Objects.clear();
        Units.clear();
        Items.clear();
        Skills.clear();
        Orders.clear();
    }

    // Header.
    std::string_view Name;
    std::int64_t Num = JsonMissing;
    std::string_view Month;
    std::int64_t Year = JsonMissing;
    bool HasPassword = false;
    std::string_view Password;
    std::string_view Engine, RuleSet, RuleSetVersion, Format; // Format: json_report_version
    std::int64_t War = 0, Trade = 0, Magic = 0, Martial = 0;
    std::int64_t Unclaimed = JsonMissing;
    bool HasAttitudes = false;
    std::string_view DefaultAttitude;
    std::vector<TJsonFactionRef> Attitudes;
    // Sections.
    std::vector<TJsonSkill> SkillReports;
    std::vector<TJsonMessage> Errors, Events;
    std::vector<TJsonRange> Battles; // ranges of BattleLines
    std::vector<std::string_view> BattleLines;
    std::vector<TJsonItem> Statistics;
    bool HasRegions = false;
    // The regions and what they hold, each list in document order.
    std::vector<TJsonRegion> Regions;
    std::vector<TJsonExit> Exits;
    std::vector<TJsonObject> Objects;
    std::vector<TJsonUnit> Units;
    std::vector<TJsonItem> Items; // markets, products and units' items
    std::vector<TJsonSkill> Skills;
    std::vector<std::string_view> Orders;
};

} // namespace hq
