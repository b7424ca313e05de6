#pragma once

#include <array>
#include <string>
#include <vector>

namespace hq {

struct TFaction;
struct TItem;
struct TItemData;
struct TMapConfig;
struct TRegion;
struct TTurn;

// What the normal overlay of a region shows, decided apart from drawing it, so that the
// rules can be checked without pictures. Offsets are in pixels from the hex centre at the
// hex size the offsets of the layout name (Half, Quarter, HalfHeight below).
struct TOverlayContext {
    const TMapConfig* Settings = nullptr;
    int CurTurn = 0;                   // the current turn's number
    const TFaction* Player = nullptr;  // the current turn's own faction object, if any
    const TFaction* Unknown = nullptr; // entry 0 of the current turn's factions
    // The hex sizes the offsets are computed for.
    int Half = 24, Quarter = 12, HalfHeight = 21;

    // For the current turn of a game (unknown and player factions from its turn).
    static TOverlayContext For(const TTurn& current, const TMapConfig& settings);
};

enum class TMapIcon { Monster, Gate, Battle };

struct TPlacedIcon {
    TMapIcon Icon;
    int Dx = 0, Dy = 0; // left-top of the 10 x 10 picture
};
// Monsters, gate, battle, right to left from the right edge of the flags' room.
std::vector<TPlacedIcon> MapIcons(const TRegion& r, const TOverlayContext& c);

struct TPlacedFlag {
    const TFaction* Faction = nullptr;
    int Dx = 0, Dy = 0;
    // For units of the hidden faction, the attitude a JSON report gave them (1..5); 0 the
    // faction's own flag.
    int Attitude = 0;
};
// The own flag first (for the units of the player's side), then the others' as far as the
// room left of the map icons goes. The
// hidden faction's units carry a flag for each attitude they were given.
std::vector<TPlacedFlag> FactionFlags(const TRegion& r, const TOverlayContext& c);

struct TPlacedMarker {
    int Type = 0; // object type 0..3
    const TFaction* Owner = nullptr;
    int Dx = 0, Dy = 0;
};
// One marker per object type and owner, at most three per type, thinned so that every
// type that has owners keeps one and the higher types give way first.
std::vector<TPlacedMarker> ObjectMarkers(const TRegion& r, const TOverlayContext& c);

// A region of the current turn that only allies' reports described carries a small ring at
// the left of the hex's bottom edge, (Dx, Dy) its left-top; none without allies' reports.
struct TAllyMark {
    bool Shown = false;
    int Dx = 0, Dy = 0, Size = 5;
};
TAllyMark AllyMark(const TRegion& r, const TOverlayContext& c);

// The settlement text of SettlText 1..5; empty when there is nothing to write.
std::string SettlementText(const TRegion& r, int settlText);

// Weather pictures for the current turn: 0..2 icons (last, then next), empty otherwise.
struct TWeatherIcons {
    int Last = -1, Next = -1; // the weathers' Icon, -1 for none
};
TWeatherIcons WeatherIcons(const TRegion& r, int curTurn);

// The items a list overlay writes: the first five of the market list (1 wanted,
// 2 for sale, 3 products). Without allocating: it is asked for every hex drawn.
struct TListItems {
    std::array<const TItemData*, 5> Items{};
    int Count = 0;
    friend bool operator==(const TListItems&, const TListItems&) = default;
};
TListItems ListItems(const TRegion& r, int list);
// Their codes.
std::vector<std::string> ListCodes(const TRegion& r, int list);

} // namespace hq
