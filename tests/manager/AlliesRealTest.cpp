// Two allied factions' real reports of a whole game in one game: each month's turn made of
// both, as the player makes the game from its own reports and adds its ally's.
#include "ManagerFixture.h"
#include "manager/ReportReading.h"
#include "model/Region.h"
#include "orders/ComposeOrders.h"
#include "orders/OrderCheck.h"
#include "orders/RuleSet.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

using namespace hq;
using namespace hq::test;
namespace fs = std::filesystem;

namespace {

// One value of the test's parameter: which pair of report folders to read, which kinds of file to
// take from them, and what the merged game must then show.
struct TPair {
    const char* name;
    const char* folder; // "<folder>-faction3" and "<folder>-faction4"
    bool json;          // with the JSON twins beside the text reports
    // Distinct hexes, so one that both factions describe counts once; surface and underground are
    // added together.
    size_t regions;     // described in the newest turn
    TRuleSet rules;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the struct
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const TPair& p) {
    return out << p.name;
}

// What one faction's reports alone make of the game: its own units' skills and orders, and
// the hexes described in its history and in its newest turn.
struct TAlone {
    std::map<int, std::pair<size_t, size_t>> Units; // number: skills, orders
    std::set<std::tuple<bool, int, int>> History, Newest;
};

// Lists the reports of one folder by full path. The directory iterator gives no fixed order, so
// the names are sorted to make the reports go in the same way on every run.
std::vector<std::string> FilesOf(const fs::path& folder, bool json) {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".rep" || (json && e.path().extension() == ".json"))
            files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// Reads one faction's files into a game of its own, which the test later uses as the expected
// result. The game dies with the function, so only numbers and coordinates are taken out of it,
// never pointers.
TAlone ReadAlone(const std::vector<std::string>& files) {
    TGame game("alone");
    TStringList log;
    auto ordered = OrderReportsOldestFirst(files);
    // With the JSON twins in the list a turn can stand there twice, so repeats go before anything
    // is read.
    DropRepeatedTurns(ordered, log);
    ReadReportsIntoGame(game, ordered, 3, log);
    TAlone alone;
    // Counts are enough here: a unit that lost or doubled its skills or orders in the merged game
    // no longer matches its pair.
    for (const auto& u : game.PlayerFaction()->Units)
        alone.Units[u->Num] = {u->Skills.size(), u->Orders.size()};
    for (bool under : {false, true}) {
        game.HistoryTurn().Map(under).ForEachRegion([&](const TRegion* r) {
            if (r->FullInfo) alone.History.emplace(under, r->X, r->Y);
        });
        // The current turn's map may also hold hexes whose description is from another turn, so
        // the turn number has to match as well as FullInfo.
        game.CurTurn().Map(under).ForEachRegion([&](const TRegion* r) {
            if (r->FullInfo && r->TurnNum == game.CurTurn().Num)
                alone.Newest.emplace(under, r->X, r->Y);
        });
    }
    return alone;
}

// Counts only the problems of kind Error; those of another kind don't weigh in the comparison of
// orders.
size_t Errors(const std::vector<TOrderProblem>& problems) {
    return static_cast<size_t>(std::count_if(problems.begin(), problems.end(), [](const auto& p) {
        return p.Kind == TProblemKind::Error;
    }));
}

// The orders template at the end of a report file.
std::string TemplateOf(const std::string& report) {
    const std::string text = *LoadFile(report);
    std::string lines;
    bool in = false;
    for (std::string line : SplitLines(text)) {
        // Reports may have CRLF line ends; the carriage return is cut so that the template has
        // plain newlines throughout.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        in = in || StartsWith(line, "#atlantis");
        // The line is added before the end is tested, so both the "#atlantis" line and the "#end"
        // line are part of the result, and text after "#end" is not.
        if (in) lines += line + "\n";
        if (in && StartsWith(line, "#end")) break;
    }
    return lines;
}

// ManagerTest already brings the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class AlliesRealTest : public ManagerTest, public ::testing::WithParamInterface<TPair> {};

} // namespace

