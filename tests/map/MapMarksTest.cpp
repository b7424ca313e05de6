// What the map's overlays show, its names for regions, Find and the layer lists: the rules
// on their own, on regions placed by hand.
#include "map/MapMarks.h"

#include "map/LayerList.h"
#include "map/MapFind.h"
#include "map/RegionText.h"
#include "model/Game.h"
#include "model/Region.h"
#include "settings/Config.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace hq;

namespace {

// A report turn (number 5) whose player's faction is 3, with regions placed by hand.
class MapMarksTest : public ::testing::Test {
public:
    void SetUp() override {
        game = std::make_unique<TGame>("test");
        turn = &game->AddTurn(5);
        // AddTurn leaves two factions in a new turn: index 0 is the unknown faction and index 1
        // the player's, still without a number or data. The number set next makes
        // FindOrAddFaction(3) return this record, so units placed for faction 3 are the player's.
        own = turn->Factions[1].get(); // the player's, as the report header names it
        own->Num = 3;
        own->Data = turn->FindFactionData(3);
        man = turn->FindOrAddItem("MAN");
        man->Type = ItemType::Men;
        monster = turn->FindOrAddItem("WOLF");
        monster->Type = ItemType::Monsters;
        // The switches for flags, icons and objects start on, and a test turns off the one it
        // studies. SetUp resets only the switches named here, so a second call within one test
        // leaves other settings as they were.
        settings.Flags = settings.SelfFlag = settings.OtherFlags = true;
        settings.MICs = settings.MicMonster = settings.MicGate = settings.MicBattle = true;
        settings.Structs = true;
    }

    // The region counts as fully described in the current turn. A test that needs an old one
    // lowers TurnNum afterwards, and underworld regions are added and flagged by hand.
    TRegion* Region(int x, int y) {
        TRegion* r = turn->Overworld->AddRegion(x, y);
        r->FullInfo = true;
        r->TurnNum = turn->Num;
        return r;
    }
    // A unit of `men` men (or of monsters when men is 0 and the faction is 0).
    TUnit* Unit(TRegion* r, int faction, int men) {
        // Faction 0 gives the unknown faction at index 0 and faction 3 the player's own record.
        // Other numbers get a new faction at their first use and the same one after that.
        TFaction* f = turn->FindOrAddFaction(faction);
        auto unit = std::make_unique<TUnit>();
        unit->Num = ++lastUnit;
        unit->Faction = f;
        unit->Region = r;
        // With men at 0 the unit holds three wolves and no men at all, which is what the icon and
        // scout tests rely on.
        unit->Items.push_back({men > 0 ? man : monster, men > 0 ? men : 3});
        // Faction and region are filled in before the unit is handed over. Ownership goes with the
        // move, so tests keep only the raw pointer that comes back.
        return PlaceUnit(*f, std::move(unit));
    }
    TStruct* Object(TRegion* r, int type, TUnit* first, bool transport = false) {
        // The record is found by name, so a ship and a building of the same type number need
        // different names: type 2 gives "Type2" or "Type2t". With one name they would share a
        // record, and the later call would change Transport for both.
        auto* data = turn->FindOrAddStruct("Type" + std::to_string(type) + (transport ? "t" : ""));
        data->Type = type;
        data->Transport = transport;
        r->Structs.push_back(std::make_unique<TStruct>());
        TStruct* s = r->Structs.back().get();
        s->Data = data;
        // The first unit in the object decides its owner. A null here leaves the object empty.
        if (first) s->Units.push_back(first);
        return s;
    }
    // Built anew at each call, so a test can change the settings between two calls and have the
    // next one follow them.
    TOverlayContext Context() const { return TOverlayContext::For(*turn, settings); }

    std::unique_ptr<TGame> game;
    TTurn* turn = nullptr;
    TFaction* own = nullptr;
    TItemData* man = nullptr;
    TItemData* monster = nullptr;
    TMapConfig settings;
    int lastUnit = 0;
};

} // namespace

