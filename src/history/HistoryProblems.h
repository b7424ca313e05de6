#pragma once

#include "model/Game.h"

#include <string>
#include <string_view>

namespace hq {

// What the player is told of a history file that did not read to its end: the file,
// the line, what was wrong and what was read, and where the file will be kept.
std::string HistoryProblemText(const THistoryProblem& problem);

// A problem found in the file read from path; text is what was read from it (none
// when it could not be read), line counts from 1 (0: the file as a whole).
THistoryProblem MakeHistoryProblem(const std::string& path, const std::string* text, int line,
                                   std::string message);

// Called before a history file is replaced. When the game's history did not read
// whole from this very file and the file is still as it was read, it is copied beside
// itself under the first free name of "NAME.bak", "NAME.bak1", ..., unless one of them
// already holds the same text. An existing copy is never overwritten. Throws EFileError
// when the copy cannot be made; the caller must not replace the file then.
void KeepIncompleteHistory(const TGame& game, const std::string& path);

// The first of "NAME.bak", "NAME.bak1", ... that does not exist.
std::string FreeBackupName(const std::string& path);

} // namespace hq
