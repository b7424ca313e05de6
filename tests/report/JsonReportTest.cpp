// The JSON report reader on small hand-made reports of both server formats, on broken
// ones, and through the entry points that tell it from a text report.
#include "ModelDump.h"
#include "TempDir.h"
#include "history/GameData.h"
#include "history/MapHistory.h"
#include "model/Game.h"
#include "model/Messages.h"
#include "model/Region.h"
#include "report/JsonReportReader.h"
#include "report/JsonReportWalk.h"
#include "report/RepRead.h"
#include "text/AtlaDate.h"
#include "text/TextFile.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

using namespace hq;

namespace {

// One region with a town, a market, two exits, a unit of the player with orders (one of
// them holding others), a foreign unit inside an object and a unit without faction.
// The older servers write no format version and give the treasury as item texts.
std::string Report(bool older) {
    // The amount is 2 so that the older text "2 leaders [LEAD]" shows only the plural. The current
    // form spells out both names, which is what the item checks at the end of
    // BothFormatsFillTheTurn compare.
    const std::string statistics =
        older ? R"j("statistics": ["2 leaders [LEAD]", "1 wagon [WAGO]"],)j"
              : R"j("statistics": [{"amount": 2, "name": "leader", "plural": "leaders",
                    "tag": "LEAD", "rank": 1}],)j";
    // The field brings its own trailing comma because it is put in front of "ruleset" inside the
    // engine object. Without the comma the current form would not be valid JSON.
    const std::string format = older ? "" : R"j("json_report_version": "1.0.1 (beta)",)j";
    // Tests alter this text by searching for exact spellings and changing the first hit, so key
    // order, spacing and line breaks matter here. For example, "x": 10, "y": 12 stands on one line
    // only in the region's own coordinates. The exit to the north breaks the line after its x, so
    // a replacement does not hit it. "future_key" is a key the reader has to pass over without an
    // error.
    return R"j({
  "administrative": {"email": "secret.player@example.invalid", "password": "pw7",
                     "password_unset": false},
  "attitudes": {"ally": [{"name": "Friends", "number": 12}], "default": "neutral",
                "hostile": [{"name": "Raiders", "number": 9}], "friendly": [],
                "neutral": [], "unfriendly": []},
  "date": {"month": "March", "year": 3},
  "engine": {)j" +
           format +
           R"j( "ruleset": "NewOrigins", "ruleset_version": "3.0.0", "version": "5.2.5"},
  "errors": [{"message": "GIVE: Nonexistant target (99).", "unit": {"name": "Scout", "number": 5}}],
  "events": [{"category": "reward", "message": "Reward of 50 silver."},
             {"category": "claim", "message": "Claims $10.", "unit": {"name": "Scout", "number": 5},
              "region": {"coordinates": {"label": "underworld", "x": 4, "y": 6, "z": 3},
                         "province": "Deeps", "terrain": "cavern"}}],
  "future_key": {"anything": [1, 2, {"x": null}]},
  "name": "Wanderers",
  "number": 27,
  "regions": [{
    "coordinates": {"label": "surface", "x": 10, "y": 12, "z": 1},
    "entertainment": 100,
    "exits": [{"direction": "North", "region": {"coordinates": {"label": "surface", "x": 10,
                 "y": 10, "z": 1}, "province": "Atlantic Ocean", "terrain": "ocean"}},
              {"direction": "Southeast", "region": {"coordinates": {"label": "surface",
                 "x": 11, "y": 13, "z": 1}, "province": "Hopewell", "terrain": "forest",
                 "settlement": {"name": "Oakham", "size": "village"}}}],
    "gate": {"number": 4, "open": 1},
    "markets": {"for_sale": [{"amount": 20, "name": "man", "plural": "men", "price": 40,
                              "tag": "MAN"}],
                "wanted": [{"amount": 10, "name": "grain", "plural": "grain", "price": 21,
                            "tag": "GRAI"}]},
    "population": {"amount": 400, "race": "men"},
    "present": true,
    "products": [{"amount": 23, "name": "grain", "plural": "grain", "tag": "GRAI"}],
    "province": "Hopewell",
    "settlement": {"name": "Newport", "size": "town"},
    "structures": [{"incomplete": 7, "name": "Keep", "number": 1, "type": "Tower",
      "units": [{"faction": {"name": "Friends", "number": 12}, "flags": {"guard": true},
                 "items": [{"amount": 1, "name": "man", "plural": "men", "tag": "MAN"}],
                 "name": "Guard", "number": 6}]}],
    "tax": 2000,
    "terrain": "plain",
    "units": [{"description": "Our scout", "faction": {"name": "Wanderers", "number": 27},
      "flags": {"behind": true, "reveal": "faction", "consume": "unit", "sharing": true},
      "items": [{"amount": 2, "name": "man", "plural": "men", "tag": "MAN"}],
      "combat_spell": {"name": "fire", "tag": "FIRE"},
      "skills": {"known": [{"level": 1, "name": "combat", "skill_days": 30, "tag": "COMB"}],
                 "can_study": [{"name": "combat", "tag": "COMB"}]},
      "name": "Scout", "number": 5, "own_unit": true,
      "orders": [{"order": "@work"}, {"order": ";just a note"},
                 {"nested": [{"order": "  study comb"}], "order": "TURN"},
                 {"order": "ENDTURN"}]},
      {"items": [{"amount": 3, "name": "wolf", "plural": "wolves", "tag": "WOLF"}],
       "attitude": "unfriendly", "name": "Pack", "number": 40}],
    "wages": {"amount": 15.4, "max": 1500}
  }],
  )j" + statistics +
           R"j(
  "type": {"magic": 2, "war": 1},
  "unclaimed_silver": 500
})j";
}

