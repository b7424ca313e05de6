#include "mainwindow/RouteMode.h"

#include "controls/PowerGrid.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/UnitPanel.h"
#include "model/Game.h"
#include "model/Region.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QPainter>
#include <QToolBar>

namespace hq {

namespace {

// Where the arrow pictures stand, relative to the hex centre, on the 48-pixel map.
constexpr int ArrowOffsets[7][2] = {{0, 0},   {-8, -29}, {12, -18}, {12, 3},
                                    {-8, 14}, {-27, 3},  {-27, -18}};

} // namespace

TRouteMode::TRouteMode(TMainForm& form) : QObject(&form), form_(form) {}

TRouteMode::~TRouteMode() = default;

void TRouteMode::StartRoute(const std::string& word) {
    TUnit* unit = form_.UnitPanel->Unit();
    if (!unit || !unit->Region || !form_.Game()) return;
    unit_ = unit;
    form_.MapMode = 2;
    for (QWidget* w : {form_.MapToolPanel, form_.InfoPanel, form_.UnitsPanel,
                       static_cast<QWidget*>(form_.ToolBar)})
        w->setEnabled(false);
    form_.setCursor(Qt::PointingHandCursor);
    form_.MapUnitsPanel->setCursor(Qt::PointingHandCursor);
    form_.UnitsPanel->setCursor(Qt::PointingHandCursor);
    form_.HexMap->SetMapCursor(QCursor(Qt::ArrowCursor));
    const int level = unit->Region->Underworld ? 1 : 0;
    if (level != form_.Settings().Map.Level) form_.SetMapLevel(level);
    const TWorldSize size = form_.WorldOf(level);
    world_ = std::make_unique<TRouteWorld>(form_.Game()->CurMap(level), size);
    route_ = std::make_unique<TRoute>(*world_, *unit, word);
    form_.HexMap->SetOptions(form_.HexMap->Options() &
                             ~TCylinderMapOptions(TCylinderMapOption::ShowSelection));
    form_.HexMap->Redraw();
}

void TRouteMode::Click(int x, int y) {
    if (!route_) return;
    switch (route_->Click(x, y)) {
    case 1:
        FinishRoute();
        EndRoute();
        return;
    case 2: {
        const QPoint hex = form_.GameToHex(x, y);
        const THexRange& visible = form_.HexMap->Geometry().VisibleHexes();
        const bool inside = hex.x() >= visible.Left + 2 && hex.x() <= visible.Right - 2 &&
                            hex.y() >= visible.Top + 3 && hex.y() <= visible.Bottom - 3;
        if (!inside) {
            form_.HexMap->MarkDirty();
            form_.HexMap->CenterOn(hex.x(), hex.y());
        }
        form_.HexMap->Redraw();
        return;
    }
    default:
        return;
    }
}

void TRouteMode::FinishRoute() {
    if (!route_ || !unit_) return;
    for (const std::string& order : route_->Orders())
        form_.AddOrderTo(*unit_, order, true);
}

void TRouteMode::EndRoute() {
    if (!route_) return;
    route_.reset();
    world_.reset();
    form_.MapMode = 0;
    form_.unsetCursor();
    form_.MapUnitsPanel->unsetCursor();
    form_.UnitsPanel->unsetCursor();
    form_.UnitGrid->unsetCursor();
    form_.HexMap->SetMapCursor(form_.HexMap->cursor());
    for (QWidget* w : {form_.MapToolPanel, form_.InfoPanel, form_.UnitsPanel,
                       static_cast<QWidget*>(form_.ToolBar)})
        w->setEnabled(true);
    form_.HexMap->SetOptions(form_.HexMap->Options() | TCylinderMapOption::ShowSelection);
    if (unit_ && unit_->Region) {
        const QPoint hex = form_.GameToHex(unit_->Region->X, unit_->Region->Y);
        const TMapPoint selected = form_.HexMap->Selected();
        if (selected.X != hex.x() || selected.Y != hex.y())
            form_.HexMap->SetSelected(hex.x(), hex.y());
    }
    unit_ = nullptr;
    form_.HexMap->Redraw();
}

void TRouteMode::DrawHex(int hx, int hy, QPainter& canvas, int cx, int cy) {
    if (!route_) return;
    const QPoint at = form_.HexToGame(hx, hy);
    const TCoords here{at.x(), at.y()};
    const TRouteWorld& world = *world_;
    const double scale = form_.HexMap->HexSize() / 48.0;
    canvas.save();
    canvas.setPen(QPen(form_.HexMap->SelectColor(), 2));
    const TReachable& area = route_->Reachable();
    if (area.count(here)) {
        std::array<bool, 6> edges{};
        bool any = false;
        for (int d = 1; d <= 6; ++d) {
            edges[d - 1] = !area.count(world.Neighbour(here.X, here.Y, d));
            any = any || edges[d - 1];
        }
        if (any) form_.HexMap->DrawHexEdges(canvas, cx, cy, edges);
    }
    const TPictureList& arrows = form_.Res().Arrows;
    auto arrow = [&](int picture, int dir) {
        canvas.drawPixmap(
            QPointF(cx + ArrowOffsets[dir][0] * scale, cy + ArrowOffsets[dir][1] * scale),
            arrows[picture]);
    };
    const auto& steps = route_->Steps();
    for (size_t i = 0; i + 1 < steps.size(); ++i)
        if (steps[i].X == here.X && steps[i].Y == here.Y && steps[i].Dir >= 1)
            arrow(steps[i].Dir - 1, steps[i].Dir);
    const TPath& end = route_->End();
    if (end.X == here.X && end.Y == here.Y) {
        const TRegion* r = world.RegionAt(here.X, here.Y);
        const bool described = r && r->FullInfo;
        for (int d = 1; d <= 6; ++d) {
            if (route_->OnRoute(d) ||
                !world.CanMove(route_->Word(), route_->Unit(), here.X, here.Y, d))
                continue;
            if (described && r->Exits[d])
                arrow(d + 11, d);
            else if (!described)
                arrow(d + 5, d);
        }
        canvas.setPen(Qt::yellow);
        canvas.setBrush(Qt::NoBrush);
        canvas.drawText(QRect(cx - 20, cy - 10, 40, 20), Qt::AlignCenter,
                        QString::number(route_->Points()));
    }
    canvas.restore();
}

} // namespace hq