// A crowded region has its markers thinned, but a type that is present keeps at least one. Four
// types with one owner each therefore keep four markers, while five owners of one type are cut to
// three. In the last case five candidates become three: type 0 shrinks from three markers to one
// and type 2 keeps both.
TEST_F(MapMarksTest, ObjectMarkersKeepOnePerTypeAndHigherTypesGiveWayFirst) {
    struct TCase {
        const char* Name;
        std::vector<std::pair<int, int>> Objects;  // type, owner faction
        std::vector<std::pair<int, int>> Expected; // type, owner, in drawing order
    };
    const TCase cases[] = {
        {"four types of four owners: one marker each",
         {{0, 3}, {1, 4}, {2, 5}, {3, 6}},
         {{0, 3}, {1, 4}, {2, 5}, {3, 6}}},
        {"one type of five owners: three markers",
         {{0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}},
         {{0, 3}, {0, 4}, {0, 5}}},
        {"an owner counts once per type", {{1, 4}, {1, 4}, {1, 5}}, {{1, 4}, {1, 5}}},
        {"places a higher type keeps are taken from the lower ones",
         {{0, 3}, {0, 4}, {0, 5}, {2, 6}, {2, 7}},
         {{0, 3}, {2, 6}, {2, 7}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case needs an empty region at (2,2), so the game is rebuilt within the test. The
        // fixture has no TearDown of its own; it is SetUp that replaces the game and points turn,
        // own and the item records at the new one. Pointers taken before this call are dead after
        // it.
        TearDown();
        SetUp();
        TRegion* r = Region(2, 2);
        for (const auto& [type, owner] : c.Objects)
            Object(r, type, Unit(r, owner, 5));
        const auto markers = ObjectMarkers(*r, Context());
        std::vector<std::pair<int, int>> got;
        for (const auto& m : markers)
            got.push_back({m.Type, m.Owner->Num});
        // The offsets checked next come to 5, -5, -15 and -25 for four markers. The cast there
        // keeps the sum signed, since it falls below zero from the second marker on.
        EXPECT_EQ(got, c.Expected);
        // Right to left, 10 pixels apart, from Quarter - 7.
        for (size_t i = 0; i < markers.size(); ++i)
            EXPECT_EQ(markers[i].Dx, 12 - 7 - 10 * static_cast<int>(i));
    }
}

// Three reasons for a missing marker are told apart by changing one thing at a time on the same
// two empty objects: first the region's age, then the Structs switch.
TEST_F(MapMarksTest, OldShipsAreLeftOutAndEmptyObjectsBelongToTheUnknownFaction) {
    TRegion* r = Region(2, 2);
    Object(r, 2, nullptr, true);
    Object(r, 0, nullptr);
    r->TurnNum = 4; // described in an older turn: the ship has sailed on
    const auto markers = ObjectMarkers(*r, Context());
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].Type, 0);
    // Without a unit inside there is no owner to read, so the marker falls back to the faction at
    // index 0 and its Owner is not null.
    EXPECT_EQ(markers[0].Owner, turn->Factions[0].get());
    // Back in the current turn the ship counts again, which shows that only the region's age had
    // removed it.
    r->TurnNum = 5;
    EXPECT_EQ(ObjectMarkers(*r, Context()).size(), 2u);
    settings.Structs = false;
    EXPECT_TRUE(ObjectMarkers(*r, Context()).empty());
}

TEST_F(MapMarksTest, MapIconsFollowTheirItemsAndBattlesOnlyOfThisTurn) {
    TRegion* r = Region(4, 4);
    Unit(r, 0, 0); // a monster
    r->Gate = 7;
    // An empty list is enough: having a battle list at all brings the icon, whatever it holds.
    r->Battle = std::make_unique<TStringList>();
    using TIcons = std::vector<std::pair<TMapIcon, int>>;
    auto icons = [&] {
        TIcons v;
        for (const auto& i : MapIcons(*r, Context()))
            v.emplace_back(i.Icon, i.Dx);
        return v;
    };
    // Right to left from Quarter - 1, 7 pixels a step.
    EXPECT_EQ(icons(),
              (TIcons{{TMapIcon::Monster, 4}, {TMapIcon::Gate, -3}, {TMapIcon::Battle, -10}}));
    r->TurnNum = 4; // an old battle is not shown; a gate is whatever the turn
    EXPECT_EQ(icons(), (TIcons{{TMapIcon::Monster, 4}, {TMapIcon::Gate, -3}}));
    // The remaining icons close up: without the monster the gate moves from -3 to the first place,
    // 12 - 1 - 7 = 4.
    settings.MicMonster = false;
    EXPECT_EQ(icons(), (TIcons{{TMapIcon::Gate, 4}}));
    // MICs rules over the single icon switches. MicGate is still on here, and yet no icon is left.
    settings.MICs = false;
    EXPECT_TRUE(icons().empty());
}

