/*
 * Finds the region under a map hex, picks its terrain picture from the plain or the fogged list by
 * the same index, and draws it centred.
 */
#include "mainwindow/TerrainLayer.h"

#include "map/CylinderMap.h"
#include "map/MapLevel.h"
#include "model/Region.h"
#include "model/Turn.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QPainter>

namespace hq {

void TTerrainLayer::DrawHex(const TCylinderMap& control, const TMap* map, int hx, int hy,
                            QPainter& canvas, int cx, int cy) const {
    if (!map)
        return;
    int x = 0, y = 0;
    level_.HexToGame(map, hx, hy, x, y);
    const TRegion* r = map->FindRegion(x, y);
    if (!r)
        return; // the black background shows
    // A region without terrain falls back to picture 0.
    const int picture = r->Terrain ? r->Terrain->ImageIndex : 0;
    const int mapTurn = map->Turn ? map->Turn->Num : 0;
    const TPictureList& pictures =
        IsFogged(*r, Config.Map.FogType, mapTurn) ? res_.FoggedTerrains : res_.Terrains;
    const TCylinderGeometry& g = control.Geometry();
    // drawPixmap takes the top left corner, hence the half sizes subtracted from the centre.
    canvas.drawPixmap(cx - g.Half(), cy - g.HalfHeight(), pictures[picture]);
}

} // namespace hq
