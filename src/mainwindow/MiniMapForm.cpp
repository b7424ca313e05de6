/*
 * Draws a small copy of the main map's level in a tool window, with a frame around the part the
 * main map shows. A TCylinderMap does the layout and input and calls back for each hex's filling,
 * for the frame after painting, for clicks and for descriptions. The document's signals lead to
 * LevelChanged, which first takes over the main map's size and turn and then redraws. DrawHex
 * keeps a table of pixel rows between calls, since the same hexagon is filled over and over.
 */
#include "mainwindow/MiniMapForm.h"

#include "controls/HelpContext.h"
#include "mainwindow/GameDocument.h"
#include "map/CylinderMap.h"
#include "model/Game.h"
#include "model/Region.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QCloseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace hq {

TMiniMapForm::TMiniMapForm(TGameDocument& document, TCylinderMap& mainMap, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), doc_(document), main_(mainMap) {
    setWindowTitle("Map");
    setAccessibleName("Map");
    setAccessibleDescription("The whole level at a glance; the red frame is the main map's view");
    // Closing deletes the window, so closeEvent is where its place and size are put into the
    // settings.
    setAttribute(Qt::WA_DeleteOnClose);
    SetHelpContext(this, THelpContext::Map);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    MiniMap = new TCylinderMap(this);
    MiniMap->setObjectName("MiniMap");
    MiniMap->setAccessibleName("Mini map");
    MiniMap->SetColor(Qt::black);
    MiniMap->SetGridColor(QColor(128, 128, 128));
    MiniMap->SetHexSize(4);
    MiniMap->SetCellWidth(48);
    MiniMap->SetCellHeight(42);
    MiniMap->SetMargin(8);
    MiniMap->SetOptions(TCylinderMapOption::RightBtnDrag);
    layout->addWidget(MiniMap);
    MiniMap->OnDrawHex = [this](TCylinderMap&, int hx, int hy, QPainter& canvas, int cx, int cy,
                                TCylinderMapDrawState) { DrawHex(hx, hy, canvas, cx, cy); };
    MiniMap->OnSelectHex = [this](TCylinderMap&, int hx, int hy) { Clicked(hx, hy); };
    MiniMap->OnAfterPaint = [this](TCylinderMap&, QPainter& window) { DrawFrame(window); };
    MiniMap->OnDescribeHex = [this](TCylinderMap&, int hx, int hy) {
        return doc_.HexDescription(hx, hy);
    };
    // Takes the main map's size before the first painting; later changes come through the signals
    // connected below.
    FollowMainMap();
    for (auto changed :
         {&TGameDocument::gameChanged, &TGameDocument::turnChanged, &TGameDocument::levelChanged})
        connect(&doc_, changed, this, [this] { LevelChanged(); });
}

TMiniMapForm::~TMiniMapForm() = default;

void TMiniMapForm::FollowMainMap() {
    const TCylinderMap& m = main_;
    if (MiniMap->ColCount() != m.ColCount()) MiniMap->SetColCount(m.ColCount());
    if (MiniMap->RowCount() != m.RowCount()) MiniMap->SetRowCount(m.RowCount());
    if (MiniMap->FirstOdd() != m.FirstOdd()) MiniMap->SetFirstOdd(m.FirstOdd());
    // Turned as the main map is, so that the land stands in one piece on both.
    if (MiniMap->Geometry().FirstCol() != m.Geometry().FirstCol())
        MiniMap->TurnTo(m.Geometry().FirstCol());
}

void TMiniMapForm::LevelChanged() {
    FollowMainMap();
    MiniMap->Redraw();
}

void TMiniMapForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The change is also reported when the window loses activation, hence the test. Coming back to
    // it picks up a turn of the main map made meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FollowMainMap();
}

void TMiniMapForm::closeEvent(QCloseEvent* event) {
    TMiniMapConfig& c = doc_.Settings().MiniMap;
    // For a window, Qt's width and height leave out the frame, while x and y are the frame's
    // corner. Code that restores the window must use them the same way, with resize and move.
    c.Width = width();
    c.Height = height();
    c.X = x();
    c.Y = y();
    c.Visible = false;
    c.MiniMapShown = false;
    event->accept();
}

