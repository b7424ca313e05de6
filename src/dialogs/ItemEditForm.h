#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolBar;

namespace hq {

class TGame;
class TPowerGrid;
class TResForm;
class TTypeFilterBar;
struct TItemData;

// The item editor: the item types the reports have shown, and what reports do not tell of
// them (group, weight, capacity, movement, production). Every change is written into the
// record at once and keeps the record in the history turn.
class TItemEditForm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int HelpContext READ HelpContext CONSTANT)

public:
    TItemEditForm(TGame& game, const TResForm& res, QWidget* parent = nullptr);

    int HelpContext() const { return 10; }
    // Shows the item's type and makes its row current.
    void SelectItem(const TItemData& item);
    TItemData* SelectedItem() const;

    TPowerGrid* ItemGrid = nullptr;
    QToolBar* ToolBar1 = nullptr;
    TTypeFilterBar* TypeFilters = nullptr;
    QLabel* CodeLabel = nullptr;
    QComboBox* TypeCombo = nullptr;
    QSpinBox* WeightEdit = nullptr;
    QSpinBox* CanCarryEdit = nullptr;
    QComboBox* MoveCombo = nullptr;
    QCheckBox* ResourceCheck = nullptr;
    QComboBox* SkillCombo = nullptr;
    QSpinBox* LevelEdit = nullptr;
    QComboBox* MaterialCombo = nullptr;
    QPushButton* CloseBtn = nullptr;

private:
    void BuildControls();
    void FillGrid();
    void FillMaterials();
    void ShowItem(TItemData* item);
    void ItemChanged();
    void Refiltered();

    TGame& game_;
    const TResForm& res_;
    bool updating_ = false;
};

} // namespace hq