// Googletest builds a new fixture for each test, so every test starts with its own game and an
// empty log. Tests that read several reports replace the game in between, because a game refuses a
// month it already holds.
struct JsonReportTest : ::testing::Test {
    // Held by pointer so that a loop can swap in a fresh game. Pointers and references into the
    // old game's turns, regions and units die with it and have to be looked up again.
    std::unique_ptr<TGame> game = std::make_unique<TGame>("json");
    TStringList log;

    // The result and the log are separate outputs: tests compare the result and search the log for
    // wording. Where a search must not match a line from an earlier read, the test clears the log
    // first.
    TReadResult Read(const std::string& text) {
        return ReadJsonReport(*game, text, "fixture", log);
    }
    // Joins the lines into one string, so that a single find covers the whole log and a failed
    // assertion can print it.
    std::string Log() const {
        std::string all;
        for (const auto& l : log)
            all += l + "\n";
        return all;
    }
    // Looks only on the map that is not the underworld. A region placed below has to be fetched
    // with Map(true), as the test of the levels does. The result is null where the map has no such
    // region.
    const TRegion* Region(int x, int y) const {
        return game->CurTurn().Map(false).FindRegion(x, y);
    }
    // Searches one region, going through its factions, and gives null when no unit there has the
    // number. Assert on the result before using its fields.
    const TUnit* Unit(const TRegion& r, int num) const {
        for (const auto& lf : r.LocalFactions)
            for (const TUnit* u : lf.Units)
                if (u->Num == num) return u;
        return nullptr;
    }
};

} // namespace

