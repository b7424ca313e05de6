/*
 * Paints the map one hex at a time from what Scene holds at that moment. DrawHex lays down the
 * terrain, and DrawExtra puts the normal overlay or a list picture over it, as the List setting
 * says. Both find their region through TMapScene::RegionAt and draw nothing where there is none.
 * What belongs on a hex and where is decided by helper functions; the code here scales the offsets
 * and picks pictures that Prepare must have set up for the hex size.
 */
#include "map/MapLayers.h"

#include "map/CylinderGeometry.h"
#include "map/MapLevel.h"
#include "map/MapMarks.h"
#include "model/Game.h"
#include "model/Region.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QPainter>

namespace hq {

namespace {

TResForm::TExtra IconPicture(TMapIcon icon) {
    switch (icon) {
    case TMapIcon::Monster:
        return TResForm::TExtra::Monster;
    case TMapIcon::Gate:
        return TResForm::TExtra::Gate;
    case TMapIcon::Battle:
        break;
    }
    // Reached for Battle and for a value outside the enumeration.
    return TResForm::TExtra::Battle;
}

int FlagColor(const TPlacedFlag& f, const TAttitudeColors& colors) {
    // A nonzero attitude decides the colour; only without one does the faction's own marker colour
    // count, or 0 when it has no data.
    if (f.Attitude != 0) return AttitudeColor(f.Attitude, colors);
    return f.Faction->Data ? f.Faction->Data->MarkerColor : 0;
}

} // namespace

const TMap* TMapScene::Map() const {
    return Game && !Game->Turns.empty() ? Game->CurMap(Level) : nullptr;
}

const TRegion* TMapScene::RegionAt(int hx, int hy) const {
    const TMap* map = Map();
    if (!map || !Shown) return nullptr;
    int x = 0, y = 0;
    // The map is passed because the offset depends on its MinX and MinY: with MinX 10 and
    // MapShiftX 4, hex column 0 is game x 6.
    Shown->HexToGame(map, hx, hy, x, y);
    return map->FindRegion(x, y);
}

void TMapLayers::DrawHex(const TCylinderGeometry& g, int hx, int hy, QPainter& canvas, int cx,
                         int cy) const {
    if (Scene.Suspended || !Scene.Settings) return;
    const TRegion* r = Scene.RegionAt(hx, hy);
    if (!r) return; // the black background shows
    const TMap* map = Scene.Map();
    const int picture = r->Terrain ? r->Terrain->ImageIndex : 0;
    const int mapTurn = map->Turn ? map->Turn->Num : 0;
    // Age is measured against the turn of the map being drawn; fog type 2 compares the region's
    // TurnNum with it.
    const bool fogged = IsFogged(*r, Scene.Settings->FogType, mapTurn);
    canvas.drawPixmap(cx - g.Half(), cy - g.HalfHeight(), pictures_.Terrain(picture, fogged));
}

void TMapLayers::DrawExtra(const TCylinderGeometry& g, int hx, int hy, QPainter& canvas, int cx,
                           int cy) const {
    if (Scene.Suspended || !Scene.Settings) return;
    const TRegion* r = Scene.RegionAt(hx, hy);
    if (!r) return;
    const int list = Scene.Settings->List;
    // 0 is the normal overlay and 1 to 3 are lists; any other value draws nothing.
    if (list == 0) {
        DrawNormal(*r, canvas, cx, cy);
    } else if (list >= 1 && list <= 3) {
        const TListItems items = ListItems(*r, list);
        if (items.Count > 0)
            canvas.drawPixmap(cx - g.Quarter(), cy - g.HalfHeight(), pictures_.List(items));
    }
}

void TMapLayers::DrawNormal(const TRegion& r, QPainter& canvas, int cx, int cy) const {
    const TMapConfig& s = *Scene.Settings;
    // Needs a game with turns, which DrawExtra ensures: it found a region, so Map() was not null.
    const TTurn& turn = Scene.Game->CurTurn();
    const TMapPictures& pic = pictures_;
    // Offsets are given for a 48-pixel hex, relative to its centre, and scaled here; cx and cy are
    // already canvas pixels.
    auto at = [&](int dx, int dy, const QPixmap& picture) {
        canvas.drawPixmap(cx + pic.Scaled(dx), cy + pic.Scaled(dy), picture);
    };
    // The layout of a 48-pixel hex.
    constexpr int half = 24;
    // Settlement icon and weather use the same corner, so one setting chooses between them.
    if (s.SettlIcon == 1 && r.TownType > 0) {
        at(-half + 3, -5, pic.Extra(TownPicture(r.TownType)));
    } else if (s.SettlIcon == 2) {
        const TWeatherIcons w = WeatherIcons(r, turn.Num);
        // A negative value means no weather to show. The next turn's icon is drawn second and
        // covers the last one where they overlap.
        if (w.Last >= 0) at(-half + 4, -7, pic.Extra(WeatherPicture(w.Last)));
        if (w.Next >= 0) at(-half + 2, -3, pic.Extra(WeatherPicture(w.Next)));
    }
    if (s.SettlText > 0) {
        const std::string text = SettlementText(r, s.SettlText);
        constexpr int left = -half + 15, top = -7;
        if (!text.empty()) at(left, top, pic.Text(text, pic.Scaled(left), pic.Scaled(top)));
    }
    const TOverlayContext c = TOverlayContext::For(turn, s);
    // Painting order is stacking order: icons, flags, object markers, then the ally mark on top.
    for (const TPlacedIcon& i : MapIcons(r, c))
        at(i.Dx, i.Dy, pic.Extra(IconPicture(i.Icon)));
    for (const TPlacedFlag& f : FactionFlags(r, c))
        at(f.Dx, f.Dy, pic.Marker(TResForm::TExtra::Flag, FlagColor(f, Scene.Game->Colors)));
    for (const TPlacedMarker& m : ObjectMarkers(r, c))
        at(m.Dx, m.Dy,
           pic.Marker(ObjectMarkerPicture(m.Type), m.Owner->Data ? m.Owner->Data->MarkerColor : 0));
    if (const TAllyMark mark = AllyMark(r, c); mark.Shown) {
        // Light on dark, to stand out on every terrain without hiding it.
        const int size = pic.Scaled(mark.Size);
        // Without save and restore, the pen, brush and antialiasing would carry over to whatever
        // is drawn next on this canvas.
        canvas.save();
        canvas.setRenderHint(QPainter::Antialiasing);
        canvas.setPen(QPen(Qt::black, pic.Scale()));
        canvas.setBrush(QColor(255, 255, 255, 170));
        canvas.drawEllipse(cx + pic.Scaled(mark.Dx), cy + pic.Scaled(mark.Dy), size, size);
        canvas.restore();
    }
}

} // namespace hq