TEST_F(MapMarksTest, FlagsShowTheOwnFactionFirstAndHideScoutsWhenAsked) {
    TRegion* r = Region(6, 6);
    // The player's unit is deliberately not the first one placed, so the own flag can lead the row
    // only because it is sorted there.
    Unit(r, 4, 1);  // a scout of faction 4
    Unit(r, 3, 10); // the player
    Unit(r, 5, 10);
    Unit(r, 0, 0); // monsters
    auto flags = [&] {
        std::vector<int> v;
        for (const auto& f : FactionFlags(*r, Context()))
            v.push_back(f.Faction->Num);
        return v;
    };
    // This is the largest number of men a scout unit may have. It hides nothing until ScoutFlags
    // is on, so faction 4 with its single man still has a flag in the first check.
    settings.Scouts = 1;
    EXPECT_EQ(flags(), (std::vector<int>{3, 4, 5, 0}));
    settings.ScoutFlags = true;
    // Faction 4, with one man, and the monsters, with no men, both drop out. Faction 5 stays with
    // its ten.
    EXPECT_EQ(flags(), (std::vector<int>{3, 5}));
    // A region of an older turn shows only the own flag, unless old flags are asked for.
    r->TurnNum = 2;
    EXPECT_EQ(flags(), (std::vector<int>{3}));
    settings.OldFlags = true;
    EXPECT_EQ(flags(), (std::vector<int>{3, 5}));
    settings.OldFlags = false;
    r->TurnNum = 5;
    // Others alternate between two heights.
    settings.ScoutFlags = false;
    const auto placed = FactionFlags(*r, Context());
    ASSERT_EQ(placed.size(), 4u);
    // The heights go -16, -19, -16: neighbouring flags stand only 4 pixels apart, and the step of
    // 3 pixels keeps them distinguishable.
    EXPECT_EQ(placed[0].Dy, -21 + 5);
    EXPECT_EQ(placed[1].Dy, -21 + 2);
    EXPECT_EQ(placed[2].Dy, -21 + 5);
    EXPECT_EQ(placed[1].Dx - placed[0].Dx, 4);
}

// A merged ally is the player's side: where only its units stand the player's flag flies, and
// it flies no flag of its own; a region of the turn only its reports described gets the ring.
TEST_F(MapMarksTest, AlliesFlyThePlayersFlagAndTheirRegionsAreRinged) {
    // Here the ally is a faction marked as the player's own side and holding a report of its own,
    // as opposed to faction 5, which is a stranger.
    TFaction* ally = turn->FindOrAddFaction(4);
    ally->OwnSide = true;
    ally->Report = std::make_unique<TFactionReport>();
    TRegion* both = Region(2, 2);
    Unit(both, 3, 5);
    Unit(both, 4, 5);
    Unit(both, 5, 5);
    TRegion* allyOnly = Region(4, 2);
    Unit(allyOnly, 4, 5);
    auto flags = [&](const TRegion* r) {
        std::vector<int> v;
        for (const auto& f : FactionFlags(*r, Context()))
            v.push_back(f.Faction->Num);
        return v;
    };
    // Factions 3 and 4 share one flag under number 3, so three factions in the region give two
    // flags.
    EXPECT_EQ(flags(both), (std::vector<int>{3, 5}));
    // The player has no unit here. The flag of faction 3 comes from the ally's unit alone.
    EXPECT_EQ(flags(allyOnly), (std::vector<int>{3}));

    // The ring needs three things at once: a region of the current turn, a list of describing
    // factions that is not empty, and the player's number 3 missing from it. Each row without a
    // ring breaks just one of them.
    const struct {
        const char* name;
        std::vector<int> by;
        int turnNum;
        bool ringed;
    } cases[] = {
        {"one faction's turn", {}, 5, false},
        {"described by the player and the ally", {3, 4}, 5, false},
        {"described by the ally only", {4}, 5, true},
        {"an older turn's region", {4}, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse one region, so both fields the ring depends on are set every time and
        // nothing carries over from the row before.
        allyOnly->DescribingFactions = c.by;
        allyOnly->TurnNum = c.turnNum;
        const TAllyMark mark = AllyMark(*allyOnly, Context());
        EXPECT_EQ(mark.Shown, c.ringed);
        if (mark.Shown) {
            // Left of the bottom edge, clear of the object markers on the right.
            EXPECT_LT(mark.Dx + mark.Size, 0);
            EXPECT_LE(mark.Dy + mark.Size, 21);
        }
    }
}

// The hidden faction's units fly a flag for each attitude a JSON report gave them, hostile
// first, and its own flag for those without; a known faction keeps one flag of its own.
TEST_F(MapMarksTest, HiddenUnitsFlyTheFlagsOfTheirAttitudes) {
    // Five units give four flags. The two hidden units of attitude 5 share one, and the hidden
    // flags stand in rising order 0, 1, 5. Faction 5 is known, so its unit's attitude 2 is dropped
    // and its flag carries 0.
    TRegion* r = Region(6, 6);
    const struct {
        int faction;
        std::uint8_t attitude;
    } units[] = {{0, 5}, {5, 2}, {0, 1}, {0, 5}, {0, 0}};
    for (const auto& u : units)
        Unit(r, u.faction, 10)->Attitude = u.attitude;
    std::vector<std::pair<int, int>> flags;
    for (const auto& f : FactionFlags(*r, Context()))
        flags.emplace_back(f.Faction->Num, f.Attitude);
    EXPECT_EQ(flags, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 5}, {5, 0}}));
}