// Four pixels a hex are too few for a painter's polygon to be worth its cost: the hexagon's
// rows are filled straight into the buffer.
void TMiniMapForm::DrawHex(int hx, int hy, QPainter& canvas, int cx, int cy) {
    const TRegion* r = doc_.RegionAtHex(hx, hy);
    // A hex without a region keeps the background already painted.
    if (!r) return;
    // A region without a terrain takes the first colour; an index outside the colour list takes
    // colour value 0.
    const int index = r->Terrain ? r->Terrain->ImageIndex : 0;
    const auto& colours = doc_.Settings().MiniMap.TerrainColors;
    const QRgb colour =
        IntToColor(index >= 0 && index < static_cast<int>(colours.size()) ? colours[index] : 0)
            .rgb();
    // The filling writes pixels directly, so it works only when the painter draws on a QImage, and
    // its rows must hold 32-bit QRgb pixels. On any other device the hex is not filled.
    auto* image = dynamic_cast<QImage*>(canvas.device());
    if (!image) return;
    const int scale = MiniMap->PixelScale();
    const TCylinderGeometry& g = MiniMap->Geometry();
    if (spansScale_ != scale ||
        spans_.size() != static_cast<size_t>(2 * g.HalfHeight() * scale + 1)) {
        // The outline's pixels, widest per row: the filled hexagon with its edge.
        spansScale_ = scale;
        // One row for each pixel from the hexagon's top to its bottom, both included: a half
        // height of 3 at scale 2 gives 13 rows.
        const int rows = 2 * g.HalfHeight() * scale + 1;
        // Starts with left far right and right far left, so that the first outline pixel of a row
        // sets both ends.
        spans_.assign(rows, {1 << 20, -(1 << 20)});
        for (TMapPoint o : g.OutlinePixels(scale)) {
            // Outline rows count from the hexagon's centre, so the half height is added to make
            // the top row 0.
            auto& s = spans_[o.Y + g.HalfHeight() * scale];
            s.first = std::min(s.first, o.X);
            s.second = std::max(s.second, o.X);
        }
    }
    // The centre comes in the map's units and the image is in device pixels, hence the scale.
    const int x0 = cx * scale, y0 = (cy - g.HalfHeight()) * scale;
    for (int row = 0; row < static_cast<int>(spans_.size()); ++row) {
        const int y = y0 + row;
        // The painter's clipping does not apply to direct writes, so rows outside the image are
        // skipped here and the ends of a row are held to its width below.
        if (y < 0 || y >= image->height()) continue;
        const int left = std::max(0, x0 + spans_[row].first);
        const int right = std::min(image->width() - 1, x0 + spans_[row].second);
        auto* line = reinterpret_cast<QRgb*>(image->scanLine(y));
        std::fill(line + left, line + right + 1, colour);
    }
}

void TMiniMapForm::DrawFrame(QPainter& window) {
    frame_.clear();
    const TCylinderMap& main = main_;
    const TCylinderGeometry& mg = main.Geometry();
    const TCylinderGeometry& g = MiniMap->Geometry();
    // The main view's size is scaled by the two hex sizes: with 4 here and 16 there, a view 800
    // pixels wide becomes a frame 200 wide.
    const double ratio = static_cast<double>(g.HexSize()) / mg.HexSize();
    const TMapRect& v = mg.ViewRect();
    const int w = static_cast<int>(std::lround(ratio * (v.Right - v.Left)));
    const int h = static_cast<int>(std::lround(ratio * (v.Bottom - v.Top)));
    const int o = g.OffsetX(), W = g.MapWidth();
    window.setPen(MiniMap->SelectColor());
    window.setBrush(Qt::NoBrush);
    auto line = [&](int x1, int y1, int x2, int y2) {
        window.drawLine(x1, y1, x2, y2);
        frame_.push_back({x1, y1, x2, y2});
    };
    // The map closes into a cylinder, so a frame over one edge goes on at the other. It is tried
    // in place and one round of columns to each side. With o 0, W 200 and w 50, a copy at 180 is
    // drawn from 180 to 200 and one at -20 from 0 to 30.
    for (int k = -1; k <= 1; ++k) {
        const TMapPoint p0 = g.HexToClient(g.ShownCol(mg.VisibleHexes().Left) + k * g.ColCount(),
                                           mg.VisibleHexes().Top);
        const int x0 = p0.X, y0 = p0.Y;
        // This copy lies wholly beside the map.
        if (x0 + w < o || x0 >= W + o) continue;
        line(std::max(x0, o), y0, std::min(x0 + w, W + o), y0);
        // A side is drawn only where the frame really ends, not where the map's edge cuts it. When
        // the view spans the whole round (w at least W) there are no sides, only the top and
        // bottom lines.
        if (x0 + w < W + o && w < W) line(x0 + w, y0, x0 + w, y0 + h);
        line(std::min(x0 + w, W + o - 1), y0 + h, std::max(x0, o - 1), y0 + h);
        if (o < x0 && w < W) line(x0, y0 + h, x0, y0 - 1);
    }
}

void TMiniMapForm::Clicked(int hx, int hy) {
    MiniMap->CenterOn(hx, hy);
    main_.CenterOn(hx, hy);
}

} // namespace hq
