#pragma once

#include "text/MyStrings.h"
#include "text/Result.h"

#include <functional>
#include <string>
#include <vector>

namespace hq {

class TGame;
struct TUnit;

// The avatar tag a unit's description should carry ("[#a pack/name]") when its avatar
// comes from an exported pack, and the tag it should lose when the pack is not exported;
// the avatar filters fill it in. Empty strings: nothing to add or remove.
struct TAvatarTags {
    std::string Exported; // the tag to carry
    std::string Matched;  // the tag of the filter that matched, exported or not
};
using TAvatarTagHook = std::function<TAvatarTags(const TUnit&)>;
// No unit has an avatar: no describe line is written.
TAvatarTags NoAvatarTags(const TUnit& unit);
// The tags the game's avatar filters give a unit, exported when the filter's pack is among
// the exported packs (the game settings' ExportPacks).
TAvatarTags GameAvatarTags(const TGame& game, const TUnit& unit,
                           const std::vector<std::string>& exportPacks);

// The "describe unit" order that puts the unit's exported avatar tag into its description
// (or takes a tag of a pack that is not exported out of it); empty when none is needed.
std::string AvatarDescribeLine(const TUnit& unit, const TAvatarTags& tags);

struct TComposeOptions {
    TAvatarTagHook AvatarTags; // none: GameAvatarTags of the game composed, with ExportPacks
    std::vector<std::string> ExportPacks; // the keys of the packs whose tags go out
    bool DescribeLines = true;            // the orders window shows none
    int Faction = 0;                      // whose orders: 0 the player's faction
};
// The avatar tags of a unit as the options give them.
TAvatarTags ComposedAvatarTags(const TGame& game, const TUnit& unit,
                               const TComposeOptions& options);

struct TFaction;
// The factions of the current turn whose orders can be written: the player's first, then
// each merged faction whose report held a template, by number. Empty for the history.
std::vector<int> OrderFactions(const TGame& game);
// The current turn's faction of that number (0: the player's) when it is among
// OrderFactions; none otherwise.
TFaction* OrdersFaction(const TGame& game, int faction);
// The password faction N's orders carry (DefaultPassword when not known); 0 the player's.
std::string FactionPassword(const TGame& game, int faction);
void SetFactionPassword(TGame& game, int faction, const std::string& password);
// ComposeOrders of that faction.
TStringList ComposeFactionOrders(const TGame& game, int faction, TComposeOptions options = {});

// The orders file of the current turn's units of options.Faction (the player's by default), region
// by region (column by column, the surface before the underworld), as lines without line ends.
TStringList ComposeOrders(const TGame& game, const TComposeOptions& options = {});

// The lines of a region comment ("; plain (12,34) in Skottskog") are what the orders
// window shows in green.
bool IsRegionComment(std::string_view line);
bool IsOrdersUnitLine(std::string_view line);

// The file's text: the server reads a carriage return as part of the order and never reads
// a last line without its line end, so every line ends with a lone LF.
std::string OrdersFileText(const TStringList& lines);
// The clipboard's text: lines joined by LF, nothing after "#end".
std::string OrdersClipboardText(const TStringList& lines);
// The file name of a turn's orders: "jun_1.ord" for turn 6.
std::string OrdersFileName(int turn);
// The "orders" folder of a game folder, where Save Order proposes to write and orders are
// kept.
std::string OrdersFolder(const std::string& gameFolder);
// Writes the lines as OrdersFileText into the file, atomically (the old file stays when
// writing fails), creating the folder when it is missing.
TResult<> WriteOrdersFile(const std::string& path, const TStringList& lines);

} // namespace hq
