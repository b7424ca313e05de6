/*
 * Lets the player choose what one unit gives another and writes the order for it. The constructor
 * builds the widgets once; Setup then fills them for a giver and a target and must run before
 * Order can return anything. Choosing a row sets the amount, and the amount sets the weight shown.
 * Order reads the final choice from the widgets, and the form itself changes neither unit.
 */
#include "orders/GiveForm.h"

#include "controls/HelpContext.h"
#include "controls/PowerGrid.h"
#include "controls/QtText.h"
#include "model/UnitLoad.h"
#include "orders/OrderText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace hq {

TGiveForm::TGiveForm(QWidget* parent) : TDrivenDialog(parent) {
    setWindowTitle("Give");
    SetHelpContext(this, THelpContext::UnitOrders);
    TargetEdit = new QLineEdit(this);
    TargetEdit->setReadOnly(true);
    TargetEdit->setAccessibleName("Give to");
    UnitFreeLabel = new QLabel(this);
    UnitFreeLabel->setAccessibleName("Free space walking");
    HorseFreeLabel = new QLabel(this);
    HorseFreeLabel->setAccessibleName("Free space riding");
    TransportFreeLabel = new QLabel(this);
    TransportFreeLabel->setAccessibleName("Free space in the transport");
    ItemGrid = new TPowerGrid(this);
    ItemGrid->setAccessibleName("Items to give");
    ItemGrid->SetFixedRows(0);
    ItemGrid->SetColCount(2);
    ItemGrid->AllCols(0)->SetWidth(40);
    ItemGrid->AllCols(1)->SetWidth(170);
    ItemGrid->SetSorted(false);
    ItemGrid->SetStickySelect(true);
    ItemGrid->setMinimumSize(230, 140);
    // The call is queued so that ItemSelected runs after the grid has finished its own handling of
    // the selection, and reads the row then current. With the form as its context, a call still
    // waiting is dropped if the form is destroyed.
    ItemGrid->OnSelectCell = [this](int, int, bool&) {
        QMetaObject::invokeMethod(
            this, [this] { ItemSelected(); }, Qt::QueuedConnection);
    };
    UnitCheck = new QCheckBox("Unit", this);
    UnitCheck->setAccessibleDescription("Gives the whole unit instead of an item");
    AmountEdit = new QSpinBox(this);
    AmountEdit->setAccessibleName("Amount");
    WeightLabel = new QLabel(this);
    WeightLabel->setAccessibleName("Weight");
    OkBtn = new QPushButton("OK", this);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton("Cancel", this);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // A whole unit needs neither item nor amount, so both are greyed out while the box is checked;
    // their values stay and count again once it is cleared.
    connect(UnitCheck, &QCheckBox::toggled, this, [this](bool on) {
        ItemGrid->setEnabled(!on);
        AmountEdit->setEnabled(!on);
    });
    connect(AmountEdit, &QSpinBox::valueChanged, this, [this] { UpdateWeight(); });

    auto* top = new QHBoxLayout;
    auto* giveTo = new QLabel("Give to:", this);
    giveTo->setBuddy(TargetEdit);
    top->addWidget(giveTo);
    top->addWidget(TargetEdit, 1);
    auto* free = new QHBoxLayout;
    free->addWidget(new QLabel("Free space:", this));
    free->addWidget(new QLabel("walking", this));
    free->addWidget(UnitFreeLabel);
    free->addWidget(new QLabel("riding", this));
    free->addWidget(HorseFreeLabel);
    free->addWidget(new QLabel("ship", this));
    free->addWidget(TransportFreeLabel);
    free->addStretch();
    auto* amount = new QHBoxLayout;
    amount->addWidget(UnitCheck);
    amount->addStretch();
    auto* amountLabel = new QLabel("Amount:", this);
    amountLabel->setBuddy(AmountEdit);
    amount->addWidget(amountLabel);
    amount->addWidget(AmountEdit);
    amount->addWidget(new QLabel("Weight:", this));
    amount->addWidget(WeightLabel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(free);
    layout->addWidget(ItemGrid, 1);
    layout->addLayout(amount);
    layout->addLayout(buttons);
}

// The form keeps the target's address and those of the giver's items, not copies. Both units and
// the giver's item list must stay unchanged in memory until Order has been called.
void TGiveForm::Setup(const TUnit& giver, const TUnit& target) {
    target_ = &target;
    std::string name = target.Name.str() + " (" + std::to_string(target.Num) + ")";
    if (target.Faction && !target.Faction->Name.empty()) name += ", " + target.Faction->Name;
    TargetEdit->setText(ToQString(name));
    TargetEdit->setCursorPosition(0); // the name first, when the faction makes it long
    // A target already over its limit shows 0, not a negative number: a capacity of 15 with a
    // cargo of 20 gives 0.
    UnitFreeLabel->setText(
        QString::number(std::max(0, WalkCapacity(target) - CargoWeight(target))));
    // The horses' own weight is added back because the total is taken off whole. With a capacity
    // of 70, horses weighing 50 and a total of 100, 20 is free. A target without horses shows a
    // blank, which differs from a 0 for no room left.
    HorseFreeLabel->setText(
        CountItems(target, ItemType::Horses) > 0
            ? QString::number(std::max(0, TypeCapacity(target, ItemType::Horses) +
                                              TypeWeight(target, ItemType::Horses) -
                                              TotalWeight(target)))
            : QString());
    // The room left is the whole object's, not the target's share of it. It stays blank when the
    // target is in no object or in one that is no transport.
    const TStruct* object = target.Struct;
    TransportFreeLabel->setText(
        object && object->Data && object->Data->Transport
            ? QString::number(std::max(0, object->Data->Capacity - StructLoad(*object)))
            : QString());
    // The old rows go first, since they hold addresses of the items from an earlier Setup.
    ItemGrid->SetRowCount(0);
    for (const TItem& item : giver.Items) {
        if (!item.Data) continue;
        TPowerGridRow& row = ItemGrid->AddRow();
        row.Texts.resize(2);
        // A single item shows no count and its singular name; 5 of it show "5" and the plural.
        // Order later takes the name from this cell.
        if (item.Amount != 1) row.Texts[0] = std::to_string(item.Amount);
        row.Texts[1] = item.Amount == 1 ? item.Data->Name : item.Data->Plural;
        // The row's pointer is not const, hence the cast; SelectedItem hands it back as const.
        row.Data = const_cast<TItem*>(&item);
    }
    ItemGrid->RefreshRows();
    SelectItem(0);
}

// An index outside the rows leaves the selection alone. ItemSelected is called directly as well,
// so amount and weight are right on return, without waiting for the queued call, and an empty list
// sets the amount to 0.
void TGiveForm::SelectItem(int index) {
    if (index >= 0 && index < ItemGrid->ViewRowCount()) ItemGrid->SelectCell(1, index);
    ItemSelected();
}

const TItem* TGiveForm::SelectedItem() const {
    return static_cast<const TItem*>(ItemGrid->CurrentData());
}

void TGiveForm::ItemSelected() {
    const TItem* item = SelectedItem();
    const int amount = item ? std::max(1, item->Amount) : 0;
    // The maximum must come before the value, because a spin box cuts a value down to its present
    // range: going from an item of 5 to one of 20 would otherwise stop at 5. The whole stock is
    // offered at first.
    AmountEdit->setMaximum(amount);
    AmountEdit->setValue(amount);
    // Called here too, because valueChanged stays silent when the new item has the same amount as
    // the last one.
    UpdateWeight();
}

// The product is made in 64 bits, so a large amount of a heavy item does not overflow an int.
void TGiveForm::UpdateWeight() {
    const TItem* item = SelectedItem();
    WeightLabel->setText(
        item && item->Data
            ? QString::number(static_cast<long long>(item->Data->Weight) * AmountEdit->value())
            : QString());
}

// An empty string means there is no order to write: no target, no item or an amount of 0. The flag
// is set only for a gift of items, never for a whole unit.
std::string TGiveForm::Order(bool& repeatable) const {
    repeatable = false;
    if (!target_) return {};
    // Tested before the item, so a unit with nothing in the grid can still be given whole.
    if (UnitCheck->isChecked()) return GiveUnitOrder(*target_);
    const TItem* item = SelectedItem();
    if (!item || !item->Data || AmountEdit->value() <= 0) return {};
    repeatable = true;
    const int row = ItemGrid->Row();
    return GiveItemsOrder(*target_, AmountEdit->value(),
                          ItemGrid->Rows(row) ? ItemGrid->Rows(row)->Texts[1] : item->Data->Plural);
}

} // namespace hq
