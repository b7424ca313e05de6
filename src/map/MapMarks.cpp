/*
 * Works out what marks a region's hex carries (icons, flags, object markers, ally ring, texts,
 * weather, list items) and returns them as plain values. The functions keep no state: each reads
 * the region, and the ones that place marks also take the layout sizes and current turn from a
 * TOverlayContext. MapIcons and FactionFlags walk the same icon list, so the flags stop where the
 * icons begin.
 */
#include "map/MapMarks.h"

#include "model/Region.h"
#include "model/Turn.h"
#include "model/UnitLoad.h"
#include "settings/Config.h"

#include <algorithm>

namespace hq {

// The context only points at the settings and factions, so both arguments must outlive it. With no
// factions in the turn Unknown is null, and objects without a known owner then get no marker.
TOverlayContext TOverlayContext::For(const TTurn& current, const TMapConfig& settings) {
    TOverlayContext c;
    c.Settings = &settings;
    c.CurTurn = current.Num;
    c.Player = current.PlayerFaction();
    c.Unknown = current.Factions.empty() ? nullptr : current.Factions[0].get();
    return c;
}

namespace {

// The right edge of the flags' room: map icons take it from the right.
int IconEdge(const TOverlayContext& c) {
    return c.Quarter - 1;
}

bool ShowsMonsterIcon(const TMapConfig& s) {
    return s.MICs && s.MicMonster;
}

// Monsters belong to faction 0, so only its units need a look.
bool HasMonster(const TRegion& r) {
    const TLocalFaction* lf = r.FindLocalFaction(0);
    if (!lf) return false;
    for (const TUnit* u : lf->Units)
        if (IsMonster(*u)) return true;
    return false;
}

// The flags a faction's units here get, by attitude: a known faction one of its own (0);
// the hidden faction one for each attitude a JSON report gave its units, and one of its own
// for those it gave none.
std::array<bool, 6> FlagAttitudes(const TLocalFaction& lf) {
    // The caller must have ruled out a null Faction. A hidden faction without units sets no entry
    // and so gets no flag, while a known one gets entry 0 even then.
    std::array<bool, 6> flags{};
    if (lf.Faction->Num != 0) {
        flags[0] = true;
        return flags;
    }
    for (const TUnit* u : lf.Units)
        flags[u->Attitude <= 5 ? u->Attitude : 0] = true;
    return flags;
}

} // namespace

namespace {

// Calls place(icon) for each map icon the region shows, in order.
template <class F> void ForEachIcon(const TRegion& r, const TOverlayContext& c, F&& place) {
    // MapIcons places these and FactionFlags counts them, so a condition changed here moves both
    // together. Monsters and gates show for older turns too, a battle only for the current one.
    const TMapConfig& s = *c.Settings;
    if (!s.MICs) return;
    if (s.MicMonster && HasMonster(r)) place(TMapIcon::Monster);
    if (s.MicGate && r.Gate != 0) place(TMapIcon::Gate);
    if (s.MicBattle && r.TurnNum == c.CurTurn && r.Battle) place(TMapIcon::Battle);
}

} // namespace

std::vector<TPlacedIcon> MapIcons(const TRegion& r, const TOverlayContext& c) {
    std::vector<TPlacedIcon> icons;
    int e = IconEdge(c);
    ForEachIcon(r, c, [&](TMapIcon icon) {
        // The step comes before the placing: with Quarter 12 the edge is 11, so the icons start at
        // 4, -3 and -10.
        e -= 7;
        icons.push_back({icon, e, -c.HalfHeight + 2});
    });
    return icons;
}

std::vector<TPlacedFlag> FactionFlags(const TRegion& r, const TOverlayContext& c) {
    std::vector<TPlacedFlag> flags;
    const TMapConfig& s = *c.Settings;
    if (!s.Flags) return flags;
    // Flags start at -16 for Quarter 12 and step 4 to the right, alternating between two heights
    // so that neighbours stay distinguishable.
    int x = -c.Quarter - 4;
    int count = 0;
    const int low = -c.HalfHeight + 5, high = -c.HalfHeight + 2;
    // The allies merged into the turn are the player's side: their units carry his flag.
    if (s.SelfFlag && c.Player)
        for (const auto& lf : r.LocalFactions)
            if (lf.Faction == c.Player || (lf.Faction && lf.Faction->IsMergedAlly())) {
                // One flag stands for the whole side, so the search ends at the first match. It
                // raises count to 1, which puts the next flag high.
                flags.push_back({c.Player, x, low});
                x += 4;
                ++count;
                break;
            }
    if (!s.OtherFlags || (r.TurnNum != c.CurTurn && !s.OldFlags)) return flags;
    int icons = 0;
    ForEachIcon(r, c, [&](TMapIcon) { ++icons; });
    // The icons are counted before any foreign flag is placed, as their number sets the limit.
    // Without icons the limit test is x >= 5, leaving places -16 to 4, six in all; with three
    // icons it is x >= -16, leaving none.
    const int e = IconEdge(c) - 7 * icons;
    for (const auto& lf : r.LocalFactions) {
        const TFaction* f = lf.Faction;
        // The player's side is left out here even when SelfFlag is off; FlagAttitudes also relies
        // on the null test.
        if (!f || (c.Player && f->Num == c.Player->Num) || f->IsMergedAlly()) continue;
        // A faction with a single unit here loses its flag if that unit is a scout, or a monster
        // the monster icon already shows.
        if (s.ScoutFlags && lf.Units.size() == 1) {
            const TUnit& u = *lf.Units.front();
            if (IsScout(u, s.Scouts) || (ShowsMonsterIcon(s) && IsMonster(u))) continue;
        }
        const std::array<bool, 6> attitudes = FlagAttitudes(lf);
        for (int a = 0; a <= 5; ++a) {
            if (!attitudes[a]) continue;
            if (x >= e - 6) return flags;
            flags.push_back({f, x, count % 2 == 0 ? low : high, a});
            x += 4;
            ++count;
        }
    }
    return flags;
}

std::vector<TPlacedMarker> ObjectMarkers(const TRegion& r, const TOverlayContext& c) {
    std::vector<TPlacedMarker> markers;
    if (!c.Settings->Structs) return markers;
    // Each type has three slots filled from the left, so the first null ends a row. Owners are
    // told apart by number, and a fourth different owner finds no slot and is dropped.
    std::array<std::array<const TFaction*, 3>, 4> places{};
    for (const auto& object : r.Structs) {
        if (object->Data && object->Data->Transport && r.TurnNum != c.CurTurn)
            continue; // a ship seen in an older turn has sailed on
        const int type = object->Data ? std::clamp(object->Data->Type, 0, 3) : 0;
        // The first unit inside counts as the owner; an empty object, or one whose first unit has
        // no faction, falls to Unknown.
        const TFaction* owner = !object->Units.empty() && object->Units.front()->Faction
                                    ? object->Units.front()->Faction
                                    : c.Unknown;
        if (!owner) continue;
        auto& row = places[type];
        for (auto& place : row) {
            if (!place) {
                place = owner;
                break;
            }
            if (place->Num == owner->Num) break;
        }
    }
    // Going from type 3 down, a row gives up one slot for each marker already kept and each lower
    // type with owners, but at most two, so its first owner stays. With three owners each in types
    // 0 and 3, type 3 gives up one slot and keeps two, then type 0 gives up two and keeps one:
    // three markers in all.
    int kept = 0;
    for (int type = 3; type >= 0; --type) {
        int lower = 0;
        for (int t = 0; t < type; ++t)
            lower += places[t][0] ? 1 : 0;
        const int k = std::min(kept + lower, 2);
        auto& row = places[type];
        for (int i = 0; i < k; ++i)
            row[2 - i] = nullptr;
        for (const TFaction* f : row) {
            if (!f) break;
            ++kept;
        }
    }
    // Markers run leftwards from the right in steps of 10, lowest type first: 5, -5, -15, -25 for
    // Quarter 12.
    int x = c.Quarter - 7;
    const int y = c.HalfHeight - 12;
    for (int type = 0; type < 4; ++type)
        for (const TFaction* owner : places[type])
            if (owner) {
                markers.push_back({type, owner, x, y});
                x -= 10;
            }
    return markers;
}

TAllyMark AllyMark(const TRegion& r, const TOverlayContext& c) {
    TAllyMark mark;
    const std::vector<int>& by = r.DescribingFactions;
    if (by.empty() || !c.Player || r.TurnNum != c.CurTurn) return mark;
    // The ring shows only if the player's own number is missing from the describing factions.
    mark.Shown = std::find(by.begin(), by.end(), c.Player->Num) == by.end();
    mark.Dx = -c.Quarter + 1;
    mark.Dy = c.HalfHeight - mark.Size - 3;
    return mark;
}

std::string SettlementText(const TRegion& r, int settlText) {
    // Reads Race without a test, so each case must check Race before calling it.
    auto plural = [&] { return r.Race->Plural.empty() ? r.Race->Name : r.Race->Plural; };
    switch (settlText) {
    case 1:
        return r.TownName;
    case 2:
        return r.Race ? plural() : std::string();
    case 3:
        return r.Race ? std::to_string(r.Peasants) + " " + plural() : std::string();
    case 4:
        return r.Silver > 0 ? std::to_string(r.Silver) : std::string();
    case 5:
        return r.Wages >= 1 ? std::to_string(r.Wages) + " (max " + std::to_string(r.MaxWages) + ")"
                            : std::string();
    default:
        return {};
    }
}

TWeatherIcons WeatherIcons(const TRegion& r, int curTurn) {
    TWeatherIcons w;
    // Both icons keep their -1 for any other turn.
    if (r.TurnNum != curTurn) return w;
    if (r.WeatherLast) w.Last = r.WeatherLast->Icon;
    if (r.WeatherNext) w.Next = r.WeatherNext->Icon;
    return w;
}

TListItems ListItems(const TRegion& r, int list) {
    const TItemList* items = list == 1   ? &r.Wanted
                             : list == 2 ? &r.ForSale
                             : list == 3 ? &r.Products
                                         : nullptr;
    TListItems found;
    if (!items) return found;
    for (const TItem& item : *items) {
        // Tested before the write, so the index stays inside the array. Entries without Data take
        // no slot, and unused slots stay null, which keeps equal lists equal when they are
        // compared or hashed whole.
        if (found.Count == static_cast<int>(found.Items.size())) break;
        if (item.Data) found.Items[found.Count++] = item.Data;
    }
    return found;
}

std::vector<std::string> ListCodes(const TRegion& r, int list) {
    const TListItems items = ListItems(r, list);
    std::vector<std::string> codes;
    for (int i = 0; i < items.Count; ++i)
        codes.push_back(items.Items[i]->Code);
    return codes;
}

} // namespace hq
