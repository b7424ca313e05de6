// An ally's report of a month the game holds, merged into that month's turn.
#include "report/AllyMerge.h"

#include "ReportFixture.h"
#include "repgen/RepGen.h"
#include "report/JsonReportReader.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <tuple>

using namespace hq;
using namespace hq::test;

namespace {

// The report of faction 28, the player's ally, of the player's month (March, Year 3).
std::string AllyReport(std::string_view blocks, std::string_view templateBody = "",
                       const std::string& sections = "") {
    std::string text = Report(blocks, templateBody);
    // Each replace length is that of the text searched for, 40 here, so a changed literal needs a
    // changed number. If the fixture's wording differs, find gives npos and replace throws
    // out_of_range, which stops the test instead of letting it read a half-converted report.
    text.replace(text.find("Wanderers (27) (War 1, Trade 2, Magic 2)"), 40,
                 "Kell Traders (28) (War 3, Trade 0, Magic 1)");
    text.replace(text.find("Ally : none."), 12, "Ally : Wanderers (27).");
    text.replace(text.find("Unclaimed silver: 500."), 22, "Unclaimed silver: 77.");
    text.replace(text.find("#atlantis 27 \"secret\""), 21, "#atlantis 28 \"kell\"");
    // The sections go right after the report's first blank line, so they must end with a blank
    // line of their own, as the callers' do, to stay apart from what follows.
    text.insert(text.find("\n\n") + 2, sections);
    return text;
}

std::string PlayerReport(std::string_view blocks, std::string_view templateBody = "",
                         const std::string& sections = "") {
    std::string text = Report(blocks, templateBody);
    text.insert(text.find("\n\n") + 2, sections);
    return text;
}

const std::string Dashes = "------------------------------------------------------------\n";

// A block with the market, exits and extra lines given.
std::string Hex(int x, int y, const std::string& peasants, const std::string& products,
                const std::string& exits, const std::string& extra, const std::string& units) {
    // `exits`, `extra` and `units` are whole lines with their own newlines, while `products` is a
    // bare list that gets its full stop here. Wages and the market for 20 men are fixed, so two
    // reports of one hex agree on them.
    return "plain (" + std::to_string(x) + "," + std::to_string(y) + ") in Hopewell, " + peasants +
           " peasants (men), $200.\n" + Dashes +
           "  It was clear last month; it will be clear next month.\n"
           "  Wages: $15 (Max: $150).\n"
           "  Wanted: none.\n"
           "  For Sale: 20 men [MAN] at $40.\n"
           "  Entertainment available: $10.\n"
           "  Products: " +
           products +
           ".\n"
           "\n"
           "Exits:\n" +
           exits + "\n" + extra + units + "\n";
}

const std::string Own = "* Scout (5), Wanderers (27), man [MAN].\n";
// Unit 50 as the player sees it: one man and no skills. AllyOwn describes the same unit with two
// leaders and a combat skill, so a test can tell whose description was kept.
const std::string AllySeen = "- Kell Scout (50), Kell Traders (28), man [MAN].\n";
const std::string AllyOwn = "* Kell Scout (50), Kell Traders (28), 2 leaders [LEAD]. Skills: "
                            "combat [COMB] 1 (30).\n";

class AllyMergeTest : public ReportTest {
protected:
    // Reads the player's report, then the ally's into its turn.
    void ReadBoth(const std::string& player, const std::string& ally) {
        // A fatal assertion returns from this helper only, not from the test that called it.
        ASSERT_EQ(Read(player), TReadResult::Read) << LogText();
        log.clear();
        ASSERT_EQ(ReadAllyReportLines(*game, SplitLines(ally), "ally", log), TReadResult::Read)
            << LogText();
        ASSERT_EQ(game->Turns.size(), 2u) << "the ally's report makes no turn of its own";
    }
    // Counts over the factions' unit lists, so a unit filed under two factions gives 2, which a
    // lookup by number could hide.
    int CountUnits(int num) const {
        int n = 0;
        for (auto& f : Turn().Factions)
            for (auto& u : f->Units)
                n += u->Num == num;
        return n;
    }
};

} // namespace

