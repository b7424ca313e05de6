// The project's generated world as a player's game: its orders template passes the server's
// check in either rule set. The world's units carry and know what no rule set's data makes of
// them (stone nobody can lift), so only the dry run finds fault with their month.
#include "OrdersWorld.h"
#include "TempDir.h"
#include "manager/GameManager.h"
#include "model/Game.h"
#include "orders/ComposeOrders.h"
#include "orders/OrderCheck.h"
#include "repgen/RepGen.h"
#include "settings/Config.h"
#include "settings/Home.h"

#include <fstream>
#include <gtest/gtest.h>

namespace hq {
namespace {

TEST(GeneratedOrdersTest, TheGeneratedTemplatePassesTheCheck) {
    TempDir home, mail;
    PrepareHome(home.path().string() + "/");
    test::TQuietPrompts prompts;
    for (const TRepStyle style : {TRepStyle::Standard, TRepStyle::NewOrigins}) {
        const bool standard = style == TRepStyle::Standard;
        SCOPED_TRACE(standard ? "standard" : "New Origins");
        TConfig config;
        config.Home = home.path().string() + "/";
        ASSERT_EQ(config.Load().Error, "");
        TRepGenOptions o;
        o.Seed = 7;
        o.Width = o.Height = 48;
        o.UnderWidth = o.UnderHeight = 24;
        o.UnitsPerRegion = 3.2;
        o.Style = style;
        const std::string report = mail.file(standard ? "standard.rep" : "neworigins.rep");
        std::ofstream(report, std::ios::binary) << GenerateReport(o);
        std::unique_ptr<TGame> game;
        {
            TGameManager manager(prompts, config);
            manager.Open();
            ASSERT_TRUE(manager.NewGame(std::string(standard ? "standard" : "neworigins")));
            manager.AddReports({report});
            game = manager.ReadGame();
        }
        ASSERT_TRUE(game);
        // The generated header names no rule set, so the style tells it.
        const TRuleSet rules = standard ? TRuleSet::Standard : TRuleSet::NewOrigins;
        const std::string text = OrdersFileText(ComposeOrders(*game));
        EXPECT_GT(text.size(), 10'000u);
        for (const TOrderProblem& p : CheckOrdersText(text, rules, game.get()))
            if (!p.FromModel) ADD_FAILURE() << FormatProblem("generated", p);
    }
}

} // namespace
} // namespace hq
