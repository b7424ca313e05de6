// The skill editor, driven as the player works it.
#include "DialogFixture.h"
#include "dialogs/SkillEditForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBrowser>

namespace hq::test {

namespace {

// The tree as "name(children)" text, in the order shown.
std::string TreeText(QTreeWidgetItem* item) {
    // Works depth first: a leaf gives its bare name, a parent adds its children in brackets,
    // separated by spaces. Force with the children combat and pattern reads "force(combat
    // pattern)".
    std::string s = item->text(0).toStdString();
    if (item->childCount() == 0) return s;
    s += "(";
    for (int i = 0; i < item->childCount(); ++i)
        s += (i ? " " : "") + TreeText(item->child(i));
    return s + ")";
}
// Joins the top-level nodes in the same way, without brackets around them.
std::string TreeText(QTreeWidget* tree) {
    std::string s;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        s += (i ? " " : "") + TreeText(tree->topLevelItem(i));
    return s;
}

} // namespace

TEST_F(DialogTest, TheTreeShowsSkillsUnderTheirParentsAndDropsRehangThem) {
    struct TCase {
        const char* Name;
        const char* Dragged;
        const char* Target;
        TDropPlace Place;
        const char* Tree;
        const char* BasedOn;
    };
    // The cases share one dialog, and each starts from the tree the one before it left. Dropping
    // beside pattern means taking pattern's parent, so combat stays under force. The last case
    // would make force a descendant of itself, so the drop must change nothing.
    const TCase cases[] = {
        {"onto a node", "COMB", "FORC", TDropPlace::OnNode, "force(combat pattern)", "FORC"},
        {"beside a child", "COMB", "PATT", TDropPlace::BesideNode, "force(combat pattern)", "FORC"},
        {"onto empty space", "COMB", "", TDropPlace::Empty, "combat force(pattern)", ""},
        {"onto its own child", "FORC", "PATT", TDropPlace::OnNode, "combat force(pattern)", ""},
    };
    Run<TSkillEditForm>(Form().SkillEditAction(), [&](TSkillEditForm& d) {
        // mining hangs under a code no one knows: not shown.
        EXPECT_EQ(TreeText(d.SkillTree), "combat force(pattern)");
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Name);
            d.DropSkill(c.Dragged, c.Target, c.Place);
            EXPECT_EQ(TreeText(d.SkillTree), c.Tree);
            // The parent is checked on combat even in the case that drags force; there it has to
            // stay empty, as the case before left it.
            EXPECT_EQ(combat1->BasedOn, c.BasedOn);
            EXPECT_EQ(force->BasedOn, "");
        }
        // The drop names a skill by its code, so its levels must not end up with different
        // parents.
        EXPECT_EQ(combat3->BasedOn, combat1->BasedOn);
    });
    // The same record as before the drops: rehanging edits it in place and does not put a new one
    // into the history.
    EXPECT_EQ(Game().HistoryTurn().FindSkill("COMB", 3), combat3);
}

TEST_F(DialogTest, MakingASkillMagicReachesEveryLevelAndGameDat) {
    Run<TSkillEditForm>(Form().SkillEditAction(), [&](TSkillEditForm& d) {
        d.SelectSkill(*combat1);
        EXPECT_EQ(d.CodeLabel->text(), "COMB");
        ASSERT_EQ(d.Levels().size(), 2u);
        EXPECT_TRUE(d.EveryRadio->isChecked());
        EXPECT_FALSE(d.SpecBox->isEnabled());
        d.MagicCheck->click();
        EXPECT_TRUE(d.SpecRadio->isChecked());
        EXPECT_TRUE(d.SpecBox->isEnabled());
        EXPECT_TRUE(d.DescrMemo->toPlainText().contains("Learned by leaders."));
        Screenshot(d, "skill-editor.png");
        EXPECT_EQ(Unnamed(d), std::vector<std::string>{});
    });
    // Level 1 was selected, yet level 3 must have changed as well, since magic belongs to the
    // skill as a whole.
    for (const TSkillData* s : {combat1, combat3}) {
        EXPECT_TRUE(s->Magic);
        EXPECT_FALSE(s->Common);
        EXPECT_EQ(s->Specialists, TItemDataList{leader});
    }
    CloseAndSave();
    EXPECT_TRUE(
        HasLine(GameFileLines("game.dat"), "COMB, 3, \"combat\", \"\", 0, 1, 0, , Specs: LEAD."));
}

TEST_F(DialogTest, LevelsAreChosenByTheFirstKnownLevelNotBelowTheOneEntered) {
    Run<TSkillEditForm>(Form().SkillEditAction(), [&](TSkillEditForm& d) {
        d.SelectSkill(*combat1);
        // The order matters, because 4 lies above the highest known level and falls back to the
        // level shown before it: 3 after the 3, but 1 after the 1. Entering 2 moves up to 3.
        const std::pair<int, int> cases[] = {{2, 3}, {4, 3}, {1, 1}, {4, 1}, {3, 3}};
        for (const auto& [entered, shown] : cases) {
            d.LvEdit->setValue(entered);
            EXPECT_EQ(d.ShownLevel()->Level, shown) << entered;
            EXPECT_EQ(d.LvEdit->value(), shown) << entered;
        }
    });
}

TEST_F(DialogTest, RacesOfASpecialistLevelAreCheckedAndStored) {
    Run<TSkillEditForm>(Form().SkillEditAction(), [&](TSkillEditForm& d) {
        d.SelectSkill(*combat1);
        d.LvEdit->setValue(3);
        d.SpecRadio->click();
        EXPECT_TRUE(d.SpecBox->isEnabled());
        // Unlike magic, the choice of who may learn belongs to one level: level 3 changes and
        // level 1 stays open to everyone.
        EXPECT_FALSE(combat3->Common);
        EXPECT_TRUE(combat1->Common);
        EXPECT_TRUE(d.DescrMemo->toPlainText().contains("Learned by nobody."));
        auto items = d.SpecBox->findItems("humans", Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        // The check is stored in the record at once, without any button to confirm it.
        items[0]->setCheckState(Qt::Checked);
        EXPECT_EQ(combat3->Specialists, TItemDataList{humans});
        EXPECT_TRUE(d.DescrMemo->toPlainText().contains("Learned by humans."));
        d.EveryRadio->click();
        EXPECT_TRUE(combat3->Common);
        EXPECT_TRUE(combat3->Specialists.empty());
        // The item found before the click is read again here, so the box has to keep its items and
        // only clear their marks, not build the list anew.
        EXPECT_EQ(items[0]->checkState(), Qt::Unchecked);
    });
}

TEST_F(DialogTest, ADoubleClickedSkillOpensTheEditorOnIt) {
    bool ran = false;
    // Queued before the signal is sent, because the dialog opens and closes within that emit. The
    // flag is needed since the checks in the lambda would otherwise be skipped silently if no
    // dialog came up.
    QueueDriver<TSkillEditForm>([&](TSkillEditForm& d) {
        ran = true;
        ASSERT_NE(d.SkillTree->currentItem(), nullptr);
        EXPECT_EQ(d.SkillTree->currentItem()->text(0), "pattern");
    });
    emit UnitPage().editSkillRequested(pattern);
    EXPECT_TRUE(ran);
}

} // namespace hq::test
