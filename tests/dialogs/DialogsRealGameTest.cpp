// Every dialog opened from its command on a game of real reports.
#include "DialogFixture.h"
#include "dialogs/OptionForm.h"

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

} // namespace hq::test
