/*
 * Drives the real game manager dialog the way a player would: by clicking its buttons, selecting
 * grid rows, changing the clipboard and closing the window. Modal windows never wait for a person,
 * because answers, names and file choices are queued in static hooks before the click that needs
 * them, and the texts shown are read back afterwards. A test normally opens the dialog, makes a
 * game, adds reports and then reads or closes, since adding and reading need a selected game. The
 * dialog and the tests share one `config`, so a setting changed in mid-test governs the next
 * click.
 */
#include "manager/ManagerForm.h"

#include "ManagerFixture.h"
#include "OtherProcess.h"
#include "controls/Dialogs.h"
#include "controls/PowerGrid.h"
#include "manager/HistoryLoading.h"
#include "orders/NameForm.h"
#include "resources/Resources.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <cstdlib>
#include <map>
#include <memory>

using namespace hq;
using namespace hq::test;
namespace fs = std::filesystem;

namespace {

// One set of resources serves every test. It is built at the first call and not at program start,
// when no application object would exist yet for Qt's images.
const TResForm& Res() {
    static const std::unique_ptr<TResForm> res = std::make_unique<TResForm>();
    return *res;
}

// The real dialog in a home folder of its own, with every modal window answered by the seams.
class ManagerFormTest : public ManagerHomeTest {
protected:
    void SetUp() override {
        // The base goes first: it fills the home folder and the settings that the dialog is given
        // in `Open`.
        ManagerHomeTest::SetUp();
        SetHeadlessDialogs(true);
        // The hooks are static and outlive a test, so answers and shown texts left by an earlier
        // one would otherwise be counted here.
        TMessageBox::ResetTestHooks();
        TFileDialog::ResetTestHooks();
        // The clipboard decides whether the paste button is enabled, so each test starts with an
        // empty one.
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override {
        // The dialog was given a bare pointer to `game`, so it has to go before the game does.
        form.reset();
        game.reset();
        SetHeadlessDialogs(false);
        TMessageBox::ResetTestHooks();
        TFileDialog::ResetTestHooks();
    }

    // Uses the settings and `game` as they stand at the call, so a test sets what must hold from
    // the start, such as `Details`, before it. The fixture keeps ownership; the reference lasts
    // until `form` is reset or replaced.
    TManagerForm& Open() {
        form = std::make_unique<TManagerForm>(Res(), config, game.get());
        return *form;
    }
    // The game the dialog has open: the one it read, else the one it was given.
    const TGame* OpenGame() const { return form->Manager().OpenGame(); }
    // The name is queued first because the click runs the whole command, name window included,
    // before it returns. A queued `std::nullopt` stands for Cancel.
    void MakeGame(const QString& name) {
        TNameForm::SetNextResult(name);
        form->NewGameBtn->click();
    }
    // Same order as in `MakeGame`: first the choice, then the click. An empty list stands for a
    // cancelled file dialog.
    void Add(const QStringList& files) {
        TFileDialog::SetNextFileNames(files);
        form->AddBtn->click();
    }
    // The grid as shown, one "status|date|file" per row.
    std::vector<std::string> Shown() const {
        std::vector<std::string> rows;
        TPowerGrid& g = *form->RepGrid;
        // Header rows are skipped, and `Cells` takes the column before the row. The rows come in
        // the order shown, so tests can check the sorting too.
        for (int r = g.FixedRows(); r < g.ViewRowCount(); ++r)
            rows.push_back(g.Cells(0, r) + "|" + g.Cells(1, r) + "|" + g.Cells(2, r));
        return rows;
    }

    std::unique_ptr<TManagerForm> form;
};

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

TEST_F(ManagerFormTest, NewGameAsksForItsName) {
    Open();
    EXPECT_EQ(form->windowTitle(), "Game Manager");
    EXPECT_EQ(form->HelpContext(), 1);
    EXPECT_EQ(form->property("HelpContext").toInt(), 1);
    EXPECT_FALSE(form->RenameBtn->isEnabled());
    EXPECT_FALSE(form->ReadBtn->isEnabled());

    MakeGame("Wanderers");
    EXPECT_EQ(TNameForm::LastCaption(), "New game");
    EXPECT_EQ(TNameForm::LastText(), "new game");
    EXPECT_EQ(form->GameCombo->currentText(), "Wanderers");
    EXPECT_TRUE(fs::exists(Folder("Wanderers") + "/orders"));
    for (QPushButton* b : {form->RenameBtn, form->KillBtn, form->AddBtn})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    // Reading and deleting need a report in the list, while adding needs only a selected game.
    EXPECT_FALSE(form->ReadBtn->isEnabled()); // nothing to read or delete yet
    EXPECT_FALSE(form->DelBtn->isEnabled());

    // Cancelled, nothing is made.
    TNameForm::SetNextResult(std::nullopt);
    form->NewGameBtn->click();
    EXPECT_EQ(form->GameCombo->count(), 1);
    EXPECT_EQ(form->GameCombo->currentText(), "Wanderers");
    EXPECT_FALSE(fs::exists(Folder("new game")));

    // The second "Wanderers" meets a folder that exists, so only "Other" joins the list: 1 + 1 = 2
    // entries and one warning.
    MakeGame("Other");
    MakeGame("Wanderers");
    EXPECT_EQ(form->GameCombo->count(), 2);
    EXPECT_EQ(TMessageBox::ShownTexts(TMessageKind::Warning),
              QStringList{Q("Game folder \"" + Folder("Wanderers") +
                            "\" already exists. Please rename it first.")});

    // Choosing a game in the list selects it.
    form->GameCombo->setCurrentIndex(0);
    // Qt sends `activated` only for a user's choice, not for `setCurrentIndex`, so the test has to
    // send it itself.
    emit form->GameCombo->activated(0);
    EXPECT_EQ(config.Manager.GameIndex, 0);
}

TEST_F(ManagerFormTest, RenameAndKillGame) {
    Open();
    MakeGame("Before");
    TNameForm::SetNextResult(QString("After"));
    form->RenameBtn->click();
    EXPECT_EQ(TNameForm::LastCaption(), "Rename game");
    EXPECT_EQ(TNameForm::LastText(), "Before");
    EXPECT_EQ(form->GameCombo->currentText(), "After");
    EXPECT_TRUE(fs::exists(Folder("After")));
    EXPECT_FALSE(fs::exists(Folder("Before")));

    TNameForm::SetNextResult(std::nullopt); // cancelled: nothing happens
    form->RenameBtn->click();
    EXPECT_EQ(form->GameCombo->currentText(), "After");

    // The folder is made behind the manager's back: it is in no list, yet it blocks the rename.
    // The game must then keep its old name.
    fs::create_directory(Folder("Taken"));
    TNameForm::SetNextResult(QString("Taken"));
    form->RenameBtn->click();
    EXPECT_EQ(TMessageBox::ShownTexts(TMessageKind::Error),
              QStringList{Q("Cannot rename game folder " + Folder("After") + ". Possibly folder " +
                            Folder("Taken") + " already exists.")});
    EXPECT_EQ(form->GameCombo->currentText(), "After");

    // With no answer queued the question counts as No, so the game stays listed. The queued Yes
    // further down lets the same click remove it.
    form->KillBtn->click(); // headless: answered No
    EXPECT_EQ(TMessageBox::ShownTexts(TMessageKind::YesNo),
              QStringList{"Are you sure want to remove After from gamelist?"});
    EXPECT_EQ(form->GameCombo->count(), 1);
    TMessageBox::SetNextAnswer(true);
    form->KillBtn->click();
    EXPECT_EQ(form->GameCombo->count(), 0);
    // With the last game gone there is no selection: the combo box and the saved index both fall
    // to -1, and the buttons that need a game are disabled.
    EXPECT_EQ(form->GameCombo->currentIndex(), -1);
    EXPECT_EQ(config.Manager.GameIndex, -1);
    EXPECT_FALSE(form->RenameBtn->isEnabled());
    EXPECT_FALSE(form->AddBtn->isEnabled());
    EXPECT_TRUE(fs::exists(Folder("After"))); // the folder stays
}

TEST_F(ManagerFormTest, AddReportsListsThemNewestFirst) {
    Open();
    MakeGame("G");
    // Set after the game is made and before the click, because the file dialog must start in this
    // folder.
    config.Manager.LastDir = mail.path().string();
    SaveFile(mail.file("letter.txt"), "Dear friend,\r\nno report here.\r\n");
    // Turns 10, 12 and 11 are October, December and November of year 1, given out of order so that
    // the sorting shows. The letter has no date, so it is marked failed and comes last.
    Add({Q(WriteReport("a.rep", 10)), Q(mail.file("letter.txt")), Q(WriteReport("b.rep", 12)),
         Q(WriteReport("c.rep", 11))});
    ASSERT_EQ(TFileDialog::Requests().size(), 1u);
    EXPECT_EQ(TFileDialog::Requests()[0].Dir, Q(mail.path().string()));
    EXPECT_EQ(TFileDialog::Requests()[0].Filter, "Reports (*.rep *.json report.*);;All files (*)");
    const std::string m = mail.path().string() + "/";
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"|dec 1|" + m + "b.rep", "|nov 1|" + m + "c.rep",
                                        "|oct 1|" + m + "a.rep", "failed||" + m + "letter.txt"}));

    EXPECT_TRUE(form->ReadBtn->isEnabled());
    EXPECT_TRUE(form->DelBtn->isEnabled());

    // Del Report drops the current row's entry, the file stays.
    form->RepGrid->SelectCell(0, 1);
    // Row 1 is the November report, second in the list above. Three entries remain: December,
    // October and the letter.
    form->DelBtn->click();
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_EQ(config.CurrentGame.Reports.size(), 3u);
    EXPECT_TRUE(fs::exists(m + "c.rep"));

    // Moved in, a report takes its turn's name; a cancelled dialog still checks the list.
    config.Manager.MoveReps = true;
    // `again.rep` is for turn 12, as `b.rep` is, so one of the two must leave the list. The one
    // that stays is the new one, moved in as `dec_1.rep`.
    config.Manager.WarnRemDup = true;
    Add({Q(WriteReport("again.rep", 12))});
    EXPECT_EQ(Shown().front(), "|dec 1|dec_1.rep");
    EXPECT_EQ(
        TMessageBox::ShownTexts(TMessageKind::Warning),
        QStringList{"Found multiple reports for same turn. Duplicates was removed from the list."});
    // Three entries are left at this point: December, October and the letter. The queued Yes
    // agrees to drop the unreadable one, which leaves two.
    config.Manager.PromptRemWrong = true;
    TMessageBox::SetNextAnswer(true);
    Add({});
    EXPECT_EQ(Shown().size(), 2u); // the letter is gone
}