TEST_F(JsonReportTest, BothFormatsFillTheTurn) {
    for (bool older : {false, true}) {
        SCOPED_TRACE(older ? "older servers" : "current servers");
        // Both formats carry the same date, so the second pass needs a new game or it would be
        // refused as a month already held. The log is cleared so that the wording searched for at
        // the end comes from this pass.
        game = std::make_unique<TGame>("json");
        log.clear();
        // Has to stop the test on failure: a failed read adds no turn, and the checks below would
        // then look at the turn an empty game starts with.
        ASSERT_EQ(Read(Report(older)), TReadResult::Read) << Log();
        const TTurn& turn = game->CurTurn();
        EXPECT_EQ(turn.Num, DateToTurn("March", 3));
        const TFaction* player = game->PlayerFaction();
        EXPECT_EQ(player->Num, 27);
        EXPECT_EQ(player->Name, "Wanderers");
        // Attitudes are kept as numbers. The report's default "neutral" becomes 3 on the player's
        // own faction, while below hostile is 1 and ally 5.
        EXPECT_EQ(player->Attitude, 3);
        EXPECT_EQ(turn.MagicPoints, 2);
        EXPECT_EQ(turn.WarPoints, 1);
        EXPECT_EQ(turn.Unclaimed, 500);
        EXPECT_EQ(turn.RuleSet, "NewOrigins");
        EXPECT_EQ(game->Password, "pw7");
        // Factions come in the text's order, hostile first.
        ASSERT_GE(turn.Factions.size(), 4u);
        EXPECT_EQ(turn.Factions[2]->Num, 9);
        EXPECT_EQ(turn.Factions[2]->Attitude, 1);
        EXPECT_EQ(turn.Factions[3]->Num, 12);
        EXPECT_EQ(turn.Factions[3]->Attitude, 5);
        // Only the event without a unit lands in the turn's own list. "Claims $10." names unit 5
        // and is checked among the scout's events further down.
        EXPECT_EQ(turn.Events, TStringList{"Reward of 50 silver."});

        const TRegion* r = Region(10, 12);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->FullInfo);
        EXPECT_EQ(r->Terrain->Name, "plain");
        EXPECT_EQ(r->Name, "Hopewell");
        EXPECT_EQ(r->TownName, "Newport");
        // Settlement sizes become numbers as well: "town" is 2 here, and the "village" behind the
        // southeastern exit is 1.
        EXPECT_EQ(r->TownType, 2);
        EXPECT_EQ(r->Peasants, 400);
        EXPECT_EQ(r->Silver, 2000);
        // Wages are held as a whole number, so the report's 15.4 arrives as 15.
        EXPECT_EQ(r->Wages, 15);
        EXPECT_EQ(r->MaxWages, 1500);
        EXPECT_EQ(r->Entertainment, 100);
        // The gate object also has an "open" entry; it is the gate's number that is stored here.
        EXPECT_EQ(r->Gate, 4);
        ASSERT_NE(r->Race, nullptr);
        // The population names its race only by the plural "men". The code MAN has to come from
        // matching that word to an item, since the population entry has no tag.
        EXPECT_EQ(r->Race->Code, "MAN");
        ASSERT_EQ(r->Wanted.size(), 1u);
        EXPECT_EQ(r->Wanted[0].Price, 21);
        ASSERT_EQ(r->Products.size(), 1u);
        EXPECT_EQ(r->Products[0].Amount, 23);
        // Exits make regions known only by name.
        ASSERT_NE(r->Exits[1], nullptr);
        EXPECT_FALSE(r->Exits[1]->FullInfo);
        EXPECT_EQ(r->Exits[1]->Terrain->Name, "ocean");
        ASSERT_NE(r->Exits[3], nullptr);
        EXPECT_EQ(r->Exits[3]->TownName, "Oakham");
        EXPECT_EQ(r->Exits[3]->TownType, 1);

        // The units outside come first, then the object's, as in the text.
        ASSERT_EQ(r->Structs.size(), 1u);
        EXPECT_EQ(r->Structs[0]->Data->Name, "Tower");
        // Comes from "incomplete": 7, the work still missing on the object.
        EXPECT_EQ(r->Structs[0]->Needs, 7);
        ASSERT_EQ(r->Structs[0]->Units.size(), 1u);
        EXPECT_EQ(r->Structs[0]->Units[0]->Num, 6);
        EXPECT_TRUE(r->Structs[0]->Units[0]->Flags[FlagOnGuard]);

        const TUnit* scout = Unit(*r, 5);
        ASSERT_NE(scout, nullptr);
        // Compares pointers: the unit must refer to the game's one player faction, not to a second
        // object with the same number.
        EXPECT_EQ(scout->Faction, player);
        EXPECT_EQ(std::string_view(scout->Description), "Our scout");
        EXPECT_TRUE(scout->Flags[3]);
        EXPECT_TRUE(scout->Flags[7]);
        EXPECT_FALSE(scout->Flags[8]);
        // The report's "consume": "unit" is held as 1.
        EXPECT_EQ(scout->Consume, 1);
        ASSERT_EQ(scout->Items.size(), 1u);
        EXPECT_EQ(scout->Items[0].Amount, 2);
        ASSERT_EQ(scout->Skills.size(), 1u);
        EXPECT_EQ(scout->Skills[0].Days, 30);
        ASSERT_NE(scout->CombatSpell, nullptr);
        EXPECT_EQ(scout->CombatSpell->Code, "FIRE");
        // A known skill is studied at its next level.
        ASSERT_EQ(scout->CanStudy.size(), 1u);
        // The entry under "can_study" has no level of its own. Combat is known at level 1, so the
        // level to study is 1 + 1 = 2.
        EXPECT_EQ(scout->CanStudy[0].Data->Level, 2);
        // Comment-only orders are dropped, the nested ones follow the order holding them.
        std::vector<std::string> orders;
        for (const auto& o : scout->Orders)
            orders.emplace_back(std::string_view(o));
        // Also checks that the indented "  study comb" loses its leading blanks, that "@" stays in
        // front of its order, and that ";just a note" leaves no empty entry behind.
        EXPECT_EQ(orders, (std::vector<std::string>{"@work", "TURN", "study comb", "ENDTURN"}));
        ASSERT_EQ(scout->Errors.size(), 1u);
        // The error stands in the report's top-level list and reaches the scout through the unit
        // number 5 it names.
        EXPECT_EQ(std::string_view(scout->Errors[0]), "GIVE: Nonexistant target (99).");
        ASSERT_EQ(scout->Events.size(), 1u);

        const TUnit* pack = Unit(*r, 40);
        ASSERT_NE(pack, nullptr);
        // Units for which the report gives no faction are gathered under the entry at index 0, so
        // that index must stay reserved for them.
        EXPECT_EQ(pack->Faction, turn.Factions[0].get());

        // The JSON tells both names of an item; the older treasury only the one its count
        // shows.
        const TItemData* man = scout->Items[0].Data;
        EXPECT_EQ(man->Name, "man");
        EXPECT_EQ(man->Plural, "men");
        const TItemData* leader = game->CurTurn().FindOrAddItem("LEAD");
        EXPECT_EQ(leader->Plural, "leaders");
        EXPECT_EQ(leader->Name, older ? "" : "leader");
        // The log has to tell which format was read: the version the server wrote, or a remark
        // about the older servers where there is none.
        EXPECT_NE(Log().find(older ? "of the older servers" : "1.0.1 (beta)"), std::string::npos);
    }
}