TEST_F(AllyMergeTest, RegionsAreTheUnionOfBothReports) {
    // The ally's block tells a gate, an object, a product and an exit the player's lacks.
    const std::string plain = Hex(10, 12, "100", "10 grain [GRAI]", "  none\n", "", Own);
    // Unit 50 is passed in `extra`, indented under the Keep, which places it inside that object;
    // `units` stays empty.
    const std::string seen =
        Hex(10, 12, "100", "10 grain [GRAI], 5 horses [HORS]",
            "  North : ocean (10,10) in Atlantic Ocean.\n",
            "There is a Gate here (Gate 3 of 9).\n\n+ Keep [1] : Tower.\n  " + AllyOwn + "\n", "");
    ReadBoth(PlayerReport(plain), AllyReport(seen + Block(20, 20, "forest", "Greenwood")));

    const TRegion* r = Region(10, 12);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Gate, 3);
    ASSERT_EQ(r->Structs.size(), 1u);
    EXPECT_EQ(r->Structs[0]->Name, "Keep");
    ASSERT_EQ(r->Products.size(), 2u);
    EXPECT_EQ(r->Products[1].Data->Code, "HORS");
    ASSERT_NE(r->Exits[1], nullptr);
    EXPECT_EQ(r->Exits[1]->Y, 10);
    EXPECT_EQ(r->ForSale.size(), 1u) << "the market both tell stands once";
    EXPECT_EQ(r->DescribingFactions, (std::vector<int>{27, 28}));

    const TRegion* only = Region(20, 20);
    ASSERT_NE(only, nullptr);
    EXPECT_TRUE(only->FullInfo);
    EXPECT_EQ(only->Terrain->Name, "forest");
    // This 27 is the month, not the player's faction: March of year 3 is 2 * 12 + 3.
    EXPECT_EQ(only->TurnNum, 27);
    EXPECT_EQ(only->DescribingFactions, (std::vector<int>{28}));
    // A region only the ally tells must belong to the player's turn and its surface map; an Owner
    // left on another map would tie it to the wrong turn.
    EXPECT_EQ(&only->Owner->Turn->Map(false), only->Owner);
    EXPECT_EQ(only->Owner->Turn, &Turn());

    // The ally's unit stands in the object the region now lists.
    const TUnit* u = Unit(50);
    ASSERT_NE(u, nullptr);
    // Both directions are checked: the unit points to the merged region and object, and the
    // object's list holds that same unit.
    EXPECT_EQ(u->Region, r);
    EXPECT_EQ(u->Struct, r->Structs[0].get());
    ASSERT_EQ(r->Structs[0]->Units.size(), 1u);
    EXPECT_EQ(r->Structs[0]->Units[0], u);
}

TEST_F(AllyMergeTest, WhereBothTellAFieldTheFactionWithAUnitThereWins) {
    struct Case {
        const char* name;
        bool playerUnit, allyUnit;
        int peasants; // of the merged region: the player's 100 or the ally's 300
    };
    // The player's value stands in three of the four rows; the ally's wins only where it alone has
    // a unit in the hex.
    const Case cases[] = {
        {"only the ally has a unit there", false, true, 300},
        {"both have units there", true, true, 100},
        {"neither has", false, false, 100},
        {"only the player has", true, false, 100},
    };
    for (const Case& c : cases) {
        NewGame();
        const std::string mine =
            Hex(10, 12, "100", "none", "  none\n", "", c.playerUnit ? Own : "");
        const std::string theirs =
            Hex(10, 12, "300", "none", "  none\n", "", c.allyUnit ? AllyOwn : "");
        // A faction without a unit in the contested hex gets it in a far one, (1,1) or (2,2), so
        // each report still holds a unit of its own and the rows differ only in where it stands.
        ReadBoth(PlayerReport(mine + Block(1, 1, "plain", "Far", c.playerUnit ? "" : Own)),
                 AllyReport(theirs + Block(2, 2, "plain", "Far", c.allyUnit ? "" : AllyOwn)));
        EXPECT_EQ(Region(10, 12)->Peasants, c.peasants) << c.name;
        // The history keeps the merged record, not the ally's.
        MergeIntoHistory(&Turn());
        const TRegion* folded = game->HistoryTurn().Map(false).FindRegion(10, 12);
        ASSERT_NE(folded, nullptr);
        EXPECT_EQ(folded->Peasants, c.peasants) << c.name;
        EXPECT_TRUE(folded->DescribingFactions.empty());
    }
}

