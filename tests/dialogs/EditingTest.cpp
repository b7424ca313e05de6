// What the item, skill and object editors change in the model.
#include "EditingFixture.h"
#include "dialogs/ItemEditing.h"
#include "dialogs/KeepInHistory.h"
#include "dialogs/SkillEditing.h"
#include "dialogs/StructEditing.h"

#include <algorithm>

namespace hq::test {

namespace {

// Compares by code so that a failed expectation prints readable text and shows the order. The list
// must hold no null.
std::vector<std::string> Codes(const std::vector<TItemData*>& items) {
    std::vector<std::string> codes;
    for (const TItemData* d : items)
        codes.push_back(d->Code);
    return codes;
}

// Takes only the nodes given, without going down into their children.
std::vector<std::string> Names(const std::vector<TSkillNode>& nodes) {
    std::vector<std::string> names;
    for (const TSkillNode& n : nodes)
        names.push_back(n.Name);
    return names;
}

} // namespace

TEST_F(EditingGame, EditorsListWhatTheReportsShowedInTurnOrder) {
    // History first, then January, then February, each in the order added. MITH is missing because
    // it is marked Unseen.
    EXPECT_EQ(Codes(ListedItems(*game)),
              (std::vector<std::string>{"LEAD", "IRON", "SWOR", "HORS", "HUMN", "WOOD", "WAGO"}));
    // Unseen materials are not offered.
    EXPECT_EQ(Codes(ListedItemsOfType(*game, ItemType::Materials)),
              (std::vector<std::string>{"IRON", "WOOD"}));
    // A skill is listed once however many levels it has: combat has two. The unseen casting is
    // left out, while mining is listed although its parent code is unknown; only the tree drops
    // it.
    EXPECT_EQ(ListedSkillNames(*game),
              (std::vector<std::string>{"combat", "force", "pattern", "mining"}));
    EXPECT_EQ(ItemChoiceText(*humans), "[HUMN]");
    // The choice text has to lead back to the very record it was made from, in the bracketed form
    // as well as by plain name.
    EXPECT_EQ(ItemOfChoice(*game, "[HUMN]"), humans);
    EXPECT_EQ(ItemOfChoice(*game, "wood"), wood);
    // The choice for "none" gives null, which callers store as no material.
    EXPECT_EQ(ItemOfChoice(*game, NoneChoice), nullptr);
}

// A race the record does not type is men by the rule set: the editor lists it so and offers
// that type to keep.
TEST_F(EditingGame, TheEditorKnowsTheTypeTheRuleSetGivesARace) {
    humans->Type = ItemType::Unknown;
    humans->RuleType = ItemType::Men;
    EXPECT_EQ(ReadItem(*humans).Type, ItemType::Men);
    // The filter by type has to go by the same derived type as ReadItem, or the race would be
    // missing from every choice of men.
    const std::vector<std::string> men = Codes(ListedItemsOfType(*game, ItemType::Men));
    EXPECT_NE(std::find(men.begin(), men.end(), "HUMN"), men.end());
}

TEST_F(EditingGame, AnEditedRecordMovesFromItsReportTurnToTheEndOfTheHistory) {
    KeepInHistory(*game, horse);
    EXPECT_FALSE(Holds(jan->Items, horse));
    // The same object is now the last one in the history, so pointers held elsewhere, such as an
    // item's material, still lead to it.
    EXPECT_EQ(game->HistoryTurn().Items[game->HistoryTurn().Items.size() - 1], horse);
    // Still found by code from every turn, once.
    EXPECT_EQ(feb->FindOrAddItem("HORS"), horse);
    // An unchanged count together with lead still at index 0 shows that nothing was added twice
    // and nothing was moved to the end.
    const size_t before = game->HistoryTurn().Items.size();
    KeepInHistory(*game, lead); // already there: stays where it is
    EXPECT_EQ(game->HistoryTurn().Items.size(), before);
    EXPECT_EQ(game->HistoryTurn().Items[0], lead);
}

// All cases write to the same wagon, so each one also has to overwrite what the case before it
// left. The first call moves the wagon into the history and the later ones find it there. The last
// case shows that choosing no skill clears the level 5 skill set just before.
TEST_F(EditingGame, WritingAnItemSetsEveryValueAndKeepsItAndItsSkillInTheHistory) {
    struct TCase {
        const char* Name;
        std::string Skill;
        int Level;
        TSkillData* Expected; // null: a new record made in the history
        std::string Material;
        TItemData* ExpectedMaterial;
    };
    const TCase cases[] = {
        {"level known in a report turn", "combat", 3, combat3, "wood", wood},
        {"level known in the history", "combat", 1, combat1, "[HUMN]", humans},
        {"level no record has", "combat", 5, nullptr, NoneChoice, nullptr},
        {"no skill", NoneChoice, 1, nullptr, "iron", iron},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Filled by position: type, weight, capacity, move type, resource, skill name, level,
        // material. Keep this in step with the order of the fields in TItemValues.
        TItemValues v{ItemType::Horses, 60, 70, 2, true, c.Skill, c.Level, c.Material};
        WriteItem(*game, *wagon, v);
        EXPECT_EQ(wagon->Type, ItemType::Horses);
        EXPECT_EQ(wagon->Weight, 60);
        EXPECT_EQ(wagon->Capacity, 70);
        EXPECT_EQ(wagon->MoveType, 2);
        EXPECT_TRUE(wagon->Resource);
        EXPECT_EQ(wagon->Material, c.ExpectedMaterial);
        EXPECT_TRUE(Holds(game->HistoryTurn().Items, wagon));
        // The checks below read through the skill pointer, which is null in this case.
        if (c.Skill == NoneChoice) {
            EXPECT_EQ(wagon->ProduceSkill, nullptr);
            continue;
        }
        ASSERT_NE(wagon->ProduceSkill, nullptr);
        // For level 5 there is no record to compare with. That a new one was made shows in the
        // checks below: it has the code and name of the known levels, the level asked for, and a
        // place in the history.
        if (c.Expected) {
            EXPECT_EQ(wagon->ProduceSkill, c.Expected);
        }
        EXPECT_EQ(wagon->ProduceSkill->Code, "COMB");
        EXPECT_EQ(wagon->ProduceSkill->Level, c.Level);
        EXPECT_EQ(wagon->ProduceSkill->Name, "combat");
        // Holds for combat3 too, which began in January: using a skill in an edited item moves
        // that skill into the history.
        EXPECT_TRUE(Holds(game->HistoryTurn().Skills, wagon->ProduceSkill));
        // Reading back gives the same choice texts that were written, "[HUMN]" and the one for no
        // material included.
        EXPECT_EQ(ReadItem(*wagon), v);
    }
}

TEST_F(EditingGame, TheTreeHangsSkillsUnderTheirParentsAndLeavesOutOrphansAndLoops) {
    TSkillData* spirit = Skill(*feb, "SPIR", 1, "spirit");
    spirit->BasedOn = "FORC";
    TSkillData* a = Skill(*feb, "LOPA", 1, "loop a");
    TSkillData* b = Skill(*feb, "LOPB", 1, "loop b");
    // The two skills name each other as parent, so neither can be reached from a top skill.
    a->BasedOn = "LOPB";
    b->BasedOn = "LOPA";
    const auto tree = BuildSkillTree(*game);
    // Only skills with no parent code stand at the top. Mining has one, NOPE, that matches
    // nothing, so it is neither a top skill nor a child.
    EXPECT_EQ(Names(tree), (std::vector<std::string>{"combat", "force"}));
    const TSkillNode& f = tree[1];
    EXPECT_TRUE(f.Magic);
    // Children may come from other turns than each other: pattern is from January, spirit from
    // February, and they follow in that order.
    EXPECT_EQ(Names(f.Children), (std::vector<std::string>{"pattern", "spirit"}));
    EXPECT_FALSE(InSubtree(tree, "MINI", "MINI")); // based on an unknown code: not shown
    // The first code is the root of the subtree, the second the skill looked for; the next check
    // swaps them and fails to find it.
    EXPECT_TRUE(InSubtree(tree, "FORC", "SPIR"));
    EXPECT_FALSE(InSubtree(tree, "SPIR", "FORC"));
}

TEST_F(EditingGame, ADropKeepsTreeAndStoredParentInAgreement) {
    // The node references and the pointers in the table point into this tree, so it has to stay
    // alive and unchanged throughout the loop.
    const auto tree = BuildSkillTree(*game);
    const TSkillNode& combat = tree[0];
    const TSkillNode& forceNode = tree[1];
    const TSkillNode& patternNode = forceNode.Children[0];
    struct TCase {
        const char* Name;
        std::string Dragged;
        TDropPlace Place;
        const TSkillNode* Target;
        bool Allowed;
        std::string BasedOn;
    };
    // The parent comes from where the drop lands. Beside pattern, whose parent is force, COMB gets
    // "FORC"; beside combat, which has no parent, PATT gets the empty code that marks a top skill.
    // Dropping force on its own child would make a loop, so that is refused.
    const TCase cases[] = {
        {"on a node: its child", "COMB", TDropPlace::OnNode, &forceNode, true, "FORC"},
        {"beside a child: its sibling", "COMB", TDropPlace::BesideNode, &patternNode, true, "FORC"},
        {"beside a top skill: a top skill", "PATT", TDropPlace::BesideNode, &combat, true, ""},
        {"on empty space: a top skill", "PATT", TDropPlace::Empty, nullptr, true, ""},
        {"on its own child: refused", "FORC", TDropPlace::OnNode, &patternNode, false, "x"},
        {"on itself: refused", "FORC", TDropPlace::OnNode, &forceNode, false, "x"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A value no skill code has: if it is still there after a refused drop, DropParent has
        // left the output alone.
        std::string basedOn = "x";
        EXPECT_EQ(DropParent(tree, c.Dragged, c.Place, c.Target, basedOn), c.Allowed);
        EXPECT_EQ(basedOn, c.BasedOn);
    }
    // The drop is stored on every level and moves the records into the history.
    SetBasedOn(*game, SkillLevels(*game, "combat"), "FORC");
    // SkillLevels gathered level 1 from the history and level 3 from January, and both must get
    // the new parent, or the levels of one skill would disagree about their place.
    EXPECT_EQ(combat1->BasedOn, "FORC");
    EXPECT_EQ(combat3->BasedOn, "FORC");
    EXPECT_TRUE(Holds(game->HistoryTurn().Skills, combat3));
    // The tree is a snapshot, so it is built anew to see the drop. With combat gone from the top,
    // force is now node 0.
    EXPECT_EQ(Names(BuildSkillTree(*game)[0].Children),
              (std::vector<std::string>{"combat", "pattern"}));
}

TEST_F(EditingGame, TheLevelShownIsTheFirstNotBelowTheOneEntered) {
    const auto levels = SkillLevels(*game, "combat");
    // Stops here if the count is off, since the lines below index into the list.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0], combat1);
    EXPECT_EQ(levels[1], combat3);
    // Pairs of level entered and index expected, for the known levels 1 and 3. Entering 2 gives
    // index 1, the level 3 record; 4 is above the highest level and gives -1; 0 gives the first.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {3, 1}, {4, -1}, {0, 0}};
    for (const auto& [entered, index] : cases)
        EXPECT_EQ(LevelIndexFor(levels, entered), index) << entered;
}

TEST_F(EditingGame, MakingACommonSkillMagicLeavesItToLeaders) {
    const auto levels = SkillLevels(*game, "combat");
    SetMagic(*game, levels, true);
    // The list holds pointers to the records, so it stays usable although SetMagic has moved
    // combat3 to the history.
    for (const TSkillData* s : levels) {
        EXPECT_TRUE(s->Magic);
        EXPECT_FALSE(s->Common);
        EXPECT_EQ(s->Specialists, TItemDataList{lead});
    }
    EXPECT_TRUE(Holds(game->HistoryTurn().Skills, combat3));
    EXPECT_EQ(DescribeLevels(levels)[1].LearnedBy, "Learned by leaders.");
    // Back to not magic: who learns it stays.
    SetMagic(*game, levels, false);
    // Only the magic mark is taken back, so switching it on and off again does not restore the
    // earlier learners.
    EXPECT_FALSE(combat1->Magic);
    EXPECT_EQ(combat1->Specialists, TItemDataList{lead});
}

TEST_F(EditingGame, WhoLearnsALevelIsWrittenAsTheEditorShowsIt) {
    SetCommon(*game, *combat3, false);
    // Races are passed as the choice texts of the editor: the plural where there is one, otherwise
    // the code in brackets. The description further down shows the bare code, "HUMN".
    SetSpecialists(*game, *combat3, {"leaders", "[HUMN]"});
    EXPECT_EQ(combat3->Specialists, (TItemDataList{lead, humans}));
    EXPECT_TRUE(IsSpecialist(*combat3, "[HUMN]"));
    EXPECT_FALSE(IsSpecialist(*combat1, "leaders"));
    auto texts = DescribeLevels({combat1, combat3});
    EXPECT_EQ(texts[0].Title, "combat, level 1");
    EXPECT_EQ(texts[0].LearnedBy, "Common.");
    EXPECT_EQ(texts[0].Text, "(no description)");
    EXPECT_EQ(texts[1].LearnedBy, "Learned by leaders, HUMN.");
    // An empty list on a level that is not common means nobody can learn it, which is a different
    // state from common.
    SetSpecialists(*game, *combat3, {});
    EXPECT_EQ(DescribeLevels({combat3})[0].LearnedBy, "Learned by nobody.");
    // "Everyone" forgets the races.
    SetSpecialists(*game, *combat3, {"leaders"});
    SetCommon(*game, *combat3, true);
    EXPECT_TRUE(combat3->Specialists.empty());
    // The races on offer are the known men items and do not depend on who learns a skill at the
    // moment.
    EXPECT_EQ(ListedRaces(*game), (std::vector<TItemData*>{lead, humans}));
}

TEST_F(EditingGame, WritingAnObjectTypeKeepsCapacityOfAFormerTransport) {
    TStructData* ship = feb->Structs.Add(std::make_unique<TStructData>("Longship"));
    ship->Transport = true;
    ship->Capacity = 150;
    ship->Sailors = 4;
    // An unseen object type, which the list below has to leave out.
    feb->Structs.Add(std::make_unique<TStructData>("Ruin"))->Unseen = true;
    EXPECT_EQ(ListedStructs(*game), std::vector<TStructData*>{ship});
    // Starts from the values as read and changes three of them, so that the other fields are
    // written back as they were.
    TStructValues v = ReadStruct(*ship);
    v.Transport = false;
    v.Type = 2;
    v.Size = 5;
    WriteStruct(*game, *ship, v);
    EXPECT_FALSE(ship->Transport);
    // Clearing Transport leaves 150 and 4 in the record instead of setting them to zero, so they
    // are still there if the type becomes a transport again.
    EXPECT_EQ(ship->Capacity, 150);
    EXPECT_EQ(ship->Sailors, 4);
    EXPECT_EQ(ship->Type, 2);
    EXPECT_EQ(ship->Size, 5);
    // Writing also moves the record from February to the history. The two checks together show
    // that it lies in one of the stores, not both.
    EXPECT_TRUE(Holds(game->HistoryTurn().Structs, ship));
    EXPECT_FALSE(Holds(feb->Structs, ship));
}

} // namespace hq::test