// The level, the presence, the attitude to a hidden faction and the events' references,
// which the text does not tell.
TEST_F(JsonReportTest, WhatOnlyTheJsonTellsIsKept) {
    ASSERT_EQ(Read(Report(false)), TReadResult::Read) << Log();
    const TRegion* r = Region(10, 12);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Z, 1);
    // Presence has three states: 1 here for "present": true, and -1 for the exit's region below,
    // about which the report says nothing.
    EXPECT_EQ(r->Present, 1);
    // An exit's region is named, not seen.
    EXPECT_EQ(r->Exits[1]->Z, 1);
    EXPECT_EQ(r->Exits[1]->Present, -1);
    EXPECT_EQ(Unit(*r, 40)->Attitude, 2);
    // The scout's entry has no "attitude", which is held as 0. That keeps "not told" apart from
    // the attitudes a report can give, such as 2 for unfriendly above.
    EXPECT_EQ(Unit(*r, 5)->Attitude, 0);
    const auto& refs = game->CurTurn().EventRefs;
    // Each of the report's two events leaves a reference, whether it names a unit and a region or
    // neither. A missing unit is 0 and a missing region has X = -1, as the first one shows.
    ASSERT_EQ(refs.size(), 2u);
    EXPECT_EQ(std::string_view(refs[0].Category), "reward");
    EXPECT_EQ(refs[0].Unit, 0);
    EXPECT_EQ(refs[0].X, -1);
    EXPECT_EQ(std::string_view(refs[1].Category), "claim");
    EXPECT_EQ(refs[1].Unit, 5);
    EXPECT_EQ(std::vector<int>({refs[1].X, refs[1].Y, refs[1].Z}), std::vector<int>({4, 6, 3}));
}