TEST_F(AllyMergeTest, UnitsComeFromTheirOwnersAndStandOnce) {
    // The player sees the ally's scout from outside and a guard without its faction; the
    // ally sees the player's scout from outside and the guard's faction.
    const std::string mine = Hex(10, 12, "100", "none", "  none\n", "",
                                 Own + AllySeen + "- Guard (60), 3 leaders [LEAD].\n");
    const std::string theirs = Hex(10, 12, "100", "none", "  none\n", "",
                                   "- Scout (5), Wanderers (27).\n" + AllyOwn +
                                       "- Guard (60), Bandits (9), 3 leaders [LEAD].\n");
    ReadBoth(PlayerReport(mine, "unit 5\nwork\n"), AllyReport(theirs, "unit 50\nstudy COMB\n"));

    for (int num : {5, 50, 60})
        EXPECT_EQ(CountUnits(num), 1) << "unit " << num;
    const TUnit* scout = Unit(5);
    ASSERT_EQ(scout->Orders.size(), 1u) << "the player's own unit keeps its template orders";
    EXPECT_EQ(scout->Items.size(), 1u);

    const TUnit* ally = Unit(50);
    EXPECT_EQ(ally->Faction->Num, 28);
    // The ally's own line replaces the player's sighting; if the two were mixed, the man and the
    // leaders would make two items.
    EXPECT_EQ(ally->Items.size(), 1u);
    EXPECT_EQ(ally->Items[0].Amount, 2);
    ASSERT_EQ(ally->Skills.size(), 1u);
    EXPECT_EQ(ally->Skills[0].Data->Code, "COMB");
    ASSERT_EQ(ally->Orders.size(), 1u);
    EXPECT_EQ(ally->Orders[0].str(), "study COMB");

    EXPECT_EQ(Unit(60)->Faction->Num, 9) << "the sighting that names the faction tells more";

    // The region lists each faction's units once, each under its own faction.
    const TRegion* r = Region(10, 12);
    size_t listed = 0;
    for (const TLocalFaction& lf : r->LocalFactions) {
        listed += lf.Units.size();
        for (const TUnit* u : lf.Units)
            EXPECT_EQ(u->Faction, lf.Faction);
    }
    // Units 5, 50 and 60, one each. A unit left in the list of its former faction, as 60 could be
    // after gaining faction 9, would fail the check above or raise this count.
    EXPECT_EQ(listed, 3u);
}

TEST_F(AllyMergeTest, ABattleBothTellStandsOnce) {
    const std::string same = "Battles during turn:\n"
                             "Bandits (66) attacks Scout (5) in plain (10,12) in Hopewell!\n"
                             "\n"
                             "Bandits (66) is destroyed!\n"
                             "\n";
    const std::string other = "Battles during turn:\n"
                              "Wolves (70) attack Kell Scout (50) in plain (10,12) in Hopewell!\n"
                              "\n"
                              "Wolves (70) is routed!\n"
                              "\n";
    const std::string block = Block(10, 12, "plain", "Hopewell", Own);
    ReadBoth(PlayerReport(block, "", same), AllyReport(block, "", same));
    ASSERT_NE(Region(10, 12)->Battle, nullptr);
    // Kept as the yardstick for the second game: there the ally tells a different battle of as
    // many lines, so the hex must hold more than here.
    const size_t once = Region(10, 12)->Battle->size();

    NewGame();
    ReadBoth(PlayerReport(block, "", same), AllyReport(block, "", other));
    EXPECT_GT(Region(10, 12)->Battle->size(), once) << "another battle is added";
}

