// Every dialog opened from its command on a game of real reports.
#include "DialogFixture.h"
#include "dialogs/FactionForm.h"
#include "dialogs/OptionForm.h"
#include "mainwindow/OrdersDesk.h"

#include <QAction>
#include <QDialog>
#include <QLabel>

namespace hq::test {

TEST_F(MainWindowTest, EveryDialogOpensFromItsCommandOnARealGame) {
    if (!OpenRealGame("standard-faction3", "Wolves"))
        GTEST_SKIP() << "the real reports are not there (HEXQUIRE_SHARED)";
    TMainForm& f = Form();
    struct TCase {
        QAction* Command;
        const char* Caption;
        int HelpContext;
        const char* Shot;
    };
    const TCase cases[] = {
        {f.ItemEditAction(), "Item Editor", 10, "real-item-editor.png"},
        {f.SkillEditAction(), "Skill Editor", 11, "real-skill-editor.png"},
        {f.StructEditAction(), "Object Editor", 12, "real-object-editor.png"},
        {f.FactionsAction(), "Factions", 9, "real-factions.png"},
        {f.OptionsAction(), "Options", 2, "real-options.png"},
        {f.AvatarsAction(), "Avatars", 14, "real-avatars.png"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        ASSERT_TRUE(c.Command->isEnabled());
        bool opened = false;
        QueueDialogDriver([&](QDialog& d) {
            opened = true;
            EXPECT_EQ(d.windowTitle(), c.Caption);
            EXPECT_EQ(static_cast<int>(TMainForm::HelpContextOf(&d)), c.HelpContext);
            EXPECT_EQ(UnnamedControls(d), std::vector<std::string>{});
            DialogScreenshot(d, c.Shot);
        });
        c.Command->trigger();
        EXPECT_TRUE(opened);
    }
    ClearDialogDrivers();
}

// The options say each level's size as the map takes it, beside the world's size: this
// faction knows little of the surface, and the underworld is 16 columns wide.
TEST_F(MainWindowTest, TheOptionsTellTheSizeOfEachLevel) {
    if (!OpenRealGame("neworigins-multilevel-faction3", "Deep"))
        GTEST_SKIP() << "the real reports are not there (HEXQUIRE_SHARED)";
    QString sizes;
    QueueDialogDriver([&](QDialog& d) {
        sizes = static_cast<TOptionForm&>(d).LevelSizesLabel->text();
        d.reject();
    });
    Form().OptionsAction()->trigger();
    EXPECT_TRUE(sizes.startsWith("The map takes the surface as ")) << sizes.toStdString();
    EXPECT_TRUE(sizes.contains(" and the underworld as 16 × 16 ")) << sizes.toStdString();
}

// A New Origins faction shares its points between martial and magic, as its report's header
// says them («Deep Delvers (3) (Martial 3, Magic 2)»), and the order goes out as the server
// takes it.
TEST_F(MainWindowTest, TheFactionsOfANewOriginsGameAreMartialAndMagic) {
    if (!OpenRealGame("neworigins-multilevel-faction3", "Deep"))
        GTEST_SKIP() << "the real reports are not there (HEXQUIRE_SHARED)";
    QueueDialogDriver([&](QDialog& d) {
        auto& factions = static_cast<TFactionForm&>(d);
        ASSERT_EQ(factions.Tracks.size(), 2u);
        EXPECT_EQ(factions.Tracks[0]->accessibleName(), "Martial points");
        EXPECT_EQ(factions.Tracks[0]->value(), 3);
        EXPECT_EQ(factions.Tracks[1]->value(), 2);
        factions.MoveBar(1, 1);
        factions.CloseBtn->click();
    });
    Form().FactionsAction()->trigger();
    const TUnit& first = *Form().Game()->PlayerFaction()->Units.front();
    ASSERT_FALSE(first.Orders.empty());
    EXPECT_EQ(first.Orders.back().str(), "faction martial 3 magic 1");
    Form().OrdersDesk()->Recheck();
    for (const TOrderProblem& p : Form().OrdersDesk()->Problems())
        EXPECT_FALSE(p.Message.starts_with("FACTION")) << p.Message;
}

} // namespace hq::test
