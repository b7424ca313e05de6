// The half of the check that is the server's own: what it accepts, each fault it finds in its
// words, and the names of the rule sets as the server knows them.
#include "orders/OrderCheck.h"

#include "MiniJson.h"
#include "OrdersWorld.h"
#include "orders/OrderText.h"
#include "orders/OrderWords.h"
#include "text/TextFile.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace hq {
namespace {

// Flattens each problem to "line: message" in the order CheckOrdersText returns them. That order
// is part of what the tests compare, and it is not sorted by line: a missing #end can come before
// a fault on an earlier line. Unit, Kind and FromModel are dropped here, so a test that cares for
// them has to call CheckOrdersText itself.
std::vector<std::string> Messages(std::string_view text, TRuleSet rules = TRuleSet::Standard,
                                  const TGame* game = nullptr) {
    std::vector<std::string> m;
    for (const TOrderProblem& p : CheckOrdersText(text, rules, game))
        m.push_back(std::to_string(p.Line) + ": " + p.Message);
    return m;
}

// The lines as unit 12's orders of a file with a password and an end.
std::string UnitFile(std::string_view lines) {
    return std::string("#atlantis 3 \"pw\"\nunit 12\n") + std::string(lines) + "\n#end\n";
}

TEST(OrderCheckTest, AGoodFilePasses) {
    // Several orders here look like clashes and must stay silent. The second MOVE and the second
    // TEACH add to the first instead of overwriting it, and the studies inside FORM and TURN count
    // for the new unit and the later turn, not for unit 12's month. The semicolon within the
    // quoted name starts no comment, while the one after the autotax order does.
    const char* good = "#atlantis 3 \"pw\"\n"
                       "unit 12\n"
                       "  @autotax 1 ;cash\n"
                       "  move N ne 331 in out pause\n"
                       "  move s\n"
                       "  give 13 5 swor\n"
                       "  give 0 all weapons\n"
                       "  give 0 all swor except 2\n"
                       "  give 13 unit\n"
                       "  buy all horses\n"
                       "  guard 1\n"
                       "  name unit \"Big Ogres; really\"\n"
                       "  form 1\n"
                       "    study \"herb lore\"\n"
                       "  end\n"
                       "  TURN\n"
                       "    study COMB 2\n"
                       "  ENDTURN\n"
                       "unit 13\n"
                       "  teach 12 new 1\n"
                       "  teach 14\n"
                       "#end\n";
    EXPECT_EQ(Messages(good), std::vector<std::string>{});
}

// Forms the server accepts that are easy to refuse: names as the server matches them, the
// rule set's own words, and what only one rule set allows.
TEST(OrderCheckTest, WhatTheServerAcceptsPasses) {
    // A row that gives only its text runs under the standard rules through the member's default; a
    // row for New Origins has to say so. Pairs such as the two "cast FARS region 3 4" rows show
    // why it matters: level 2 passes only in New Origins, as the standard rules end at level 1.
    const struct {
        const char* Lines;
        TRuleSet Rules = TRuleSet::Standard;
    } cases[] = {
        {"name unit \"\""}, // an empty name is a name
        {"study horse_training"},
        {"STUDY Horse_Training"},
        {"cast enchant_swords"},
        {"cast \"summon demon\""},
        {"cast ESWO"},
        {"cast CRRI", TRuleSet::NewOrigins},
        {"cast FARS region 3 4 1"},
        {"cast FARS region 3 4 2", TRuleSet::NewOrigins},
        {"cast MIND 1234"},
        {"cast GATE random"},
        {"cast PHBE wolves 5"},
        {"cast TRNS 3 MITH", TRuleSet::NewOrigins},
        {"combat fire"},
        {"combat"},
        {"tax\ntax", TRuleSet::NewOrigins},
        {"pillage\npillage", TRuleSet::NewOrigins},
        {"give 160 1 UNFINISHED BALL"},
        {"give 160 1 unfinished Longship"},
        {"give 160 all unfinished ships"},
        {"give 12 5 mithril"},
        {"give 12 2 goblins", TRuleSet::NewOrigins}, // the race: the monster cannot be given
        {"give 0 10 goblins"},                       // nobody takes any enabled item
        {"give new 2 10 silv"},
        {"give faction 4 new 2 10 silv"},
        {"study manipulation", TRuleSet::NewOrigins},
        {"cast \"create censer of protection\"", TRuleSet::NewOrigins},
        {"build \"Magical Castle\"", TRuleSet::NewOrigins},
        {"build Road_N"},
        {"build Lair"},
        {"build LONG complete"},
        {"build help"},
        {"produce 5 swor"},
        {"produce swor"},
        {"withdraw 10 swor"},
        {"transport 12 all swor except 2", TRuleSet::NewOrigins},
        {"exchange 12 5 swor 10 silv"},
        {"option template map"},
        {"show skill COMB 2"},
        {"faction generic"},
        {"faction war 2 trade 3"},
        {"faction martial 3 magic 2", TRuleSet::NewOrigins},
        {"find all"},
        {"annihilate region 3 4", TRuleSet::NewOrigins},
        {"prepare swor", TRuleSet::NewOrigins},
        {"claim -5"},
        {"buy -3 swor"},
        {"steal 12 silv"},
        {"join 12 merge"},
        {"promote 12"},
        {"address someone@example.org"},
        {"enter 3"},
        {"move 331"},
    };
    // Each row gets a file of its own, so the month-long order of one row cannot clash with that
    // of the next. Comparing with an empty list, not just testing for emptiness, makes a failure
    // print the messages that came.
    for (const auto& c : cases) {
        EXPECT_EQ(Messages(UnitFile(c.Lines), c.Rules), std::vector<std::string>{}) << c.Lines;
    }
}

// Each row must raise exactly one problem, so a row may hold no second fault: a TURN left open,
// for instance, must not also draw a complaint about the order inside it. When adding a row, mind
// the rule set too, since an order word that is unknown there gives "is not a valid order" before
// its arguments matter.
TEST(OrderCheckTest, EachProblemOfTheServersCheckOnce) {
    struct TCase {
        const char* Lines; // between a unit line and #end
        const char* Message;
        TRuleSet Rules = TRuleSet::Standard;
    } cases[] = {
        {"dance", "dance is not a valid order."},
        {"move n up", "MOVE: Warning, bad direction 'up'."},
        {"sail in", "SAIL: Warning, bad direction 'in'."},
        {"study XYZZ", "STUDY: Unknown skill 'XYZZ'."},
        {"give 13 5 silvers", "GIVE: Invalid item."},
        {"give 13 0 swor", "GIVE: Illegal amount given."},
        {"give 13 all junk", "GIVE: Invalid item or item class."},
        {"give 13 5 swor except 1", "GIVE: EXCEPT only valid with ALL"},
        {"give 13 all weapons except 1", "GIVE: EXCEPT only valid with specific items."},
        {"give 13 all swor except", "GIVE: EXCEPT requires a value."},
        {"give 13 all swor except 0", "GIVE: Invalid EXCEPT value."},
        {"give 13 1 unfinished swor", "GIVE: That item does not have an unfinished version."},
        {"give new 0 1 swor", "GIVE: Invalid target."},
        {"give faction 4 12 1 swor", "GIVE: Invalid target."},
        {"produce gold", "PRODUCE: Invalid item."},
        {"produce 0 swor", "PRODUCE: Invalid item."}, // 0 is read as the item
        {"work\nstudy comb", "STUDY: Overwriting previous month-long order."},
        {"work\ntax", "TAX: Overwriting previous month-long order.", TRuleSet::NewOrigins},
        {"tax\nwork", "WORK: Overwriting previous month-long order.", TRuleSet::NewOrigins},
        {"tax\npillage", "PILLAGE: The unit is already taxing."},
        {"pillage\ntax", "TAX: The unit is already pillaging.", TRuleSet::NewOrigins},
        {"turn\nwork\nstudy comb\nendturn",
         "STUDY: Overwriting previous DELAYED month-long order."},
        {"form 1\nwork", "FORM: without END."},
        {"turn\nwork", "TURN: without ENDTURN"},
        {"endturn", "ENDTURN: without TURN."},
        {"end", "END: without FORM."},
        {"teach", "TEACH: No students given."},
        {"guard maybe", "GUARD: Invalid value."},
        {"prepare swor", "PREPARE is not a valid order."},
        {"annihilate region 1 2", "ANNIHILATE is not a valid order."},
        {"find all", "FIND: This command was disabled.", TRuleSet::NewOrigins},
        {"find", "FIND: give the faction"},
        {"faction war 2", "FACTION: Bad faction type.", TRuleSet::NewOrigins},
        {"faction", "FACTION: give GENERIC or the points of each type"},
        {"faction war", "FACTION: 'war' needs its points"},
        {"faction war 3 trade 3", "FACTION: 6 points are more than the 5"},
        {"unit", "UNIT without unit number."},
        {"unit x", "Invalid unit number."},
        {"buy", "BUY: Number to buy not given."},
        {"sell 5", "SELL: Item not given."},
        {"name unit", "NAME: No name given."},
        {"option", "OPTION: no option given"},
        {"option dates", "OPTION: unknown option 'dates'"},
        {"option template wide", "OPTION: give the template type"},
        {"show", "SHOW: say what to show"},
        {"show weather rain", "SHOW: say what to show"},
        {"steal 12", "STEAL: give the unit and the item"},
        {"join", "JOIN: give the unit to join"},
        {"promote", "PROMOTE: give the unit to promote"},
        {"address", "ADDRESS: give the new address"},
        {"exchange 12 5 swor", "EXCHANGE: give the unit, what the unit gives and what it wants"},
        {"exchange 12 5 swor 1 LONG", "EXCHANGE: Invalid item 'LONG'."},
        {"build castle2", "BUILD: Not a valid object name."},
        {"build tower w", "BUILD: Unknown keyword 'w'."},
        {"build help 160", "BUILD: Unknown keyword '160'."}, // the check reads no unit there
        {"build Palace", "BUILD: Not a valid object name.", TRuleSet::NewOrigins},
        {"combat comb", "COMBAT: That is not a magic skill."},
        {"combat farsight", "COMBAT: That skill cannot be used in combat."},
        {"combat xyzz", "COMBAT: Invalid skill."},
        {"cast comb", "CAST: That is not a magic skill."},
        {"cast force", "CAST: That skill cannot be CAST."},
        {"cast xyzz", "CAST: Invalid skill."},
        {"cast MIND", "CAST 'mind reading': give the unit to read"},
        {"cast FARS region 3", "CAST 'farsight': give the region"},
        {"cast FARS region 3 4 2", "CAST 'farsight': the level z of the region is 0 to 1."},
        {"cast PHBE rats", "CAST 'create phantasmal beasts': give the beasts"},
        {"produce LONG", "PRODUCE: Use BUILD for ships."},
        {"produce -5 swor", "PRODUCE: the amount must be more than 0"},
        {"withdraw 0 swor", "WITHDRAW: the amount must be more than 0"},
        {"withdraw 5 silv", "WITHDRAW: Invalid item."},
        {"annihilate", "ANNIHILATE: give the region", TRuleSet::NewOrigins},
        {"enter 0", "ENTER: No object specified."},
        {"transport 12 all swor except x", "TRANSPORT: Invalid EXCEPT value.",
         TRuleSet::NewOrigins},
        {"transport 12 5 LONG", "TRANSPORT: Invalid item 'LONG'.", TRuleSet::NewOrigins},
        {"nospoils", "NOSPOILS: This command is deprecated.  Use the 'SPOILS' command instead"},
        {"spoils", "SPOILS: Invalid value."},
        // Disabled in the rule set: the server does not know them.
        {"give 12 1 CAME", "GIVE: Invalid item."},
        {"study GCUT", "STUDY: Unknown skill 'GCUT'."},
        {"cast PHUN", "CAST: Invalid skill."},
        {"study RANC", "STUDY: Unknown skill 'RANC'.", TRuleSet::NewOrigins},
        {"give 12 1 wolf", "GIVE: Invalid item."}, // monsters cannot be given
        {"give 12 1 goblin", "GIVE: Invalid item."},
    };
    for (const TCase& c : cases) {
        const auto m = Messages(UnitFile(c.Lines), c.Rules);
        // The count is asserted, not just expected, because the next line reads m[0], which does
        // not exist when nothing was found. The price is that the first row with a wrong count
        // ends the whole test, and later rows are not tried.
        ASSERT_EQ(m.size(), 1u) << c.Lines << "\n" << ::testing::PrintToString(m);
        // A search within the message, not a comparison, since m[0] starts with the line number
        // and the rows leave that out. A row may therefore hold only part of the text, as the
        // FACTION row does with "6 points are more than the 5", where 6 is the 3 for war plus the
        // 3 for trade.
        EXPECT_NE(m[0].find(c.Message), std::string::npos) << m[0];
    }
    // A block holds 102 SHOW orders at most.
    std::string shows;
    for (int i = 0; i < 103; ++i)
        shows += "show item swor\n";
    EXPECT_EQ(Messages(UnitFile(shows)), std::vector<std::string>{"105: Too many SHOW orders."});
    // The tax clash belongs to New Origins: the standard rules' tax takes no month.
    EXPECT_EQ(Messages("#atlantis 3 \"pw\"\nunit 1\nwork\ntax\n#end\n"),
              std::vector<std::string>{});
}

TEST(OrderCheckTest, FileProblems) {
    // The list holds the warning alone, which shows that a missing password does not stop the
    // reading: the unit, its order and #end are still taken as usual.
    const auto noPassword = Messages("#atlantis 3\nunit 1\nwork\n#end\n");
    ASSERT_EQ(noPassword.size(), 1u);
    EXPECT_EQ(noPassword[0], "1: Warning: No password on #atlantis line. If this is your first "
                             "turn, ignore this error.");
    EXPECT_EQ(Messages("#atlantis 3 \"pw\"\nunit 1\nwork\n"),
              std::vector<std::string>{"4: Missing #end at the end of the orders."});
    // The TURN is refused for want of a unit and opens no block. If it did, a third message,
    // "TURN: without ENDTURN", would follow at #end.
    EXPECT_EQ(Messages("#atlantis 3 \"pw\"\nwork\nturn\n#end\n"),
              (std::vector<std::string>{"2: Order given without a unit selected.",
                                        "3: Order given without a unit selected."}));
    // The carriage returns are told once for the file, with their count, not once a line. That
    // this is the only problem also shows that the words are read without them: a "#end" taken
    // together with its carriage return would be reported as missing.
    const auto crlf = Messages("#atlantis 3 \"pw\"\r\nunit 1\r\nwork\r\n#end\r\n");
    ASSERT_EQ(crlf.size(), 1u);
    EXPECT_NE(crlf[0].find("4 lines end with a carriage return"), std::string::npos);
    EXPECT_EQ(
        Messages("#atlantis 3 \"pw\"\nunit 1\nguard 1\nwork"),
        (std::vector<std::string>{"5: Missing #end at the end of the orders.",
                                  "4: The last line has no line end: the server never reads it."}));
    // What stands outside the block is ignored; the server says so only of unknown words.
    EXPECT_EQ(
        Messages("unit 1\nwork\n#atlantis 3 \"pw\"\nunit 1\nwork\n#end\nwork\ndance\n"),
        (std::vector<std::string>{"1: the server ignores everything before the #atlantis line.",
                                  "7: the server ignores everything after #end.",
                                  "8: dance is not a valid order."}));
}

TEST(OrderCheckTest, ProblemsAreErrorsOrWarningsAsCompilersWriteThem) {
    const auto problems =
        CheckOrdersText("#atlantis 3\nunit 7\ndance\n#end", TRuleSet::Standard, nullptr);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].Kind, TProblemKind::Warning); // no password: the server still reads
    EXPECT_EQ(problems[1].Kind, TProblemKind::Error);
    EXPECT_EQ(problems[2].Kind, TProblemKind::Warning); // the unread last line is only "#end"
    // Kind is left out and so takes its default, which the expectations below show to be Error.
    // FormatProblem writes no word for an error, while CompilerMessage names the kind in either
    // case.
    TOrderProblem p{7, 1234, "GIVE: Invalid item.", false};
    EXPECT_EQ(FormatProblem("jun_1.ord", p), "jun_1.ord:7: unit 1234: GIVE: Invalid item.");
    EXPECT_EQ(CompilerMessage("jun_1.ord", p),
              "jun_1.ord:7: error: unit 1234: GIVE: Invalid item.");
    p.Kind = TProblemKind::Warning;
    // Unit 0 stands for a problem that belongs to no unit, and both formats then leave out the
    // "unit ...: " part. An empty file name still leaves its colon, hence the ":7:" below.
    p.Unit = 0;
    EXPECT_EQ(FormatProblem("", p), ":7: warning: GIVE: Invalid item.");
    EXPECT_EQ(CompilerMessage("a.ord", p), "a.ord:7: warning: GIVE: Invalid item.");
    // The server's warnings say "Warning: " themselves: it is not said twice.
    p.Message = "Warning: No password on #atlantis line.";
    EXPECT_EQ(CompilerMessage("a.ord", p), "a.ord:7: warning: No password on #atlantis line.");
    EXPECT_EQ(FormatProblem("", p), ":7: warning: No password on #atlantis line.");
    EXPECT_EQ(KindAndMessage(p), "warning: No password on #atlantis line.");
}