TEST_F(AllyMergeTest, EachFactionKeepsWhatItsReportToldOfIt) {
    const std::string mine =
        PlayerReport(Block(10, 12, "plain", "Hopewell", Own + AllySeen), "unit 5\nwork\n",
                     "Errors during turn:\nThe world shakes.\n\n"
                     "Events during turn:\nA comet is seen.\n\n");
    std::string theirs = AllyReport(Block(10, 12, "plain", "Hopewell", AllyOwn), "unit 50\nwork\n",
                                    "Errors during turn:\nThe sea rises.\n\n"
                                    "Skill reports:\n\nriding [RIDI] 1: Riding horses well.\n\n");
    // The ally is made hostile to faction 9 so the checks below can show that this does not become
    // the player's attitude.
    theirs.replace(theirs.find("Hostile : none."), 15, "Hostile : Bandits (9).");
    // The player's report names faction 28 as it was called before.
    std::string old = mine;
    // The search text runs on to "man" to hit the unit line, but only its first 12 characters, the
    // name, are replaced, so the number 28 still links it to the ally.
    old.replace(old.find("Kell Traders (28), man"), 12, "Old Kell");
    ReadBoth(old, theirs);

    TTurn& t = Turn();
    // The turn's own fields stay as the player's header gives them, 500 silver and War 1; the
    // ally's 77 and War 3 are kept in its Report.
    EXPECT_EQ(t.Unclaimed, 500);
    EXPECT_EQ(t.WarPoints, 1);
    EXPECT_EQ(t.Errors.size(), 1u);
    EXPECT_EQ(t.Events.size(), 1u);
    EXPECT_EQ(game->Password, "secret");
    EXPECT_EQ(Player()->Num, 27);
    EXPECT_TRUE(Player()->OwnSide);

    const TFaction* ally = t.FindOrAddFaction(28);
    EXPECT_EQ(ally->Name, "Kell Traders") << "its own header names it";
    EXPECT_TRUE(ally->OwnSide);
    ASSERT_NE(ally->Report, nullptr);
    EXPECT_EQ(ally->Report->Unclaimed, 77);
    EXPECT_EQ(ally->Report->WarPoints, 3);
    EXPECT_EQ(ally->Report->Password, "kell");
    EXPECT_TRUE(ally->Report->HasTemplate);
    EXPECT_EQ(ally->Report->Errors.size(), 1u);
    // 1 is hostile and 5 is ally, from the lines "Hostile : Bandits (9)." and "Ally : Wanderers
    // (27)."; the default 3 is neutral.
    EXPECT_EQ(ally->Report->Attitudes, (std::vector<std::pair<int, int>>{{9, 1}, {27, 5}}));
    EXPECT_EQ(ally->Report->DefaultAttitude, 3);
    // The player's attitudes stay the player's: it declared none to faction 9.
    EXPECT_EQ(t.FindOrAddFaction(9)->Attitude, 0);
    EXPECT_FALSE(t.FindOrAddFaction(9)->OwnSide);
    // The stored 0 means nothing declared, so the answer is the default 3.
    EXPECT_EQ(PlayerAttitude(t, *t.FindOrAddFaction(9)), 3);
    // This 5 comes without a declaration: the player's report still says "Ally : none."
    EXPECT_EQ(PlayerAttitude(t, *ally), 5);
    // Descriptions join the turn's reference data.
    const TSkillData* riding = t.FindSkill("RIDI", 1);
    ASSERT_NE(riding, nullptr);
    EXPECT_NE(riding->Description.find("Riding"), std::string::npos);
}

TEST_F(AllyMergeTest, AFactionsReportOfAMonthIsReadOnce) {
    const std::string mine = PlayerReport(Block(10, 12, "plain", "Hopewell", Own));
    const std::string theirs = AllyReport(Block(10, 12, "plain", "Hopewell", AllyOwn));
    ReadBoth(mine, theirs);
    // The report that made the turn counts as read too, so the player's own is refused just like
    // the ally's second copy.
    for (const std::string* again : {&mine, &theirs}) {
        log.clear();
        EXPECT_EQ(ReadAllyReportLines(*game, SplitLines(*again), "again", log),
                  TReadResult::Failed);
        EXPECT_TRUE(LogHas("already holds")) << LogText();
        EXPECT_EQ(game->Turns.size(), 2u);
        EXPECT_EQ(CountUnits(50), 1);
    }
}

TEST_F(AllyMergeTest, AnAllysReportOfAMonthWithoutATurnMakesTheTurn) {
    ASSERT_EQ(ReadAllyReportLines(
                  *game, SplitLines(AllyReport(Block(10, 12, "plain", "Hopewell", AllyOwn))),
                  "ally", log),
              TReadResult::Read)
        << LogText();
    // The ally takes the player's place here: its data are the turn's own, so it has no separate
    // Report, and with a single report no describing factions are noted.
    EXPECT_EQ(Player()->Num, 28);
    EXPECT_EQ(Player()->Report, nullptr);
    EXPECT_TRUE(Region(10, 12)->DescribingFactions.empty());
}

