#pragma once

#include "model/Game.h"
#include "text/MyStrings.h"
#include "text/Result.h"

#include <string>
#include <vector>

namespace hq {

// Loads "game.dat" and "game.map" of a game folder into the history turn of a game just
// created, and tells what they held that could not be read (the lines before stay read).
std::vector<THistoryProblem> LoadHistoryFiles(TGame& game, const std::string& folder);
// Writes the game's history into "game.dat" and "game.map" of a game folder.
TResult<> SaveHistoryFiles(const TGame& game, const std::string& folder, std::string_view version);

// The problems as the reader's log shows them, and as the message the player gets.
void LogHistoryProblems(const std::vector<THistoryProblem>& problems, TStringList& log);
std::string HistoryProblemsMessage(const std::string& gameName,
                                   const std::vector<THistoryProblem>& problems);

} // namespace hq
