#pragma once

#include "orders/RuleSet.h"

#include <string>
#include <string_view>
#include <vector>

namespace hq {

class TGame;

// A problem of one line of an orders file.
struct TOrderProblem {
    int Line = 0; // from 1; the line after the last for what the end of the file lacks
    int Unit = 0; // the unit whose orders hold it; 0 before the first unit
    std::string Message;
    bool FromModel = false; // found by looking at the turn, not by the server's own rules
    friend bool operator==(const TOrderProblem&, const TOrderProblem&) = default;
};

// Checks an orders file before it is sent, in two halves:
// - what the game server's own check finds (the order words and their arguments, names of
//   skills and items, two month-long orders, FORM/END and TURN/ENDTURN, a missing "#end"),
//   in the server's words, for the rule set given;
// - with a game, what only the turn can tell: units that are not the player's, targets not
//   in the unit's region, giving, selling or buying beyond what the unit holds, moves where
//   no exit leads or into the ocean, skills the unit's race may not study.
// Lines are given without their line ends.
std::vector<TOrderProblem> CheckOrderLines(const std::vector<std::string_view>& lines,
                                           TRuleSet rules, const TGame* game);
// The same for a file's text: it also finds carriage returns, which the server reads as part
// of the order, and a last line without its line end, which the server never reads.
std::vector<TOrderProblem> CheckOrdersText(std::string_view text, TRuleSet rules,
                                           const TGame* game);

// "FILE:LINE: unit N: message", as compilers write their messages.
std::string FormatProblem(std::string_view file, const TOrderProblem& problem);

// The problems of one unit, for the unit page; and whether a unit has any.
std::vector<TOrderProblem> UnitProblems(const std::vector<TOrderProblem>& problems, int unit);

} // namespace hq