// Another process holds the game: adding and reading are refused with a message naming it,
// and nothing changes until it lets go.
TEST_F(ManagerFormTest, AGameHeldByAnotherProcessIsRefusedByItsPid) {
    Open();
    MakeGame("G");
    // With moving on, a successful add would take the file out of the mail folder, so finding it
    // still there shows that the refusal came before the move.
    config.Manager.MoveReps = true;
    const std::string report = WriteReport("a.rep", 10);
    TOtherHolder other(Folder("G"));
    // If the other process did not really hold the game, the add would succeed and the checks
    // below would mean nothing.
    ASSERT_TRUE(other.Held());
    Add({Q(report)});
    const QString refusal = Q("Opening the files of game \"G\": The game is open in another "
                              "Hexquire (pid " +
                              std::to_string(other.Pid()) + "). Nothing was changed.");
    EXPECT_EQ(TMessageBox::ShownTexts(TMessageKind::Error), QStringList{refusal});
    EXPECT_TRUE(fs::exists(report));
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(config.CurrentGame.Reports.empty());

    // The hold ends with the process, so the very same add now works and the report gets its
    // turn's name.
    other.Kill();
    Add({Q(report)});
    EXPECT_EQ(Shown(), std::vector<std::string>{"|oct 1|oct_1.rep"});
    form->ReadBtn->click();
    ASSERT_TRUE(OpenGame());
    // Still the one error from the refused add; neither the second add nor the reading brought
    // another.
    EXPECT_EQ(TMessageBox::ShownTexts(TMessageKind::Error).size(), 1);
}

