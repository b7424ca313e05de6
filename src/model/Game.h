#pragma once

#include "model/AvFilter.h"
#include "model/Turn.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace hq {

// The password of a game whose reports have not told it yet.
inline const std::string DefaultPassword = "*unknown*";

// One game as the player knows it: the history turn and the kept report turns.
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

    // Inserts a turn after every turn of a lower or equal number and makes it current.
    void AddTurn(int num);
    void SetCurrent(int index);
};

// Folds the oldest report turn into the history turn and destroys it.
void MergeIntoHistory(TTurn* turn);

// The open game and the views of it every window reads.
extern std::unique_ptr<TGame> CurGame;
extern TTurn* CurTurn;
extern TFactionList* CurFactions;
extern TFaction* PlayerFaction;
extern std::array<TMap*, 2> CurMaps;
extern TTurn* HistoryTurn;
extern int DefaultAttitude;

// Replaces the open game by a new, empty one.
TGame& NewGame(const std::string& name);
// Closes the open game.
void CloseGame();

} // namespace hq
