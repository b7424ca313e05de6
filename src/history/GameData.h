#pragma once

#include "model/Game.h"
#include "text/MyStrings.h"

#include <string>
#include <string_view>
#include <vector>

namespace hq {

// The game data file ("game.dat", and the program's default "hexquire.dat"):
// the game's avatar filters, the factions of the history turn and its
// reference records, one record per line.

// Writes the game's avatar filters and its history turn's lists, replacing the
// file. Texts are quoted as QuoteText (text/TextFile.h) quotes them, so that each
// reads back as itself.
// A file that the game's history did not read whole from is kept beside the new
// one first (KeepIncompleteHistory).
// The first line names the version given: that of the program writing the file.
// Throws EFileError when the file cannot be written (the old file stays).
void SaveGameData(const TGame& game, const std::string& fileName, std::string_view version);

// Reads the file into the history turn of a game just created. A missing file
// reads nothing; the first bad line ends the reading and the lines before it
// stay. Numbers the program counts or indexes with are bounded (HistoryFields.h):
// one outside makes its line bad. Returns what was wrong, which also goes to the
// game's HistoryProblems; none when the file is missing or read whole. Never throws.
std::vector<THistoryProblem> LoadGameData(TGame& game, const std::string& fileName);

// A skill reference «WEAP 1» as the history turn's record for that level.
TSkillData* ReadSkillRef(TTurn& history, const std::string& text);

} // namespace hq
