#pragma once

#include "controls/HelpContext.h"
#include "dialogs/OptionEditing.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace hq {

class TColorSwatch;
class TGame;
class TResForm;
struct TConfig;

// The options dialog: the open game's settings and the program settings that have no
// control elsewhere, of the settings it is given. It works on copies: nothing changes
// until "OK".
class TOptionForm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int HelpContext READ HelpContext CONSTANT)

public:
    TOptionForm(TGame& game, const TResForm& res, TConfig& settings, QWidget* parent = nullptr);

    int HelpContext() const { return static_cast<int>(THelpContext::Options); }
    void accept() override;
    // The colour dialog for a row of the mini-map colours, as a double click opens it.
    void ChooseTerrainColor(int row);
    // What the map takes each level's size to be, beside the world's size.
    void ShowLevelSizes(const QString& text);
    const TTerrainSlots& Slots() const { return slots_; }

    QTabWidget* Pages = nullptr;
    QLineEdit* GameNameEdit = nullptr;
    QLabel* RenameHint = nullptr;
    QLineEdit* GameServerEdit = nullptr;
    QLineEdit* GamePasswordEdit = nullptr;
    QCheckBox* ShowPasswordCheck = nullptr;
    QLineEdit* XMapEdit = nullptr;
    QLineEdit* YMapEdit = nullptr;
    QCheckBox* AutodetectCheck = nullptr;
    QLabel* LevelSizesLabel = nullptr;
    QSpinBox* KeepEdit = nullptr;
    QCheckBox* DelOldCheck = nullptr;
    QCheckBox* MoveRepsCheck = nullptr;
    QCheckBox* PromptRemCheck = nullptr;
    QCheckBox* WarnDupCheck = nullptr;
    std::array<TColorSwatch*, 6> AttSwatches{}; // 1..5
    std::array<QCheckBox*, 6> OverChecks{};     // 1..5
    QListWidget* TerrainBox = nullptr;
    QCheckBox* ConfirmSaveCheck = nullptr;
    QCheckBox* WrongAvatarsCheck = nullptr;
    QCheckBox* MarkAvatarsCheck = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

private:
    QWidget* GamePage();
    QWidget* ManagerPage();
    QWidget* ColorsPage();
    QWidget* ConfirmPage();
    QWidget* AvatarsPage();
    void FillTerrainRow(int row);
    void AutodetectClick();

    TGame& game_;
    const TResForm& res_;
    TConfig& settings_;
    TTerrainSlots slots_;
};

} // namespace hq
