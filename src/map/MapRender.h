#pragma once

#include <QColor>
#include <QImage>

namespace hq {

class TMapLayers;
class TMapLevel;

// A picture of the whole shown area of a level, in one piece, drawn through the map's own
// layers as the main map draws them: terrain and fog, the overlays, the grey grid.
struct TMapRenderOptions {
    int HexSize = 48;
    int Scale = 1; // pixels per map pixel
    QColor Background = Qt::black;
    QColor Grid = QColor(128, 128, 128);
};

// The layers' scene must be set; they are prepared for the options' size. A null image
// when the picture would be too large to hold (beyond 32767 pixels a side).
QImage RenderWholeMap(TMapLayers& layers, const TMapLevel& level, const TMapRenderOptions& o);

} // namespace hq
