/*
 * Carries out the dialog's buttons and shows the prompts the manager asks for. A handler that
 * changes something passes the player's choice on first and then calls the Show methods, which
 * read the new state. ReadClick and done both go through Reading, which blocks the controls, has
 * errors told to the player and refreshes the window when the manager is through.
 */
#include "controls/Dialogs.h"
#include "controls/PowerGrid.h"
#include "controls/QtText.h"
#include "manager/ManagerForm.h"
#include "orders/NameForm.h"
#include "settings/Config.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace hq {

bool TManagerForm::AskYesNo(const std::string& question) {
    // The manager asks before it removes something: No is the safe answer.
    return TMessageBox::YesNo(this, ToQString(question), TAnswer::No);
}

bool TManagerForm::AskOkCancel(const std::string& question) {
    return TMessageBox::OkCancel(this, ToQString(question));
}

void TManagerForm::ShowError(const std::string& message) {
    TMessageBox::Error(this, ToQString(message));
}

void TManagerForm::ShowWarning(const std::string& message) {
    TMessageBox::Warning(this, ToQString(message));
}

void TManagerForm::GameComboChange(int index) {
    if (index < 0) return;
    manager_.SelectGame(index);
    EnableGameButtons(true);
    ShowReports();
}

void TManagerForm::NewGameClick() {
    const auto name =
        TNameForm::Ask(this, QStringLiteral("New game"), ToQString(TGameManager::DefaultGameName));
    // Without a name from the box, NewGame gets an empty optional; when it returns false, the
    // lists stay as they were.
    std::optional<std::string> game;
    if (name) game = ToPath(*name);
    if (!manager_.NewGame(game)) return;
    ShowGames();
    EnableGameButtons(true);
    ShowReports();
}

void TManagerForm::RenameClick() {
    if (!manager_.HasSelection()) return;
    const auto name =
        TNameForm::Ask(this, QStringLiteral("Rename game"), ToQString(manager_.SelectedGame()));
    if (name && manager_.Rename(ToPath(*name))) ShowGames();
}

void TManagerForm::KillClick() {
    if (!manager_.KillGame()) return;
    ShowGames();
    EnableGameButtons(false);
    ShowReports();
}

void TManagerForm::AddClick() {
    const QStringList files =
        TFileDialog::OpenFiles(this, QStringLiteral("Add Reports"), ToQString(Settings().LastDir),
                               QStringLiteral("Reports (*.rep *.json report.*);;All files (*)"));
    std::vector<std::string> paths;
    for (const QString& f : files)
        paths.push_back(ToPath(f));
    manager_.AddReports(paths);
    ShowReports();
}

void TManagerForm::PasteClick() {
    manager_.PasteReport(ToLatin1(QGuiApplication::clipboard()->text()));
    ShowReports();
}

void TManagerForm::DelClick() {
    const TPowerGridRow* row = RepGrid->Rows(RepGrid->Row());
    // Column 2 holds the file name, which tells the manager the report to delete; a row number
    // wouldn't do, as the grid is sorted.
    if (!row || row->Text(2).empty()) return;
    manager_.DelReport(row->Text(2));
    ShowReports();
}

void TManagerForm::ReadClick() {
    Reading([this](const std::function<void(int)>& progress) { manager_.ReadAndKeep(progress); });
}

void TManagerForm::DetailClick() {
    Settings().Details = !Settings().Details;
    ShowDetails();
}

void TManagerForm::done(int result) {
    if (busy_) return; // a reading in progress finishes first
    // This starts false and stays so when Close throws an exception that Attempt catches; the
    // dialog then remains open.
    bool closing = false;
    Reading([&](const std::function<void(int)>& progress) { closing = manager_.Close(progress); });
    if (!closing) return;
    // The dialog object can outlive its closing, so the clipboard and activation signals are cut
    // off to keep them from calling CheckPaste afterwards.
    disconnect(QGuiApplication::clipboard(), nullptr, this, nullptr);
    disconnect(qApp, nullptr, this, nullptr);
    QDialog::done(result);
}

void TManagerForm::Reading(const std::function<void(const std::function<void(int)>&)>& read) {
    busy_ = true;
    const QList<QWidget*> controls = {GameCombo, NewGameBtn, RenameBtn, KillBtn, AddBtn,
                                      PasteBtn,  DelBtn,     ReadBtn,   CloseBtn};
    QList<bool> enabled;
    for (QWidget* w : controls) {
        enabled << w->isEnabled();
        w->setEnabled(false);
    }
    Attempt(*this, "Reading game \"" + manager_.SelectedGame() + "\"",
            [&] { read([this](int percent) { ReadProgress(percent); }); });
    // busy_ has to fall before EnableGameButtons, whose ShowReadable and CheckPaste keep Read, Del
    // and Paste off while it is set. The saved states go back first and that call then corrects
    // them, so in the end only the game list, New Game and Close keep what was saved.
    busy_ = false;
    for (qsizetype i = 0; i < controls.size(); ++i)
        controls[i]->setEnabled(enabled[i]);
    EnableGameButtons(manager_.HasSelection());
    ShowReports();
    ShowLog();
}

void TManagerForm::ReadProgress(int percent) {
    ProgressBar->setValue(percent);
    // The rows are rebuilt at each step to show the current statuses, while ShowLog normally adds
    // just the new lines.
    ShowReports();
    ShowLog();
    // No threads: the window paints between two reports, and input waits till the end.
    RepGrid->viewport()->repaint();
    ProgressBar->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace hq
