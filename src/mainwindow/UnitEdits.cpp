// What the player's changes on the unit page do.
#include "controls/QtText.h"
#include "mainwindow/GameDocument.h"
#include "mainwindow/UnitPanel.h"
#include "model/Region.h"
#include "orders/OrderText.h"
#include "orders/UnitPageOrders.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace hq {

// Keeps the unit's list and the memo in step by adding to both. While filling_ is set OrdersTyped
// ignores the memo's change; the old value is put back, not false, so a caller that is itself
// filling stays protected.
void TUnitPanel::AddOrder(const std::string& order) {
    unit_->Orders.push_back(order);
    const bool wasFilling = filling_;
    filling_ = true;
    OrderMemo->appendPlainText(ToQString(order));
    filling_ = wasFilling;
}

void TUnitPanel::NameEdited() {
    const std::string name = ToLatin1(UnitNameEdit->text());
    unit_->Name = name;
    unit_->Orders.push_back(NameOrder("unit", name));
    UnitNameEdit->setModified(false);
    doc_.UnitsEdited();
}

void TUnitPanel::DescriptionEdited() {
    const TDescriptionEdit edit = DescribeUnit(*unit_, ToLatin1(UnitDescrEdit->text()));
    unit_->Orders.push_back(edit.Order);
    unit_->Description = edit.Description;
    UnitDescrEdit->setModified(false);
    doc_.UnitsEdited();
}

void TUnitPanel::OrdersTyped() {
    if (filling_ || !unit_ || OrderMemo->isReadOnly()) return;
    TMessageList orders;
    const QString text = OrderMemo->toPlainText();
    // Splitting an empty text would give one empty line and so one empty order; the test leaves
    // the list empty instead.
    if (!text.isEmpty())
        for (const QString& line : text.split('\n'))
            orders.push_back(ToLatin1(line));
    // The memo is the whole truth here: the list is replaced, not merged.
    unit_->Orders = std::move(orders);
}

void TUnitPanel::ClearOrders() {
    const bool wasFilling = filling_;
    filling_ = true;
    OrderMemo->clear();
    filling_ = wasFilling;
    // The unit is cleared separately because filling_ kept OrdersTyped from doing it; a read-only
    // memo leaves the unit's orders alone.
    if (unit_ && !OrderMemo->isReadOnly()) unit_->Orders.clear();
}

void TUnitPanel::FlagClicked(int tag) {
    if (!unit_) return;
    const TFlagEdit edit = FlagClick(*unit_, tag, FlagChecks[tag]->isChecked());
    // One click may change several flags, so the check boxes are set from the result, the clicked
    // one included if it is listed.
    for (const TFlagChange& f : edit.Flags) {
        unit_->Flags[f.Flag] = f.On;
        FlagChecks[f.Flag]->setChecked(f.On);
    }
    for (const std::string& order : edit.Orders)
        AddOrder(order);
}

// FlagClick knows the reveal flags' own rule.
void TUnitPanel::RevealClicked(int tag) {
    FlagClicked(tag);
}

} // namespace hq
