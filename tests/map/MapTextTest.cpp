// The map's texts stay within their hex at every zoom: a name, the peasants, the wages or a
// market list that ran on would be written over the neighbour's.
#include "map/CylinderGeometry.h"
#include "map/MapLayers.h"
#include "map/MapLevel.h"
#include "map/MapRender.h"
#include "model/Game.h"
#include "model/Region.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace hq;

namespace {

// Holds what drawing a hex needs without a window: a game with one turn, a level that maps regions
// to hexes, and the layers that paint them.
class MapTextTest : public testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<TGame>("test");
        turn = &game->AddTurn(5);
        dwarves = turn->FindOrAddItem("DWAR");
        dwarves->Plural = "mountain dwarves";
    }
    // A described plain with a city on it.
    TRegion& Region(int x, int y) {
        // Every text source is filled with something too long for a small hex, so each case has to
        // be cut short to pass.
        TRegion* r = turn->Overworld->AddRegion(x, y);
        r->FullInfo = true;
        r->TurnNum = turn->Num;
        r->Terrain = turn->FindOrAddTerrain("plain");
        r->TownName = "Epikataralotos Grandeville";
        r->TownType = 3;
        r->Race = dwarves;
        r->Peasants = 123456;
        r->Wages = 17;
        r->MaxWages = 98765;
        for (const char* code : {"MWMWMW", "WOOD", "HORS", "IRON", "GRAI"})
            r->Wanted.push_back({turn->FindOrAddItem(code), 10});
        return *r;
    }
    void Show() {
        // Call this once the regions are in place. The scene keeps pointers to the level and the
        // settings, so later changes to the settings reach the layers without another call.
        level.Setup(TLevel::Surface, turn->Overworld.get(), {7, 7});
        layers.Scene = {game.get(), TLevel::Surface, &level, &settings, false};
    }

    std::unique_ptr<TGame> game;
    TTurn* turn = nullptr;
    TItemData* dwarves = nullptr;
    TMapConfig settings;
    TMapLevel level;
    // Must stay above layers: members are built in the order of declaration, and layers is
    // constructed from this one.
    TResForm res;
    TMapLayers layers{res};
};

} // namespace

TEST_F(MapTextTest, TextsStayInsideTheirHexAtEveryZoom) {
    const TRegion& r = Region(2, 2);
    Show();
    int hx = 0, hy = 0;
    level.GameToHex(turn->Overworld.get(), r.X, r.Y, hx, hy);
    const struct {
        const char* Name;
        int SettlText, List;
    } cases[] = {{"name", 1, 0}, {"peasants", 3, 0}, {"wages", 5, 0}, {"wanted", 0, 1}};
    for (const auto& c : cases)
        for (const int size : {24, 32, 48, 64}) {
            SCOPED_TRACE(std::string(c.Name) + " at " + std::to_string(size));
            settings.SettlText = c.SettlText;
            settings.List = c.List;
            TCylinderGeometry g;
            g.SetHexSize(size);
            // The geometry and the layers each hold a size of their own, and both have to get the
            // same one before drawing.
            layers.Prepare(size, 1);
            // The picture is four hex sizes wide with the hex in the middle, so a text that runs
            // over lands on pixels that can be counted and is not clipped away. On the transparent
            // ground any pixel with alpha was drawn by the layers.
            QImage image(4 * size, 4 * size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            const int cx = 2 * size, cy = 2 * size;
            {
                // The painter lives in its own block so that it has finished with the image before
                // the pixels are read.
                QPainter p(&image);
                layers.DrawExtra(g, hx, hy, p, cx, cy);
            }
            int inside = 0, outside = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    if (qAlpha(image.pixel(x, y)) == 0) continue;
                    // Inside the hex, not just its box: its corners belong to the neighbours.
                    const int dy = std::abs(y - cy);
                    // The half width shrinks evenly from Half on the middle row to Quarter at the
                    // top and bottom. With Half 24, Quarter 12 and HalfHeight 21, a row 7 pixels
                    // from the centre reaches 24 - 12 * 7 / 21 = 20 pixels to each side.
                    const double edge = g.Half() - (g.Half() - g.Quarter()) *
                                                       static_cast<double>(dy) / g.HalfHeight();
                    const bool in = dy <= g.HalfHeight() && std::abs(x - cx) <= edge;
                    ++(in ? inside : outside);
                }
            EXPECT_EQ(outside, 0);
            // At size 24 a text may be missing altogether, so only the larger hexes must show one.
            if (size >= 32) {
                EXPECT_GT(inside, 20); // cut short, not left out
            }
        }
}

// Long names and lists side by side, at the usual zoom and others, for the eye.
TEST_F(MapTextTest, Screenshot) {
    for (int x = 0; x < 4; ++x)
        for (int y = x % 2; y < 4; y += 2)
            Region(x, y);
    // One short name among the long ones shows a text that needs no cutting. The loop above has
    // made (1,1), so the lookup finds it.
    turn->Overworld->FindRegion(1, 1)->TownName = "Ogwaz";
    Show();
    settings.SettlText = 1;
    settings.SettlIcon = 1;
    ASSERT_TRUE(QDir().mkpath(HQ_SCREENSHOT_DIR));
    const struct {
        int Size, List;
        const char* File;
    } pictures[] = {{24, 0, "map-texts-24.png"},
                    {48, 0, "map-texts-48.png"},
                    {48, 1, "map-lists-48.png"},
                    {64, 1, "map-lists-64.png"}};
    for (const auto& c : pictures) {
        settings.List = c.List;
        TMapRenderOptions o;
        o.HexSize = c.Size;
        const QImage picture = RenderWholeMap(layers, level, o);
        ASSERT_FALSE(picture.isNull());
        const QString file = QString(HQ_SCREENSHOT_DIR) + "/" + c.File;
        EXPECT_TRUE(picture.save(file)) << file.toStdString();
    }
}
