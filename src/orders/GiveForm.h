#pragma once

#include "orders/OrderDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace hq {

class TPowerGrid;
struct TItem;
struct TUnit;

// What the giving unit gives the target: one of its items, in an amount, or the unit itself;
// with the target's free carrying space to judge by.
class TGiveForm : public TDrivenDialog<TGiveForm> {
    Q_OBJECT

public:
    explicit TGiveForm(QWidget* parent = nullptr);

    // Fills the dialog: the target's name and free space, the giver's items.
    void Setup(const TUnit& giver, const TUnit& target);
    // The order for "OK" (without the repeat mark) and whether it repeats; empty when
    // nothing is chosen.
    std::string Order(bool& repeatable) const;
    // Selects the item row of that index (0: the first item).
    void SelectItem(int index);

    QLineEdit* TargetEdit = nullptr;
    QLabel* UnitFreeLabel = nullptr;
    QLabel* HorseFreeLabel = nullptr;
    QLabel* TransportFreeLabel = nullptr;
    TPowerGrid* ItemGrid = nullptr;
    QCheckBox* UnitCheck = nullptr;
    QSpinBox* AmountEdit = nullptr;
    QLabel* WeightLabel = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

private:
    void ItemSelected();
    void UpdateWeight();
    const TItem* SelectedItem() const;
    const TUnit* target_ = nullptr;
};

} // namespace hq
