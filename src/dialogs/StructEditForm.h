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
struct TStructData;

// The object editor: the object types the reports have shown (buildings, forts, ships),
// with what reports do not tell of them. Changes are written at once and keep the record
// in the history turn.
class TStructEditForm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int HelpContext READ HelpContext CONSTANT)

public:
    TStructEditForm(TGame& game, const TResForm& res, QWidget* parent = nullptr);

    int HelpContext() const { return 12; }
    void SelectStruct(const TStructData& type);
    TStructData* SelectedStruct() const;

    TPowerGrid* StructGrid = nullptr;
    QToolBar* ToolBar1 = nullptr;
    TTypeFilterBar* TypeFilters = nullptr;
    QLabel* GroupLabel = nullptr;
    QComboBox* TypeCombo = nullptr;
    QCheckBox* EnterCheck = nullptr;
    QSpinBox* SizeEdit = nullptr;
    QCheckBox* TransportCheck = nullptr;
    QSpinBox* CapacityEdit = nullptr;
    QSpinBox* SailorEdit = nullptr;
    QPushButton* CloseBtn = nullptr;

private:
    void BuildControls();
    void ShowStruct(TStructData* type);
    void StructChanged();
    void Refiltered();

    TGame& game_;
    const TResForm& res_;
    bool updating_ = false;
};

} // namespace hq