TEST_F(MapMarksTest, FlagsStopWhereTheMapIconsBegin) {
    TRegion* r = Region(6, 6);
    // Ten factions are more than the row can take, so the number of flags measures the room there
    // is for them.
    for (int f = 4; f < 14; ++f)
        Unit(r, f, 10);
    settings.MICs = false;
    const size_t room = FactionFlags(*r, Context()).size();
    // Gate and battle now fill the two rightmost places, at 4 and -3. The flags have to stay left
    // of 12 - 1 - 14 - 6 = -9, which keeps them clear of the second icon.
    settings.MICs = true;
    r->Gate = 1;
    r->Battle = std::make_unique<TStringList>();
    const size_t fewer = FactionFlags(*r, Context()).size();
    EXPECT_LT(fewer, room);
    for (const auto& f : FactionFlags(*r, Context()))
        EXPECT_LT(f.Dx, 12 - 1 - 14 - 6);
}

// SettlText selects what is written: 1 the settlement, 2 the race, 3 the peasants, 4 the silver, 5
// the wages and 0 nothing. Zero silver or zero wages give an empty text instead of a "0" on the
// map.
TEST_F(MapMarksTest, SettlementTextsListsAndWeather) {
    TRegion* r = Region(8, 8);
    r->TownName = "Drumcollogher";
    r->Race = man;
    man->Plural = "men";
    r->Peasants = 1200;
    struct TCase {
        int SettlText;
        int Silver, Wages, MaxWages;
        const char* Expected;
    };
    const TCase cases[] = {
        {1, 0, 0, 0, "Drumcollogher"},   {2, 0, 0, 0, "men"},
        {3, 0, 0, 0, "1200 men"},        {4, 0, 0, 0, ""},
        {4, 350, 0, 0, "350"},           {5, 0, 0, 0, ""},
        {5, 0, 12, 475, "12 (max 475)"}, {0, 0, 12, 475, ""},
    };
    for (const TCase& c : cases) {
        r->Silver = c.Silver;
        r->Wages = c.Wages;
        r->MaxWages = c.MaxWages;
        EXPECT_EQ(SettlementText(*r, c.SettlText), c.Expected) << c.SettlText;
    }
    // The peasants are still 1200, but without a race there is no word to put after the number, so
    // the whole text is left out.
    r->Race = nullptr;
    EXPECT_EQ(SettlementText(*r, 3), "");

    // Seven products are two more than a list shows. The first five are kept in the region's own
    // order.
    for (int i = 0; i < 7; ++i)
        r->Products.push_back({turn->FindOrAddItem("P" + std::to_string(i)), 10});
    EXPECT_EQ(ListCodes(*r, 3), (std::vector<std::string>{"P0", "P1", "P2", "P3", "P4"}));
    // List 1 takes the wanted goods, and this region has none. The products must not turn up in
    // their place.
    EXPECT_TRUE(ListCodes(*r, 1).empty());

    TWeatherData* clear = turn->FindOrAddWeather("clear");
    clear->Icon = 0;
    TWeatherData* winter = turn->FindOrAddWeather("winter");
    winter->Icon = 1;
    r->WeatherLast = clear;
    r->WeatherNext = winter;
    // Icon 0 is a real icon, which is why a missing one has to be -1. The second argument is the
    // turn being shown, and the region is of turn 5.
    EXPECT_EQ(WeatherIcons(*r, 5).Last, 0);
    EXPECT_EQ(WeatherIcons(*r, 5).Next, 1);
    EXPECT_EQ(WeatherIcons(*r, 6).Last, -1); // weather is news of its own turn only
}