TEST_F(ManagerFormTest, PasteReportFollowsTheClipboard) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    // A valid report is there before the dialog opens, so the disabled button below can only be
    // due to the missing game.
    clipboard.setText(Q(SmallReport(5)));
    Open();
    EXPECT_FALSE(form->PasteBtn->isEnabled()); // no game selected

    MakeGame("G");
    // Selecting a game checks the clipboard again, although its content has not changed since the
    // dialog opened.
    EXPECT_TRUE(form->PasteBtn->isEnabled());
    struct Case {
        std::string text;
        bool enabled;
    };
    const std::string report = SmallReport(5);
    // The server's JSON report names its date after its first lines.
    const std::string json = " {\"administrative\": {\"note\": \"" + std::string(300, 'x') +
                             "\"}, \"date\": {\"month\": \"May\", \"year\": 1}}";
    // Text before a report's first line is tolerated only up to a point: 235 characters still pass
    // and 241 do not. The JSON report has its date behind 300 filler characters and must be
    // accepted all the same, while JSON without a date is not a report.
    for (const Case& c : {Case{"Hello", false}, Case{std::string(235, '>') + report, true},
                          Case{std::string(241, '>') + report, false}, Case{report, true},
                          Case{json, true}, Case{"{\"no\": \"report\"}", false}}) {
        clipboard.setText(Q(c.text)); // the change alone re-checks
        EXPECT_EQ(form->PasteBtn->isEnabled(), c.enabled) << c.text.substr(0, 20);
    }

    // A report copied while the change went unnoticed is seen when the dialog, or the
    // program, becomes active again.
    const auto quietly = [&](const std::string& text) {
        // Blocked signals keep the clipboard from announcing the change, so the button keeps its
        // old state until something else causes a check.
        clipboard.blockSignals(true);
        clipboard.setText(Q(text));
        clipboard.blockSignals(false);
    };
    QWidget other; // active meanwhile, so that the program stays active
    other.show();
    form->show();
    other.activateWindow();
    QApplication::processEvents();
    quietly("Hello");
    // Brings the button in line with the text that is no report, so that only the coming
    // activation can enable it again.
    form->CheckPaste();
    ASSERT_FALSE(form->PasteBtn->isEnabled());
    quietly(report);
    form->activateWindow();
    // Activation arrives as an event, so the queue has to run before the button is looked at.
    QApplication::processEvents();
    ASSERT_TRUE(form->isActiveWindow());
    EXPECT_TRUE(form->PasteBtn->isEnabled());

    quietly("Hello");
    form->CheckPaste();
    quietly(report);
    // The dialog is already the active window here, so no window activation can help: the
    // program's own change of state has to cause the check.
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(form->PasteBtn->isEnabled());

    form->PasteBtn->click();
    // Without moving, the pasted text stays in the game folder as `clipboard.tmp`, and the list
    // names that file.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"|may 1|clipboard.tmp"}));
    EXPECT_TRUE(fs::exists(Folder("G") + "/clipboard.tmp"));

    config.Manager.MoveReps = true;
    clipboard.setText(Q(SmallReport(6)));
    form->PasteBtn->click();
    // Turn 6 is June, newer than the May report, so it is first. With moving on it gets its turn's
    // name instead of the temporary one.
    EXPECT_EQ(Shown().front(), "|jun 1|jun_1.rep");
}

