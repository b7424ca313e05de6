/*
 * Builds a dialog for choosing an amount and keeps its cost label at amount times price. The other
 * labels and pictures start empty and are public, so their content comes from outside. A new
 * price, a new amount and an edit in the spin box all end in AmountChanged, and Amount reads the
 * choice from the spin box, which is its only store.
 */
#include "orders/SelAmountForm.h"

#include "controls/HelpContext.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace hq {

TSelAmountForm::TSelAmountForm(QWidget* parent) : TDrivenDialog(parent) {
    SetHelpContext(this, THelpContext::UnitOrders);
    TradeBox = new QGroupBox(this);
    auto* grid = new QGridLayout(TradeBox);
    HavingLabel = new QLabel(TradeBox);
    HavingCountLabel = new QLabel(TradeBox);
    FundsWantedLabel = new QLabel(TradeBox);
    FundsImage = new QLabel(TradeBox);
    FundsLabel = new QLabel(TradeBox);
    GoodsImage = new QLabel(TradeBox);
    GoodsLabel = new QLabel(TradeBox);
    AmountEdit = new QSpinBox(TradeBox);
    // The spin box clamps typed and set values alike to this range, so Amount lies within 0 to
    // 999999.
    AmountEdit->setRange(0, 999999);
    AmountEdit->setAccessibleName("Amount");
    CostImage = new QLabel(TradeBox);
    CostLabel = new QLabel(TradeBox);
    CostLabel->setAccessibleName("Cost");
    grid->addWidget(HavingLabel, 0, 0);
    grid->addWidget(HavingCountLabel, 0, 1, 1, 3);
    grid->addWidget(FundsWantedLabel, 1, 0);
    grid->addWidget(FundsImage, 1, 1);
    grid->addWidget(FundsLabel, 1, 2, 1, 2);
    grid->addWidget(AmountEdit, 2, 0);
    grid->addWidget(GoodsImage, 2, 1);
    grid->addWidget(GoodsLabel, 2, 2, 1, 2);
    grid->addWidget(CostImage, 3, 1);
    grid->addWidget(CostLabel, 3, 2, 1, 2);
    grid->setColumnStretch(3, 1);

    OkBtn = new QPushButton("OK", this);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton("Cancel", this);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(AmountEdit, &QSpinBox::valueChanged, this, [this] { AmountChanged(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TradeBox);
    layout->addLayout(buttons);
    // The dialog follows its size hint, so it adapts to the label texts and cannot be resized by
    // hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TSelAmountForm::SetPrice(int price) {
    price_ = price;
    AmountChanged();
}

void TSelAmountForm::SetAmount(int amount) {
    AmountEdit->setValue(std::max(0, amount));
    // The spin box signals only a real change, so setting the value it already has would not
    // refresh the cost without this call.
    AmountChanged();
}

int TSelAmountForm::Amount() const {
    return AmountEdit->value();
}

void TSelAmountForm::AmountChanged() {
    // Widened before the product: 999999 at a price of 3000 makes 2999997000, more than a 32-bit
    // int holds.
    CostLabel->setText(QString::number(static_cast<long long>(Amount()) * price_));
}

} // namespace hq