TEST_F(MapMarksTest, RegionTitlesAndSummariesAsTheMapTellsThem) {
    TRegion* r = Region(12, 40);
    r->Terrain = turn->FindOrAddTerrain("plain");
    r->Name = "Skottskog";
    r->TownName = "Drumcollogher";
    r->TownType = 2;
    EXPECT_EQ(RegionTitle(*r), "plain (12,40) in Skottskog, Drumcollogher");
    // Naming the faction through one unit names it for both, since they share the record. Faction
    // 4 never gets a name and is written as "Unknown" with its number.
    Unit(r, 3, 5)->Faction->Name = "Iron Wolves";
    Unit(r, 3, 5);
    Unit(r, 4, 5);
    EXPECT_EQ(RegionSummary(*r), "plain (12,40) in Skottskog, Drumcollogher\n"
                                 "Drumcollogher (town)\n"
                                 "2 units of Iron Wolves (3)\n"
                                 "1 unit of Unknown (4)");
    // This region has neither terrain nor name, so the title starts with "unknown" and has no "in"
    // part. The level is added only for the underworld.
    TRegion* deep = turn->Underworld->AddRegion(5, 7);
    deep->Underworld = true;
    EXPECT_EQ(RegionTitle(*deep), "unknown (5,7,underworld)");
}

// The names overlap on purpose: "drum" begins the settlement of one region and the province of
// another, and (12,40) exists on both levels. The order of the hits can thus be checked as well as
// their number.
TEST_F(MapMarksTest, FindLooksForCoordinatesSettlementsAndProvinces) {
    TRegion* a = Region(12, 40);
    a->Name = "Skottskog";
    a->TownName = "Drumcollogher";
    TRegion* b = Region(14, 40);
    b->Name = "Drumlin Vale";
    TRegion* deep = turn->Underworld->AddRegion(12, 40);
    deep->Underworld = true;
    deep->Name = "The Undersea";
    auto found = [&](const std::string& text, TLevel shown = TLevel::Surface) {
        std::vector<const TRegion*> v;
        for (const auto& h : FindRegions(*game, text, shown))
            v.push_back(h.Region);
        return v;
    };
    using V = std::vector<const TRegion*>;
    EXPECT_EQ(found("12,40"), (V{a, deep}));
    EXPECT_EQ(found("(12,40)", TLevel::Underworld), (V{deep, a})); // the shown level first
    EXPECT_EQ(found("12 40,underworld"), (V{deep}));
    EXPECT_EQ(found("(12,40,underworld)"), (V{deep}));
    EXPECT_EQ(found("13,40"), V{});
    EXPECT_EQ(found("drum"), (V{a, b})); // settlements before provinces
    // Spaces around the text and its case do not matter, and the next search shows that a match
    // may start in the middle of a name.
    EXPECT_EQ(found("  SKOTT "), (V{a}));
    EXPECT_EQ(found("undersea"), (V{deep}));
    EXPECT_EQ(found(""), V{});
    EXPECT_EQ(found("12,40,moon"), V{}); // not coordinates, and no such name
    // Units come from their own finder, after the regions.
    TUnitFinder units = [&](const TGame&, const std::string&) {
        return std::vector<TFindHit>{{TLevel::Surface, b, nullptr, "unit"}};
    };
    const auto hits = FindOnMap(*game, "skott", TLevel::Surface, units);
    // The next line reads hits[1], so a wrong count has to stop the test here.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].Label, "unit");
}