// Generated reports of one world as two of its factions see it, each a band of its own and
// some of the other's: text or JSON, what both make is the union, and the attitudes the JSON
// tells of other units are the player's.
TEST_F(AllyMergeTest, GeneratedReportsOfTwoFactionsMergeInEitherFormat) {
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "JSON" : "text");
        auto options = [](int faction, int slice) {
            TRepGenOptions o;
            // Both factions share the seed, so they see one world; slices 0 and 1 of 2 give each
            // its own band.
            o.Seed = 11;
            o.Style = TRepStyle::NewOrigins;
            o.PlayerFaction = faction;
            o.SliceIndex = slice;
            o.SliceCount = 2;
            o.Nexus = false;
            return o;
        };
        auto read = [&](TGame& g, const TRepGenOptions& o, bool ally) {
            const std::string text = json ? GenerateJsonReport(o) : GenerateReport(o);
            return ally ? ReadAllyReportLines(g, SplitLines(text), "generated", log)
                        : ReadReportLines(g, SplitLines(text), "generated", log);
        };
        // What each report tells when read into a game of its own: the fully described hexes,
        // where the set counts a shared hex once, and the detail of each reader's own units. The
        // merged turn is measured against this.
        std::set<std::tuple<bool, int, int>> alone;
        std::map<int, std::pair<size_t, size_t>> ownUnits; // number: skills, items
        for (const auto& [faction, slice] : {std::pair{3, 0}, std::pair{4, 1}}) {
            TGame g("alone");
            ASSERT_NE(read(g, options(faction, slice), false), TReadResult::Failed);
            for (const auto& u : g.PlayerFaction()->Units)
                ownUnits[u->Num] = {u->Skills.size(), u->Items.size()};
            for (bool under : {false, true})
                g.CurTurn().Map(under).ForEachRegion([&](const TRegion* r) {
                    if (r->FullInfo) alone.emplace(under, r->X, r->Y);
                });
        }
        NewGame();
        ASSERT_NE(read(*game, options(3, 0), false), TReadResult::Failed) << LogText();
        ASSERT_NE(read(*game, options(4, 1), true), TReadResult::Failed) << LogText();
        ASSERT_EQ(game->Turns.size(), 2u);
        std::set<std::tuple<bool, int, int>> merged;
        std::map<int, int> listed;
        size_t judged = 0;
        for (bool under : {false, true})
            Turn().Map(under).ForEachRegion([&](const TRegion* r) {
                if (r->FullInfo) merged.emplace(under, r->X, r->Y);
                for (const TLocalFaction& lf : r->LocalFactions)
                    for (const TUnit* u : lf.Units) {
                        // Counted over both maps, so a unit left in two regions or two factions'
                        // lists shows as 2.
                        ++listed[u->Num];
                        EXPECT_EQ(u->Region, r);
                        // Units with no attitude told or with faction number 0 are left out. For
                        // the rest, an attitude taken over from the ally's point of view would
                        // differ from PlayerAttitude.
                        if (json && u->Attitude != 0 && u->Faction->Num != 0) {
                            ++judged;
                            EXPECT_EQ(u->Attitude, PlayerAttitude(Turn(), *u->Faction))
                                << "unit " << u->Num;
                        }
                    }
            });
        EXPECT_EQ(merged, alone);
        // Keeps the attitude check from passing with nothing compared: JSON must supply at least
        // one such unit, while for text the count stays 0 because of the `json` condition above.
        EXPECT_EQ(judged > 0, json);
        for (const auto& [num, times] : listed)
            EXPECT_EQ(times, 1) << "unit " << num;
        // Each faction's own units as its own report tells them.
        for (const auto& [num, detail] : ownUnits) {
            const TUnit* u = Unit(num);
            ASSERT_NE(u, nullptr) << "unit " << num;
            EXPECT_TRUE(u->Faction->OwnSide);
            // A sighting in the other faction's report must neither cut nor add to these counts.
            EXPECT_EQ(std::make_pair(u->Skills.size(), u->Items.size()), detail) << "unit " << num;
        }
    }
}
