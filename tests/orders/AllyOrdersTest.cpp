// The orders of each faction whose report was merged into the turn: composed, kept and
// checked per faction.
#include "TempDir.h"
#include "model/Game.h"
#include "orders/ComposeOrders.h"
#include "orders/KeptOrders.h"
#include "orders/OrderCheck.h"
#include "report/RepRead.h"

#include <gtest/gtest.h>

using namespace hq;

namespace {

// Faction 27's report of March, Year 3, or (ally) its ally 28's: both stand in (10,12), each
// with one unit holding two leaders, and see the other's unit from outside.
std::string Report(bool ally) {
    // Both reports come from one text with the two factions and units swapped. Each template
    // carries its own password and order ("secret" and work for 27, "kell" and study COMB for 28),
    // so a value found later tells which report it came from.
    const std::string own = ally ? "Kell Traders (28)" : "Wanderers (27)";
    const std::string other = ally ? "Wanderers (27)" : "Kell Traders (28)";
    const std::string unit = ally ? "Kell Scout (50)" : "Scout (5)";
    const std::string seen = ally ? "Scout (5)" : "Kell Scout (50)";
    return "Atlantis Report For:\n" + own +
           " (War 1, Trade 2, Magic 2)\n"
           "March, Year 3\n\n"
           "Declared Attitudes (default Neutral):\n"
           "Hostile : none.\nUnfriendly : none.\nNeutral : none.\nFriendly : none.\n"
           "Ally : " +
           other +
           ".\n\n"
           "Unclaimed silver: 500.\n\n"
           "plain (10,12) in Hopewell, 100 peasants (men), $200.\n"
           "------------------------------------------------------------\n"
           "  Wages: $15 (Max: $150).\n  Wanted: none.\n  For Sale: none.\n"
           "  Entertainment available: $10.\n  Products: none.\n\n"
           "Exits:\n  none\n\n"
           "* " +
           unit + ", " + own + ", 2 leaders [LEAD]. Skills: none.\n" + "- " + seen + ", " + other +
           ", man [MAN].\n\n\n"
           "Orders Template (Long Format):\n\n" +
           (ally ? "#atlantis 28 \"kell\"\n\nunit 50\nstudy COMB\n\n"
                 : "#atlantis 27 \"secret\"\n\nunit 5\nwork\n\n") +
           "#end\n";
}

// Each test starts from a fresh fixture and so from a newly read game: edits to orders or
// passwords in one test do not reach the next. The tests rely on 27 being the player's faction and
// 28 the ally.
class AllyOrdersTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests may take both reports as
    // read.
    void SetUp() override {
        TStringList log;
        ASSERT_EQ(ReadAllyReportLines(game, SplitLines(Report(false)), "own", log),
                  TReadResult::Read);
        ASSERT_EQ(ReadAllyReportLines(game, SplitLines(Report(true)), "ally", log),
                  TReadResult::Read);
        ASSERT_EQ(game.Turns.size(), 2u);
    }
    // Looks through the factions of the current turn only and returns a pointer the faction still
    // owns. The tests dereference the result at once, so pass a number the reports contain, 5 or
    // 50.
    TUnit* Unit(int num) const {
        for (auto& f : game.CurTurn().Factions)
            for (auto& u : f->Units)
                if (u->Num == num) return u.get();
        return nullptr;
    }
    // Puts a line end after the last line too, so that a search can span lines, as "unit 5;
    // Scout\n  work\n" does.
    std::string Joined(const TStringList& lines) const {
        std::string text;
        for (const auto& l : lines)
            text += l + "\n";
        return text;
    }
    // Leaves out the kind of the problem: an empty result means neither errors nor warnings.
    // Passing the game is what lets the check compare password and units with the turn.
    std::vector<std::string> Problems(const std::string& text) const {
        std::vector<std::string> found;
        for (const TOrderProblem& p : CheckOrdersText(text, TRuleSet::Standard, &game))
            found.push_back(std::to_string(p.Line) + ": " + p.Message);
        return found;
    }
    TGame game{"allies"};
};

} // namespace

