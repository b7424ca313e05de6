// Region blocks: header, market, exits, gate, carry-over between turns, the nexus.
#include "ReportFixture.h"
#include "TempDir.h"
#include "manager/ReportReading.h"
#include "report/ReportReader.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using namespace hq;
using namespace hq::test;

using RegionTest = ReportTest;

namespace {

using Entry = std::tuple<std::string, int, int>; // code, amount, price

// Reduces items to comparable tuples, in list order. Products go through it too and have price 0.
std::vector<Entry> Entries(const TItemList& items) {
    std::vector<Entry> entries;
    for (const TItem& i : items)
        entries.emplace_back(i.Data->Code, i.Amount, i.Price);
    return entries;
}

// Ends in a line break, so the text added after it starts on a line of its own.
const std::string Dashes = "------------------------------------------------------------\n";

} // namespace

TEST_F(RegionTest, FullBlockFillsEveryPart) {
    // The header breaks inside "high elves" and the last For Sale entry breaks before its price,
    // so this block also checks that wrapped lines are joined before being taken apart.
    const std::string block =
        "plain (10,12) in Hopewell, contains Newport [city], 4012 peasants (high\n"
        "  elves), $20060.\n" +
        Dashes +
        "  It was clear last month; it will be winter next month.\n"
        "  Wages: $15.7 (Max: $1500).\n"
        "  Wanted: 100 grain [GRAI] at $21, 80 livestock [LIVE] at $22.\n"
        "  For Sale: 160 high elves [HELF] at $60, 32 leaders [LEAD] at\n"
        "    $120.\n"
        "  Entertainment available: $1003.\n"
        "  Products: 23 grain [GRAI], 14 horses [HORS].\n"
        "\n"
        "Exits:\n"
        "  North : ocean (10,10) in Atlantic Ocean.\n"
        "  Northeast : forest (11,11) in Greenwood, contains Elmtown [town].\n"
        "  Southeast : plain (11,13) in Hopewell.\n"
        "\n"
        "There is a Gate here (Gate 12 of 30).\n"
        "\n"
        "* Scouts (1234), Wanderers (27), 2 leaders [LEAD].\n"
        "\n";
    // Report gives its text the date of turn 27, the month after the February, Year 3 used by
    // other tests here.
    ASSERT_EQ(Read(Report(block)), TReadResult::Read) << LogText();
    const TRegion* r = Region(10, 12);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->FullInfo);
    EXPECT_FALSE(r->Underworld);
    EXPECT_EQ(r->TurnNum, 27);
    EXPECT_EQ(r->Terrain->Name, "plain");
    EXPECT_FALSE(r->Terrain->Unseen);
    EXPECT_EQ(r->Name, "Hopewell");
    EXPECT_EQ(r->TownName, "Newport");
    // Settlement types are 0 for none, 1 for village, 2 for town and 3 for city.
    EXPECT_EQ(r->TownType, 3);
    EXPECT_EQ(r->Peasants, 4012);
    // The header only says "high elves"; the code HELF comes from the For Sale entry of the same
    // name.
    ASSERT_NE(r->Race, nullptr);
    EXPECT_EQ(r->Race->Code, "HELF");
    EXPECT_EQ(r->Silver, 20060);
    ASSERT_NE(r->WeatherLast, nullptr);
    EXPECT_EQ(r->WeatherLast->Name, "clear");
    EXPECT_EQ(r->WeatherLast->LastText, "It");
    EXPECT_FALSE(r->WeatherLast->Unseen);
    ASSERT_NE(r->WeatherNext, nullptr);
    EXPECT_EQ(r->WeatherNext->Name, "winter");
    EXPECT_EQ(r->WeatherNext->NextText, "it");
    // The fraction of $15.7 is cut off.
    EXPECT_EQ(r->Wages, 15);
    EXPECT_EQ(r->MaxWages, 1500);
    EXPECT_EQ(Entries(r->Wanted), (std::vector<Entry>{{"GRAI", 100, 21}, {"LIVE", 80, 22}}));
    EXPECT_EQ(Entries(r->ForSale), (std::vector<Entry>{{"HELF", 160, 60}, {"LEAD", 32, 120}}));
    EXPECT_EQ(r->Entertainment, 1003);
    EXPECT_EQ(Entries(r->Products), (std::vector<Entry>{{"GRAI", 23, 0}, {"HORS", 14, 0}}));
    // The item record learns its plural from the text, here from "160 high elves [HELF]".
    EXPECT_EQ(game->CurTurn().FindOrAddItem("HELF")->Plural, "high elves");
    EXPECT_FALSE(game->CurTurn().FindOrAddItem("HORS")->Unseen);

    // Directions run clockwise from 1, north, to 6, northwest. A step north or south changes y by
    // 2, while the diagonal steps change x and y by 1 each, so northeast of (10,12) is (11,11).
    struct Exit {
        int dir, x, y;
        std::string terrain, name, town;
        int townType;
    } exits[] = {{1, 10, 10, "ocean", "Atlantic Ocean", "", 0},
                 {2, 11, 11, "forest", "Greenwood", "Elmtown", 2},
                 {3, 11, 13, "plain", "Hopewell", "", 0}};
    for (const Exit& e : exits) {
        SCOPED_TRACE(e.dir);
        const TRegion* x = r->Exits[e.dir];
        ASSERT_NE(x, nullptr);
        // The exit must point to the very record the map holds, not to a copy. Otherwise details
        // learnt later about that hex would not show through the exit.
        EXPECT_EQ(x, Region(e.x, e.y));
        EXPECT_FALSE(x->FullInfo);
        EXPECT_EQ(x->Terrain->Name, e.terrain);
        EXPECT_EQ(x->Name, e.name);
        EXPECT_EQ(x->TownName, e.town);
        EXPECT_EQ(x->TownType, e.townType);
    }
    // Directions the report doesn't list stay null.
    for (int d = 4; d <= 6; ++d)
        EXPECT_EQ(r->Exits[d], nullptr) << d;
    EXPECT_EQ(r->Gate, 12);
    EXPECT_EQ(game->CurTurn().Gates, 30);
    ASSERT_EQ(r->LocalFactions.size(), 1u);
    EXPECT_EQ(r->LocalFactions[0].Units.size(), 1u);
}

