// The main map's views beside the map itself: the mini map, zoom, Find and the exported
// picture of the world.
#include "controls/Dialogs.h"
#include "controls/PowerGrid.h"
#include "mainwindow/GameDocument.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/MapFindBar.h"
#include "mainwindow/MapToolbar.h"
#include "mainwindow/MiniMapForm.h"
#include "map/CylinderMap.h"
#include "map/MapLayers.h"
#include "map/MapRender.h"
#include "model/Game.h"
#include "model/Region.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>

namespace hq {

namespace {

// The zoom step nearest to a hex size.
int ZoomIndex(int hexSize) {
    // Only a strictly smaller distance replaces the best one, so on a tie the earlier entry stays:
    // between steps of, say, 40 and 48, a size of 44 gives the one listed first.
    int best = 0;
    for (int i = 0; i < static_cast<int>(std::size(TMainForm::ZoomSizes)); ++i)
        if (std::abs(TMainForm::ZoomSizes[i] - hexSize) <
            std::abs(TMainForm::ZoomSizes[best] - hexSize))
            best = i;
    return best;
}

} // namespace

void TMainForm::CreateMapActions() {
    // Valid in all windows of the program, so the same key also closes the mini map while that
    // window has the focus.
    miniMapAction_->setShortcutContext(Qt::ApplicationShortcut);
    connect(miniMapAction_, &QAction::triggered, this, [this] { ToggleMiniMap(); });
    ready_.push_back(miniMapAction_);

    exportMapAction_ = new QAction("Export Map...", this);
    exportMapAction_->setStatusTip("Writes the shown level with its layers as a PNG picture");
    connect(exportMapAction_, &QAction::triggered, this, [this] { ExportMapClick(); });
    findAction_ = new QAction("Find...", this);
    findAction_->setShortcut(QKeySequence::Find);
    connect(findAction_, &QAction::triggered, this, [this] { findBar_->Start(); });
    zoomInAction_ = new QAction("Zoom In", this);
    // Ctrl+= is taken as well, since plus needs Shift on many keyboards; Ctrl+_ below serves minus
    // in the same way.
    zoomInAction_->setShortcuts({QKeySequence::ZoomIn, QKeySequence("Ctrl+=")});
    connect(zoomInAction_, &QAction::triggered, this, [this] { ZoomBy(1); });
    zoomOutAction_ = new QAction("Zoom Out", this);
    zoomOutAction_->setShortcuts({QKeySequence::ZoomOut, QKeySequence("Ctrl+_")});
    connect(zoomOutAction_, &QAction::triggered, this, [this] { ZoomBy(-1); });
    for (QAction* a : {exportMapAction_, findAction_, zoomInAction_, zoomOutAction_})
        addAction(a); // their shortcuts work wherever the focus is

    // File: after the orders, before the options.
    const auto items = fileMenu_->actions();
    // Counts separators too, as they are actions of the menu. With five entries or fewer there is
    // no such action, and null makes both inserts append. Both go before the same action, so the
    // separator ends up after the export.
    QAction* before = items.size() > 5 ? items[5] : nullptr;
    fileMenu_->insertAction(before, exportMapAction_);
    fileMenu_->insertSeparator(before);
    viewMenu_->addSeparator();
    viewMenu_->addAction(findAction_);
    viewMenu_->addAction(zoomInAction_);
    viewMenu_->addAction(zoomOutAction_);
}

// The test of mapButtons_ also covers the find bar and the actions, which SetUpMap creates in the
// same run. The zoom actions are switched here without a look at the zoom step; SetZoom is what
// turns them off at either end.
void TMainForm::EnableMapTools(bool enabled) {
    if (!mapButtons_) return;
    mapButtons_->SetEnabled(enabled);
    findBar_->setEnabled(enabled);
    for (QAction* a : {exportMapAction_, findAction_, zoomInAction_, zoomOutAction_})
        a->setEnabled(enabled);
}

void TMainForm::ApplyMapSettings() {
    mapButtons_->ApplySettings();
    // A size of 0 or less counts as not set and gives 48, the size SetUpMap starts with.
    SetZoom(settings_.Map.HexSize > 0 ? settings_.Map.HexSize : 48);
    // Opened once; a game read again keeps an open mini map as it is.
    if (settings_.MiniMap.Visible && !miniMap_ && Game()) ToggleMiniMap();
}

void TMainForm::ToggleMiniMap() {
    if (miniMap_) {
        miniMap_->close();
        return;
    }
    miniMap_ = new TMiniMapForm(*doc_, *hexMap_, this);
    const TMiniMapConfig& c = settings_.MiniMap;
    // Small or missing stored sizes are raised to a usable window: a width of 0 becomes 150, a
    // height of 100 becomes 160.
    miniMap_->resize(std::max(c.Width, 150), std::max(c.Height, 160));
    miniMap_->move(c.X, c.Y);
    miniMap_->show();
    settings_.MiniMap.Visible = true;
    settings_.MiniMap.MiniMapShown = true;
    const TMapPoint s = hexMap_->Selected();
    miniMap_->MiniMap->CenterOn(s.X, s.Y);
    miniMap_->MiniMap->Redraw();
}

TMiniMapForm* TMainForm::MiniMapWindow() const {
    return miniMap_.data();
}

// Steps are counted from the entry nearest to the current size and held within the table, so
// zooming in at the last entry stays there however many steps are asked for.
void TMainForm::ZoomBy(int steps) {
    const int last = static_cast<int>(std::size(ZoomSizes)) - 1;
    SetZoom(ZoomSizes[std::clamp(ZoomIndex(hexMap_->HexSize()) + steps, 0, last)]);
}

// Any size is first brought to an entry of ZoomSizes, and that entry is what the settings keep.
// The actions are updated before the early return, because their state also depends on whether a
// game is open, which can change while the size does not.
void TMainForm::SetZoom(int hexSize) {
    hexSize = ZoomSizes[ZoomIndex(hexSize)];
    settings_.Map.HexSize = hexSize;
    zoomInAction_->setEnabled(Game() && hexSize < ZoomSizes[std::size(ZoomSizes) - 1]);
    zoomOutAction_->setEnabled(Game() && hexSize > ZoomSizes[0]);
    if (hexSize == hexMap_->HexSize()) return;
    hexMap_->ZoomTo(hexSize);
    if (miniMap_) miniMap_->MiniMap->update();
}

// Shows a region, or a unit in its region. The level is switched before the selection, since the
// coordinates alone do not say which level they belong to. A hit without a unit ends once the
// region is selected.
void TMainForm::ShowFindHit(const TFindHit& hit) {
    if (!Game() || !hit.Region) return;
    if (hit.Level != doc_->Level()) doc_->SetLevel(hit.Level);
    doc_->Select(hit.Region->X, hit.Region->Y, true);
    // Comes after the selection, because it measures where the newly selected hex lies on the
    // screen.
    KeepMiniMapOffSelection();
    if (!hit.Unit) return;
    // The hex's units are listed now: the one found becomes the list's current unit.
    for (int row = unitGrid_->FixedRows(); row < unitGrid_->ViewRowCount(); ++row)
        if (unitGrid_->Rows(row)->Data == hit.Unit) {
            // The row changes but the current column stays. A unit that is not among the view rows
            // leaves the list as it was.
            unitGrid_->SelectCell(unitGrid_->Col(), row);
            unitGrid_->ShowCurrent();
            break;
        }
}

// Compares the mini map's frame with a square around the selected hex, both in screen coordinates
// as the two belong to different windows.
void TMainForm::KeepMiniMapOffSelection() {
    if (!miniMap_ || !miniMap_->isVisible()) return;
    const TCylinderGeometry& g = hexMap_->Geometry();
    const TMapPoint s = hexMap_->Selected();
    // The map can be turned, so a column's number is not its place on the screen; ShownCol gives
    // that place.
    const TMapPoint c = g.HexToClient(g.ShownCol(s.X), s.Y);
    // Four pixels of room on each side: with a Half() of 24 the square is 56 pixels wide.
    const int r = g.Half() + 4;
    const QRect hex(hexMap_->mapToGlobal(QPoint(c.X - r, c.Y - r)), QSize(2 * r, 2 * r));
    const QRect frame = miniMap_->frameGeometry();
    if (!frame.intersects(hex)) return;
    // To the other side of the map, at the same height: the hex is left of the map's middle
    // or right of it, and the mini map fits beside it there.
    const QRect map(hexMap_->mapToGlobal(QPoint(0, 0)), hexMap_->size());
    // For a map from 0 to 999 across and a frame 200 wide, a hex at 300 is left of the middle and
    // sends the frame to 799; a hex at 700 sends it to 0.
    const bool hexLeft = hex.center().x() < map.center().x();
    const int x = hexLeft ? map.right() - frame.width() : map.left();
    miniMap_->move(x + (miniMap_->x() - frame.x()), miniMap_->y());
}

// Draws with the same layers as the main map, so the scene must be up to date first. Returns false
// without a game, when no picture could be made, and when writing fails; the last two also show a
// message.
bool TMainForm::ExportMap(const QString& file) {
    if (!Game()) return false;
    SyncScene();
    TMapRenderOptions o;
    // The picture has the scale of the current zoom, which is why zooming out helps when it is too
    // large.
    o.HexSize = hexMap_->HexSize();
    const QImage picture = RenderWholeMap(*layers_, doc_->Shown(), o);
    // Back to the main map's own size and pixel ratio for its next drawing.
    SyncScene();
    if (picture.isNull()) {
        TMessageBox::Error(this, "The map is too large for one picture; zoom out and try again.");
        return false;
    }
    // The format is given outright, so a file name with another ending still gets PNG data.
    QImageWriter writer(file, "png");
    writer.setCompression(30); // of 0..100: light, as a large picture wants
    if (!writer.write(picture)) {
        TMessageBox::Error(this, QString("Cannot write %1: %2")
                                     .arg(QDir::toNativeSeparators(file), writer.errorString()));
        return false;
    }
    statusBar()->showMessage(QString("The map was written to %1 (%2 × %3 pixels).")
                                 .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()))
                                 .arg(picture.width())
                                 .arg(picture.height()));
    return true;
}

void TMainForm::ExportMapClick() {
    if (!Game()) return;
    // A game named "Test" gives "Test.png", or "Test-underworld.png" for the underworld, so the
    // two levels are not offered the same file.
    const QString name = QString::fromLocal8Bit(Game()->Name.c_str()) +
                         (doc_->Level() == TLevel::Underworld ? "-underworld" : "") + ".png";
    const QString file = TFileDialog::SaveFile(
        this, "Export Map", QDir(QString::fromLocal8Bit(settings_.Home.c_str())).filePath(name),
        "PNG pictures (*.png);;All files (*)");
    if (!file.isEmpty()) ExportMap(file);
}

} // namespace hq
