// The colours the map's flags are drawn in: a unit of the hidden faction whose attitude a
// JSON report told flies the flag a faction of that attitude would.
#include "map/CylinderGeometry.h"
#include "map/MapLayers.h"
#include "map/MapLevel.h"
#include "model/Game.h"
#include "model/Region.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

using namespace hq;

namespace {

constexpr int Hostile = 1, Neutral = 3;

// The overlay of a hex holding one foreign unit, of the faction and attitude given.
QImage FlagOf(int faction, std::uint8_t attitude) {
    TGame game("flags");
    game.Colors.Colors = {0, 0x0000FF, 0x0080FF, 0x808080, 0x00FF00, 0xFF0000};
    TTurn& turn = game.AddTurn(5);
    turn.Factions[1]->Num = 3; // the player's
    TRegion* r = turn.Overworld->AddRegion(2, 2);
    r->FullInfo = true;
    r->TurnNum = turn.Num;
    TFaction* f = turn.FindOrAddFaction(faction);
    f->Data = turn.FindFactionData(faction);
    f->SetAttitude(faction == 0 ? 0 : Hostile, game.Colors);
    auto unit = std::make_unique<TUnit>();
    unit->Num = 10;
    unit->Faction = f;
    unit->Region = r;
    unit->Attitude = attitude;
    PlaceUnit(*f, std::move(unit));

    TMapConfig settings;
    settings.Flags = settings.OtherFlags = true;
    TMapLevel level;
    level.Setup(TLevel::Surface, turn.Overworld.get(), {7, 7});
    TResForm res;
    TMapLayers layers(res);
    layers.Scene = {&game, TLevel::Surface, &level, &settings, false};
    TCylinderGeometry g;
    g.SetHexSize(48);
    layers.Prepare(48, 1);
    int hx = 0, hy = 0;
    level.GameToHex(turn.Overworld.get(), 2, 2, hx, hy);
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    layers.DrawExtra(g, hx, hy, p, 48, 48);
    return image;
}

} // namespace

TEST(MapFlagColorTest, AHiddenUnitFliesTheFlagOfItsAttitude) {
    const QImage hostileFaction = FlagOf(7, 0);
    QImage blank(hostileFaction.size(), hostileFaction.format());
    blank.fill(Qt::transparent);
    ASSERT_NE(hostileFaction, blank);
    EXPECT_EQ(FlagOf(0, Hostile), hostileFaction);
    EXPECT_NE(FlagOf(0, Neutral), hostileFaction);
    // A known faction's unit keeps its faction's colour; one without an attitude keeps the
    // hidden faction's (the default attitude's).
    EXPECT_EQ(FlagOf(7, Neutral), hostileFaction);
    EXPECT_EQ(FlagOf(0, 0), FlagOf(0, Neutral));
}
