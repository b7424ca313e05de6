#pragma once

#include "MainFixture.h"
#include "mainwindow/SampleGame.h"
#include "resources/Resources.h"

#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>

namespace hq::test {

// The main window shown with a game, and ways to look at its map.
class MapViewTest : public MainWindowTest {
protected:
    // The window at a size of its own, shown, with its map painted.
    void ShowWindow(int width = 1400, int height = 900) {
        Form().resize(width, height);
        Form().show();
        QApplication::processEvents();
    }
    // The sample game, read and shown as after the game manager.
    void OpenSampleGame() {
        QuietPrompts prompts;
        Form(); // reads the settings file before the game is made
        std::unique_ptr<TGame> game;
        ASSERT_TRUE(CreateSampleGame(prompts, settings, game));
        Form().Document().SetGame(std::move(game));
    }
    QImage MapPicture() { return Form().HexMap()->grab().toImage(); }
    // Where a hex is in the window: its copy that the window shows (the map may be turned).
    static TMapPoint ClientOf(const TCylinderGeometry& g, TMapPoint hex) {
        return g.HexToClient(g.ShownCol(hex.X), hex.Y);
    }
    // The colour at the centre of the copy of a hex that is in the window.
    QRgb PixelAtHex(const QImage& picture, int hx, int hy) const {
        const TCylinderGeometry& g = form->HexMap()->Geometry();
        // A map in one piece has no copies of its columns, only the one it shows.
        const int copies = g.FitsWidth() ? 0 : 1;
        const int shown = g.FitsWidth() ? g.ShownCol(hx) : hx;
        for (int k = -copies; k <= copies; ++k) {
            const TMapPoint c = g.HexToClient(shown + k * g.ColCount(), hy);
            if (picture.rect().contains(c.X, c.Y)) return picture.pixel(c.X, c.Y) | 0xff000000u;
        }
        ADD_FAILURE() << "hex " << hx << "," << hy << " is not in the window";
        return 0;
    }
    // The colour a terrain picture gives the centre of its hex.
    static QRgb CentrePixel(const QPixmap& picture) {
        return picture.toImage().pixel(picture.width() / 2, picture.height() / 2) | 0xff000000u;
    }
    QRgb TerrainPixel(const TRegion& r, bool fogged) const {
        const TResForm& res = form->Res();
        return CentrePixel((fogged ? res.FoggedTerrains : res.Terrains)[r.Terrain->ImageIndex]);
    }
    // The same colour but for the rounding of a picture scaled to another hex size.
    static bool Near(QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 12 && std::abs(qGreen(a) - qGreen(b)) <= 12 &&
               std::abs(qBlue(a) - qBlue(b)) <= 12;
    }
    // A region near the middle of a level's known world, where no edge stops the view.
    TRegion* MiddleRegion(TLevel level) {
        const TMap& m = *Form().Game()->CurMap(level);
        return FindRegion(level, [&](const TRegion& x) {
            return x.FullInfo && x.Terrain && std::abs(x.X - (m.MinX + m.MaxX) / 2) <= 1 &&
                   std::abs(x.Y - (m.MinY + m.MaxY) / 2) <= 2;
        });
    }
    // No overlay over the hexes' centres, where the checks look.
    void TerrainOnly() {
        TMapConfig& map = settings.Map;
        const int hexSize = map.HexSize;
        map = TMapConfig{};
        map.HexSize = hexSize;
    }
    void MoveMouseTo(int x, int y) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), QPointF(x, y), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Form().HexMap(), &move);
    }
    void Wheel(QWidget* w, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &wheel);
    }
    // The hex a region of the shown level stands on.
    TMapPoint HexOf(const TRegion& r) {
        const QPoint h = Form().Document().GameToHex(r.X, r.Y);
        return {h.x(), h.y()};
    }
    // The first region of a level of the current turn that passes the test.
    template <class F> TRegion* FindRegion(TLevel level, F&& test) {
        TRegion* found = nullptr;
        Form().Game()->CurMap(level)->ForEachRegion([&](TRegion* r) {
            if (!found && test(*r)) found = r;
        });
        return found;
    }
};

} // namespace hq::test