TEST_F(AllyOrdersTest, EachFactionsOrdersAreComposedWithItsPassword) {
    EXPECT_EQ(OrderFactions(game), (std::vector<int>{27, 28}));
    // Number 0 stands for the player's faction, while a number that no faction has gives null.
    EXPECT_EQ(OrdersFaction(game, 0), game.PlayerFaction());
    EXPECT_EQ(OrdersFaction(game, 99), nullptr);
    EXPECT_EQ(FactionPassword(game, 28), "kell");
    EXPECT_EQ(FactionPassword(game, 27), "secret");

    const std::string own = Joined(ComposeOrders(game));
    const std::string ally = Joined(ComposeFactionOrders(game, 28));
    EXPECT_EQ(own.substr(0, own.find('\n')), "#atlantis 27 \"secret\"");
    EXPECT_NE(own.find("unit 5; Scout\n  work\n"), std::string::npos) << own;
    EXPECT_EQ(own.find("unit 50"), std::string::npos);
    EXPECT_EQ(ally.substr(0, ally.find('\n')), "#atlantis 28 \"kell\"");
    EXPECT_NE(ally.find("unit 50; Kell Scout\n  study COMB\n"), std::string::npos) << ally;
    // The semicolon matters: "unit 5" alone would also be found in "unit 50; Kell Scout" and fail
    // the test.
    EXPECT_EQ(ally.find("unit 5;"), std::string::npos);
}

TEST_F(AllyOrdersTest, EachFactionKeepsItsOrdersInAFileOfItsOwn) {
    TempDir dir;
    const std::string folder = dir.path().string();
    // The player's faction has the plain file name whether it is named or not; another faction's
    // number is added, as in mar_3-28.
    EXPECT_EQ(KeptOrdersPath(game, folder), folder + "/orders/mar_3.ord");
    EXPECT_EQ(KeptOrdersPath(game, folder, 27), folder + "/orders/mar_3.ord");
    EXPECT_EQ(KeptOrdersPath(game, folder, 28), folder + "/orders/mar_3-28.ord");

    Unit(5)->Orders = {TShortText("entertain")};
    Unit(50)->Orders = {TShortText("study RIDI")};
    SetFactionPassword(game, 28, "new");
    // Taken after both orders and the password are edited. It must differ once the template's
    // values are back, and be the same again after loading.
    const std::size_t edited = OrdersFingerprint(game);
    TComposeOptions options;
    ASSERT_TRUE(SaveKeptOrders(game, folder, options));
    // One save writes the orders of one faction, the player's unless Faction is set, so keeping
    // both takes two calls.
    options.Faction = 28;
    ASSERT_TRUE(SaveKeptOrders(game, folder, options));
    EXPECT_TRUE(std::filesystem::exists(folder + "/orders/mar_3-28.ord"));

    // The template's orders again, as a new reading of the game has them.
    Unit(5)->Orders = {TShortText("work")};
    Unit(50)->Orders = {TShortText("study COMB")};
    SetFactionPassword(game, 28, "kell");
    EXPECT_NE(OrdersFingerprint(game), edited);
    // A single load reads the files of both factions, puts their orders and passwords into the
    // game, and hands back in Template what stood there before.
    const TKeptOrders kept = LoadKeptOrders(game, folder);
    EXPECT_TRUE(kept.Found);
    EXPECT_EQ(kept.Files, (std::vector<std::string>{folder + "/orders/mar_3.ord",
                                                    folder + "/orders/mar_3-28.ord"}));
    EXPECT_TRUE(kept.Changed);
    EXPECT_EQ(kept.Error, "");
    EXPECT_EQ(Unit(5)->Orders.front().str(), "entertain");
    EXPECT_EQ(Unit(50)->Orders.front().str(), "study RIDI");
    EXPECT_EQ(FactionPassword(game, 28), "new");
    // The player's password has a field of its own in the game, which the ally's new one must not
    // overwrite.
    EXPECT_EQ(game.Password, "secret");
    EXPECT_EQ(OrdersFingerprint(game), edited);

    // Going back to the template restores both factions.
    RestoreOrders(game, kept.Template);
    EXPECT_EQ(Unit(50)->Orders.front().str(), "study COMB");
    EXPECT_EQ(FactionPassword(game, 28), "kell");
    EXPECT_TRUE(SameOrders(game, kept.Template));
}

// The number on the #atlantis line picks whose password and units count; the game passed in is the
// same each time.
TEST_F(AllyOrdersTest, TheCheckFollowsTheFactionTheOrdersAreFor) {
    // Each gives to the other's unit beside it: the check knows it stands there.
    EXPECT_EQ(Problems("#atlantis 28 \"kell\"\nunit 50\ngive 5 1 LEAD\nstudy COMB\n#end\n"),
              std::vector<std::string>{});
    EXPECT_EQ(Problems("#atlantis 27 \"secret\"\nunit 5\ngive 50 1 LEAD\nwork\n#end\n"),
              std::vector<std::string>{});
    // The ally's password is its own, and its units are not the player's.
    const auto wrong = Problems("#atlantis 28 \"secret\"\nunit 5\nwork\n#end\n");
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(wrong.size(), 2u);
    EXPECT_NE(wrong[0].find("password"), std::string::npos) << wrong[0];
    EXPECT_NE(wrong[1].find("no unit 5 of yours"), std::string::npos) << wrong[1];
}
