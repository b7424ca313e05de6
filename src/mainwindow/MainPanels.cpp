// The main window's side of the region page, the unit list and the unit page.
#include "controls/PowerGrid.h"
#include "mainwindow/GameDocument.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/PanelText.h"
#include "mainwindow/RegionPanel.h"
#include "mainwindow/UnitListPanel.h"
#include "mainwindow/UnitPanel.h"
#include "settings/Config.h"

#include <QEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace hq {

namespace {

// Runs a function after each resize of the widget it watches, once the widget has
// laid out its children.
class TResizeWatch : public QObject {
public:
    // The watched widget is the parent, so it deletes the watch with itself and nobody has to keep
    // the pointer. Whatever f captures must live as long as that widget.
    TResizeWatch(QWidget* watched, std::function<void()> f) : QObject(watched), f_(std::move(f)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter sees the event before the widget does, so calling f_ directly would meet the
        // old layout. The zero timer waits until control is back in the event loop, and having
        // this as context drops the call if the watch is deleted first.
        if (event->type() == QEvent::Resize) QTimer::singleShot(0, this, [this] { f_(); });
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> f_;
};

} // namespace

void TMainForm::CreatePanels() {
    regionPanel_ = new TRegionPanel(*doc_, *res_, regionSheet_);
    BareLayout(regionSheet_)->addWidget(regionPanel_);
    // The object table's layout is part of the settings file.
    structGrid_ = regionPanel_->StructGrid;
    unitPanel_ = new TUnitPanel(*doc_, *res_, *avatars_, unitSheet_);
    BareLayout(unitSheet_)->addWidget(unitPanel_);
    new TResizeWatch(splitter_, [this] { FitSplitter(); });
}

void TMainForm::FitSplitter() {
    SetSplitterPos(UnitsHeight());
}

void TMainForm::ApplyPanelSettings() {
    unitList_->ApplySettings();
    unitPanel_->ApplySettings();
    QTabWidget* regionTabs = regionPanel_->RegionTables;
    regionTabs->setCurrentIndex(
        std::clamp(settings_.MainWin.RegionTab, 0, regionTabs->count() - 1));
}

} // namespace hq
