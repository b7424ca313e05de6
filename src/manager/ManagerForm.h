#pragma once

#include "controls/HelpContext.h"
#include "manager/GameManager.h"
#include "manager/ManagerPrompts.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace hq {

class TPowerGrid;
class TResForm;
struct TManagerConfig;

// The game manager dialog: the game list, the selected game's reports, and reading a game.
// Everything it does is TGameManager's; the dialog shows it and asks the player through the
// message boxes of controls/Dialogs.h.
//
// The main window opens it modally on the game it has open and takes the game read:
//     TManagerForm form(resources, settings, open, this);
//     form.exec();
//     if (auto read = form.Manager().TakeGame()) ... // a game was read
// Closing, in any way, runs TGameManager::Close, which reads the selected game when no game
// is open and the list has reports, and may keep the dialog open.
class TManagerForm : public QDialog, private IManagerPrompts {
    Q_OBJECT
    Q_PROPERTY(int HelpContext READ HelpContext CONSTANT)

public:
    TManagerForm(const TResForm& resources, TConfig& config, TGame* openGame,
                 QWidget* parent = nullptr);
    ~TManagerForm() override;

    int HelpContext() const { return static_cast<int>(THelpContext::Manager); }
    TGameManager& Manager() { return manager_; }

    // Closing goes through here (the Close button, Escape, the window's close button).
    void done(int result) override;

    // Enables "Paste Report" when a game is selected and the clipboard holds a report.
    void CheckPaste();

    QComboBox* GameCombo = nullptr;
    QPushButton* NewGameBtn = nullptr;
    QPushButton* RenameBtn = nullptr;
    QPushButton* KillBtn = nullptr;
    TPowerGrid* RepGrid = nullptr;
    QPushButton* AddBtn = nullptr;
    QPushButton* PasteBtn = nullptr;
    QPushButton* DelBtn = nullptr;
    QPushButton* ReadBtn = nullptr;
    QToolButton* DetailBtn = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QPushButton* CloseBtn = nullptr;
    QPlainTextEdit* LogMemo = nullptr;
    QWidget* LogPane = nullptr; // LogMemo with its caption

protected:
    void changeEvent(QEvent* event) override;

private:
    // IManagerPrompts, answered with message boxes.
    bool AskYesNo(const std::string& question) override;
    bool AskOkCancel(const std::string& question) override;
    void ShowError(const std::string& message) override;
    void ShowWarning(const std::string& message) override;

    // The game manager's settings section, which the dialog's own controls use too.
    TManagerConfig& Settings() const;

    void BuildControls();
    void SetUpGrid();
    // The list is as wide as its shown columns.
    void FitGrid();
    void DrawStatusCell(QPainter& canvas, int col, int row, QRect& txtRect);

    void ShowGames();
    void ShowReports();
    void ShowReadable();
    void ShowLog();
    void ShowDetails();
    void EnableGameButtons(bool enabled);

    void GameComboChange(int index);
    void NewGameClick();
    void RenameClick();
    void KillClick();
    void AddClick();
    void PasteClick();
    void DelClick();
    void ReadClick();
    void DetailClick();

    // Runs a reading step with every control disabled and the window painting.
    void Reading(const std::function<void(const std::function<void(int)>&)>& read);
    void ReadProgress(int percent);

    const TResForm& res_;
    TGameManager manager_;
    bool busy_ = false;
    int logLines_ = 0; // lines of manager_.Log already in LogMemo
};

} // namespace hq
