#pragma once

#include <QWidget>
#include <vector>

class QPainter;

namespace hq {

class TCylinderMap;
class TGameDocument;
struct TMapPoint;

// The small stay-on-top window that shows the whole shown level at 4 pixels a hex, each
// known region filled with its terrain's colour, with a red frame around what the main map
// shows. Clicking centres both maps there. Its place and size live in the settings. It
// follows the document's level and turn.
class TMiniMapForm : public QWidget {
    Q_OBJECT

public:
    // A tool window of parent's, framing what mainMap shows.
    TMiniMapForm(TGameDocument& document, TCylinderMap& mainMap, QWidget* parent);
    ~TMiniMapForm() override;

    TCylinderMap* MiniMap = nullptr;

    // Takes the main map's columns, rows and parity (each only when different).
    void FollowMainMap();
    // After the main map's level changed: follow it and draw everything again.
    void LevelChanged();

    // The frame's lines as drawn last, in window pixels (for checks of its cut at the edges).
    struct TLine {
        int X1, Y1, X2, Y2;
    };
    const std::vector<TLine>& FrameLines() const { return frame_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void DrawHex(int hx, int hy, QPainter& canvas, int cx, int cy);
    void DrawFrame(QPainter& window);
    void Clicked(int hx, int hy);

    TGameDocument& doc_;
    TCylinderMap& main_;
    std::vector<TLine> frame_;
    std::vector<std::pair<int, int>> spans_; // the filled hex, per row: left and right
    int spansScale_ = 0;
};

} // namespace hq