// Where the server numbers the level, the number places the region, whatever the label says;
// without a number the label does.
TEST_F(JsonReportTest, TheLevelsNumberPlacesTheRegion) {
    // Level 1 is the surface, 2 and 3 lie in the underworld, and the nexus at 0 shares the
    // surface's map. The rows without a "z" are placed by the label and keep -1 as their level.
    const struct {
        const char* coordinates;
        bool underworld;
        int z;
    } cases[] = {
        {R"j("label": "underdeep", "x": 10, "y": 12, "z": 3)j", true, 3},
        {R"j("x": 10, "y": 12, "z": 2)j", true, 2},
        {R"j("label": "nexus", "x": 10, "y": 12, "z": 0)j", false, 0},
        {R"j("label": "underworld", "x": 10, "y": 12)j", true, -1},
        {R"j("label": "surface", "x": 10, "y": 12)j", false, -1},
    };
    const std::string served = Report(false);
    const std::string surface = R"j("label": "surface", "x": 10, "y": 12, "z": 1)j";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coordinates);
        std::string text = served;
        // The searched spelling first occurs in the region's own coordinates, so the exits stay as
        // they are. Were it no longer in the report, replace would throw std::out_of_range and the
        // test could not pass on an unchanged text.
        text.replace(text.find(surface), surface.size(), c.coordinates);
        game = std::make_unique<TGame>("json");
        ASSERT_EQ(Read(text), TReadResult::Read) << Log();
        const TRegion* r = game->CurTurn().Map(c.underworld).FindRegion(10, 12);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->FullInfo);
        EXPECT_EQ(r->Z, c.z);
        // The region must be on one map only. The exits have other coordinates, so nothing else in
        // the report can put a region at 10, 12 on the other map.
        EXPECT_EQ(game->CurTurn().Map(!c.underworld).FindRegion(10, 12), nullptr);
    }
}

// A unit's events take their categories in their order, and the region's messages are
// those of the player's units there with the turn's own events that name it. Where the
// references do not pair up with the events, no event takes one.
TEST_F(JsonReportTest, MessagesTakeTheirEventsCategories) {
    std::string text = Report(false);
    const std::string events = R"j("events": [)j";
    // Puts two events ahead of the existing ones. The references then run movement (unit 5),
    // spell, reward, claim (unit 5). Unit 5 has the events "Walks." and "Claims $10.", which pair
    // with movement and claim, and the turn's own "Seen afar." and "Reward of 50 silver." pair
    // with spell and reward.
    text.insert(text.find(events) + events.size(),
                R"j({"category": "movement", "message": "Walks.", "unit": {"number": 5}},
                    {"category": "spell", "message": "Seen afar.",
                     "region": {"coordinates": {"label": "surface", "x": 10, "y": 12, "z": 1}}},
                    )j");
    ASSERT_EQ(Read(text), TReadResult::Read) << Log();
    const TTurn& turn = game->CurTurn();
    const TRegion* r = Region(10, 12);
    // The helper returns a pointer to const, but the unit belongs to a game that is not const, so
    // taking the const away is well defined.
    TUnit* scout = const_cast<TUnit*>(Unit(*r, 5));
    // Flattens each message to one comparable line: kind, text, category in brackets, unit number.
    // Errors have kind 1 and events kind 0, and "-" stands for a missing reference or unit.
    const auto summary = [](const TMessages& messages) {
        std::vector<std::string> lines;
        for (const TMessage& m : messages)
            lines.push_back(std::to_string(m.Kind) + " " + m.Text + " [" +
                            (m.Ref ? m.Ref->Category.str() : "-") + "] " +
                            (m.Unit ? std::to_string(m.Unit->Num) : "-"));
        return lines;
    };
    EXPECT_EQ(summary(UnitMessages(turn, *scout)),
              (std::vector<std::string>{"1 GIVE: Nonexistant target (99). [-] 5",
                                        "0 Walks. [movement] 5", "0 Claims $10. [claim] 5"}));
    // "Claims $10." is listed although its reference names 4, 6 on level 3, because a unit's
    // message belongs where the unit stands. "Seen afar." is there through its reference and so
    // has no unit. The reward names no region and stays out.
    EXPECT_EQ(
        summary(RegionMessages(turn, *r)),
        (std::vector<std::string>{"1 GIVE: Nonexistant target (99). [-] 5", "0 Walks. [movement] 5",
                                  "0 Claims $10. [claim] 5", "0 Seen afar. [spell] -"}));
    EXPECT_TRUE(RegionMessages(turn, *r->Exits[1]).empty());
    // The categories come in alphabetical order, not in the report's order of movement, spell,
    // reward, claim.
    EXPECT_EQ(EventCategories(turn),
              (std::vector<std::string>{"claim", "movement", "reward", "spell"}));

    // A unit number 0 names no unit: its text goes nowhere, and the turn's own events no
    // longer pair with the references without a unit.
    text.replace(text.find(R"j("message": "Walks.", "unit": {"number": 5})j"),
                 std::string(R"j("message": "Walks.", "unit": {"number": 5})j").size(),
                 R"j("message": "Walks.", "unit": {"number": 0})j");
    // From here on turn, r and scout point into a destroyed game, which is why the region is
    // looked up again below.
    game = std::make_unique<TGame>("json");
    ASSERT_EQ(Read(text), TReadResult::Read) << Log();
    const TRegion* again = Region(10, 12);
    // Three references now have no unit (movement, spell, reward) against two events of the turn's
    // own, so none of them is paired and "Seen afar." loses its link to the region. Unit 5 still
    // has one event and one reference, so its claim keeps the category.
    EXPECT_EQ(summary(RegionMessages(game->CurTurn(), *again)),
              (std::vector<std::string>{"1 GIVE: Nonexistant target (99). [-] 5",
                                        "0 Claims $10. [claim] 5"}));
}

