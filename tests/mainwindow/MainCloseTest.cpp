#include "MainFixture.h"
#include "OtherProcess.h"
#include "mainwindow/SampleGame.h"
#include "manager/ManagerForm.h"

#include <QAction>
#include <map>

using namespace hq;
using namespace hq::test;

namespace {

// The files closing may write, with their bytes (nothing for a missing file).
using TSnapshot = std::map<std::string, std::optional<std::string>>;

constexpr const char* Game = "Real";

} // namespace

class MainCloseTest : public MainWindowTest {
protected:
    TSnapshot Snapshot() const {
        TSnapshot s;
        for (const std::string f : {"game.dat", "game.map", "game.ini"})
            s[f] = LoadFile(GameFile(Game, f));
        s["hexquire.ini"] = LoadFile(settings.Home + "hexquire.ini");
        return s;
    }
    // A game of its own: the sample game's world under the name "Real", so that it needs
    // nothing from outside.
    void OpenGame() {
        Form();
        QuietPrompts prompts;
        std::unique_ptr<TGame> game;
        ASSERT_TRUE(CreateSampleGame(prompts, settings, game));
        TGameManager manager(prompts, settings, game.get());
        manager.Open();
        ASSERT_TRUE(manager.Rename(Game));
        manager.SaveSelectedSettings();
        Form().Document().SetGame(std::move(game));
        Form().show();
    }
    int Questions() const {
        return static_cast<int>(TMessageBox::ShownTexts(TMessageKind::SaveDiscardCancel).size());
    }
};

// Closing with the real game: Save writes all four files; Discard leaves the history as it
// was but keeps the settings and the layout, and Cancel keeps the program open.
TEST_F(MainCloseTest, ConfirmSaveNamesTheHistoryAndNeverDropsTheSettings) {
    if (!OpenRealGame("neworigins-faction3", Game))
        GTEST_SKIP()
            << "the real reports are not at hand (HEXQUIRE_SHARED/reports/neworigins-faction3)";
    ASSERT_TRUE(settings.MainWin.ConfirmSave); // as the program ships it
    Form().show();
    // Reading saved the history it folded; closing must write it again.
    fs::remove(GameFile(Game, "game.map"));
    fs::remove(GameFile(Game, "game.dat"));
    const TSnapshot before = Snapshot();

    TMessageBox::SetNextAnswer(TAnswer::Cancel);
    EXPECT_FALSE(Form().close());
    ASSERT_TRUE(Form().Game());
    EXPECT_EQ(Snapshot(), before);
    TMessageBox::SetNextAnswer(TAnswer::Yes);
    EXPECT_TRUE(Form().close());
    const QStringList asked = TMessageBox::ShownTexts(TMessageKind::SaveDiscardCancel);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[1].startsWith("Save the history of game \"Real\" (game.dat and game.map"))
        << asked[1].toStdString();
    EXPECT_EQ(TMessageBox::Shown().back().Default, TAnswer::Yes) << "Enter saves";
    EXPECT_FALSE(Form().Game());
    const TSnapshot saved = Snapshot();
    for (const auto& [file, bytes] : saved) {
        EXPECT_TRUE(bytes) << file;
        EXPECT_NE(bytes, before.at(file)) << file;
    }
    EXPECT_NE(saved.at("hexquire.ini")->find("Games=\"Real\""), std::string::npos);

    // Next start: the game is read again; the player changes things and declines to save.
    form.reset();
    QueueManagerDriver([](TManagerForm& dialog) { dialog.CloseBtn->click(); });
    Form().OpenGameManager();
    ASSERT_TRUE(Form().Game());
    Form().show();
    Form().PrevTurn();
    Form().HexMap()->SetSelected(3, 5);
    Form().ToolbarItm()->trigger();
    ASSERT_FALSE(settings.MainWin.Toolbar);
    TMessageBox::ResetTestHooks();
    TMessageBox::SetNextAnswer(TAnswer::No);
    EXPECT_TRUE(Form().close());
    EXPECT_EQ(Questions(), 1);
    EXPECT_FALSE(Form().Game());
    const TSnapshot discarded = Snapshot();
    EXPECT_EQ(discarded.at("game.dat"), saved.at("game.dat"));
    EXPECT_EQ(discarded.at("game.map"), saved.at("game.map"));
    EXPECT_NE(discarded.at("hexquire.ini")->find("Toolbar=0"), std::string::npos)
        << "the layout is kept";
}

