#pragma once

#include "model/Game.h"
#include "text/MyStrings.h"

#include <functional>
#include <string>
#include <string_view>

namespace hq {

// The game data file ("game.dat", and the program's default "hexquire.dat"):
// the game's avatar filters, the factions of the history turn and its
// reference records, one record per line.

// Writes the game's avatar filters and its history turn's lists, replacing the
// file. The format has no escapes: a double quote inside a value is written as a
// single quote (and a line break as a blank), so that every line reads back.
// Throws EFileError when the file cannot be written (the old file stays).
void SaveGameData(const TGame& game, const std::string& fileName);

// Reads the file into the history turn of a game just created. A missing file
// reads nothing; the first bad line ends the reading and the lines before it
// stay. Never throws.
void LoadGameData(TGame& game, const std::string& fileName);

// Hands every line of the section under the first line that contains header
// to lineReader, up to the first blank line. Throws EError when the file ends
// first, which ends the reading of the whole file; a missing header skips it.
void ReadDataSection(const TStringList& lines, std::string_view header,
                     const std::function<void(TTrace&)>& lineReader);

// A skill reference «WEAP 1» as the history turn's record for that level.
TSkillData* ReadSkillRef(TTurn& history, const std::string& text);

} // namespace hq