// An event names a region by the server's level where both know it, else by the program's.
TEST(EventRefTest, NamesTheRegionOnItsLevel) {
    // A level of -1 means not known. With 3 against 2 both are known and differ, so the region is
    // not named. With 3 against -1 only the map decides: level 3 fits an underworld region and no
    // other. An event without a level counts as one on the surface, so it does not name an
    // underworld region even where that region's level is known.
    const struct {
        int refZ;
        bool underworld;
        int regionZ;
        bool named;
    } cases[] = {
        {3, true, 3, true},    {3, true, 2, false},   {3, true, -1, true},
        {3, false, -1, false}, {-1, false, -1, true}, {-1, true, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.refZ) + " " + std::to_string(c.regionZ));
        TEventRef ref;
        ref.X = 4;
        ref.Y = 6;
        ref.Z = c.refZ;
        TRegion region;
        region.X = 4;
        region.Y = 6;
        region.Underworld = c.underworld;
        region.Z = static_cast<std::int8_t>(c.regionZ);
        EXPECT_EQ(NamesRegion(ref, region), c.named);
        // With the levels unchanged, another Y alone must be enough to break the match in every
        // row.
        region.Y = 8;
        EXPECT_FALSE(NamesRegion(ref, region));
    }
}

// However the document lays out its keys, and whatever the report read before left in the
// reader's buffers, the turn and the log are those of the whole walk.
TEST_F(JsonReportTest, StreamingGivesTheWholeWalksTurn) {
    // Cuts a top-level field out of the text together with its comma and puts it in front of
    // another key. The key must exist, and its value must be followed by a comma, since the scan
    // has no other end.
    const auto moved = [](std::string text, const std::string& key, const std::string& before) {
        const size_t at = text.find("\"" + key + "\"");
        size_t end = at;
        // Stops at the first comma outside all braces, so for the date the comma between month and
        // year is passed over at depth 1. Square brackets and quotes are not tracked: the value
        // has to be an object or a plain value without commas.
        for (int depth = 0; depth > 0 || text[end] != ','; ++end)
            depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
        const std::string field = text.substr(at, end + 1 - at);
        // Erase before searching for the target: positions behind the cut shift by the field's
        // length.
        text.erase(at, field.size());
        return text.insert(text.find("\"" + before + "\""), field);
    };
    std::string served = Report(false);
    // Gives one skill two descriptions, the higher level first, so that the comparison also covers
    // skill reports.
    served.insert(served.find("\"statistics\""),
                  R"j("skill_reports": [{"description": "Fights.", "level": 2, "name": "combat",
                      "tag": "COMB"}, {"description": "Strikes.", "level": 1, "name": "combat",
                      "tag": "COMB"}],
  )j");
    std::string minified = served;
    std::replace(minified.begin(), minified.end(), '\n', ' ');
    // The date or the attitudes after the regions: the document is walked whole.
    const std::string whole = moved(served, "date", "unclaimed_silver");
    struct Case {
        const char* Name;
        std::string Text;
    } cases[] = {
        {"as the server writes it", served},
        {"on one line", minified},
        {"attitudes last", moved(served, "attitudes", "unclaimed_silver")},
    };
    const auto read = [&](const std::string& text, size_t piece) {
        game = std::make_unique<TGame>("json");
        log.clear();
        TGame before("before");
        TStringList ignored;
        // Reads a text 100 characters longer first, into a game that is thrown away. Should a
        // buffer keep its old length, the surplus closing braces would follow the next document
        // and spoil it.
        ReadJsonReportInPieces(before, text + std::string(100, '}'), "longer", ignored, piece);
        EXPECT_EQ(ReadJsonReportInPieces(*game, text, "fixture", log, piece), TReadResult::Read)
            << Log();
        std::ostringstream dump;
        DumpCurrentTurn(dump, *game, TReadResult::Read, true);
        return std::make_pair(dump.str(), Log());
    };
    // The reference result: with the date behind the regions the document cannot be streamed, so
    // every streamed variant is measured against the whole walk.
    const auto expected = read(whole, JsonStreamPiece);
    EXPECT_NE(expected.first.find("Strikes."), std::string::npos);
    // Pieces that cut the document everywhere: in the head, in a region, between them.
    for (const size_t piece : {size_t(16), size_t(300), size_t(2000)})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + ", pieces of " + std::to_string(piece));
            const auto got = read(c.Text, piece);
            EXPECT_EQ(got.first, expected.first);
            EXPECT_EQ(got.second, expected.second);
        }
    // Nothing to stream, or no more than a beginning, fails as the whole walk does.
    for (const std::string broken : {"", " \n ", "{\n", "{\"regions\": [\n"}) {
        SCOPED_TRACE("\"" + broken + "\"");
        TGame other("other");
        EXPECT_EQ(ReadJsonReportInPieces(other, broken, "broken", log, 16), TReadResult::Failed);
        // A failed read must not leave a half-filled turn behind: only the one a new game starts
        // with remains.
        EXPECT_EQ(other.Turns.size(), 1u);
    }
    // A file that large streams in too.
    TempDir dir;
    std::string large = served;
    // The ballast alone is as long as one piece, so the document is sure to exceed it. Its key is
    // unknown to the reader, and the dump must therefore equal that of the report without it.
    large.insert(large.find("\"future_key\""),
                 "\"ballast\": \"" + std::string(JsonStreamPiece, 'x') + "\",\n");
    SaveFile(dir.file("large.json"), large);
    game = std::make_unique<TGame>("json");
    EXPECT_EQ(ReadReport(*game, dir.file("large.json"), log), TReadResult::Read) << Log();
    std::ostringstream dump;
    DumpCurrentTurn(dump, *game, TReadResult::Read, true);
    EXPECT_EQ(dump.str(), expected.first);
}