TEST_F(MainCloseTest, WithoutConfirmSaveClosingSavesWithoutAsking) {
    OpenGame();
    settings.MainWin.ConfirmSave = false;
    settings.MainWin.SplitterPos = 123;
    EXPECT_TRUE(Form().close());
    EXPECT_EQ(Questions(), 0);
    EXPECT_TRUE(fs::exists(GameFile(Game, "game.map")));
    EXPECT_NE(LoadFile(settings.Home + "hexquire.ini")->find("SplitterPos=123"), std::string::npos);
}

TEST_F(MainCloseTest, WithoutAGameNothingIsAskedAndTheSettingsAreKept) {
    Form().show();
    settings.MainWin.SplitterPos = 321;
    EXPECT_TRUE(Form().close());
    EXPECT_EQ(Questions(), 0);
    EXPECT_NE(LoadFile(settings.Home + "hexquire.ini")->find("SplitterPos=321"), std::string::npos);
}

// The player was told at start that the settings could not be read and are not written
// over: at exit they are not, the game's files are saved, and the program closes. (Root
// reads any file: a folder stands for one that cannot be read.)
TEST_F(MainCloseTest, SettingsUnreadAtStartAreNotWrittenOverYetTheProgramCloses) {
    fs::remove(settings.Home + "hexquire.ini");
    fs::create_directories(home.path() / "hexquire.ini" / "in the way");
    OpenGame();
    settings.MainWin.ConfirmSave = false;
    TMessageBox::ResetTestHooks();
    EXPECT_TRUE(Form().close());
    const QStringList errors = TMessageBox::ShownTexts(TMessageKind::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(
        "Saving the settings: The file \"" + QString::fromStdString(settings.Home) +
        "hexquire.ini\" could not be read, so it is not written over."))
        << errors[0].toStdString();
    EXPECT_TRUE(fs::is_directory(home.path() / "hexquire.ini" / "in the way"));
    EXPECT_TRUE(fs::exists(GameFile(Game, "game.map")));
}

// A file that cannot be written: a folder stands where it should go.
TEST_F(MainCloseTest, WriteFailuresAreShownAndHistoryOrSettingsFailuresKeepTheProgramOpen) {
    struct TCase {
        const char* Blocked; // relative to the home folder
        bool StaysOpen;
    };
    const TCase cases[] = {
        {"Real/game.dat", true},
        {"Real/game.map", true},
        {"hexquire.ini", true},
        {"Real/game.ini", false}, // the game's settings are not worth staying for
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Blocked);
        TearDown();
        SetUp();
        fs::remove_all(home.path());
        fs::create_directories(home.path());
        PrepareHome(settings.Home);
        OpenGame();
        settings.MainWin.ConfirmSave = false;
        const fs::path blocked = home.path() / c.Blocked;
        fs::remove(blocked);
        fs::create_directories(blocked / "in the way");
        EXPECT_EQ(Form().close(), !c.StaysOpen);
        EXPECT_EQ(TMessageBox::ShownTexts(TMessageKind::Error).size(), 1u);
        EXPECT_EQ(Form().Game() != nullptr, c.StaysOpen);
        EXPECT_EQ(Form().isVisible(), c.StaysOpen);
    }
}

// While a game is open its folder is locked against other processes (a script's
// hexquire-cli), which are told this one's pid; closing lets go of it.
TEST_F(MainCloseTest, TheOpenGameIsLockedAgainstOtherProcesses) {
    OpenGame();
    const std::string folder = GameFolder(settings.Home, Game);
    QueueManagerDriver([](TManagerForm& dialog) {
        dialog.ReadBtn->click();
        dialog.CloseBtn->click();
    });
    Form().OpenGameManager();
    ASSERT_TRUE(Form().Game());
    EXPECT_EQ(LockElsewhere(folder),
              "The game is open in another Hexquire (pid " + std::to_string(::getpid()) + ").");
    TMessageBox::SetNextAnswer(TAnswer::No);
    EXPECT_TRUE(Form().close());
    EXPECT_FALSE(Form().Game());
    EXPECT_EQ(LockElsewhere(folder), "");
}
