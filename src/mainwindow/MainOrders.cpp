// The main window's side of the orders: the unit list with its order menu, route planning
// and the orders file.
#include "mainwindow/GameDocument.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/OrdersDesk.h"
#include "mainwindow/RegionPanel.h"
#include "mainwindow/RouteMode.h"
#include "mainwindow/UnitListPanel.h"
#include "mainwindow/UnitMenu.h"
#include "map/CylinderMap.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTabWidget>

namespace hq {

void TMainForm::CreateOrders() {
    unitMenu_ = new TUnitMenu(*doc_, *res_, this);
    unitList_ =
        new TUnitListPanel(*doc_, *unitGrid_, unitToolPanel_, *res_, *avatars_, unitMenu_->Menu());
    routes_ = new TRouteMode(*doc_, *hexMap_, *res_);
    ordersDesk_ = new TOrdersDesk(*doc_, this);
    connect(regionPanel_, &TRegionPanel::objectChosen, unitList_, &TUnitListPanel::ShowObjectUnits);
    // A unit's message on the region page leads to the unit's page.
    connect(regionPanel_, &TRegionPanel::unitChosen, this, [this](TUnit* unit) {
        unitList_->ChooseUnit(unit);
        infoPControl_->setCurrentWidget(unitSheet_);
    });
    hexMap_->OnMouseDown = [this](TCylinderMap&, QMouseEvent& e) {
        if (doc_->MapMode() == TMapMode::Route && e.button() == Qt::RightButton)
            routes_->EndRoute();
    };
    connect(saveOrderAction_, &QAction::triggered, ordersDesk_, &TOrdersDesk::SaveOrder);
    connect(copyOrderAction_, &QAction::triggered, ordersDesk_, &TOrdersDesk::CopyOrder);
    connect(viewOrderAction_, &QAction::triggered, ordersDesk_, &TOrdersDesk::ViewOrder);
    for (QAction* a : {saveOrderAction_, copyOrderAction_, viewOrderAction_})
        ready_.push_back(a);
    // File: after the orders' own commands.
    const auto items = fileMenu_->actions();
    fileMenu_->insertAction(items.size() > 4 ? items[4] : nullptr, ordersDesk_->TemplateAction());
    connect(ordersDesk_, &TOrdersDesk::message, this,
            [this](const QString& text) { statusBar()->showMessage(text); });
}

} // namespace hq
