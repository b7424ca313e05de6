#pragma once

#include <string>
#include <vector>

namespace hq {

// What a process that stopped halfway (killed, a crash, a full disk) may leave in a game
// folder, found when the folder is next taken (see TGameManager::Hold).

// Removes the program's own temporary files from the folder and its orders folder: those
// of a save that did not end (see IsSaveLeftover) and "game.dat", "game.map" or "game.ini"
// with ".tmp" and six letters or digits after it, as older versions named them. Never a
// file of any other name. Returns the names removed.
std::vector<std::string> RemoveLeftovers(const std::string& folder);

// The files in the folder that the program names when it moves a report in or pastes one
// ("oct_1.rep", "oct_10.json", "clipboard.tmp", "clipboard2.tmp"), in name order, which
// are not among the entries.
std::vector<std::string> UnlistedReportFiles(const std::string& folder,
                                             const std::vector<std::string>& entries);

} // namespace hq