// Every name the server knows, from its own data sheets: each order that names an item, a
// skill or an object takes exactly the names the server's parser takes, in any case and with
// "_" for a blank.
class RuleSetNamesTest : public ::testing::TestWithParam<TRuleSet> {};

TEST_P(RuleSetNamesTest, OrdersTakeTheNamesTheServerTakes) {
    const char* shared = std::getenv("HEXQUIRE_SHARED");
    const bool no = GetParam() == TRuleSet::NewOrigins;
    const std::optional<std::string> text =
        shared ? LoadFile((std::filesystem::path(shared) / "rules" /
                           (no ? "neworigins.json" : "standard.json"))
                              .string())
               : std::nullopt;
    // An unset variable or a sheet that cannot be loaded skips the test instead of failing it.
    // GTEST_SKIP returns from the function, so text is dereferenced below only when it holds a
    // value.
    if (!text) GTEST_SKIP() << "HEXQUIRE_SHARED does not hold the rule-set data sheets";
    const test::JsonValue sheet = test::ParseJson(*text);
    // True only when the whole little file raises no problem, warnings included. No game is given,
    // so the answer rests on the text and the rule set alone, not on what unit 12 holds or knows.
    auto passes = [&](const std::string& line) {
        return CheckOrdersText(UnitFile(line), GetParam(), nullptr).empty();
    };
    // Adds no quotes, in spite of its name: it joins the words with "_" so that the name stays one
    // word without them, as "horse training" becomes "horse_training". The name comes by value, so
    // the caller's string is not changed.
    auto quoted = [](std::string name) {
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    };
    int names = 0, accepted = 0;
    for (const test::JsonValue& item : sheet["items"].elements) {
        // A word several items share names the first its parser takes: the sheet lists those.
        bool shared = false;
        // Only the item's token is put in lower case, so the sheet's ambiguous tokens must already
        // be so. One shared token drops the whole item from the test, its unshared tokens too.
        // This flag hides the outer variable of the same name, the path from the environment.
        for (const test::JsonValue& a : sheet["ambiguous_item_tokens"].elements)
            for (const test::JsonValue& t : item["order_tokens"].elements)
                shared = shared || ToLower(t.Str()) == a["token"].Str();
        if (shared) continue;
        for (const test::JsonValue& t : item["order_tokens"].elements) {
            const std::string word = "\"" + t.Str() + "\"";
            SCOPED_TRACE(t.Str());
            ++names;
            const bool giveable = item["giveable"].Bool();
            // The expectations compare two booleans, so they fail both when a good name is refused
            // and when a bad one is taken. GIVE to a unit follows "giveable" but GIVE 0 follows
            // "enabled": a goblin under the standard rules is refused to unit 12, yet can be
            // thrown away.
            EXPECT_EQ(passes("give 13 1 " + word), giveable);
            EXPECT_EQ(passes("give 13 1 " + quoted(ToLower(t.Str()))), giveable);
            EXPECT_EQ(passes("give 0 1 " + word), item["enabled"].Bool());
            // PRODUCE refuses ships and points to BUILD, so an enabled ship must still fail there.
            // Only an item whose single type is "ship" counts as one here.
            const bool ship = item["type"].size() == 1 && item["type"][0].Str() == "ship";
            EXPECT_EQ(passes("produce " + word), item["enabled"].Bool() && !ship);
            EXPECT_EQ(passes("transport 13 1 " + word), item["transportable"].Bool());
            accepted += giveable;
        }
    }
    for (const test::JsonValue& skill : sheet["skills"].elements) {
        const bool enabled = skill["enabled"].Bool();
        for (const std::string& word : {skill["code"].Str(), skill["name"].Str()}) {
            SCOPED_TRACE(word);
            ++names;
            EXPECT_EQ(passes("forget \"" + word + "\""), enabled);
            EXPECT_EQ(passes("study " + quoted(word)), enabled);
            // The other orders can be judged by whether the line passes, but CAST cannot: many
            // spells need arguments this line does not give. The problems themselves are kept to
            // tell a refused skill from a missing argument.
            const auto cast =
                CheckOrdersText(UnitFile("cast \"" + word + "\""), GetParam(), nullptr);
            bool castable = false;
            for (const test::JsonValue& f : skill["flags"].elements)
                castable = castable || f.Str() == "cast";
            // Messages about the skill itself start with "CAST: ", as in "CAST: Invalid skill.";
            // those about arguments name the spell first, as in "CAST 'mind reading': give the
            // unit to read", and mean the skill was accepted. The search with position 0 matches
            // at the start of the message only.
            const bool refused = !cast.empty() && cast[0].Message.rfind("CAST: ", 0) == 0;
            EXPECT_EQ(!refused, enabled && castable);
            accepted += enabled;
        }
    }
    for (const test::JsonValue& object : sheet["objects"].elements) {
        const std::string name = object["name"].Str();
        SCOPED_TRACE(name);
        // Two objects may share a name (Lair), and a ship's object shares its item's.
        bool known = false;
        // One enabled object or item of that name is enough, even if the entry at hand is
        // disabled, because BUILD gets only the name and cannot tell the entries apart.
        for (const test::JsonValue& o : sheet["objects"].elements)
            known = known || (o["name"].Str() == name && o["enabled"].Bool());
        for (const test::JsonValue& item : sheet["items"].elements)
            known = known || (item["name"].Str() == name && item["enabled"].Bool());
        EXPECT_EQ(passes("build \"" + name + "\""), known);
    }
    // Without these floors a sheet with empty lists would pass, as the loops would check nothing.
    // The second one makes sure that a good part of the words should be accepted, so a check that
    // refuses everything cannot agree with the sheet. Objects are in neither count.
    EXPECT_GT(names, 500);
    EXPECT_GT(accepted, 300);
}

INSTANTIATE_TEST_SUITE_P(RuleSets, RuleSetNamesTest,
                         ::testing::Values(TRuleSet::Standard, TRuleSet::NewOrigins),
                         [](const auto& info) {
                             // These become the endings of the test names, where GoogleTest takes
                             // only letters, digits and underscores, so "New Origins" with its
                             // blank would not do.
                             return info.param == TRuleSet::Standard ? "standard" : "neworigins";
                         });

} // namespace
} // namespace hq
