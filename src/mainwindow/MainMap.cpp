// The main map: which level of the current turn it shows, how its hexes map to game
// coordinates, and the terrain layer.
#include "controls/PowerGrid.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/UnitListPanel.h"
#include "model/Game.h"
#include "model/Region.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace hq {

TMap* TMainForm::ShownMap() const {
    return game_ ? game_->CurMap(Config.Map.Level == 1 ? 1 : 0) : nullptr;
}

void TMainForm::SetUpMap() {
    HexMap->SetColor(Qt::black);
    HexMap->SetGridColor(QColor(128, 128, 128));
    HexMap->SetHexSize(48);
    HexMap->SetCellWidth(48);
    HexMap->SetCellHeight(120);
    HexMap->SetMargin(15);
    HexMap->OnDrawHex = [this](TCylinderMap&, int hx, int hy, QPainter& canvas, int cx, int cy,
                               TCylinderMapDrawState) { DrawHex(hx, hy, canvas, cx, cy); };
    HexMap->OnMouseMove = [this](TCylinderMap&, QMouseEvent& e) { HexMapMouseMove(e); };
    HexMap->OnSelectHex = [this](TCylinderMap&, int hx, int hy) { HexMapSelectHex(hx, hy); };
    connect(UnderBtn, &QToolButton::clicked, this, [this] { UnderBtnClick(); });
}

void TMainForm::SetMapLevel(int level) {
    Config.Map.Level = level;
    const bool suspended = MapSuspended;
    MapSuspended = true;
    level_.Setup(level, ShownMap(), {Config.CurrentGame.MaxX, Config.CurrentGame.MaxY});
    HexMap->SetColCount(level_.ColCount);
    HexMap->SetRowCount(level_.RowCount);
    HexMap->SetFirstOdd(level_.FirstOdd);
    const QPoint hex = GameToHex(Config.CurrentGame.Selected.X, Config.CurrentGame.Selected.Y);
    HexMap->SetSelected(hex.x(), hex.y());
    const TMapPoint selected = HexMap->Selected();
    HexMap->CenterOn(selected.X, selected.Y);
    UnderBtn->setChecked(level == 1);
    if (!suspended) {
        MapSuspended = false;
        HexMap->Redraw();
    }
    FillRegionCombo();
}

void TMainForm::DetectMapSize() {
    if (!game_ || game_->Turns.empty())
        return;
    const TWorldSize size = DetectWorldSize(*game_->Turns.back());
    Config.CurrentGame.MaxX = size.MaxX;
    Config.CurrentGame.MaxY = size.MaxY;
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
    if (!map)
        return nullptr;
    const QPoint at = HexToGame(hx, hy);
    return map->FindRegion(at.x(), at.y());
}

void TMainForm::DrawHex(int hx, int hy, QPainter& canvas, int cx, int cy) {
    if (!game_ || MapSuspended)
        return;
    terrain_->DrawHex(*HexMap, ShownMap(), hx, hy, canvas, cx, cy);
}

void TMainForm::HexMapMouseMove(QMouseEvent& event) {
    if (!game_)
        return;
    const QPoint pos = event.position().toPoint();
    const TMapPoint hex = HexMap->Geometry().ClientToHex(pos.x(), pos.y());
    // Outside the grid the label keeps what it showed last.
    if (hex.X < 0 || hex.X >= HexMap->ColCount() || hex.Y < 0 || hex.Y >= HexMap->RowCount())
        return;
    const QPoint at = HexToGame(hex.X, hex.Y);
    CoordLabel->setText(QString("%1, %2").arg(at.x()).arg(at.y()));
}

void TMainForm::HexMapSelectHex(int hx, int hy) {
    if (!game_)
        return;
    const QPoint at = HexToGame(hx, hy);
    Config.CurrentGame.Selected = {at.x(), at.y()};
    if (MapMode == 2)
        return; // route planning extends its route instead
    if (TRegion* r = RegionAtHex(hx, hy))
        ShowRegion(r);
    else
        ClearRegion();
    if (UnitList->FollowsSelection())
        RefreshUnits();
}

void TMainForm::UnderBtnClick() {
    SetMapLevel(1 - Config.Map.Level);
}

void TMainForm::UpdateUnderBtn() {
    UnderBtn->setEnabled(game_ && !game_->CurTurn().Underworld->IsEmpty());
}

} // namespace hq
