/*
 * Sets up a geometry whose window spans the whole level, then paints every hex through the given
 * layers into one image. Hexes and grid come first, the extras in a second pass on top.
 */
#include "map/MapRender.h"

#include "map/CylinderGeometry.h"
#include "map/MapLayers.h"
#include "map/MapLevel.h"

#include <QPainter>

namespace hq {

QImage RenderWholeMap(TMapLayers& layers, const TMapLevel& level, const TMapRenderOptions& o) {
    TCylinderGeometry g;
    g.SetHexSize(o.HexSize);
    // The main map's overlay reach, at this size.
    g.SetCellWidth(o.HexSize);
    // Multiplied before dividing, to keep precision: 120 at size 48, 60 at size 24.
    g.SetCellHeight(120 * o.HexSize / 48);
    g.SetMargin(15);
    g.SetColCount(level.ColCount);
    g.SetRowCount(level.RowCount);
    g.SetFirstOdd(level.FirstOdd);
    g.SetWindowSize(g.PieceWidth(), g.MapHeight());
    g.MoveMap(0, 0);
    const int scale = std::max(1, o.Scale);
    // Widened to 64 bits first, so a huge map cannot overflow before the size test. That test
    // returns before the layers are prepared.
    const qint64 w = static_cast<qint64>(g.Width()) * scale,
                 h = static_cast<qint64>(g.Height()) * scale;
    if (w <= 0 || h <= 0 || w > 32767 || h > 32767) return {};
    layers.Prepare(o.HexSize, scale);

    QImage image(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
    // The painter now works in map pixels, while the direct grid writes below must multiply by
    // scale themselves.
    image.setDevicePixelRatio(scale);
    image.fill(o.Background);
    const std::vector<TMapPoint> outline = g.OutlinePixels(scale);
    const QRgb grid = o.Grid.rgb();
    {
        QPainter p(&image);
        g.ForEachHex(g.VisibleHexes(), [&](int hx, int hy) {
            const TMapPoint c = g.HexToClient(hx, hy);
            layers.DrawHex(g, hx, hy, p, c.X, c.Y);
            // The grid as the map control lays it: pixel by pixel, opaque.
            for (TMapPoint d : outline) {
                const int x = c.X * scale + d.X, y = c.Y * scale + d.Y;
                // scanLine writes are not clipped, so outline pixels beyond the image must be
                // skipped.
                if (x >= 0 && x < image.width() && y >= 0 && y < image.height())
                    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = grid;
            }
        });
        g.ForEachHex(g.ExtraHexes(), [&](int hx, int hy) {
            const TMapPoint c = g.HexToClient(hx, hy);
            layers.DrawExtra(g, hx, hy, p, c.X, c.Y);
        });
    }
    return image;
}

} // namespace hq
