#pragma once

#include "map/MapPictures.h"
#include "model/Map.h"

class QPainter;

namespace hq {

class TCylinderGeometry;
class TGame;
class TMap;
class TMapLevel;
class TResForm;
struct TMapConfig;
struct TRegion;

// What the layers draw: which game, which level, how hexes map to its coordinates, and
// the layer settings. The owner keeps it current; the layers only read it.
struct TMapScene {
    const TGame* Game = nullptr;
    TLevel Level = TLevel::Surface;
    const TMapLevel* Shown = nullptr;
    const TMapConfig* Settings = nullptr;
    bool Suspended = false; // while set nothing is drawn

    const TMap* Map() const;
    // The region at a hex of the shown level, or none.
    const TRegion* RegionAt(int hx, int hy) const;
};

// The main map's pictures of the world: the terrain with fog under every hex, and over it
// either the normal overlay (settlement icon or weather, settlement text, map icons, faction
// flags, object markers) or a market list. The main window, the exported picture and the
// command line's picture all draw through this, so they look the same.
class TMapLayers {
public:
    explicit TMapLayers(const TResForm& res) : pictures_(res) {}

    TMapScene Scene;

    // The pictures for a hex size and pixel ratio; call before drawing at a new size.
    void Prepare(int hexSize, int scale) { pictures_.Prepare(hexSize, scale); }
    const TMapPictures& Pictures() const { return pictures_; }

    // Hex (hx, hy) centred at (cx, cy) of the canvas, for a map of geometry g.
    void DrawHex(const TCylinderGeometry& g, int hx, int hy, QPainter& canvas, int cx,
                 int cy) const;
    void DrawExtra(const TCylinderGeometry& g, int hx, int hy, QPainter& canvas, int cx,
                   int cy) const;

private:
    void DrawNormal(const TRegion& r, QPainter& canvas, int cx, int cy) const;

    TMapPictures pictures_;
};

} // namespace hq