TEST_F(RegionTest, HeaderShapes) {
    // Each case swaps the header and the For Sale entry of a standard block. An empty race means
    // that Race must be null.
    struct Case {
        std::string header, forSale;
        bool underworld;
        int x, y;
        std::string terrain, name, town;
        int townType, peasants;
        std::string race;
        int silver;
    } cases[] = {
        // No settlement, no peasants: terrain, coordinates and name only.
        {"ocean (10,11) in Atlantic Ocean.", "none", false, 10, 11, "ocean", "Atlantic Ocean", "",
         0, 0, "", 0},
        // Peasants without a race are men.
        {"plain (2,2) in Flatland, 300 peasants, $50.", "12 men [MAN] at $40", false, 2, 2, "plain",
         "Flatland", "", 0, 300, "MAN", 50},
        {"cavern (4,7,underworld) in Deeps, 50 peasants (drow elves), $30.",
         "5 drow elves [DRLF] at $50", true, 4, 7, "cavern", "Deeps", "", 0, 50, "DRLF", 30},
        // A race sold only as one: matched on the first letters of the singular.
        {"plain (3,3) in Flatland, contains Smallton [village], 200 peasants (gnolls), $90.",
         "leader [LEAD] at $99, gnoll [GNOL] at $39", false, 3, 3, "plain", "Flatland", "Smallton",
         1, 200, "GNOL", 90},
        {"swamp (13,3) in Greyfen Marshes, contains Mirewick\n  [village], 2583 "
         "peasants (gnolls), $1188.",
         "103 gnolls [GNOL] at $39", false, 13, 3, "swamp", "Greyfen Marshes", "Mirewick", 1, 2583,
         "GNOL", 1188},
        // A race the market does not sell stays unknown.
        {"hill (5,5) in Highs, 40 peasants (dwarves), $20.", "none", false, 5, 5, "hill", "Highs",
         "", 0, 40, "", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        // A fresh game per case, so a race can't be recognised from items that an earlier case's
        // market introduced.
        NewGame("t");
        std::string block = Block(c.x, c.y);
        // Replaces the whole first line. The new header may itself contain a line break, as in the
        // swamp case.
        block.replace(0, block.find('\n'), c.header);
        // The 19 is the length of the text searched for. If Block stops containing that text, find
        // returns npos and replace throws, so a changed helper can't go unnoticed.
        block.replace(block.find("20 men [MAN] at $40"), 19, c.forSale);
        ASSERT_EQ(Read(Report(block)), TReadResult::Read) << LogText();
        const TRegion* r = Region(c.x, c.y, c.underworld);
        ASSERT_NE(r, nullptr);
        // The same coordinates on the other level must stay empty, which shows that only
        // ",underworld" in the header picks the level.
        EXPECT_EQ(Region(c.x, c.y, !c.underworld), nullptr);
        EXPECT_EQ(r->Underworld, c.underworld);
        EXPECT_EQ(r->Terrain->Name, c.terrain);
        EXPECT_EQ(r->Name, c.name);
        EXPECT_EQ(r->TownName, c.town);
        EXPECT_EQ(r->TownType, c.townType);
        EXPECT_EQ(r->Peasants, c.peasants);
        EXPECT_EQ(r->Race ? r->Race->Code : "", c.race);
        EXPECT_EQ(r->Silver, c.silver);
    }
}

TEST_F(RegionTest, MarketEntries) {
    // Amount -1 stands for unlimited. Only the form actually seen is stored: an amount of 1 fills
    // the singular and leaves the plural empty, and other amounts, -1 included, fill the plural.
    struct Case {
        std::string entry;
        std::string code;
        int amount, price;
        std::string singular, plural;
    } cases[] = {
        {"unlimited leaders [LEAD] at $120", "LEAD", -1, 120, "", "leaders"},
        {"5 horses [HORS] at $50", "HORS", 5, 50, "", "horses"},
        {"horse [HORS] at $50", "HORS", 1, 50, "horse", ""},
        {"1 horse [HORS] at $50", "HORS", 1, 50, "horse", ""}, // no blank before the name
        {"2 plate armor [PARM] at $400", "PARM", 2, 400, "", "plate armor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Needed because names are kept in the item record: HORS occurs in several cases, and a
        // plural from one would still be there in the next.
        NewGame("t");
        std::string block = Block(10, 12);
        block.replace(block.find("20 men [MAN] at $40"), 19, c.entry);
        ASSERT_EQ(Read(Report(block)), TReadResult::Read) << LogText();
        EXPECT_EQ(Entries(Region(10, 12)->ForSale),
                  (std::vector<Entry>{{c.code, c.amount, c.price}}));
        const TItemData* item = game->CurTurn().FindOrAddItem(c.code);
        EXPECT_EQ(item->Name, c.singular);
        EXPECT_EQ(item->Plural, c.plural);
    }
}

TEST_F(RegionTest, ExitToARegionDetailedEarlierKeepsThatRecord) {
    // Built by a lambda called on the spot, so that the edited block can be const. The 7 is the
    // length of "  none\n", the exits placeholder of Block.
    const std::string withExit = [] {
        std::string b = Block(10, 12);
        b.replace(b.find("  none\n"), 7, "  North : ocean (10,10) in Atlantic Ocean.\n");
        return b;
    }();
    ASSERT_EQ(
        Read(ReportOf("February, Year 3", withExit + Block(10, 10, "ocean", "Atlantic Ocean"))),
        TReadResult::Read)
        << LogText();
    // Kept across the second read, which goes into the same game, to see whether the record itself
    // survives.
    const TRegion* detailed = Region(10, 10);
    ASSERT_TRUE(detailed->FullInfo);
    // Turns count months from January, Year 1, which is 1: February, Year 3 is 2 * 12 + 2 = 26.
    ASSERT_EQ(detailed->TurnNum, 26);

    ASSERT_EQ(Read(Report(withExit)), TReadResult::Read) << LogText();
    ASSERT_EQ(game->CurTurn().Num, 27);
    EXPECT_EQ(Region(10, 12)->TurnNum, 27);
    // The new turn's exit leads to the very record detailed in turn 26. The exit line tells only
    // terrain and name, so replacing the record would lose the wages and the rest.
    EXPECT_EQ(Region(10, 12)->Exits[1], detailed);
    EXPECT_EQ(Region(10, 10), detailed);
    EXPECT_TRUE(detailed->FullInfo);
    EXPECT_EQ(detailed->Wages, 15);
}

TEST_F(RegionTest, RegionMetAsExitAndAsBlockIsOneFullRecord) {
    std::string a = Block(10, 12);
    a.replace(a.find("  none\n"), 7, "  North : ocean (10,10) in Atlantic Ocean.\n");
    const std::string b = Block(10, 10, "ocean", "Atlantic Ocean");
    // Both orders matter. With the exit first, the block has to fill the record the exit created;
    // with the block first, the exit must not empty or double it.
    for (const std::string& blocks : {a + b, b + a}) {
        NewGame("t");
        ASSERT_EQ(Read(Report(blocks)), TReadResult::Read) << LogText();
        const TRegion* ocean = Region(10, 10);
        ASSERT_NE(ocean, nullptr);
        EXPECT_TRUE(ocean->FullInfo);
        EXPECT_EQ(ocean->Wages, 15);
        EXPECT_EQ(ocean->Peasants, 100);
        EXPECT_EQ(Region(10, 12)->Exits[1], ocean);
    }
}

TEST_F(RegionTest, GateAndProductsCarryOverFromThePreviousTurn) {
    std::string before = Block(10, 12);
    // The earlier turn gets two things the later report won't mention: iron and a gate.
    before.replace(before.find("10 grain [GRAI]"), 15, "10 grain [GRAI], 5 iron [IRON]");
    before.replace(before.find("  none\n\n"), 8,
                   "  none\n\nThere is a Gate here (Gate 7 of 9).\n\n");
    ASSERT_EQ(Read(ReportOf("February, Year 3", before)), TReadResult::Read) << LogText();
    ASSERT_EQ(Region(10, 12)->Gate, 7);

    std::string now = Block(10, 12);
    now.replace(now.find("10 grain [GRAI]"), 15, "12 grain [GRAI]");
    ASSERT_EQ(Read(Report(now)), TReadResult::Read) << LogText();
    const TRegion* r = Region(10, 12);
    EXPECT_EQ(r->TurnNum, 27);
    // Grain takes the new amount, 12 and not 10 or 22. Iron, which the new block doesn't list, is
    // kept with its old amount and placed after what was reported.
    EXPECT_EQ(Entries(r->Products), (std::vector<Entry>{{"GRAI", 12, 0}, {"IRON", 5, 0}}));
    // A carried-over product must point to the current turn's item record, not to the one of the
    // turn it came from.
    EXPECT_EQ(r->Products[1].Data, game->CurTurn().FindOrAddItem("IRON"));
    // The new block has no gate line, and that must not reset the known gate to 0.
    EXPECT_EQ(r->Gate, 7);
}

// Newer servers print no total of gates; the block's units still follow the gate line.
TEST_F(RegionTest, GateLineWithOrWithoutTotal) {
    struct Case {
        std::string line;
        int gate, gates;
    } cases[] = {{"There is a Gate here (Gate 74).", 74, 0},
                 {"There is a Gate here (Gate 12 of 30).", 12, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        NewGame("t");
        ASSERT_EQ(Read(Report(Block(10, 12, "plain", "Hopewell",
                                    c.line + "\n\n"
                                             "- City Guard (5), on guard, Watchmen (1), 40 "
                                             "leaders [LEAD].\n"
                                             "* Unit (38), Wanderers (27), leader [LEAD].\n"))),
                  TReadResult::Read)
            << LogText();
        const TRegion* r = Region(10, 12);
        EXPECT_EQ(r->Gate, c.gate);
        // The total belongs to the turn and not to the region. It stays 0 in a fresh game if the
        // line doesn't give it.
        EXPECT_EQ(game->CurTurn().Gates, c.gates);
        ASSERT_NE(Unit(5), nullptr);
        ASSERT_NE(Unit(38), nullptr);
        EXPECT_EQ(Unit(5)->Region, r);
        EXPECT_EQ(Unit(38)->Region, r);
    }
}

TEST_F(RegionTest, WrappedExitLinesKeepTheSettlement) {
    std::string a = Block(13, 3, "swamp", "Marshes");
    // The break after "contains" puts the town on a line of its own, which has to be joined to the
    // Southwest exit and not taken for another exit.
    a.replace(a.find("  none\n"), 7,
              "  North : ocean (13,1) in Saltmere Sea.\n"
              "  Southwest : swamp (12,4) in Greyfen Marshes, contains\n"
              "    Mirewick [village].\n"
              "  Northwest : plain (12,2) in Saltmere, contains Oldtown [town].\n");
    ASSERT_EQ(Read(Report(a)), TReadResult::Read) << LogText();
    const TRegion* r = Region(13, 3);
    // Index 5 is southwest, 6 northwest and 1 north.
    ASSERT_NE(r->Exits[5], nullptr);
    EXPECT_EQ(r->Exits[5]->Name, "Greyfen Marshes");
    EXPECT_EQ(r->Exits[5]->TownName, "Mirewick");
    EXPECT_EQ(r->Exits[5]->TownType, 1);
    EXPECT_EQ(r->Exits[6]->TownName, "Oldtown");
    EXPECT_EQ(r->Exits[6]->TownType, 2);
    EXPECT_EQ(r->Exits[1]->Name, "Saltmere Sea");

    // A settlement part without its type never empties a known name.
    NewGame("t");
    std::string town = Block(12, 4, "swamp", "Greyfen Marshes");
    town.replace(0, town.find(','),
                 "swamp (12,4) in Greyfen Marshes, contains "
                 "Mirewick [village]");
    // Here the Southwest line ends at "contains" and the next line is already another exit.
    std::string cut = Block(13, 3, "swamp", "Marshes");
    cut.replace(cut.find("  none\n"), 7,
                "  Southwest : swamp (12,4) in Greyfen Marshes, contains\n"
                "  North : ocean (13,1) in Saltmere Sea.\n");
    // The town's own block comes first, so its name is known when the cut exit line is read.
    ASSERT_EQ(Read(Report(town + cut)), TReadResult::Read) << LogText();
    EXPECT_EQ(Region(13, 3)->Exits[5], Region(12, 4));
    EXPECT_EQ(Region(12, 4)->TownName, "Mirewick");
    EXPECT_EQ(Region(12, 4)->TownType, 1);
    // The North line must still be read as an exit and not be swallowed as the missing settlement
    // of the line before.
    EXPECT_EQ(Region(13, 3)->Exits[1]->Name, "Saltmere Sea");
}

// The weather, wages, market and exits of a block come from that block only.
TEST_F(RegionTest, SearchesStayInsideTheirBlock) {
    // A block with no weather, wages, market or products. A search running past its end would find
    // these in the neighbouring block.
    const std::string bare = "plain (1,1) in Bareland.\n" + Dashes +
                             "\n"
                             "Exits:\n"
                             "  none\n"
                             "\n"
                             "* Loner (3), Wanderers (27), man [MAN].\n"
                             "\n";
    std::string full = Block(2, 2);
    full.replace(full.find("  none\n"), 7, "  North : plain (2,0) in Hopewell.\n");
    // With the bare block first, such a search would run into the full one; with it last,
    // leftovers of the block before would show instead.
    for (const std::string& blocks : {bare + full, full + bare}) {
        NewGame("t");
        ASSERT_EQ(Read(Report(blocks)), TReadResult::Read) << LogText();
        const TRegion* r = Region(1, 1);
        EXPECT_EQ(r->WeatherLast, nullptr);
        EXPECT_EQ(r->WeatherNext, nullptr);
        EXPECT_EQ(r->Wages, 0);
        EXPECT_EQ(r->MaxWages, 0);
        EXPECT_TRUE(r->Wanted.empty());
        EXPECT_TRUE(r->ForSale.empty());
        EXPECT_TRUE(r->Products.empty());
        EXPECT_EQ(r->Entertainment, 0);
        for (int d = 1; d <= 6; ++d)
            EXPECT_EQ(r->Exits[d], nullptr) << d;
        // The unit must land in the bare region, whichever block comes first.
        ASSERT_NE(Unit(3), nullptr);
        EXPECT_EQ(Unit(3)->Region, r);

        // The counterpart: the full block must still have found its own values.
        const TRegion* f = Region(2, 2);
        ASSERT_NE(f->WeatherLast, nullptr);
        EXPECT_EQ(f->Wages, 15);
        EXPECT_EQ(f->Products.size(), 1u);
        EXPECT_EQ(f->Exits[1], Region(2, 0));
    }
}

// The nexus borrows the coordinates (0,0) of a real surface hex.
TEST_F(RegionTest, NexusStaysOutOfTheRealWorld) {
    // The nexus has units of two factions and a structure, so the test can also check that its
    // contents are attached to it and not to the real hex.
    const std::string nexus =
        NexusBlock("  none\n", "- City Guard (1), on guard, Watchmen (1), 500 leaders [LEAD].\n"
                               "* Newcomer (149), Wanderers (27), leader [LEAD].\n"
                               "\n"
                               "+ Dummy [1] : Gateway, contains an inner location.\n");
    // Makes a surface block whose one exit leads to (0,0). The callers pick the direction to fit:
    // northwest from (1,1) and north from (0,2).
    auto withExit = [](int x, int y, const std::string& exit) {
        std::string b = Block(x, y, "plain", "Realland");
        b.replace(b.find("  none\n"), 7, "  " + exit + " : plain (0,0) in Realland.\n");
        return b;
    };
    const std::string first =
        ReportOf("January, Year 1", nexus + withExit(1, 1, "Northwest") + withExit(0, 2, "North"));
    const std::string second = ReportOf("February, Year 1", withExit(1, 1, "Northwest"));

    ASSERT_EQ(Read(first), TReadResult::Read) << LogText();
    // While the nexus is in the turn it is what a lookup of (0,0) finds. The real hex is then
    // reached only through the exits of its neighbours.
    const TRegion* n = Region(0, 0);
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(n->IsNexus());
    EXPECT_EQ(n->Name, "The Void");
    ASSERT_EQ(n->LocalFactions.size(), 2u);
    EXPECT_EQ(Unit(149)->Region, n);
    EXPECT_EQ(Unit(1)->Region, n);
    ASSERT_EQ(n->Structs.size(), 1u);
    const TRegion* real = Region(1, 1)->Exits[6];
    ASSERT_NE(real, nullptr);
    EXPECT_NE(real, n);
    EXPECT_EQ(real->Terrain->Name, "plain");
    EXPECT_EQ(real->Name, "Realland");
    // Both exits must share one record for the real hex, although the map gives the nexus for
    // these coordinates.
    EXPECT_EQ(Region(0, 2)->Exits[1], real);

    ASSERT_EQ(Read(second), TReadResult::Read) << LogText();
    ASSERT_EQ(game->CurTurn().Num, 2);
    // The second report has no nexus, so the lookup now finds the real hex, the same record the
    // exit leads to.
    const TRegion* now = Region(0, 0);
    ASSERT_NE(now, nullptr);
    EXPECT_FALSE(now->IsNexus());
    EXPECT_EQ(Region(1, 1)->Exits[6], now);
    EXPECT_NE(Region(0, 2), nullptr); // the first turn's block is still known

    // Folding the first turn keeps the nexus out of the history.
    TempDir dir;
    SaveFile(dir.file("a.rep"), first);
    SaveFile(dir.file("b.rep"), second);
    NewGame("t");
    // The files are passed newest first on purpose; OrderReportsOldestFirst has to put them right.
    // Keeping one turn folds the January report into the history.
    ReadReportsIntoGame(*game, OrderReportsOldestFirst({dir.file("b.rep"), dir.file("a.rep")}), 1,
                        log);
    // The history turn and the one turn kept.
    ASSERT_EQ(game->Turns.size(), 2u);
    int regions = 0;
    for (TMap* map : {game->HistoryTurn().Overworld.get(), game->HistoryTurn().Underworld.get()})
        map->ForEachRegion([&](const TRegion* r) {
            ++regions;
            EXPECT_FALSE(r->IsNexus()) << r->X << "," << r->Y;
        });
    // These are (1,1) and (0,2) from their blocks and the real (0,0) from their exits. Four would
    // mean that the nexus came along.
    EXPECT_EQ(regions, 3);
    const TRegion* kept = game->HistoryTurn().Overworld->FindRegion(0, 0);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Terrain->Name, "plain");
    for (TMap* map : {game->CurMap(TLevel::Surface), game->CurMap(TLevel::Underworld)})
        map->ForEachRegion([](const TRegion* r) { EXPECT_FALSE(r->IsNexus()); });
}

// Item entries of markets and units, taken apart before their record is looked up.
TEST(SplitItemTest, EntryShapes) {
    // An amount not given is 1, "unlimited" is -1, and a price not given is 0. The code is the
    // last bracketed part, so "odd[name] [ODD]" keeps its first brackets in the name. A remark
    // after the code, like "(needs 6)", is dropped, and text without brackets is all name with an
    // empty code.
    struct Case {
        std::string text;
        int amount;
        std::string name, code;
        int price;
    } cases[] = {
        {"20 horses [HORS] at $50", 20, "horses", "HORS", 50},
        {"horse [HORS]", 1, "horse", "HORS", 0},
        {"unlimited leaders [LEAD] at $120", -1, "leaders", "LEAD", 120},
        {"unfinished Longship [LONG] (needs 6)", 1, "unfinished Longship", "LONG", 0},
        {"2 sea elves [SELF]", 2, "sea elves", "SELF", 0},
        {"odd[name] [ODD]", 1, "odd[name]", "ODD", 0},
        {"no code", 1, "no code", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TItemText item = SplitItem(c.text);
        EXPECT_EQ(item.Amount, c.amount);
        EXPECT_EQ(item.Name, c.name);
        EXPECT_EQ(item.Code, c.code);
        EXPECT_EQ(item.Price, c.price);
    }
    // A price named without its number, or not after a blank, is a missing number.
    for (const std::string bad : {"2 swords [SWOR] at $", "2 swords [SWOR]at $5"})
        EXPECT_THROW(SplitItem(bad), ENaN) << bad;
}
