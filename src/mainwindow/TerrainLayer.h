#pragma once

class QPainter;

namespace hq {

class TMap;
class TMapLevel;
class TResForm;
class TCylinderMap;

// The bottom layer of the main map: each region's terrain picture, drawn darkened where the
// fog setting (Config.Map.FogType) hides it. Hexes without a region stay as the background.
class TTerrainLayer {
public:
    TTerrainLayer(const TResForm& res, const TMapLevel& level) : res_(res), level_(level) {}

    // Draws hex (hx, hy) of map, the level shown, centred at (cx, cy) of map control's buffer.
    void DrawHex(const TCylinderMap& control, const TMap* map, int hx, int hy, QPainter& canvas,
                 int cx, int cy) const;

private:
    const TResForm& res_;
    const TMapLevel& level_;
};

} // namespace hq
