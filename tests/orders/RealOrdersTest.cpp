// The orders of the real reports: every template the server accepted passes the check as it
// stands, with no error (warnings tell what the month will do: the moves it queues, the men
// that starve), and a game read with keep 3 composes exactly the newest template's units and
// orders. The orders editor reads every word of those templates.
#include "OrdersWorld.h"
#include "TempDir.h"
#include "manager/GameManager.h"
#include "model/Game.h"
#include "orders/ComposeOrders.h"
#include "orders/EditorNames.h"
#include "orders/OrderCheck.h"
#include "orders/OrderSyntax.h"
#include "orders/RuleSet.h"
#include "report/RepRead.h"
#include "settings/Config.h"
#include "settings/Home.h"
#include "text/TextFile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace hq {
namespace {

namespace fs = std::filesystem;

const char* const Folders[] = {"neworigins-faction3", "neworigins-multilevel-faction3",
                               "neworigins-multilevel-faction4", "standard-faction3",
                               "standard-faction4"};

std::optional<fs::path> Shared() {
    const char* shared = std::getenv("HEXQUIRE_SHARED");
    if (!shared || !fs::is_directory(fs::path(shared) / "reports")) return std::nullopt;
    return fs::path(shared) / "reports";
}

std::vector<fs::path> Reports(const fs::path& dir) {
    std::vector<fs::path> reps;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".rep") reps.push_back(e.path());
    std::sort(reps.begin(), reps.end());
    return reps;
}

// The template at the end of a report: from its "#atlantis" line on.
std::string TemplateOf(const std::string& report) {
    const size_t at = report.find("\n#atlantis");
    return at == std::string::npos ? std::string() : report.substr(at + 1);
}

// Units and their orders as a template lists them: "unit" lines and the lines after them
// that are neither blank nor only a comment, without their indentation.
std::map<int, TStringList> TemplateOrders(const std::string& text) {
    std::map<int, TStringList> units;
    TStringList* current = nullptr;
    for (const std::string& line : SplitLines(text)) {
        if (Contains(line, "#end")) break;
        if (StartsWith(line, "unit ")) {
            current = &units[std::atoi(line.c_str() + 5)];
            current->clear();
        } else if (current && !IsBlank(StripComment(line))) {
            current->push_back(TrimLeft(line));
        }
    }
    return units;
}

// Two templates repeat a study and a tax order for one unit, which the server's own check
// refuses as well ("TAX: Overwriting previous month-long order."): they are no templates the
// server accepts, and this is all that is found in them.
bool ServerRefuses(std::string_view folder, std::string_view file, const TOrderProblem& p) {
    return folder == "neworigins-faction3" && (file == "turn10.rep" || file == "turn11.rep") &&
           p.Unit == 52 && p.Message == "TAX: Overwriting previous month-long order.";
}

class RealOrdersTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RealOrdersTest, EveryTemplatePassesTheCheckAgainstItsTurn) {
    const auto shared = Shared();
    if (!shared) GTEST_SKIP() << "HEXQUIRE_SHARED does not hold the real reports";
    TGame game("real");
    TStringList log;
    const std::vector<fs::path> reps = Reports(*shared / GetParam());
    ASSERT_FALSE(reps.empty());
    for (const fs::path& rep : reps)
        ASSERT_NE(ReadReport(game, rep.string(), log), TReadResult::Failed) << rep;
    ASSERT_EQ(game.Turns.size(), reps.size() + 1);
    for (size_t i = 0; i < reps.size(); ++i) {
        game.SetCurrent(static_cast<int>(i) + 1);
        const std::string report = *LoadFile(reps[i].string());
        const TRuleSet rules = RuleSetOfLines(SplitLineViews(report));
        EXPECT_EQ(rules,
                  StartsWith(GetParam(), "standard") ? TRuleSet::Standard : TRuleSet::NewOrigins);
        const std::string file = reps[i].filename().string();
        for (const TOrderProblem& p : CheckOrdersText(TemplateOf(report), rules, &game))
            if (p.Kind == TProblemKind::Error && !ServerRefuses(GetParam(), file, p))
                ADD_FAILURE() << FormatProblem(file, p);
        // The editor reads them as the server does: it marks no word unknown.
        const TEditorNames names(rules, &game);
        const std::string orders = TemplateOf(report);
        for (std::string_view line : SplitLineViews(orders))
            for (const TWordSpan& s : ClassifyLine(line, names, nullptr))
                if (s.Class == TWordClass::Unknown) ADD_FAILURE() << file << ": " << line;
    }
}

TEST_P(RealOrdersTest, ComposedOrdersHoldTheNewestTemplateAfterReadingWithKeepThree) {
    const auto shared = Shared();
    if (!shared) GTEST_SKIP() << "HEXQUIRE_SHARED does not hold the real reports";
    TempDir home, mail;
    TConfig config;
    config.Home = home.path().string() + "/";
    PrepareHome(config.Home);
    ASSERT_EQ(config.Load().Error, "");
    config.Manager.KeepReps = 3;
    std::vector<std::string> copies;
    const std::vector<fs::path> reps = Reports(*shared / GetParam());
    for (const fs::path& rep : reps) {
        copies.push_back(mail.file(rep.filename().string()));
        fs::copy_file(rep, copies.back());
    }
    test::TQuietPrompts prompts;
    std::unique_ptr<TGame> game;
    {
        TGameManager manager(prompts, config);
        manager.Open();
        ASSERT_TRUE(manager.NewGame(std::string("real")));
        manager.AddReports(copies);
        game = manager.ReadGame();
    }
    ASSERT_TRUE(game);
    EXPECT_EQ(game->Turns.size(), 4u); // the history and the three kept turns
    const std::string newest = *LoadFile(reps.back().string());
    const TStringList composed = ComposeOrders(*game);
    const std::string text = OrdersFileText(composed);
    EXPECT_EQ(TemplateOrders(text), TemplateOrders(TemplateOf(newest)));
    EXPECT_EQ(composed.front(),
              SplitLines(TemplateOf(newest)).front().substr(0, composed.front().size()))
        << "the header keeps the faction and the password";
    const TRuleSet rules =
        RuleSetOfGame(*game, ReportPaths(config.Home, game->Name, config.CurrentGame.Reports));
    EXPECT_EQ(rules, RuleSetOfLines(SplitLineViews(newest)));
    for (const TOrderProblem& p : CheckOrdersText(text, rules, game.get()))
        if (p.Kind == TProblemKind::Error) ADD_FAILURE() << FormatProblem("composed", p);
}

INSTANTIATE_TEST_SUITE_P(Folders, RealOrdersTest, ::testing::ValuesIn(Folders),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace hq
