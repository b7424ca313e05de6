#pragma once

#include "text/MyStrings.h"

#include <string_view>
#include <vector>

namespace hq {

class TGame;

// Reads an orders text back into the current turn's player's units, as the report's
// orders template is read: the header's quoted password becomes the game's; after each
// "unit" line the orders of that unit of the player are replaced by the lines that follow
// (without their indentation), up to the next "unit" line or "#end"; blank and comment-only
// lines are not stored. Orders of a unit that is not the player's are dropped.
//
// A "unit" line without a number raises ENaN naming the line; the units read before it keep
// their new orders. Returns the number of units whose orders were replaced.
int ReadOrdersLines(TGame& game, const std::vector<std::string_view>& lines);
int ReadOrdersText(TGame& game, std::string_view text);
// The same into the units of one faction of OrdersFaction (0: the player's); a merged
// faction's password is its own. Reads nothing for a faction that has no orders.
int ReadOrdersLines(TGame& game, const std::vector<std::string_view>& lines, int faction);
int ReadOrdersText(TGame& game, std::string_view text, int faction);

} // namespace hq
