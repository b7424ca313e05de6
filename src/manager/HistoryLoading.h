#pragma once

#include "text/MyStrings.h"

#include <string>
#include <vector>

namespace hq {

class TGame;

// A line of "game.dat" or "game.map" that could not be read.
struct THistoryNote {
    std::string File; // the path as it was read
    int Line = 0;     // from 1
    std::string Message;
};

// Loads "game.dat" and "game.map" of a game folder into the history turn of a game just
// created, and tells what they held that could not be read (the lines before stay read).
std::vector<THistoryNote> LoadHistoryFiles(TGame& game, const std::string& folder);

// The notes as the reader's log shows them, and as the message the player gets.
void LogHistoryNotes(const std::vector<THistoryNote>& notes, TStringList& log);
std::string HistoryNotesMessage(const std::string& gameName,
                                const std::vector<THistoryNote>& notes);

} // namespace hq
