#pragma once

#include "PanelFixture.h"
#include "dialogs/DialogSeam.h"
#include "text/TextFile.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSlider>
#include <filesystem>

namespace hq::test {

// The dialog laid out at its own size and kept as a picture in the build folder.
inline void DialogScreenshot(QDialog& d, const QString& name) {
    d.adjustSize();
    QDir().mkpath(HQ_SCREENSHOT_DIR);
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(d.grab().save(QString(HQ_SCREENSHOT_DIR) + "/" + name));
    d.hide();
}

// The hand-made game of the panel tests, with skills for the skill editor, an unseen item
// and a game folder to save into:
//   combat at levels 1 and 3 (the unit Captain knows level 1), force (magic) with
//   pattern under it, mining based on a code no one knows.
class DialogTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        TGame& game = *Form().Game();
        TTurn& feb = *game.Turns.back();
        combat1 = Skill(feb, "COMB", 1, "combat");
        combat3 = Skill(feb, "COMB", 3, "combat");
        force = Skill(feb, "FORC", 1, "force");
        force->Magic = true;
        force->Common = false;
        pattern = Skill(feb, "PATT", 1, "pattern");
        pattern->BasedOn = "FORC";
        mining = Skill(feb, "MINI", 1, "mining");
        mining->BasedOn = "NOPE";
        captain->Skills.push_back({combat1, 30});
        mithril = feb.FindOrAddItem("MITH");
        mithril->Plural = "mithril";
        mithril->Type = ItemType::Materials;
        mithril->Unseen = true;
        std::filesystem::create_directories(GameFolder(settings.Home, game.Name));
        ClearDialogDrivers();
        ClearNextColors();
    }
    void TearDown() override {
        ClearDialogDrivers();
        ClearNextColors();
        PanelTest::TearDown();
    }

    static TSkillData* Skill(TTurn& t, const std::string& code, int level,
                             const std::string& name) {
        TSkillData* s = t.FindOrAddSkill(code, level);
        s->Name = name;
        return s;
    }
    TGame& Game() { return *Form().Game(); }

    // Runs a command of the main window with a driver for the dialog it opens; fails when
    // the command opened no dialog of that kind.
    template <class Form> void Run(QAction* command, std::function<void(Form&)> driver) {
        bool ran = false;
        QueueDriver<Form>([&](Form& d) {
            ran = true;
            driver(d);
        });
        command->trigger();
        EXPECT_TRUE(ran) << command->text().toStdString();
        ClearDialogDrivers();
    }

    // Closes the main window as the player does, which saves the game's files and the
    // settings; returns the lines of one of them.
    void CloseAndSave() {
        settings.MainWin.ConfirmSave = false;
        Form().close();
    }
    std::vector<std::string> GameFileLines(const std::string& file) {
        return LoadLines(GameFile("Panels", file)).value_or(TStringList{});
    }
    static bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    static void Screenshot(QDialog& d, const QString& name) { DialogScreenshot(d, name); }
    static std::vector<std::string> Unnamed(QWidget& dialog) { return UnnamedControls(dialog); }

    TSkillData *combat1, *combat3, *force, *pattern, *mining;
    TItemData* mithril;
};

} // namespace hq::test