// The player's mail address is neither shown, logged, dumped nor kept.
TEST_F(JsonReportTest, TheMailAddressGoesNowhere) {
    TempDir dir;
    const std::string path = dir.file("report.json");
    SaveFile(path, Report(false));
    ASSERT_EQ(ReadReport(*game, path, log), TReadResult::Read) << Log();
    std::ostringstream dump;
    DumpCurrentTurn(dump, *game, TReadResult::Read, true);
    // Turns[0] is the turn a new game starts with, and Turns[1] the one just read. It is merged
    // before the map history is saved so that the saved history covers this report.
    MergeIntoHistory(game->Turns[1].get());
    SaveGameData(*game, dir.file("game.dat"), "test");
    SaveMapHistory(*game, dir.file("game.map"), "test");
    // Searches for the part before the "@" only, so the address would also be noticed if it were
    // cut off or split up on its way.
    const std::string secret = "secret.player";
    EXPECT_EQ(Log().find(secret), std::string::npos);
    EXPECT_EQ(dump.str().find(secret), std::string::npos);
    EXPECT_EQ(LoadFile(dir.file("game.dat")).value_or("").find(secret), std::string::npos);
    EXPECT_EQ(LoadFile(dir.file("game.map")).value_or("").find(secret), std::string::npos);
}

