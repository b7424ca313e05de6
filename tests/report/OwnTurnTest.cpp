// A report writes only into the turn it makes: a report that fails or repeats a
// turn leaves the game as it was, and a region block, exit or battle never
// writes into a record of another turn or of the history.
#include "ModelDump.h"
#include "ReportFixture.h"
#include "TempDir.h"
#include "history/MapHistory.h"
#include "manager/ReportReading.h"
#include "settings/Config.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace hq;
using namespace hq::test;

namespace {

// Ends the report inside a battles section: reading past the last line fails it.
std::string Failing(std::string report) {
    return report + "Battles during turn:\n"
                    "Bandits (66) attacks Scout (5) in plain (10,12) in Hopewell!\n"
                    "\n";
}

const std::string Units = "* Scout (5), Wanderers (27), 2 men [MAN], 50 silver [SILV].\n"
                          "- Bandits (66), Raiders (44), 10 men [MAN].\n";

// Every turn of the game as the dump shows it, with what the dump leaves out
// that a read may change: the current turn and the markers of every faction.
std::string Fingerprint(TGame& game) {
    const int current = game.CurIndex;
    std::ostringstream out;
    out << "current " << current << "\n";
    for (size_t i = 0; i < game.Turns.size(); ++i) {
        game.SetCurrent(static_cast<int>(i));
        DumpCurrentTurn(out, game, TReadResult::Read);
        for (auto& d : game.Turns[i]->FactionData)
            out << d->MarkerColor << ' ';
        out << "\n";
    }
    game.SetCurrent(current);
    return out.str();
}

} // namespace

class OwnTurnTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        game->Colors.Colors = {0, 11, 12, 13, 14, 15};
    }
    void ReadOk(const std::string& text) { ASSERT_EQ(Read(text), TReadResult::Read) << LogText(); }
    TTurn& TurnOf(int num) const {
        for (auto& t : game->Turns)
            if (t->Num == num) return *t;
        throw std::out_of_range("no turn " + std::to_string(num));
    }
};