TEST_F(ManagerFormTest, ReadListReadsOldestFirstAndShowsEachOutcome) {
    Open();
    MakeGame("G");
    // It has the line that marks a report but no date, so it is listed last and fails when read.
    SaveFile(mail.file("broken.rep"), "Atlantis Report For:\nnothing more\n");
    Add({Q(WriteReport("a.rep", 10)), Q(WriteReport("b.rep", 11)), Q(WriteReport("c.rep", 12)),
         Q(mail.file("broken.rep"))});
    std::vector<int> progress;
    // Connected only after the reports are added, so the list holds nothing but the steps of the
    // reading.
    QObject::connect(form->ProgressBar, &QProgressBar::valueChanged,
                     [&](int v) { progress.push_back(v); });
    form->ReadBtn->click();

    ASSERT_TRUE(OpenGame());
    // The fixture keeps one report, so of turns 10, 11 and 12 the first two are folded into the
    // history and only December is a turn of its own.
    EXPECT_EQ(OpenGame()->Turns.size(), 2u); // the history and the newest report
    const std::string m = mail.path().string() + "/";
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "ok|dec 1|" + m + "c.rep", "archive|nov 1|" + m + "b.rep",
                           "archive|oct 1|" + m + "a.rep", "failed||" + m + "broken.rep"}));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // Four reports and the start make five, so the failed report counts as a step too.
    // `valueChanged` is sent only when the value differs, so no step repeats the one before.
    EXPECT_EQ(progress.size(), 5u); // the start and one step per report
    // Each log entry has to fill exactly one line of the memo.
    EXPECT_EQ(form->LogMemo->blockCount(), static_cast<int>(form->Manager().Log.size()));
    EXPECT_FALSE(form->LogMemo->toPlainText().isEmpty());
    for (QWidget* w :
         std::initializer_list<QWidget*>{form->ReadBtn, form->CloseBtn, form->GameCombo})
        EXPECT_TRUE(w->isEnabled());

    // Each status is drawn as its picture, in the first column.
    form->resize(form->sizeHint());
    const QImage shot = form->RepGrid->viewport()->grab().toImage();
    // In row order: the report read, the two archived ones, which are drawn with the `Magic`
    // picture, and the failed one.
    const TResForm::TButton pictures[] = {TResForm::TButton::Ok, TResForm::TButton::Magic,
                                          TResForm::TButton::Magic, TResForm::TButton::Failed};
    for (int r = 0; r < 4; ++r) {
        const QRect cell = form->RepGrid->CellRect(0, r);
        ASSERT_FALSE(cell.isEmpty());
        const QImage picture = Res().BtnImages[pictures[r]].toImage();
        int same = 0, opaque = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (qAlpha(picture.pixel(x, y)) == 255) {
                    ++opaque;
                    // The 16 by 16 picture is expected 2 pixels in from the cell's left edge and 1
                    // from its top. Only opaque pixels are compared, since the others let the
                    // cell's background through.
                    same +=
                        shot.pixel(cell.left() + 2 + x, cell.top() + 1 + y) == picture.pixel(x, y);
                }
        // More than nine tenths must match: of 200 opaque pixels, at least 181. As the comparison
        // is strict, a picture with no opaque pixel fails as well.
        EXPECT_GT(same, opaque * 9 / 10) << "row " << r;
    }
}

