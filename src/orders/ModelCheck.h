#pragma once

#include "orders/OrderCheck.h"
#include "orders/OrderWords.h"

#include <memory>
#include <vector>

namespace hq {

class TDryRun;
class TGame;

// The half of the check that looks at the turn: it follows the orders of the player's units
// through a dry run of the month and tells what the server's own check cannot know. Without
// a game it finds nothing. Orders of later turns (TURN blocks) are not followed.
class TModelCheck {
public:
    TModelCheck(const TGame* game, const TOrderNames& names);
    ~TModelCheck();
    TModelCheck(const TModelCheck&) = delete;
    TModelCheck& operator=(const TModelCheck&) = delete;

    void Header(const TOrderWords& order, int line);
    void BeginUnit(int num, int line);
    void BeginForm(int alias, int line);
    void EndForm();
    void BeginTurn();
    void EndTurn();
    // An order the server's check accepted, or a move it cut short; one that overwrites the
    // month-long order before it takes its place.
    void Order(const TOrderWords& order, int line, bool overwrites = false);
    // Runs the month; the problems it found.
    std::vector<TOrderProblem> Finish();

private:
    std::unique_ptr<TDryRun> run_;
};

} // namespace hq