// A report that fails after its header, wherever its turn would stand, takes
// back everything it read: its turn, the password, the names it learned.
TEST_F(OwnTurnTest, FailedReportLeavesTheGameAsItWas) {
    const std::string jan = ReportOf("January, Year 1",
                                     WithExits(Block(10, 12, "plain", "Hopewell", Units),
                                               "  North : ocean (10,10) in Atlantic Ocean.\n") +
                                         Block(10, 10, "ocean", "Atlantic Ocean"),
                                     "unit 5\nwork\n");
    std::string mar = ReportOf("March, Year 1", Block(10, 12, "plain", "Hopewell", Units));
    // What the failing report tells differently: names, attitudes, password, markets.
    std::string feb = ReportOf("February, Year 1",
                               WithExits(Block(10, 12, "plain", "Newland", Units),
                                         "  North : ocean (10,10) in Pacific Ocean, contains "
                                         "Port [town].\n"
                                         "  South : forest (10,14) in Greenwood.\n"),
                               "unit 5\ntax\n");
    feb.replace(feb.find("Friendly : none."), 16, "Friendly : Raiders (44).");
    feb.replace(feb.find("\"secret\""), 8, "\"other\"");
    feb.replace(feb.find("20 men [MAN]"), 12, "20 people [MAN]");
    feb = Failing(feb);

    struct Case {
        std::string what;
        std::vector<std::string> before;
    } cases[] = {
        {"as the only report", {}},
        {"after an older turn", {jan}},
        {"between two turns", {jan, mar}},
        {"before a later turn", {mar}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame("t");
        game->Colors.Colors = {0, 11, 12, 13, 14, 15};
        for (const auto& text : c.before)
            ReadOk(text);
        const std::string before = Fingerprint(*game);

        EXPECT_EQ(Read(feb), TReadResult::Failed) << LogText();
        EXPECT_EQ(ErrorLines().back(), "Read after end of report");
        EXPECT_EQ(game->Turns.size(), c.before.size() + 1);
        EXPECT_EQ(Fingerprint(*game), before);

        // The game goes on as if the report had never been read.
        ReadOk(ReportOf("April, Year 1", Block(10, 12, "plain", "Hopewell", Units)));
        while (game->Turns.size() > 1)
            MergeIntoHistory(game->Turns[1].get());
        TempDir dir;
        SaveMapHistory(*game, dir.file("game.map"), ProgramVersion);
        EXPECT_TRUE(Contains(*LoadFile(dir.file("game.map")), "Hopewell"));
    }
}

// A second report of a month the game holds is refused whole: the units never double.
TEST_F(OwnTurnTest, SecondReportOfAHeldTurnIsRefused) {
    const std::string report = Report(Block(10, 12, "plain", "Hopewell", Units), "unit 5\nwork\n");
    std::string other = report;
    other.replace(other.find("Hopewell,"), 8, "Elsewhere");
    for (const std::string& again : {report, other, Failing(other)}) {
        NewGame("t");
        ReadOk(report);
        const std::string before = Fingerprint(*game);
        EXPECT_EQ(Read(again), TReadResult::Failed);
        EXPECT_EQ(
            ErrorLines(),
            TStringList{"The game already holds the report of March, Year 3: not read again."});
        EXPECT_FALSE(LogHas("..Found"));
        EXPECT_EQ(Fingerprint(*game), before);
        EXPECT_EQ(UnitCount(), 2u);
    }
}

// History records as a "game.map" of another turn gives them: whatever turn number
// they carry, a block of the report gets a record of its own turn.
TEST_F(OwnTurnTest, BlockNeverWritesIntoAHistoryRecord) {
    for (int historyTurn : {30, 27, 0}) {
        SCOPED_TRACE(historyTurn);
        NewGame("t");
        TMap& hmap = *game->HistoryTurn().Overworld;
        TRegion* h = hmap.AddRegion(10, 12);
        h->TurnNum = historyTurn;
        h->FullInfo = true;
        h->Terrain = game->HistoryTurn().FindOrAddTerrain("plain");
        h->Name = "Oldland";
        TRegion* hExit = hmap.AddRegion(10, 10);
        hExit->TurnNum = historyTurn;
        hExit->Name = "Old Sea";

        ReadOk(Report(WithExits(Block(10, 12, "plain", "Hopewell", Units),
                                "  North : ocean (10,10) in Atlantic Ocean.\n")));
        TRegion* r = Region(10, 12);
        EXPECT_NE(r, h);
        EXPECT_EQ(r->TurnNum, 27);
        EXPECT_EQ(Unit(5)->Region, r);
        EXPECT_EQ(r->LocalFactions.size(), 2u);
        EXPECT_EQ(h->Name, "Oldland");
        EXPECT_TRUE(h->LocalFactions.empty());
        EXPECT_EQ(h->Exits[1], nullptr);
        EXPECT_EQ(hExit->Name, "Old Sea");
        EXPECT_EQ(r->Exits[1]->Name, "Atlantic Ocean");

        MergeIntoHistory(game->Turns[1].get());
        std::ostringstream out;
        DumpCurrentTurn(out, *game, TReadResult::Read);
        EXPECT_TRUE(Contains(out.str(), "Hopewell"));
        EXPECT_FALSE(Contains(out.str(), "\"units\":[{"));
    }
}

// The nexus borrows the hex (0,0). An exit naming that hex before the nexus block
// keeps a record of its own, which folding the month moves into the history.
TEST_F(OwnTurnTest, ExitToTheNexusHexBeforeTheNexusBlockSurvivesFolding) {
    const std::string nexus = NexusBlock("  South : plain (0,2) in Realland.\n",
                                         "* Newcomer (149), Wanderers (27), leader [LEAD].\n");
    const std::string jan =
        ReportOf("January, Year 1", WithExits(Block(1, 1, "plain", "Realland"),
                                              "  Northwest : plain (0,0) in Realland.\n") +
                                        nexus);
    ReadOk(jan);
    TRegion* n = Unit(149)->Region;
    EXPECT_TRUE(n->IsNexus());
    TRegion* real = Region(1, 1)->Exits[6];
    EXPECT_NE(real, n);
    EXPECT_EQ(real->Terrain->Name, "plain");
    EXPECT_EQ(Region(0, 0), real);

    ReadOk(ReportOf("February, Year 1", Block(1, 1, "plain", "Realland")));
    MergeIntoHistory(game->Turns[1].get());
    TMap& hmap = *game->HistoryTurn().Overworld;
    EXPECT_EQ(hmap.FindRegion(0, 0), real);
    EXPECT_EQ(hmap.FindRegion(1, 1)->Exits[6], real);

    TempDir dir;
    SaveMapHistory(*game, dir.file("game.map"), ProgramVersion);
    const std::string saved = *LoadFile(dir.file("game.map"));
    EXPECT_TRUE(Contains(saved, "0, 0, 0, 1, \"plain\", \"Realland\"")) << saved; // January's
    EXPECT_TRUE(Contains(saved, "\"NW 0 0\"")) << saved;
    EXPECT_FALSE(Contains(saved, "nexus")) << saved;
}

// An exit or a battle naming a region an older turn described gives this turn a
// record of its own that keeps what the older one knew; the older stays as it was.
TEST_F(OwnTurnTest, ExitsAndBattlesLeaveOlderRecordsAlone) {
    ReadOk(ReportOf("February, Year 3",
                    Block(10, 10, "ocean", "Atlantic Ocean") + Block(20, 20, "swamp", "Fen")));
    TRegion* sea = Region(10, 10);
    TRegion* fen = Region(20, 20);
    std::string now = Report(WithExits(Block(10, 12), "  North : ocean (10,10) in Pacific Ocean, "
                                                      "contains Port [town].\n"));
    // The battles section stands above the regions, as servers print it.
    now.insert(now.find("Declared Attitudes"),
               "Battles during turn:\n"
               "Wolves (70) attack Guard (6) in swamp (20,20) in Fen!\n"
               "\n"
               "Wolves (70) is routed!\n"
               "\n");
    ReadOk(now);

    TTurn& older = TurnOf(26);
    EXPECT_EQ(older.Overworld->FindRegion(10, 10), sea);
    EXPECT_EQ(sea->Name, "Atlantic Ocean");
    EXPECT_EQ(sea->TownName, "");
    EXPECT_EQ(sea->TownType, 0);
    EXPECT_EQ(fen->Battle, nullptr);

    TRegion* seaNow = Region(10, 12)->Exits[1];
    ASSERT_NE(seaNow, sea);
    EXPECT_EQ(Region(10, 10), seaNow);
    EXPECT_EQ(seaNow->Name, "Pacific Ocean");
    EXPECT_EQ(seaNow->TownName, "Port");
    EXPECT_EQ(seaNow->TownType, 2);
    EXPECT_TRUE(seaNow->FullInfo);
    EXPECT_EQ(seaNow->Wages, 15); // what turn 26 saw
    EXPECT_EQ(seaNow->TurnNum, 26);

    TRegion* fenNow = Region(20, 20);
    ASSERT_NE(fenNow, fen);
    ASSERT_NE(fenNow->Battle, nullptr);
    EXPECT_EQ(fenNow->Battle->front(), "Wolves (70) attack Guard (6) in swamp (20,20) in Fen!");
    EXPECT_EQ(fenNow->Wages, 15);
    EXPECT_EQ(fenNow->TurnNum, 26);

    // Folding both months keeps the newer knowledge.
    MergeIntoHistory(game->Turns[1].get());
    MergeIntoHistory(game->Turns[1].get());
    TMap& hmap = *game->HistoryTurn().Overworld;
    EXPECT_EQ(hmap.FindRegion(10, 10)->Name, "Pacific Ocean");
    ASSERT_NE(hmap.FindRegion(20, 20)->Battle, nullptr);
}
