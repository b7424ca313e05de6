// The main window's side of the orders: the unit menu, route planning and the orders file.
#include "controls/PowerGrid.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/OrdersDesk.h"
#include "mainwindow/RouteMode.h"
#include "mainwindow/UnitListPanel.h"
#include "mainwindow/UnitMenu.h"
#include "mainwindow/UnitPanel.h"
#include "orders/OrderText.h"
#include "settings/Config.h"

#include <QAction>
#include <QMouseEvent>

namespace hq {

void TMainForm::CreateOrders() {
    UnitMenus = new TUnitMenu(*this);
    Routes = new TRouteMode(*this);
    OrdersDesk = new TOrdersDesk(*this);
    UnitList->UnitMenu = [this](TUnit& unit) { return UnitMenus->BuildUnitMenu(unit); };
    UnitList->OnGiveTarget = [this](TUnit& target) {
        UnitMenus->EndGiveMode();
        UnitMenus->GiveTo(target);
    };
    UnitList->OnGiveCancel = [this] { UnitMenus->EndGiveMode(); };
    UnitList->HasOrderProblems = [this](const TUnit& unit) {
        return OrdersDesk->HasProblems(unit);
    };
    UnitPanel->OrderProblems = [this](const TUnit& unit) { return OrdersDesk->ProblemsOf(unit); };
    UnitPanel->OnRepeatingChanged = [this](bool on) { UnitMenus->RepeatingItm->setChecked(on); };
    HexMap->OnMouseDown = [this](TCylinderMap&, QMouseEvent& e) {
        if (MapMode == 2 && e.button() == Qt::RightButton) Routes->EndRoute();
    };
    connect(SaveOrderAction, &QAction::triggered, this, [this] { OrdersDesk->SaveOrder(); });
    connect(CopyOrderAction, &QAction::triggered, this, [this] { OrdersDesk->CopyOrder(); });
    connect(ViewOrderAction, &QAction::triggered, this, [this] { OrdersDesk->ViewOrder(); });
    for (QAction* a : {SaveOrderAction, CopyOrderAction, ViewOrderAction})
        ready_.push_back(a);
}

void TMainForm::AddOrder(const std::string& text, bool repeatable) {
    if (TUnit* unit = UnitPanel->Unit()) AddOrderTo(*unit, text, repeatable);
}

void TMainForm::AddOrderTo(TUnit& unit, const std::string& text, bool repeatable) {
    AppendOrder(unit, text, repeatable, settings_.UnitGrid.RepeatingOrders);
    // The page shows the orders box of its unit: it follows the new line.
    if (UnitPanel->Unit() == &unit) UnitPanel->ShowUnit(unit);
}

} // namespace hq
