#pragma once

#include "model/Game.h"
#include "text/MyStrings.h"

#include <string>

namespace hq {

// The map history file ("game.map"): every region of the history turn's two
// maps, one line per region, row by row.

// Writes the game's history maps, replacing the file. Throws EFileError when the
// file cannot be written (the old file stays).
// Ships are left out: they move. So that every line reads back, a double quote
// in any name becomes a single quote; in the object list, where "." ends the
// list, ";" and ", " end an entry and " [" starts the number, an object's name
// and type also have ", " turned into " ", ".", ";" and "," into blanks, and
// the name's "[" and "]" into "(" and ")".
void SaveMapHistory(const TGame& game, const std::string& fileName);

// Reads the file into the history maps of a game just created, after
// LoadGameData. A missing file reads nothing; the first bad line ends the
// reading and the lines before it stay. Never throws.
void LoadMapHistory(TGame& game, const std::string& fileName);

// Reads one region line into a history map, looking records up in its turn; exits
// create the regions they lead to; regions of the underworld map are marked
// Underworld. «Exits:.» is a region without exits.
// Throws on a bad line, leaving the model as it was.
void ReadRegionLine(TMap& map, TTrace& cursor);

} // namespace hq
