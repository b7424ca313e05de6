#pragma once

#include "orders/RuleSet.h"

#include <string>
#include <string_view>
#include <vector>

namespace hq {

class TGame;

// An error: the server refuses the order, or the order fails when the month runs. A
// warning: the server runs the order, but not as it reads (it buys less, a move is queued).
enum class TProblemKind { Error, Warning };

// A problem of one line of an orders file.
struct TOrderProblem {
    int Line = 0; // from 1; the line after the last for what the end of the file lacks
    int Unit = 0; // the unit whose orders hold it; 0 before the first unit
    std::string Message;
    bool FromModel = false; // found by looking at the turn, not by the server's own rules
    TProblemKind Kind = TProblemKind::Error;
    friend bool operator==(const TOrderProblem&, const TOrderProblem&) = default;
};

// Checks an orders file before it is sent, in two halves:
// - what the game server's own check finds (the order words and their arguments, the names
//   of skills, items and objects the rule set enables, two month-long orders, FORM/END and
//   TURN/ENDTURN, a missing password), in the server's words, for the rule set given;
// - with a game, a dry run of the month for the player's units, phase by phase as the server
//   runs it: whose units they are, what each holds after giving, taxing, selling and buying,
//   where each stands after each step of its moves, whom it teaches there, what it studies,
//   produces and builds, and whether its men are fed at the month's end.
// Lines are given without their line ends.
std::vector<TOrderProblem> CheckOrderLines(const std::vector<std::string_view>& lines,
                                           TRuleSet rules, const TGame* game);
// The same for a file's text: it also finds carriage returns, which the server reads as part
// of the order, and a last line without its line end, which the server never reads.
std::vector<TOrderProblem> CheckOrdersText(std::string_view text, TRuleSet rules,
                                           const TGame* game);

// "FILE:LINE: unit N: message", as the program's windows list problems; a warning has
// "warning: " before its message.
std::string FormatProblem(std::string_view file, const TOrderProblem& problem);
// "FILE:LINE: error: unit N: message" or "FILE:LINE: warning: ...", as compilers write them.
std::string CompilerMessage(std::string_view file, const TOrderProblem& problem);
// "error: message" or "warning: message", as a list beside the orders shows a problem.
std::string KindAndMessage(const TOrderProblem& problem);

// The problems of one unit, for the unit page; and whether a unit has any.
std::vector<TOrderProblem> UnitProblems(const std::vector<TOrderProblem>& problems, int unit);

} // namespace hq
