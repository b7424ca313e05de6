#pragma once

#include "model/AvFilter.h"
#include "model/Turn.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace hq {

// The password of a game whose reports have not told it yet.
inline const std::string DefaultPassword = "*unknown*";

// A history file ("game.dat", "game.map") that did not read to its end.
struct THistoryProblem {
    std::string File;    // the path it was read from
    int Line = 0;        // from 1, as an editor counts; 0 for the file as a whole
    std::string Message; // what was wrong, and what was read all the same
    // The file as it was read, so that the first save that would replace it
    // knows it and keeps it beside the new one.
    bool Unread = false; // it exists but could not be read at all
    std::size_t Size = 0;
    std::size_t Hash = 0;
    std::string Backup; // the name it will be kept under
};

// One game as the player knows it: the history turn and the kept report turns.
// Whoever opens a game owns it; nothing in the model refers to an open game.
class TGame {
public:
    explicit TGame(std::string name); // with its history turn, made current
    ~TGame();
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    int CurIndex = -1;
    std::string Name;
    std::string Password = DefaultPassword;
    std::vector<std::unique_ptr<TTurn>> Turns; // ascending numbers; 0 is the history
    std::vector<std::unique_ptr<TAvFilter>> AvFilters;
    // The player's attitude colours are the settings'; the owner copies them in.
    TAttitudeColors Colors;
    // What the readers of the history files found wrong; none when both read whole.
    std::vector<THistoryProblem> HistoryProblems;
    // While an ally's report of this turn's month is read beside it: the reader makes a turn
    // of the same month, to be merged into this one, instead of refusing the report.
    const TTurn* AllyMonth = nullptr;

    // Inserts a turn after every turn of a lower or equal number and makes it current.
    TTurn& AddTurn(int num);
    // Destroys a report turn that nothing outside it refers to (one whose report
    // failed: it was made last, and no turn was made from it) and makes the given
    // turn current again. The history turn is never removed.
    void RemoveTurn(const TTurn* turn, const TTurn* current);
    void SetCurrent(int index);
    // Paints the markers of the current turn's factions in their colours.
    void RepaintFactions();

    TTurn& CurTurn() const { return *Turns[CurIndex]; }
    TTurn& HistoryTurn() const { return *Turns[0]; }
    // The current turn's player's faction; none while the history is current.
    TFaction* PlayerFaction() const { return CurTurn().PlayerFaction(); }
    // The current turn's map of a level.
    TMap* CurMap(TLevel level) const { return &CurTurn().Map(level == TLevel::Underworld); }
};

// Folds the oldest report turn into its game's history turn and destroys it.
void MergeIntoHistory(TTurn* turn);

} // namespace hq