TEST_F(ManagerFormTest, ReadListNeedsReportsAndTellsWhatTheHistoryLacked) {
    Open();
    MakeGame("G");
    Add({Q(WriteReport("a.rep", 3))});
    ASSERT_TRUE(form->ReadBtn->isEnabled());
    // Takes the place of the real loader and reports one problem without touching the game. The
    // reading must still succeed, with the problem told in a warning that gives the file's name
    // and line.
    form->Manager().LoadHistory = [](TGame&, const std::string& folder) {
        return std::vector<THistoryProblem>{Problem(folder + "/game.map", 7, "Number expected")};
    };
    form->ReadBtn->click();
    ASSERT_TRUE(OpenGame());
    const QStringList shown = TMessageBox::ShownTexts(TMessageKind::Warning);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("\"game.map\", line 7: Number expected"))
        << shown[0].toStdString();

    form->RepGrid->SelectCell(0, 0);
    form->DelBtn->click();
    // With its only report deleted the list is empty, so reading is disabled again even though a
    // game is open.
    EXPECT_FALSE(form->ReadBtn->isEnabled());
}

// A bug met while reading (an index out of range) is no problem of the player's files: it is
// logged and told as a fault, and the dialog stays usable.
TEST_F(ManagerFormTest, AFaultWhileReadingIsToldAsOne) {
#ifdef HEXQUIRE_SANITIZE
    GTEST_SKIP() << "the sanitizer build stops at a fault";
#endif
    Open();
    MakeGame("G");
    Add({Q(WriteReport("a.rep", 3))});
    form->Manager().LoadHistory = [](TGame&, const std::string&) {
        // `at(1)` on an empty vector throws `std::out_of_range` before any result is built, which
        // is the kind of exception a programming error raises.
        return std::vector<THistoryProblem>(std::vector<int>{}.at(1));
    };
    ::testing::internal::CaptureStderr();
    form->ReadBtn->click();
    // The capture starts just before the click and ends right after it, so it holds only what the
    // reading wrote to the error stream.
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(OpenGame());
    EXPECT_NE(logged.find("fault: Reading game \"G\": "), std::string::npos) << logged;
    const QStringList errors = TMessageBox::ShownTexts(TMessageKind::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("Internal fault: Reading game \"G\": "))
        << errors[0].toStdString();
    // The button must come back after the exception, or the player could not try again.
    EXPECT_TRUE(form->ReadBtn->isEnabled());
}

