#pragma once

#include "map/RoutePlan.h"

#include <QObject>
#include <memory>
#include <string>

class QPainter;

namespace hq {

class TCylinderMap;
class TGameDocument;
class TResForm;

// Route planning on the main map: "Move", "Sail" and "Advance" put the map into route mode,
// which shows how far the unit gets this turn; clicks on neighbouring hexes extend the route,
// a click on its end writes one order per step, a right click leaves without orders.
class TRouteMode : public QObject {
    Q_OBJECT

public:
    TRouteMode(TGameDocument& document, TCylinderMap& map, const TResForm& res);
    ~TRouteMode() override;

    // Plans a route for the document's current unit.
    void StartRoute(const std::string& word);
    void EndRoute();
    void FinishRoute();
    // A hex of the map clicked while planning (game coordinates).
    void Click(int x, int y);
    // The route's overlay of one hex, in place of the other overlays.
    void DrawHex(int hx, int hy, QPainter& canvas, int cx, int cy);

    bool Active() const { return route_ != nullptr; }
    const TRoute* Route() const { return route_.get(); }

private:
    TGameDocument& doc_;
    TCylinderMap& map_;
    const TResForm& res_;
    std::unique_ptr<TRouteWorld> world_;
    std::unique_ptr<TRoute> route_;
    TUnit* unit_ = nullptr;
};

} // namespace hq
