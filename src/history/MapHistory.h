#pragma once

#include "model/Game.h"
#include "text/MyStrings.h"

#include <string>
#include <string_view>
#include <vector>

namespace hq {

// The map history file ("game.map"): every region of the history turn's two
// maps, one line per region, row by row.

// Writes the game's history maps, replacing the file; each region's line names the
// turn its record describes. A file that the game's history did not read whole from
// is kept beside the new one first (KeepIncompleteHistory). The version goes into the
// first line. Throws EFileError when the file cannot be written (the old file stays).
// Ships are left out: they move. Names are quoted as QuoteText (text/TextFile.h)
// quotes them, so that each reads back as itself; an object's name also has its "["
// escaped, since " [" starts the object's number.
void SaveMapHistory(const TGame& game, const std::string& fileName, std::string_view version);

// Reads the file into the history maps of a game just created, after
// LoadGameData. A missing file reads nothing; a bad line ends the reading of its
// level, the lines before it stay, and the other level is read on its own. Every
// record read is the history's; the turn its line names is the turn it describes
// (DescribedTurn; 0 in older files). Returns what was wrong, which also goes to the
// game's HistoryProblems; none when the file is missing or read whole. Never throws.
std::vector<THistoryProblem> LoadMapHistory(TGame& game, const std::string& fileName);

// Reads one region line into a history map, looking records up in its turn; exits
// create the regions they lead to; regions of the underworld map are marked
// Underworld. «Exits:.» is a region without exits.
// Throws on a bad line (coordinates outside any world among them), leaving the
// model as it was.
void ReadRegionLine(TMap& map, TTrace& cursor);

} // namespace hq
