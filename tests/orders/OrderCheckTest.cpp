#include "orders/OrderCheck.h"

#include "OrdersWorld.h"
#include "orders/OrderText.h"

#include <gtest/gtest.h>

namespace hq {
namespace {

using test::TOrdersWorld;

std::vector<std::string> Messages(std::string_view text, TRuleSet rules = TRuleSet::Standard,
                                  const TGame* game = nullptr) {
    std::vector<std::string> m;
    for (const TOrderProblem& p : CheckOrdersText(text, rules, game))
        m.push_back(std::to_string(p.Line) + ": " + p.Message);
    return m;
}

TEST(OrderCheckTest, AGoodFilePasses) {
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
        {"produce gold", "PRODUCE: Invalid item."},
        {"work\nstudy comb", "STUDY: Overwriting previous month-long order."},
        {"work\ntax", "TAX: Overwriting previous month-long order.", TRuleSet::NewOrigins},
        {"turn\nwork\nstudy comb\nendturn",
         "STUDY: Overwriting previous DELAYED month-long order."},
        {"form 1\nwork", "FORM: without END."},
        {"turn\nwork", "TURN: without ENDTURN"},
        {"endturn", "ENDTURN: without TURN."},
        {"end", "END: without FORM."},
        {"teach", "TEACH: No students given."},
        {"guard maybe", "GUARD: Invalid value."},
        {"prepare swor", "PREPARE is not a valid order."},
        {"find all", "FIND: This command was disabled.", TRuleSet::NewOrigins},
        {"faction war 2", "FACTION: Bad faction type.", TRuleSet::NewOrigins},
        {"unit", "UNIT without unit number."},
        {"unit x", "Invalid unit number."},
        {"buy", "BUY: Number to buy not given."},
        {"name unit", "NAME: No name given."},
    };
    for (const TCase& c : cases) {
        const std::string text =
            std::string("#atlantis 3 \"pw\"\nunit 12\n") + c.Lines + "\n#end\n";
        const auto m = Messages(text, c.Rules);
        ASSERT_EQ(m.size(), 1u) << c.Lines << "\n" << ::testing::PrintToString(m);
        EXPECT_NE(m[0].find(c.Message), std::string::npos) << m[0];
    }
    // The tax clash belongs to New Origins: the standard rules' tax takes no month.
    EXPECT_EQ(Messages("#atlantis 3\nunit 1\nwork\ntax\n#end\n"), std::vector<std::string>{});
}

TEST(OrderCheckTest, FileProblems) {
    EXPECT_EQ(Messages("#atlantis 3\nunit 1\nwork\n"),
              std::vector<std::string>{"4: Missing #end at the end of the orders."});
    EXPECT_EQ(Messages("#atlantis 3\nwork\n#end\n"),
              std::vector<std::string>{"2: Order given without a unit selected."});
    const auto crlf = Messages("#atlantis 3\r\nunit 1\r\nwork\r\n#end\r\n");
    ASSERT_EQ(crlf.size(), 1u);
    EXPECT_NE(crlf[0].find("4 lines end with a carriage return"), std::string::npos);
    EXPECT_EQ(
        Messages("#atlantis 3\nunit 1\nwork\n#end"),
        std::vector<std::string>{"4: The last line has no line end: the server never reads it."});
    TOrderProblem p{7, 1234, "GIVE: Invalid item.", false};
    EXPECT_EQ(FormatProblem("jun_1.ord", p), "jun_1.ord:7: unit 1234: GIVE: Invalid item.");
}

TEST(OrderCheckTest, WhatOnlyTheTurnTells) {
    TOrdersWorld w;
    TRegion* home = w.Region(10, 10);
    TRegion* north = w.Region(10, 8);
    TRegion* sea = w.Region(11, 9, "ocean");
    TOrdersWorld::Exit(home, 1, north);
    TOrdersWorld::Exit(home, 2, sea);
    TRegion* elsewhere = w.Region(20, 20);
    TUnit* ogre = w.Unit(w.Own, home, 1, "Ogres");
    TUnit* friendOgre = w.Unit(w.Own, home, 2, "Friends");
    w.Unit(w.Other, home, 3, "Stranger");
    w.Unit(w.Other, elsewhere, 4, "Far away");
    TItemData* silver = w.Item("SILV", "silver", "silver", ItemType::Silver, 0);
    TItemData* sword = w.Item("SWOR", "sword", "swords", ItemType::Weaponry, 1);
    TItemData* horse = w.Item("HORS", "horse", "horses", ItemType::Horses, 50);
    TItemData* orc = w.Item("ORC", "orc", "orcs", ItemType::Men, 10);
    TOrdersWorld::Give(ogre, silver, 100);
    TOrdersWorld::Give(ogre, sword, 3);
    TOrdersWorld::Give(ogre, orc, 2);
    home->ForSale.push_back({horse, 5, 40});
    home->Wanted.push_back({sword, 10, 30});
    TSkillData* forc1 = w.Turn->FindOrAddSkill("FORC", 1);
    forc1->Name = "force";
    TSkillData* forc2 = w.Turn->FindOrAddSkill("FORC", 2);
    forc2->Name = "force";
    forc2->Common = false;
    TItemData* lead = w.Item("LEAD", "leader", "leaders", ItemType::Men, 10);
    forc2->Specialists = {lead};
    ogre->Skills.push_back({forc1, 30});

    struct TCase {
        const char* Lines;
        const char* Message; // "" for none
    } cases[] = {
        {"give 3 1 swor", ""},
        {"give 4 1 swor", "give 4: unit 4 is not in the unit's region."},
        {"teach 4", "teach 4: unit 4 is not in the unit's region."},
        {"attack 4", "attack 4: unit 4 is not in the unit's region."},
        {"give 2 4 swords", "the unit gives or sells 4 swords but has only 3."},
        {"give 2 2 swor\nsell 2 swor", "the unit gives or sells 4 swords but has only 3."},
        {"buy 2 horses", ""},
        {"buy 3 horses", "the unit buys for $120 but has only 100 silver."},
        {"move n", ""},
        {"move se", "move se: no exit leads Southeast from (10,10)."},
        {"move ne", "move ne: (11,9) is ocean, which cannot be entered by land."},
        {"study force", "study force: the unit's race may not study force to level 2."},
    };
    for (const TCase& c : cases) {
        const std::string text =
            std::string("#atlantis 27 \"secret\"\nunit 1\n") + c.Lines + "\n#end\n";
        const auto problems = CheckOrdersText(text, TRuleSet::Standard, &w.Game);
        if (!*c.Message) {
            EXPECT_TRUE(problems.empty()) << c.Lines << ": " << problems.front().Message;
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << c.Lines;
        EXPECT_EQ(problems[0].Message, c.Message);
        EXPECT_TRUE(problems[0].FromModel);
        EXPECT_EQ(problems[0].Unit, 1);
    }
    // What another of the player's units gives first can be given on.
    TOrdersWorld::Give(friendOgre, sword, 2);
    const auto passed =
        CheckOrdersText("#atlantis 27\nunit 2\ngive 1 2 swor\nunit 1\ngive 3 5 swor\n#end\n",
                        TRuleSet::Standard, &w.Game);
    EXPECT_TRUE(passed.empty());
    const auto stranger =
        CheckOrdersText("#atlantis 27\nunit 3\nwork\n#end\n", TRuleSet::Standard, &w.Game);
    ASSERT_EQ(stranger.size(), 1u);
    EXPECT_EQ(stranger[0].Message, "no unit 3 of yours in this turn.");
}

} // namespace
} // namespace hq
