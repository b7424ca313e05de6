#pragma once

#include "controls/HelpContext.h"
#include "dialogs/TypeListEditor.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace hq {

struct TItemData;
struct TItemEditConfig;

// The item editor: the item types the reports have shown, and what reports do not tell of
// them (group, weight, capacity, movement, production). Every change is written into the
// record at once and keeps the record in the history turn. The item types shown are the
// settings' filters.
class TItemEditForm : public TTypeListEditor {
    Q_OBJECT
    Q_PROPERTY(int HelpContext READ HelpContext CONSTANT)

public:
    TItemEditForm(TGame& game, const TResForm& res, TItemEditConfig& settings,
                  QWidget* parent = nullptr);

    int HelpContext() const { return static_cast<int>(THelpContext::ItemEditor); }
    // Shows the item's type and makes its row current.
    void SelectItem(const TItemData& item);
    TItemData* SelectedItem() const;

    TPowerGrid* ItemGrid = nullptr;
    QLabel* CodeLabel = nullptr;
    QSpinBox* WeightEdit = nullptr;
    QSpinBox* CanCarryEdit = nullptr;
    QComboBox* MoveCombo = nullptr;
    QCheckBox* ResourceCheck = nullptr;
    QComboBox* SkillCombo = nullptr;
    QSpinBox* LevelEdit = nullptr;
    QComboBox* MaterialCombo = nullptr;

private:
    void BuildFields(QVBoxLayout& right);
    void FillMaterials();
    void ShowRecord(void* record) override;
    int TypeOf(const void* record) const override;
    void FieldChanged() override;
};

} // namespace hq
