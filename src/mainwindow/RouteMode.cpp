/*
 * Runs one route-planning session at a time between the document and the map. Requests and clicks
 * come in as document signals: StartRoute builds a world and a route for the current unit, Click
 * extends the route or completes it, and DrawHex paints the plan hex by hex from the same route.
 * EndRoute takes the session down and gives the map its normal mode back. A session is on exactly
 * while route_ is set, and the other methods test that first.
 */
#include "mainwindow/RouteMode.h"

#include "mainwindow/GameDocument.h"
#include "map/CylinderMap.h"
#include "model/Game.h"
#include "model/Region.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QPainter>

namespace hq {

namespace {

// Where the arrow pictures stand, relative to the hex centre, on the 48-pixel map.
constexpr int ArrowOffsets[7][2] = {{0, 0},   {-8, -29}, {12, -18}, {12, 3},
                                    {-8, 14}, {-27, 3},  {-27, -18}};

} // namespace

TRouteMode::TRouteMode(TGameDocument& document, TCylinderMap& map, const TResForm& res)
    : QObject(&map), doc_(document), map_(map), res_(res) {
    connect(&doc_, &TGameDocument::routeRequested, this,
            [this](const QString& word) { StartRoute(word.toStdString()); });
    connect(&doc_, &TGameDocument::routeClicked, this, [this](int x, int y) { Click(x, y); });
    // Whatever ends route mode (another game, the game manager) ends the route without orders.
    connect(&doc_, &TGameDocument::mapModeChanged, this, [this](TMapMode mode) {
        // EndRoute sets the mode to Normal itself; if that change comes back through here, route_
        // is already null and the second call returns at once.
        if (mode != TMapMode::Route) EndRoute();
    });
}

TRouteMode::~TRouteMode() = default;

void TRouteMode::StartRoute(const std::string& word) {
    TUnit* unit = doc_.CurrentUnit();
    if (!unit || !unit->Region || !doc_.Game() || route_) return;
    const TLevel level = LevelOf(*unit->Region);
    // The route is planned on the unit's own level, so the map has to show that level. This
    // happens before route_ is set, so whatever reacts to the change finds no route yet.
    if (level != doc_.Level()) doc_.SetLevel(level);
    unit_ = unit;
    world_ = std::make_unique<TRouteWorld>(doc_.Game()->CurMap(level), doc_.WorldOf(level));
    route_ = std::make_unique<TRoute>(*world_, *unit, word);
    doc_.SetMapMode(TMapMode::Route);
    map_.SetMapCursor(QCursor(Qt::ArrowCursor));
    map_.SetOptions(map_.Options() & ~TCylinderMapOptions(TCylinderMapOption::ShowSelection));
    map_.Redraw();
}

void TRouteMode::Click(int x, int y) {
    if (!route_) return;
    switch (route_->Click(x, y)) {
    case 1:
        FinishRoute();
        EndRoute();
        return;
    case 2: {
        const QPoint hex = doc_.GameToHex(x, y);
        const THexRange& visible = map_.Geometry().VisibleHexes();
        // The map is recentred only when the hex lies within two columns or three rows of the
        // edge. With visible columns 10 to 30 and rows 5 to 25, hexes in columns 12 to 28 and rows
        // 8 to 22 leave the map where it is.
        const bool inside = hex.x() >= visible.Left + 2 && hex.x() <= visible.Right - 2 &&
                            hex.y() >= visible.Top + 3 && hex.y() <= visible.Bottom - 3;
        if (!inside) {
            map_.MarkDirty();
            map_.CenterOn(hex.x(), hex.y());
        }
        map_.Redraw();
        return;
    }
    default:
        return;
    }
}

void TRouteMode::FinishRoute() {
    if (!route_ || !unit_) return;
    // Has to run before EndRoute, which drops both the route and the unit these orders need.
    for (const std::string& order : route_->Orders())
        doc_.AddOrder(*unit_, order, true);
}

void TRouteMode::EndRoute() {
    if (!route_) return;
    // The route was built on *world_, so it goes first.
    route_.reset();
    world_.reset();
    TUnit* unit = unit_;
    unit_ = nullptr;
    map_.SetMapCursor(map_.cursor());
    map_.SetOptions(map_.Options() | TCylinderMapOption::ShowSelection);
    doc_.SetMapMode(TMapMode::Normal);
    // The map goes back to where the unit stands.
    if (unit && unit->Region && doc_.Selected() != QPoint(unit->Region->X, unit->Region->Y))
        doc_.Select(unit->Region->X, unit->Region->Y);
    map_.Redraw();
}

void TRouteMode::DrawHex(int hx, int hy, QPainter& canvas, int cx, int cy) {
    if (!route_) return;
    const QPoint at = doc_.HexToGame(hx, hy);
    const TCoords here{at.x(), at.y()};
    const TRouteWorld& world = *world_;
    const double scale = map_.HexSize() / 48.0;
    canvas.save();
    canvas.setPen(QPen(map_.SelectColor(), 2));
    const TReachable& area = route_->Reachable();
    if (area.count(here)) {
        std::array<bool, 6> edges{};
        bool any = false;
        for (int d = 1; d <= 6; ++d) {
            // Only sides facing a hex outside the area are drawn, so the hexes together show one
            // outline around it. Direction 1 to 6 is stored at index 0 to 5.
            edges[d - 1] = !area.count(world.Neighbour(here.X, here.Y, d));
            any = any || edges[d - 1];
        }
        if (any) map_.DrawHexEdges(canvas, cx, cy, edges);
    }
    const TPictureList& arrows = res_.Arrows;
    auto arrow = [&](int picture, int dir) {
        canvas.drawPixmap(
            QPointF(cx + ArrowOffsets[dir][0] * scale, cy + ArrowOffsets[dir][1] * scale),
            arrows[picture]);
    };
    const auto& steps = route_->Steps();
    // Written as i + 1 < size() so that an empty list ends the loop; size() - 1 would wrap around.
    // The last step gets no arrow here.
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
            // Possible next steps use two picture sets: for direction 3, picture 14 where the
            // region is described and has that exit, picture 8 where it is not described. A
            // described region without the exit gets none.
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
