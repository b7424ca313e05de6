#pragma once

#include "orders/OrderDialog.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace hq {

// How many to buy or to sell: what is for sale or held, the funds or the wanted amount, and
// the cost or income of the amount chosen.
class TSelAmountForm : public TDrivenDialog<TSelAmountForm> {
    Q_OBJECT

public:
    explicit TSelAmountForm(QWidget* parent = nullptr);

    void SetPrice(int price);
    void SetAmount(int amount);
    int Amount() const;

    QGroupBox* TradeBox = nullptr;
    QLabel* HavingLabel = nullptr;
    QLabel* HavingCountLabel = nullptr;
    QLabel* FundsWantedLabel = nullptr;
    QLabel* FundsImage = nullptr;
    QLabel* FundsLabel = nullptr;
    QLabel* GoodsImage = nullptr;
    QLabel* GoodsLabel = nullptr;
    QSpinBox* AmountEdit = nullptr;
    QLabel* CostImage = nullptr;
    QLabel* CostLabel = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

private:
    void AmountChanged();
    int price_ = 0;
};

} // namespace hq
