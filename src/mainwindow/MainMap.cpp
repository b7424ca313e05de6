// The main map: which level of the current turn it shows, how its hexes map to game
// coordinates, and the layers drawn on it.
#include "controls/PowerGrid.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/MapFindBar.h"
#include "mainwindow/MapToolbar.h"
#include "mainwindow/MiniMapForm.h"
#include "mainwindow/RouteMode.h"
#include "mainwindow/UnitListPanel.h"
#include "mainwindow/UnitMenu.h"
#include "map/MapLayers.h"
#include "map/RegionText.h"
#include "model/Game.h"
#include "model/Region.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <cstdlib>
#include <limits>

namespace hq {

TMap* TMainForm::ShownMap() const {
    return game_ ? game_->CurMap(settings_.Map.Level == 1 ? 1 : 0) : nullptr;
}

void TMainForm::SetUpMap() {
    HexMap->SetColor(Qt::black);
    HexMap->SetGridColor(QColor(128, 128, 128));
    HexMap->SetHexSize(48);
    HexMap->SetCellWidth(48);
    HexMap->SetCellHeight(120);
    HexMap->SetMargin(15);
    HexMap->setAccessibleName("Map");
    HexMap->OnDrawHex = [this](TCylinderMap& m, int hx, int hy, QPainter& canvas, int cx, int cy,
                               TCylinderMapDrawState) {
        SyncScene();
        layers_->DrawHex(m.Geometry(), hx, hy, canvas, cx, cy);
    };
    HexMap->OnDrawExtra = [this](TCylinderMap& m, int hx, int hy, QPainter& canvas, int cx, int cy,
                                 TCylinderMapDrawState) {
        SyncScene();
        if (MapMode == 2) {
            Routes->DrawHex(hx, hy, canvas, cx, cy); // in place of the other overlays
            return;
        }
        layers_->DrawExtra(m.Geometry(), hx, hy, canvas, cx, cy);
    };
    HexMap->OnMouseMove = [this](TCylinderMap&, QMouseEvent& e) { HexMapMouseMove(e); };
    HexMap->OnSelectHex = [this](TCylinderMap&, int hx, int hy) { HexMapSelectHex(hx, hy); };
    HexMap->OnMoveMap = [this](TCylinderMap&, int, int) {
        if (miniMap_) miniMap_->MiniMap->update(); // its frame follows
    };
    HexMap->OnZoom = [this](TCylinderMap&, int steps) { ZoomBy(steps); };
    HexMap->OnHexHint = [this](TCylinderMap&, int hx, int hy) {
        const TRegion* r = RegionAtHex(hx, hy);
        return r ? QString::fromLocal8Bit(RegionSummary(*r).c_str()) : QString();
    };
    HexMap->OnDescribeHex = [this](TCylinderMap&, int hx, int hy) {
        return HexDescription(hx, hy);
    };
    connect(UnderBtn, &QToolButton::clicked, this, [this] { UnderBtnClick(); });
    UnderBtn->setAccessibleName("Underworld");
    UnderBtn->setAccessibleDescription("Shows the underworld instead of the surface");

    MapButtons = new TMapToolbar(MapToolbar, MapToolbar->actions().value(0), *res_, settings_.Map);
    MapButtons->OnChange = [this] { HexMap->Redraw(); };
    FindBar = new TMapFindBar(MapToolPanel);
    if (auto* tools = qobject_cast<QHBoxLayout*>(MapToolPanel->layout()))
        tools->insertWidget(tools->indexOf(CoordLabel), FindBar);
    FindBar->Search = [this](const QString& text) {
        return game_ ? FindOnMap(*game_, text.toLocal8Bit().toStdString(), settings_.Map.Level,
                                 UnitFinder)
                     : std::vector<TFindHit>{};
    };
    FindBar->Show = [this](const TFindHit& hit) { ShowFindHit(hit); };
    UnitFinder = [](const TGame& game, const std::string& text) { return FindUnits(game, text); };
    CoordLabel->setAccessibleName("Coordinates under the mouse");
    CreateMapActions();
}

void TMainForm::SyncScene() {
    TMapScene& s = layers_->Scene;
    s.Game = game_.get();
    s.Level = settings_.Map.Level == 1 ? 1 : 0;
    s.Shown = &level_;
    s.Settings = &settings_.Map;
    s.Suspended = MapSuspended || !game_;
    layers_->Prepare(HexMap->HexSize(), HexMap->PixelScale());
}

TWorldSize TMainForm::WorldOf(int level) const {
    const TWorldSize guessed = levelSizes_[level == 1 ? 1 : 0];
    if (settings_.CurrentGame.FixedMap || guessed == TWorldSize{})
        return {settings_.CurrentGame.MaxX, settings_.CurrentGame.MaxY};
    return guessed;
}

void TMainForm::SetMapLevel(int level) {
    settings_.Map.Level = level;
    const bool suspended = MapSuspended;
    MapSuspended = true;
    level_.Setup(level, ShownMap(), WorldOf(level));
    HexMap->SetColCount(level_.ColCount);
    HexMap->SetRowCount(level_.RowCount);
    HexMap->SetFirstOdd(level_.FirstOdd);
    const TPoint remembered = settings_.CurrentGame.Selected;
    const TMap* map = ShownMap();
    const QPoint hex = map && map->FindRegion(remembered.X, remembered.Y)
                           ? GameToHex(remembered.X, remembered.Y)
                           : StartHex(level);
    HexMap->SetSelected(hex.x(), hex.y());
    const TMapPoint selected = HexMap->Selected();
    HexMap->CenterOn(selected.X, selected.Y);
    UnderBtn->setChecked(level == 1);
    if (!suspended) {
        MapSuspended = false;
        HexMap->Redraw();
    }
    FillRegionCombo();
    if (miniMap_) miniMap_->LevelChanged();
}

QPoint TMainForm::StartHex(int level) const {
    const TMap* map = ShownMap();
    if (!map || map->IsEmpty())
        return GameToHex(settings_.CurrentGame.Selected.X, settings_.CurrentGame.Selected.Y);
    if (const TFaction* own = game_->PlayerFaction())
        for (const auto& u : own->Units)
            if (u->Region && u->Region->Underworld == (level == 1) &&
                map->FindRegion(u->Region->X, u->Region->Y))
                return GameToHex(u->Region->X, u->Region->Y);
    // The region nearest the middle of the known world.
    const int mx = (map->MinX + map->MaxX) / 2, my = (map->MinY + map->MaxY) / 2;
    const TRegion* best = nullptr;
    long long bestDistance = std::numeric_limits<long long>::max();
    map->ForEachRegion([&](const TRegion* r) {
        const long long dx = r->X - mx, dy = (r->Y - my) / 2;
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = r;
        }
    });
    return best ? GameToHex(best->X, best->Y) : GameToHex(mx, my);
}

