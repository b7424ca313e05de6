// The main map's views beside the map itself: the mini map, zoom, Find and the exported
// picture of the world.
#include "controls/Dialogs.h"
#include "controls/PowerGrid.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/MapFindBar.h"
#include "mainwindow/MapToolbar.h"
#include "mainwindow/MiniMapForm.h"
#include "map/MapLayers.h"
#include "map/MapRender.h"
#include "model/Game.h"
#include "model/Region.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QAction>
#include <QDir>
#include <QImageWriter>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>

namespace hq {

namespace {

// The zoom step nearest to a hex size.
int ZoomIndex(int hexSize) {
    int best = 0;
    for (int i = 0; i < static_cast<int>(std::size(TMainForm::ZoomSizes)); ++i)
        if (std::abs(TMainForm::ZoomSizes[i] - hexSize) <
            std::abs(TMainForm::ZoomSizes[best] - hexSize))
            best = i;
    return best;
}

} // namespace

void TMainForm::CreateMapActions() {
    MiniMapAction->setShortcutContext(Qt::ApplicationShortcut);
    connect(MiniMapAction, &QAction::triggered, this, [this] { ToggleMiniMap(); });
    ready_.push_back(MiniMapAction);

    ExportMapAction = new QAction("Export Map...", this);
    ExportMapAction->setStatusTip("Writes the shown level with its layers as a PNG picture");
    connect(ExportMapAction, &QAction::triggered, this, [this] { ExportMapClick(); });
    FindAction = new QAction("Find...", this);
    FindAction->setShortcut(QKeySequence::Find);
    connect(FindAction, &QAction::triggered, this, [this] { FindBar->Start(); });
    ZoomInAction = new QAction("Zoom In", this);
    ZoomInAction->setShortcuts({QKeySequence::ZoomIn, QKeySequence("Ctrl+=")});
    connect(ZoomInAction, &QAction::triggered, this, [this] { ZoomBy(1); });
    ZoomOutAction = new QAction("Zoom Out", this);
    ZoomOutAction->setShortcuts({QKeySequence::ZoomOut, QKeySequence("Ctrl+_")});
    connect(ZoomOutAction, &QAction::triggered, this, [this] { ZoomBy(-1); });
    for (QAction* a : {ExportMapAction, FindAction, ZoomInAction, ZoomOutAction})
        addAction(a); // their shortcuts work wherever the focus is

    // File: after the orders, before the options.
    const auto items = FileMenu->actions();
    QAction* before = items.size() > 5 ? items[5] : nullptr;
    FileMenu->insertAction(before, ExportMapAction);
    FileMenu->insertSeparator(before);
    ViewMenu->addSeparator();
    ViewMenu->addAction(FindAction);
    ViewMenu->addAction(ZoomInAction);
    ViewMenu->addAction(ZoomOutAction);
}

void TMainForm::EnableMapTools(bool enabled) {
    if (!MapButtons) return;
    MapButtons->SetEnabled(enabled);
    FindBar->setEnabled(enabled);
    for (QAction* a : {ExportMapAction, FindAction, ZoomInAction, ZoomOutAction})
        a->setEnabled(enabled);
}

void TMainForm::ApplyMapSettings() {
    MapButtons->ApplySettings();
    SetZoom(settings_.Map.HexSize > 0 ? settings_.Map.HexSize : 48);
    // Opened once; a game read again keeps an open mini map as it is.
    if (settings_.MiniMap.Visible && !miniMap_ && game_) ToggleMiniMap();
}

void TMainForm::ToggleMiniMap() {
    if (miniMap_) {
        miniMap_->close();
        return;
    }
    miniMap_ = new TMiniMapForm(*this);
    const TMiniMapConfig& c = settings_.MiniMap;
    miniMap_->resize(std::max(c.Width, 150), std::max(c.Height, 160));
    miniMap_->move(c.X, c.Y);
    miniMap_->show();
    settings_.MiniMap.Visible = true;
    settings_.MiniMap.MiniMapShown = true;
    const TMapPoint s = HexMap->Selected();
    miniMap_->MiniMap->CenterOn(s.X, s.Y);
    miniMap_->MiniMap->Redraw();
}

TMiniMapForm* TMainForm::MiniMapWindow() const {
    return miniMap_.data();
}

void TMainForm::ZoomBy(int steps) {
    const int last = static_cast<int>(std::size(ZoomSizes)) - 1;
    SetZoom(ZoomSizes[std::clamp(ZoomIndex(HexMap->HexSize()) + steps, 0, last)]);
}

void TMainForm::SetZoom(int hexSize) {
    hexSize = ZoomSizes[ZoomIndex(hexSize)];
    settings_.Map.HexSize = hexSize;
    ZoomInAction->setEnabled(game_ && hexSize < ZoomSizes[std::size(ZoomSizes) - 1]);
    ZoomOutAction->setEnabled(game_ && hexSize > ZoomSizes[0]);
    if (hexSize == HexMap->HexSize()) return;
    HexMap->ZoomTo(hexSize);
    if (miniMap_) miniMap_->MiniMap->update();
}

void TMainForm::ShowFindHit(const TFindHit& hit) {
    if (!game_ || !hit.Region) return;
    if (hit.Level != settings_.Map.Level) SetMapLevel(hit.Level);
    const QPoint hex = GameToHex(hit.Region->X, hit.Region->Y);
    HexMap->SetSelected(hex.x(), hex.y());
    const TMapPoint s = HexMap->Selected();
    HexMap->CenterOn(s.X, s.Y);
    if (!hit.Unit) return;
    // The hex's units are listed now: the one found becomes the list's current unit.
    for (int row = UnitGrid->FixedRows(); row < UnitGrid->ViewRowCount(); ++row)
        if (UnitGrid->Rows(row)->Data == hit.Unit) {
            UnitGrid->SelectCell(UnitGrid->Col(), row);
            UnitGrid->ShowCurrent();
            break;
        }
}

bool TMainForm::ExportMap(const QString& file) {
    if (!game_) return false;
    SyncScene();
    TMapRenderOptions o;
    o.HexSize = HexMap->HexSize();
    const QImage picture = RenderWholeMap(*layers_, level_, o);
    // Back to the main map's own size and pixel ratio for its next drawing.
    SyncScene();
    if (picture.isNull()) {
        TMessageBox::Error(this, "The map is too large for one picture; zoom out and try again.");
        return false;
    }
    QImageWriter writer(file, "png");
    writer.setCompression(30); // of 0..100: light, as a large picture wants
    if (!writer.write(picture)) {
        TMessageBox::Error(this, QString("Cannot write %1: %2")
                                     .arg(QDir::toNativeSeparators(file), writer.errorString()));
        return false;
    }
    return true;
}

void TMainForm::ExportMapClick() {
    if (!game_) return;
    const QString name = QString::fromLocal8Bit(game_->Name.c_str()) +
                         (settings_.Map.Level == 1 ? "-underworld" : "") + ".png";
    const QString file = TFileDialog::SaveFile(
        this, "Export Map", QDir(QString::fromLocal8Bit(settings_.Home.c_str())).filePath(name),
        "PNG pictures (*.png);;All files (*)");
    if (!file.isEmpty()) ExportMap(file);
}

} // namespace hq
