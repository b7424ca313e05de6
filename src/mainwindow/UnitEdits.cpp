// What the player's changes on the unit page do.
#include "avatars/AvatarTags.h"
#include "controls/QtText.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/UnitPanel.h"
#include "model/Region.h"
#include "model/WordTables.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace hq {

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
    unit_->Orders.push_back("name unit \"" + name + "\"");
    UnitNameEdit->setModified(false);
    form_.RefreshUnits();
}

void TUnitPanel::DescriptionEdited() {
    const std::string typed = ToLatin1(UnitDescrEdit->text());
    const std::string old = unit_->Description.str();
    // The avatar tag, which the player does not see, survives his edit.
    unit_->Orders.push_back("describe unit \"" + CopyTags(typed, old) + "\"");
    unit_->Description = CopyTags(StripTags(typed), old);
    UnitDescrEdit->setModified(false);
    form_.RefreshUnits();
}

void TUnitPanel::OrdersTyped() {
    if (filling_ || !unit_ || OrderMemo->isReadOnly()) return;
    TMessageList orders;
    const QString text = OrderMemo->toPlainText();
    if (!text.isEmpty())
        for (const QString& line : text.split('\n'))
            orders.push_back(ToLatin1(line));
    unit_->Orders = std::move(orders);
}

void TUnitPanel::ClearOrders() {
    const bool wasFilling = filling_;
    filling_ = true;
    OrderMemo->clear();
    filling_ = wasFilling;
    if (unit_ && !OrderMemo->isReadOnly()) unit_->Orders.clear();
}

void TUnitPanel::FlagClicked(int tag) {
    if (!unit_) return;
    const bool on = FlagChecks[tag]->isChecked();
    unit_->Flags[tag] = on;
    AddOrder(FlagOrders[tag] + (on ? " 1" : " 0"));
    // A unit cannot guard and avoid at once: the server clears the other flag, so it
    // needs no order of its own.
    constexpr int avoiding = 2;
    const int other = tag == FlagOnGuard ? avoiding : tag == avoiding ? FlagOnGuard : 0;
    if (other && unit_->Flags[other]) {
        unit_->Flags[other] = false;
        FlagChecks[other]->setChecked(false);
    }
}

void TUnitPanel::RevealClicked(int tag) {
    if (!unit_) return;
    constexpr int faction = 7, unit = 8;
    const bool on = FlagChecks[tag]->isChecked();
    unit_->Flags[tag] = on;
    if (on) {
        AddOrder(FlagOrders[tag]);
        return;
    }
    AddOrder("reveal");
    if (FlagChecks[faction]->isChecked()) AddOrder(FlagOrders[faction]);
    if (FlagChecks[unit]->isChecked()) AddOrder(FlagOrders[unit]);
}

} // namespace hq