void TMainForm::DetectMapSize() {
    if (!game_ || game_->Turns.empty()) return;
    const TTurn& newest = *game_->Turns.back();
    const TWorldSize size = DetectWorldSize(newest);
    settings_.CurrentGame.MaxX = size.MaxX;
    settings_.CurrentGame.MaxY = size.MaxY;
    levelSizes_ = DetectLevelSizes(newest);
}

QPoint TMainForm::HexToGame(int hx, int hy) const {
    int x = 0, y = 0;
    level_.HexToGame(ShownMap(), hx, hy, x, y);
    return {x, y};
}

QPoint TMainForm::GameToHex(int x, int y) const {
    int hx = 0, hy = 0;
    level_.GameToHex(ShownMap(), x, y, hx, hy);
    return {hx, hy};
}

TRegion* TMainForm::RegionAtHex(int hx, int hy) const {
    const TMap* map = ShownMap();
    if (!map) return nullptr;
    const QPoint at = HexToGame(hx, hy);
    return map->FindRegion(at.x(), at.y());
}

QString TMainForm::HexDescription(int hx, int hy) const {
    if (!game_) return {};
    if (const TRegion* r = RegionAtHex(hx, hy))
        return QString::fromLocal8Bit(RegionTitle(*r).c_str());
    const QPoint at = HexToGame(hx, hy);
    return QString("(%1,%2%3) not known")
        .arg(at.x())
        .arg(at.y())
        .arg(settings_.Map.Level == 1 ? ",underworld" : "");
}

void TMainForm::HexMapMouseMove(QMouseEvent& event) {
    if (!game_) return;
    const QPoint pos = event.position().toPoint();
    TMapPoint hex;
    // Outside the hexes (the bands around the map, its margins) the label keeps its text.
    if (!HexMap->Geometry().HexAt(pos.x(), pos.y(), hex)) return;
    const QPoint at = HexToGame(hex.X, hex.Y);
    CoordLabel->setText(QString("%1, %2").arg(at.x()).arg(at.y()));
}

void TMainForm::HexMapSelectHex(int hx, int hy) {
    if (!game_) return;
    const QPoint at = HexToGame(hx, hy);
    settings_.CurrentGame.Selected = {at.x(), at.y()};
    if (MapMode == 2) {
        Routes->Click(at.x(), at.y());
        return;
    }
    TRegion* r = RegionAtHex(hx, hy);
    if (r)
        ShowRegion(r);
    else
        ClearRegion();
    if (UnitList->FollowsSelection()) RefreshUnits();
    UnitMenus->FillBuyMenu(r);
}

void TMainForm::UnderBtnClick() {
    SetMapLevel(1 - settings_.Map.Level);
}

void TMainForm::UpdateUnderBtn() {
    UnderBtn->setEnabled(game_ && !game_->CurTurn().Underworld->IsEmpty());
}

} // namespace hq