// Whatever is broken, the reading ends with a result and a line that says what.
TEST_F(JsonReportTest, BadInput) {
    const std::string good = Report(false);
    // Works on a copy of the good report, changing only the first hit. For "number": 27 that is
    // the player's entry at the top level and not the faction of the scout.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        const char* name;
        std::string text;
        TReadResult result;
        const char* logged;
        // Goes with the result: a failed read leaves the game's turns as they were, while one that
        // ends with errors still adds the turn.
        bool turnAdded;
    } cases[] = {
        {"not JSON", "{ \"date\": \"unclosed", TReadResult::Failed, "no JSON report", false},
        {"no JSON value", "{ \"date\": this is none }", TReadResult::Failed, "broken", false},
        {"broken off", good.substr(0, good.find("\"tax\"")), TReadResult::Failed, "broken", false},
        {"no object", "[{\"date\": 1}]", TReadResult::Failed, "no object", false},
        {"no date", replaced("\"date\"", "\"when\""), TReadResult::Failed,
         "no faction number or date", false},
        {"number as text", replaced("\"number\": 27", "\"number\": \"27\""), TReadResult::Failed,
         "no faction number or date", false},
        {"unknown month", replaced("\"March\"", "\"Marchember\""), TReadResult::Failed,
         "date cannot be read", false},
        {"no attitudes", replaced("\"attitudes\"", "\"attitudez\""), TReadResult::ReadWithErrors,
         "Attitudes not found", true},
        {"no unclaimed silver", replaced("\"unclaimed_silver\"", "\"unclaimed\""),
         TReadResult::ReadWithErrors, "Unclaimed silver not found", true},
        {"no orders", replaced("\"orders\"", "\"orderz\""), TReadResult::ReadWithErrors,
         "Orders of 1 own unit", true},
        {"negative unit number", replaced("\"number\": 40", "\"number\": -40"),
         TReadResult::ReadWithErrors, "out of range in unit -40", true},
        {"coordinates beyond any world", replaced("\"x\": 10, \"y\": 12", "\"x\": 1e9, \"y\": 12"),
         TReadResult::ReadWithErrors, "Coordinates expected", true},
        {"exit beyond any world", replaced("\"x\": 11", "\"x\": 99999999"),
         TReadResult::ReadWithErrors, "outside any world", true},
        {"deep nesting", "{\"date\":" + std::string(5000, '[') + std::string(5000, ']') + "}",
         TReadResult::Failed, "no faction number or date", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game = std::make_unique<TGame>("json");
        log.clear();
        EXPECT_EQ(Read(c.text), c.result) << Log();
        // Looks for a fragment anywhere in the log, so the rest of the wording may change without
        // touching the table.
        EXPECT_NE(Log().find(c.logged), std::string::npos) << Log();
        EXPECT_EQ(game->Turns.size(), c.turnAdded ? 2u : 1u);
    }
}

// The entry points tell a JSON report by its content, whatever its name.
TEST_F(JsonReportTest, EntryPointsTellJsonByContent) {
    TempDir dir;
    const std::string report = Report(false);
    const std::string path = dir.file("report.3");
    // A byte order mark, an empty line and blanks come before the first brace; the content check
    // has to skip them all.
    SaveFile(path, "\xEF\xBB\xBF\r\n  " + report);
    EXPECT_EQ(ReportTurn(path), DateToTurn("March", 3));
    EXPECT_EQ(ReadReport(*game, path, log), TReadResult::Read) << Log();
    EXPECT_EQ(game->CurTurn().Num, DateToTurn("March", 3));

    // As lines (pasted), and a month the game holds is not read again.
    EXPECT_EQ(ReadReportLines(*game, SplitLines(report), "pasted", log), TReadResult::Failed);
    EXPECT_NE(Log().find("already holds"), std::string::npos);
    TGame other("lines");
    EXPECT_EQ(ReadReportLines(other, SplitLines(report), "pasted", log), TReadResult::Read)
        << Log();

    // A date far into a large file is found, and a JSON without one is no report.
    const std::string late = dir.file("late.json");
    // Puts 300000 characters in front of the date, so looking only at the beginning of the file
    // would not find it.
    SaveFile(late, "{\"padding\": \"" + std::string(300000, 'x') +
                       "\",\n\"date\": {\"month\": \"May\", \"year\": 2}}\n");
    EXPECT_EQ(ReportTurn(late), DateToTurn("May", 2));
    const std::string dateless = dir.file("dateless.json");
    SaveFile(dateless, "{\"regions\": []}\n");
    // 0 is the answer for a file that is no report; the braces alone do not make it one.
    EXPECT_EQ(ReportTurn(dateless), 0);
    EXPECT_TRUE(IsJsonReport(report));
    // A line that looks like JSON further down does not count: the text in front of it makes this
    // a text report.
    EXPECT_FALSE(IsJsonReport("Atlantis Report For:\n{\"date\": 1}\n"));
}
