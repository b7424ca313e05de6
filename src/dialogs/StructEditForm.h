#pragma once

#include "controls/HelpContext.h"
#include "dialogs/TypeListEditor.h"

class QCheckBox;
class QLabel;
class QSpinBox;

namespace hq {

struct TStructData;
struct TStructEditConfig;

// The object editor: the object types the reports have shown (buildings, forts, ships),
// with what reports do not tell of them. Changes are written at once and keep the record
// in the history turn. The object types shown are the settings' filters.
class TStructEditForm : public TTypeListEditor {
    Q_OBJECT
    Q_PROPERTY(int HelpContext READ HelpContext CONSTANT)

public:
    TStructEditForm(TGame& game, const TResForm& res, TStructEditConfig& settings,
                    QWidget* parent = nullptr);

    int HelpContext() const { return static_cast<int>(THelpContext::ObjectEditor); }
    void SelectStruct(const TStructData& type);
    TStructData* SelectedStruct() const;

    TPowerGrid* StructGrid = nullptr;
    QLabel* GroupLabel = nullptr;
    QCheckBox* EnterCheck = nullptr;
    QSpinBox* SizeEdit = nullptr;
    QCheckBox* TransportCheck = nullptr;
    QSpinBox* CapacityEdit = nullptr;
    QSpinBox* SailorEdit = nullptr;

private:
    void BuildFields(QVBoxLayout& right);
    void ShowRecord(void* record) override;
    int TypeOf(const void* record) const override;
    void FieldChanged() override;
};

} // namespace hq
