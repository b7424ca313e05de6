// The main window's side of the region page, the unit list and the unit page.
#include "controls/PowerGrid.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/PanelText.h"
#include "mainwindow/RegionPanel.h"
#include "mainwindow/UnitListPanel.h"
#include "mainwindow/UnitPanel.h"
#include "settings/Config.h"

#include <QCheckBox>
#include <QEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace hq {

namespace {

// Runs a function after each resize of the widget it watches, once the widget has
// laid out its children.
class TResizeWatch : public QObject {
public:
    TResizeWatch(QWidget* watched, std::function<void()> f) : QObject(watched), f_(std::move(f)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) QTimer::singleShot(0, this, [this] { f_(); });
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> f_;
};

} // namespace

void TMainForm::CreatePanels() {
    RegionPanel = new TRegionPanel(*this, RegionSheet);
    BareLayout(RegionSheet)->addWidget(RegionPanel);
    // The object table's layout is part of the settings file.
    StructGrid = RegionPanel->StructGrid;
    UnitPanel = new TUnitPanel(*this, UnitSheet);
    BareLayout(UnitSheet)->addWidget(UnitPanel);
    UnitList = new TUnitListPanel(*this);
    new TResizeWatch(Splitter, [this] { FitSplitter(); });
}

void TMainForm::FitSplitter() {
    SetSplitterPos(settings_.MainWin.SplitterPos);
}

void TMainForm::ApplyPanelSettings() {
    const QSignalBlocker blockLong(UnitList->LongITBtn);
    UnitList->LongITBtn->setChecked(settings_.UnitGrid.LongITs);
    UnitPanel->RepeatingCheck->setChecked(settings_.UnitGrid.RepeatingOrders);
    QTabWidget* regionTabs = RegionPanel->RegionTables;
    regionTabs->setCurrentIndex(
        std::clamp(settings_.MainWin.RegionTab, 0, regionTabs->count() - 1));
    QTabWidget* unitTabs = UnitPanel->UnitTabs;
    unitTabs->setCurrentIndex(std::clamp(settings_.MainWin.UnitTab, 0, unitTabs->count() - 1));
}

void TMainForm::ShowRegion(TRegion* region) {
    if (region)
        RegionPanel->ShowRegion(*region);
    else
        RegionPanel->ClearRegion();
}

void TMainForm::ClearRegion() {
    RegionPanel->ClearRegion();
}

void TMainForm::ShowUnit(TUnit& unit) {
    UnitPanel->ShowUnit(unit);
}

void TMainForm::ClearUnit() {
    UnitPanel->ClearUnit();
}

void TMainForm::RefreshUnits() {
    UnitList->RefreshUnits();
}

void TMainForm::FillRegionCombo() {
    UnitList->FillRegionCombo();
}

} // namespace hq
