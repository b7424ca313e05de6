/*
 * Turns the orders of a turn's units into the text sent to the server, reads such text back into
 * units, and keeps it in a file between two readings of the game. Most tests build a small world
 * by hand, compose or load, and compare whole lines, blanks included. Several go on changing the
 * same world, so later expectations rest on the earlier steps. The helpers that word single orders
 * and decide whether a unit may learn a skill are tested on bare units and items, or on a turn
 * that names its rule set.
 */
#include "orders/ComposeOrders.h"

#include "OrdersWorld.h"
#include "TempDir.h"
#include "orders/KeptOrders.h"
#include "orders/OrderText.h"
#include "orders/OrdersReader.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>

namespace hq {
namespace {

using test::TOrdersWorld;

TEST(ComposeOrdersTest, NoUnitsGiveTheHeaderAnEmptyLineAndEnd) {
    TOrdersWorld w;
    // A fresh world already has faction 27 with the password "secret"; the header lines expected
    // further down rest on that.
    EXPECT_EQ(ComposeOrders(w.Game), (TStringList{"#atlantis 27 \"secret\"", "", "#end"}));
    // A password the reports never told is left out: the server compares it with the faction's.
    w.Game.Password = DefaultPassword;
    EXPECT_EQ(ComposeOrders(w.Game).front(), "#atlantis 27");
}

TEST(ComposeOrdersTest, RegionsColumnByColumnSurfaceFirstAndOnlyDescribedOnes) {
    TOrdersWorld w;
    // The regions are made out of order, so the expected sequence can come only from sorting:
    // (10,10), (10,20), (12,34), and then the cavern, which has a lower column than these but lies
    // below the surface.
    TRegion* cave = w.Region(3, 5, "cavern", true);
    TRegion* far = w.Region(12, 34);
    TRegion* nearLow = w.Region(10, 20);
    TRegion* nearHigh = w.Region(10, 10);
    TRegion* old = w.Region(2, 2);
    old->TurnNum = 5; // not described by this turn's report
    TUnit* a = w.Unit(w.Own, far, 1234, "Family of Ogres");
    a->Orders = {"study \"combat\"", "@work ;cash"};
    w.Unit(w.Own, nearLow, 2, "Low");
    w.Unit(w.Own, nearHigh, 3, "High");
    w.Unit(w.Own, cave, 4, "Deep");
    w.Unit(w.Own, old, 5, "Gone");
    // This unit stands in a region that is listed, yet must not appear, since it belongs to
    // another faction.
    w.Unit(w.Other, far, 99, "Stranger");
    nearLow->LocalFaction(*w.Own); // an entry without units still gets its comment
    // A region opens with an empty line, its comment and another empty line, and each unit closes
    // with one; hence the two empty lines between one region's last unit and the next region's
    // comment. Order lines are indented by two blanks and keep their own comments.
    EXPECT_EQ(ComposeOrders(w.Game), (TStringList{"#atlantis 27 \"secret\"",
                                                  "",
                                                  "",
                                                  "; plain (10,10) in Skottskog",
                                                  "",
                                                  "unit 3; High",
                                                  "",
                                                  "",
                                                  "; plain (10,20) in Skottskog",
                                                  "",
                                                  "unit 2; Low",
                                                  "",
                                                  "",
                                                  "; plain (12,34) in Skottskog",
                                                  "",
                                                  "unit 1234; Family of Ogres",
                                                  "  study \"combat\"",
                                                  "  @work ;cash",
                                                  "",
                                                  "",
                                                  "; cavern (3,5,underworld) in Skottskog",
                                                  "",
                                                  "unit 4; Deep",
                                                  "",
                                                  "#end"}));
}

TEST(ComposeOrdersTest, FileTextEndsEveryLineWithLfAndTheClipboardNothingAfterEnd) {
    const TStringList lines{"#atlantis 1", "", "#end"};
    EXPECT_EQ(OrdersFileText(lines), "#atlantis 1\n\n#end\n");
    EXPECT_EQ(OrdersClipboardText(lines), "#atlantis 1\n\n#end");
}

TEST(ComposeOrdersTest, FileNamesFollowTheShortDate) {
    // Turn 1 is January of year 1. Turn 6 is thus June of year 1, and turn 25, two full years
    // after turn 1, is January of year 3.
    EXPECT_EQ(OrdersFileName(6), "jun_1.ord");
    EXPECT_EQ(OrdersFileName(25), "jan_3.ord");
}

TEST(ComposeOrdersTest, AvatarDescribeLines) {
    // An empty Line means that no describe order is written. The first tag is the one to carry;
    // with only the second set, a filter matched but the tag may not be written, so an old one is
    // removed. With both empty the description is left alone, even if it holds a tag. In the
    // fourth case "Ogres " keeps its blank and the new tag brings another, hence two.
    struct TCase {
        const char* Description;
        TAvatarTags Tags;
        const char* Line;
    } cases[] = {
        {"Ugly Stupid Ogres",
         {"[#a bin/ogre]", "[#a bin/ogre]"},
         "  describe unit \"Ugly Stupid Ogres [#a bin/ogre]\""},
        {"", {"[#a bin/ogre]", "[#a bin/ogre]"}, "  describe unit \"[#a bin/ogre]\""},
        {"Ogres [#a bin/ogre]", {"[#a bin/ogre]", "[#a bin/ogre]"}, ""}, // already there
        {"Ogres [#a bin/old]",
         {"[#a bin/ogre]", "[#a bin/ogre]"},
         "  describe unit \"Ogres  [#a bin/ogre]\""}, // an old tag goes, its blank stays
        {"Ogres [#a mine/ogre]", {"", "[#a mine/ogre]"}, "  describe unit \"Ogres \""},
        {"Ogres [#a mine/ogre]", {"", ""}, ""}, // no filter matched
    };
    for (const TCase& c : cases) {
        TUnit u;
        u.Description = c.Description;
        EXPECT_EQ(AvatarDescribeLine(u, c.Tags), c.Line) << c.Description;
    }
    TOrdersWorld w;
    w.Unit(w.Own, w.Region(1, 1), 7, "Seven")->Description = "Ogres";
    TComposeOptions options;
    options.AvatarTags = [](const TUnit&) { return TAvatarTags{"[#a bin/ogre]", "[#a bin/ogre]"}; };
    // Index 6 is the line right after "unit 7; Seven": header, two empty lines, region comment,
    // empty line, unit. Without a describe line, the empty line that closes the unit stands there.
    EXPECT_EQ(ComposeOrders(w.Game, options)[6], "  describe unit \"Ogres [#a bin/ogre]\"");
    options.DescribeLines = false; // the orders window shows none
    EXPECT_EQ(ComposeOrders(w.Game, options)[6], "");

    // Without a hook the game's own filters and exported packs tell the tags.
    auto filter = std::make_unique<TAvFilter>();
    filter->NameMask = "Seven";
    filter->PackKey = "bin";
    filter->AvatarName = "ogre";
    // The game takes over the filter, so the local pointer must not be used after this.
    w.Game.AvFilters.push_back(std::move(filter));
    TComposeOptions exported;
    exported.ExportPacks = {"bin"};
    EXPECT_EQ(ComposeOrders(w.Game, exported)[6], "  describe unit \"Ogres [#a bin/ogre]\"");
    // Not exported: a tag it carries goes.
    w.Game.PlayerFaction()->Units.front()->Description = "Ogres [#a bin/ogre]";
    // Default options name no exported pack. The filter still matches the unit, so its tag is
    // taken out rather than left.
    EXPECT_EQ(ComposeOrders(w.Game)[6], "  describe unit \"Ogres \"");
}

TEST(OrderTextTest, OrdersOfTheMenu) {
    TUnit ogre;
    ogre.Num = 1234;
    ogre.Name = "Ugly Ogre";
    TStruct galleon;
    galleon.Num = 331;
    galleon.Name = "Galleon Wind";
    TItemData horse("HORS");
    horse.Name = "horse";
    horse.Plural = "horses";
    // The repeat mark needs both flags: either one alone leaves the order as it was. GoodsName
    // takes the singular for 1 and the plural for 2. What follows a semicolon is a comment naming
    // the target, and the double blank in "give 1234  unit" is part of the expected text.
    struct TCase {
        std::string Order, Expected;
    } cases[] = {
        {SkillOrder("study", "combat"), "study \"combat\""},
        {WithRepeatMark("work", true, true), "@work"},
        {WithRepeatMark("work", true, false), "work"},
        {WithRepeatMark("leave", false, true), "leave"},
        {EnterOrder(galleon), "enter 331; Galleon Wind"},
        {GiveItemsOrder(ogre, 5, "swords"), "give 1234 5 \"swords\"; to Ugly Ogre"},
        {GiveUnitOrder(ogre), "give 1234  unit; to Ugly Ogre"},
        {TradeOrder("buy", 1, GoodsName(horse, 1)), "buy 1 \"horse\""},
        {TradeOrder("buy", 2, GoodsName(horse, 2)), "buy 2 \"horses\""},
        {NameOrder("object", "Sea Wolf"), "name object \"Sea Wolf\""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(c.Order, c.Expected);
}

TEST(OrderTextTest, CanLearnNeedsEveryRaceAmongTheSpecialists) {
    TItemData orc("ORC"), elf("WELF");
    orc.Type = elf.Type = ItemType::Men;
    TSkillData magic("FORC", 3);
    magic.Common = false;
    // For a skill that is not common, one man of a race outside this list is enough to refuse the
    // unit: two elves may learn it, two elves and an orc may not. A unit without men passes.
    magic.Specialists = {&elf};
    TUnit u;
    EXPECT_TRUE(CanLearn(u, magic)); // no men
    u.Items.push_back({&elf, 2, 0});
    EXPECT_TRUE(CanLearn(u, magic));
    u.Items.push_back({&orc, 1, 0});
    EXPECT_FALSE(CanLearn(u, magic));
    magic.Common = true;
    EXPECT_TRUE(CanLearn(u, magic));
}

// Where the report names its rule set, the race table says how far each race may go, the
// least of the unit's races counting; skill reports no longer decide.
TEST(OrderTextTest, CanLearnFollowsTheRuleSetsRaceTable) {
    TOrdersWorld w;
    // Naming a rule set is what switches CanLearn from the skill's own Common and Specialists to
    // the race table.
    w.Turn->RuleSet = "NewOrigins";
    TRegion* r = w.Region(1, 1);
    TUnit* u = w.Unit(w.Own, r, 9);
    TItemData* humans = w.Item("HUMN", "human", "humans"); // no type: the rule set's counts
    TItemData* goblins = w.Item("GBLN", "goblin", "goblins", ItemType::Men);
    TOrdersWorld::Give(u, humans, 6);
    const struct {
        const char* Skill;
        int Level;
        bool Humans, WithGoblins;
    } cases[] = {
        {"COMB", 4, true, false}, // a human specialty, not a goblin one
        {"COMB", 5, false, false}, {"XBOW", 2, true, true},
        {"XBOW", 3, false, false}, {"FORC", 1, false, false}, // magic is for leaders
    };
    for (const auto& c : cases) {
        TSkillData skill(c.Skill, c.Level);
        skill.Common = true; // what a skill report would have said
        // Drops the goblin added by the previous case, so that each case starts with the six
        // humans alone. They were given first and must stay the first item.
        while (u->Items.size() > 1)
            u->Items.pop_back();
        EXPECT_EQ(CanLearn(*u, skill), c.Humans) << c.Skill << " " << c.Level;
        TOrdersWorld::Give(u, goblins, 1);
        EXPECT_EQ(CanLearn(*u, skill), c.WithGoblins) << c.Skill << " " << c.Level << " goblins";
    }
}

TEST(OrderTextTest, FactionOrdersGoToTheFirstOwnUnitOrNowhere) {
    TOrdersWorld w;
    // With no unit of the player's own there is nothing to hold the order, so the call reports
    // false.
    EXPECT_FALSE(AddFactionOrder(w.Game, "declare 5 ally"));
    TRegion* r = w.Region(1, 1);
    w.Unit(w.Other, r, 8);
    EXPECT_FALSE(AddFactionOrder(w.Game, "declare 5 ally")) << "another faction's unit";
    TUnit* first = w.Unit(w.Own, r, 9);
    TUnit* second = w.Unit(w.Own, r, 10);
    EXPECT_TRUE(AddFactionOrder(w.Game, "declare 5 ally"));
    EXPECT_EQ(first->Orders.size(), 1u);
    EXPECT_TRUE(second->Orders.empty());
}

TEST(OrdersReaderTest, ReadsUnitsBackAsTheTemplateReaderDoes) {
    TOrdersWorld w;
    TRegion* r = w.Region(1, 1);
    TUnit* a = w.Unit(w.Own, r, 1, "A");
    TUnit* b = w.Unit(w.Own, r, 2, "B");
    TUnit* stranger = w.Unit(w.Other, r, 3, "C");
    a->Orders = {"work"};
    b->Orders = {"tax"};
    // Unit 1 has no order lines before #end, so its old "work" is cleared, and the "work" after
    // #end is not read. The lines under unit 3 are skipped, as it is another faction's. For unit 2
    // the pure comment is dropped, while "move N ;north" loses its indent but keeps its comment.
    ReadOrdersText(w.Game, "#atlantis 27 \"new\"\n\n; plain (1,1) in X\n\nunit 1; A\n"
                           "unit 3\n  study \"combat\"\nunit 2; B\n  ;only a comment\n"
                           "  move N ;north\n\n#end\nunit 1\nwork\n");
    EXPECT_EQ(w.Game.Password, "new");
    EXPECT_TRUE(a->Orders.empty()) << "its order lines were deleted";
    EXPECT_TRUE(stranger->Orders.empty());
    ASSERT_EQ(b->Orders.size(), 1u);
    EXPECT_EQ(b->Orders[0], "move N ;north");
    // Nothing is rolled back when a unit number cannot be read: unit 2 has already exchanged its
    // move for "work" when "unit x" throws.
    EXPECT_THROW(ReadOrdersText(w.Game, "#atlantis 27\nunit 2\nwork\nunit x\nleave\n"), ENaN);
    ASSERT_EQ(b->Orders.size(), 1u) << "units read before the bad line keep their orders";
    EXPECT_EQ(b->Orders[0], "work");
}

TEST(KeptOrdersTest, EditsSurviveClosingAndComeBackInsteadOfTheTemplate) {
    TempDir home;
    const std::string folder = home.file("test");
    {
        // This world is gone at the end of the block, so only the file can carry "work" over to
        // the next one.
        TOrdersWorld w;
        TUnit* u = w.Unit(w.Own, w.Region(1, 1), 1, "A");
        u->Orders = {"work"};
        ASSERT_TRUE(SaveKeptOrders(w.Game, folder));
        EXPECT_EQ(KeptOrdersPath(w.Game, folder), folder + "/orders/jun_1.ord");
        EXPECT_EQ(*LoadFile(KeptOrdersPath(w.Game, folder)),
                  "#atlantis 27 \"secret\"\n\n\n; plain (1,1) in Skottskog\n\nunit 1; A\n"
                  "  work\n\n#end\n");
    }
    TOrdersWorld again; // the game read again: the template's orders
    TUnit* u = again.Unit(again.Own, again.Region(1, 1), 1, "A");
    // Differs from the saved "work", which is why the load below reports a change and has
    // something to put back.
    u->Orders = {"tax"};
    const TKeptOrders kept = LoadKeptOrders(again.Game, folder);
    EXPECT_TRUE(kept.Found);
    EXPECT_TRUE(kept.Changed);
    ASSERT_EQ(u->Orders.size(), 1u);
    EXPECT_EQ(u->Orders[0], "work");
    // Template holds the orders as they were just before loading, here "tax".
    RestoreOrders(again.Game, kept.Template); // the way back
    EXPECT_EQ(u->Orders[0], "tax");
    // An older turn shown is not where kept orders are read.
    again.Game.AddTurn(7);
    // The June file is still in the folder; it is not read because the turn shown is no longer the
    // latest.
    again.Game.SetCurrent(1);
    EXPECT_FALSE(LoadKeptOrders(again.Game, folder).Found);
}

} // namespace
} // namespace hq