TEST_F(ManagerFormTest, ClosingWithoutAGame) {
    Open();
    form->show();
    // Headless, "No game is loaded. Close anyway?" is answered Cancel: the dialog stays.
    for (const auto& closeIt : std::vector<std::function<void()>>{
             [&] { form->CloseBtn->click(); },
             [&] {
                 QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                 // The key goes straight to the dialog, so it does not matter which widget has the
                 // focus.
                 QApplication::sendEvent(form.get(), &escape);
             },
             [&] { EXPECT_FALSE(form->close()); }}) {
        closeIt();
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_EQ(TMessageBox::ShownTexts(TMessageKind::OkCancel),
              QStringList(3, "No game is loaded. Close anyway?"));
    TMessageBox::SetNextAnswer(true);
    form->CloseBtn->click();
    EXPECT_FALSE(form->isVisible());
    // Agreeing to close without a game still ends the dialog as accepted, so the result does not
    // tell whether a game was read; `OpenGame` does.
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(OpenGame());
}

TEST_F(ManagerFormTest, ClosingWithReportsReadsTheGame) {
    Open();
    MakeGame("G");
    Add({Q(WriteReport("a.rep", 3))});
    form->show();
    // Rejecting is not a way to discard here: with a report listed but unread it reads the game
    // first, without a question, and then closes.
    form->reject();
    EXPECT_FALSE(form->isVisible());
    ASSERT_TRUE(OpenGame());
    EXPECT_EQ(OpenGame()->Name, "G");
    EXPECT_EQ(form->ProgressBar->value(), 100);
    EXPECT_TRUE(TMessageBox::Shown().empty());
    // The game's settings are saved on the way out.
    config.CurrentGame.Clear();
    // The settings in memory were just cleared, so the report counted below can only come from the
    // file in the game's folder.
    EXPECT_EQ(config.CurrentGame.Load(Folder("G")).Error, "");
    EXPECT_EQ(config.CurrentGame.Reports.size(), 1u);
}

TEST_F(ManagerFormTest, DetailButtonShowsAndHidesTheLog) {
    config.Manager.Details = false;
    Open();
    form->show();
    QApplication::processEvents();
    // The width without the log, measured once the window has been laid out; showing and hiding
    // the log must lead back to exactly this.
    const int narrow = form->width();
    EXPECT_FALSE(form->LogPane->isVisible());
    form->DetailBtn->click();
    QApplication::processEvents();
    EXPECT_TRUE(config.Manager.Details);
    EXPECT_TRUE(form->LogPane->isVisible());
    // The window grows by the log's width and a gap of 10 pixels, so the rest of the dialog is not
    // squeezed.
    EXPECT_EQ(form->width(), narrow + form->LogPane->width() + 10);
    form->DetailBtn->click();
    QApplication::processEvents();
    EXPECT_FALSE(config.Manager.Details);
    EXPECT_EQ(form->width(), narrow);
    // No game is loaded, so closing asks first; without this answer the dialog would stay open.
    TMessageBox::SetNextAnswer(true);
    form->reject();
}

// Every button opens by Alt and a letter of its own (the labels' letters reach their lists).
TEST_F(ManagerFormTest, EveryCommandHasAnAccessLetterOfItsOwn) {
    Open();
    std::map<QString, QString> owner;
    auto take = [&](const QString& text) {
        // For a label such as "&New" this gives "Alt+N"; a text without a marked letter gives an
        // empty sequence.
        const QString letter = QKeySequence::mnemonic(text).toString();
        EXPECT_FALSE(letter.isEmpty()) << text.toStdString();
        // Kept out of the map, where all texts without a letter would share the empty key and be
        // reported as clashing with each other.
        if (letter.isEmpty()) return;
        const auto [it, fresh] = owner.emplace(letter, text);
        EXPECT_TRUE(fresh) << text.toStdString() << " and " << it->second.toStdString() << " share "
                           << letter.toStdString();
    };
    for (const QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (!b->text().isEmpty()) take(b->text());
    for (const QLabel* l : form->findChildren<QLabel*>())
        if (l->buddy()) take(l->text());
    // Guards against a search that finds hardly any widgets and so passes without checking much.
    EXPECT_GE(owner.size(), 12u);
    form->reject();
}

TEST_F(ManagerFormTest, RealReportsAndScreenshot) {
    const char* shared = std::getenv("HEXQUIRE_SHARED");
    // A null pointer must not reach the path, hence the empty string. The variable is tested again
    // below, since without it this is a relative path that might exist by chance.
    const fs::path source = fs::path(shared ? shared : "") / "reports" / "neworigins-faction3";
    if (!shared || !fs::is_directory(source))
        GTEST_SKIP()
            << "the real reports are not at hand (HEXQUIRE_SHARED/reports/neworigins-faction3)";
    QStringList files;
    for (int t = 1; t <= 6; ++t) {
        const std::string name = "turn0" + std::to_string(t) + ".rep";
        // The test works on copies, because moving reports into the game would otherwise take away
        // the shared originals.
        fs::copy_file(source / name, mail.path() / name);
        files << Q(mail.file(name));
    }
    config.Manager.MoveReps = true;
    config.Manager.KeepReps = 3;
    config.Manager.Details = true;
    Open();
    MakeGame("New Origins");
    Add(files);
    form->ReadBtn->click();
    ASSERT_TRUE(OpenGame());
    // Three of the six reports are kept as turns of their own and the older three are folded into
    // the history: 3 + 1 = 4.
    EXPECT_EQ(OpenGame()->Turns.size(), 4u);
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"ok|jun 1|jun_1.rep", "ok|may 1|may_1.rep",
                                        "ok|apr 1|apr_1.rep", "archive|mar 1|mar_1.rep",
                                        "archive|feb 1|feb_1.rep", "archive|jan 1|jan_1.rep"}));

    form->RepGrid->SelectCell(0, 0);
    form->show();
    QApplication::processEvents();
    const QString dir = QStringLiteral(HQ_SCREENSHOT_DIR);
    // Saving an image does not create folders, so the whole path is made first.
    ASSERT_TRUE(QDir().mkpath(dir));
    ASSERT_TRUE(form->grab().save(dir + "/manager.png"));
    form->accept();
    EXPECT_FALSE(form->isVisible());
}