TEST_P(AlliesRealTest, BothFactionsReportsMakeEachTurn) {
    const TPair& pair = GetParam();
    // The variable may be unset, which gives null. The path is then built from an empty string,
    // and the test for null below skips the case before any folder is read.
    const char* shared = std::getenv("HEXQUIRE_SHARED");
    const fs::path reports = fs::path(shared ? shared : "") / "reports";
    const fs::path own = reports / (std::string(pair.folder) + "-faction3");
    const fs::path ally = reports / (std::string(pair.folder) + "-faction4");
    if (!shared || !fs::is_directory(own) || !fs::is_directory(ally))
        GTEST_SKIP() << "the real reports of two allies are not at hand (HEXQUIRE_SHARED/reports/"
                     << pair.folder << "-faction3 and -faction4)";
    const std::vector<std::string> ownFiles = FilesOf(own, pair.json);
    const std::vector<std::string> allyFiles = FilesOf(ally, pair.json);
    // Each faction is read alone first, straight from the source folders, before copies of the
    // same files go into the common game.
    const TAlone alone3 = ReadAlone(ownFiles), alone4 = ReadAlone(allyFiles);

    // Copies are added: the game manager moves its reports.
    auto copies = [&](const std::vector<std::string>& files, const std::string& prefix) {
        std::vector<std::string> copied;
        for (const auto& f : files) {
            // Both folders use the same file names, such as turn24.rep, so the prefix keeps them
            // apart as f3-turn24.rep and f4-turn24.rep. Without it the second copy would fail on a
            // file that exists.
            copied.push_back(mail.file(prefix + fs::path(f).filename().string()));
            fs::copy_file(f, copied.back());
        }
        return copied;
    };
    config.Manager.MoveReps = true;
    config.Manager.DelOldReps = true;
    config.Manager.KeepReps = 3;
    ASSERT_TRUE(manager.NewGame(std::string("Allies")));
    manager.AddReports(copies(ownFiles, "f3-"));
    manager.AddReports(copies(allyFiles, "f4-"));
    EXPECT_EQ(manager.Rows().size(), ownFiles.size() + allyFiles.size()) << "none is a duplicate";
    Read();
    ASSERT_TRUE(game);
    // A line fails only if it is both indented by four spaces and contains "already"; the word in
    // an unindented line is let through.
    for (const auto& line : manager.Log)
        EXPECT_FALSE(StartsWith(line, "    ") && line.find("already") != std::string::npos) << line;
    // The history and the three turns kept by KeepReps.
    ASSERT_EQ(game->Turns.size(), 4u);
    // This refers into the open game, as do the region and faction pointers taken from it below,
    // so none of them may be used after Close().
    const TTurn& turn = game->CurTurn();
    EXPECT_EQ(turn.Num, 24);
    ASSERT_EQ(game->PlayerFaction()->Num, 3);
    EXPECT_EQ(config.CurrentGame.PlayerFaction, 3);

    // The newest turn: every region either described, each unit of both once, in full.
    std::set<std::tuple<bool, int, int>> described;
    // Unit number to the times it was met on the map; a number met for the first time starts from
    // zero.
    std::map<int, int> listed;
    size_t battles = 0;
    for (bool under : {false, true})
        turn.Map(under).ForEachRegion([&](const TRegion* r) {
            if (!r->FullInfo || r->TurnNum != turn.Num) return;
            described.emplace(under, r->X, r->Y);
            battles += r->Battle ? 1 : 0;
            for (const TLocalFaction& lf : r->LocalFactions)
                for (const TUnit* u : lf.Units)
                    ++listed[u->Num];
        });
    EXPECT_EQ(described.size(), pair.regions);
    // Merging may add hexes but not lose one that a faction alone had described; the count above
    // rules out extra ones.
    for (const auto* alone : {&alone3, &alone4})
        for (const auto& hex : alone->Newest)
            EXPECT_TRUE(described.count(hex));
    // In a hex that both factions report, the same unit comes in from two reports; a count of 2
    // would mean that it was added twice instead of merged.
    for (const auto& [num, times] : listed)
        EXPECT_EQ(times, 1) << "unit " << num;
    for (const auto& [faction, alone] : {std::pair{3, &alone3}, std::pair{4, &alone4}}) {
        TFaction* f = nullptr;
        for (const auto& each : turn.Factions)
            if (each->Num == faction) f = each.get();
        ASSERT_NE(f, nullptr);
        // The ally counts as the player's own side too, not only faction 3.
        EXPECT_TRUE(f->OwnSide);
        std::map<int, std::pair<size_t, size_t>> units;
        for (const auto& u : f->Units)
            units[u->Num] = {u->Skills.size(), u->Orders.size()};
        // Comparing whole maps also catches a unit that is missing or one too many, not just wrong
        // counts.
        EXPECT_EQ(units, alone->Units) << "faction " << faction;
    }
    // The coordinates below belong to this pair's map only, so the other pairs skip them.
    if (std::string(pair.folder) == "standard") {
        const TRegion* gate = turn.Map(false).FindRegion(0, 18);
        ASSERT_NE(gate, nullptr);
        EXPECT_NE(gate->Gate, 0);
        const TRegion* fight = turn.Map(false).FindRegion(0, 12);
        ASSERT_TRUE(fight && fight->Battle);
        // The first line of the battle serves as its mark: had both factions' accounts of one
        // fight been joined, it would appear twice.
        const std::string opening = fight->Battle->front();
        EXPECT_EQ(std::count(fight->Battle->begin(), fight->Battle->end(), opening), 1);
    }

    // The history keeps what either faction's folded reports told.
    for (const auto* alone : {&alone3, &alone4})
        for (const auto& [under, x, y] : alone->History) {
            // FindRegion may give null for a hex the history lacks, so the pointer is tested
            // before FullInfo.
            const TRegion* r = game->HistoryTurn().Map(under).FindRegion(x, y);
            EXPECT_TRUE(r && r->FullInfo) << x << "," << y;
        }

    // Each faction's orders are its template's, and check no worse than the template.
    EXPECT_EQ(OrderFactions(*game), (std::vector<int>{3, 4}));
    for (const auto& [faction, files] : {std::pair{3, &ownFiles}, std::pair{4, &allyFiles}}) {
        SCOPED_TRACE(faction);
        const TStringList composed = ComposeFactionOrders(*game, faction);
        // Searching backwards from position 0 can only match at the start, so this is a test for
        // the prefix, for instance #atlantis 3 and an opening quote.
        EXPECT_EQ(composed.front().rfind("#atlantis " + std::to_string(faction) + " \"", 0), 0u);
        std::string newest;
        for (const auto& f : *files)
            if (fs::path(f).filename() == "turn24.rep") newest = f;
        // Both texts are checked against the same merged game and rules, so a difference can come
        // only from the orders. The template may have errors of its own, hence "no more than" and
        // not "none".
        const size_t composedErrors =
            Errors(CheckOrdersText(OrdersFileText(composed), pair.rules, game.get()));
        const size_t templateErrors =
            Errors(CheckOrdersText(TemplateOf(newest), pair.rules, game.get()));
        EXPECT_LE(composedErrors, templateErrors);
    }

    // Read again from the game folder: the same game.
    ASSERT_TRUE(Close());
    manager.Open();
    Read();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->PlayerFaction()->Num, 3);
    // The ally's orders must survive the reload as well, though no report is added this time.
    EXPECT_EQ(OrderFactions(*game), (std::vector<int>{3, 4}));
}

// The last two pairs read the same folder and expect the same 14 regions, so the JSON twins must
// not change the result. The names become part of the test names and so must be unique and without
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Pairs, AlliesRealTest,
    ::testing::Values(TPair{"Standard", "standard", false, 33, TRuleSet::Standard},
                      TPair{"NewOrigins", "neworigins-multilevel", false, 14, TRuleSet::NewOrigins},
                      TPair{"NewOriginsJson", "neworigins-multilevel", true, 14,
                            TRuleSet::NewOrigins}),
    [](const auto& info) { return std::string(info.param.name); });