TEST_F(MapMarksTest, FindUnitsByNumberOrName) {
    TRegion* a = Region(12, 40);
    a->Name = "Skottskog";
    TRegion* deep = turn->Underworld->AddRegion(5, 7);
    deep->Underworld = true;
    TUnit* scouts = Unit(a, 3, 2);
    scouts->Name = "Wolf Scouts";
    TUnit* below = Unit(deep, 3, 4);
    below->Name = "Deep Scouts";
    // Numbers start at 1 in each test, so the scouts are unit 1 and this one is called "Guard 1".
    // Searching for "1" must find the first and pass over the second, although its name contains
    // the digit.
    TUnit* numbered = Unit(a, 4, 1);
    numbered->Name = "Guard " + std::to_string(scouts->Num);
    auto found = [&](const std::string& text) {
        std::vector<const TUnit*> v;
        for (const auto& h : FindUnits(*game, text)) {
            // Checked inside the helper so that it covers the hits of every search below, on both
            // levels.
            EXPECT_EQ(h.Region, h.Unit->Region);
            EXPECT_EQ(h.Level, LevelOf(*h.Unit->Region));
            v.push_back(h.Unit);
        }
        return v;
    };
    using V = std::vector<const TUnit*>;
    EXPECT_EQ(found(std::to_string(scouts->Num)), (V{scouts})); // a number is a number only
    EXPECT_EQ(found(" SCOUTS"), (V{scouts, below}));
    EXPECT_EQ(found("deep"), (V{below}));
    EXPECT_EQ(found("guard"), (V{numbered}));
    EXPECT_EQ(found("nobody"), V{});
    EXPECT_EQ(found(""), V{});
    EXPECT_EQ(FindUnits(*game, "deep")[0].Label,
              "Deep Scouts (" + std::to_string(below->Num) + ") in unknown (5,7,underworld)");
}

// A layer that is not listed goes to 0 or false, and a listed one keeps the choice already in the
// settings. Weather gives icon 2 with or without settlements beside it, while "all" gives 1.
TEST(LayerListTest, ListsSwitchLayersOnAndOff) {
    struct TCase {
        const char* List;
        bool Ok;
        int FogType, SettlIcon, SettlText;
        bool Flags, MICs, Structs;
    };
    const TCase cases[] = {
        {"terrain", true, 0, 0, 0, false, false, false},
        {"all", true, 2, 1, 4, true, true, true},
        {"weather,text", true, 0, 2, 4, false, false, false},
        {"settlements,weather", true, 0, 2, 0, false, false, false},
        {"flags,objects", true, 0, 0, 0, true, false, true},
        {"terrain,clouds", false, 0, 0, 0, false, false, false},
        {"", false, 0, 0, 0, false, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.List);
        TMapConfig s;
        // Values other than 0 are needed here, or a layer that kept its setting would look the
        // same as one switched off.
        s.FogType = 2; // the settings' own choices are kept where a layer is on
        s.SettlText = 4;
        s.List = 1;
        // A list with one bad name must change nothing. In "terrain,clouds" the first name is
        // good, so comparing with this copy shows that it was not applied before the second one
        // failed.
        const TMapConfig before = s;
        std::string error;
        ASSERT_EQ(ApplyLayerList(c.List, s, error), c.Ok) << error;
        if (!c.Ok) {
            EXPECT_EQ(s, before);
            EXPECT_FALSE(error.empty());
            continue;
        }
        // Market lists belong to no layer: the 1 set above is cleared by every list that is
        // accepted, "all" included.
        EXPECT_EQ(s.List, 0);
        EXPECT_EQ(s.FogType, c.FogType);
        EXPECT_EQ(s.SettlIcon, c.SettlIcon);
        EXPECT_EQ(s.SettlText, c.SettlText);
        EXPECT_EQ(s.Flags, c.Flags);
        EXPECT_EQ(s.MICs, c.MICs);
        EXPECT_EQ(s.Structs, c.Structs);
        if (c.Flags) {
            EXPECT_TRUE(s.SelfFlag && s.OtherFlags); // none chosen: all of them
        }
    }
}
