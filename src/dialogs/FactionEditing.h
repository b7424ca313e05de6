#pragma once

#include "rules/RuleBook.h"

#include <string>
#include <vector>

namespace hq {

class TGame;
struct TFaction;
struct TTurn;

// Every faction the game has seen, once each, from the newest turn that knows it.
std::vector<TFaction*> FactionRows(const TGame& game);
// The attitude a row shows: the declared one, or the player's default when none is;
// nothing for the player's own faction.
std::string AttitudeText(const TGame& game, const TFaction& faction);
// The attitude index 1..5 a faction is treated with.
int ShownAttitude(const TGame& game, const TFaction& faction);
// The player's own faction and the unknown one (number 0) get no attitude.
bool CanDeclare(const TGame& game, const TFaction& faction);

// The declare order for an attitude chosen for a faction: the player's default attitude
// gives «declare N» (the faction falls back to the default).
std::string DeclareOrder(const TGame& game, const TFaction& faction, int attitude);
// Applies it to the model: 0 (undeclared) for the default attitude.
void Declare(TGame& game, TFaction& faction, int attitude);
std::string DeclareDefaultOrder(int attitude);
// The player's default attitude, for every undeclared faction of the current turn.
void DeclareDefault(TGame& game, int attitude);

// The faction points, one for each faction type the rule set's FACTION order takes, in the
// order of FactionTypeWords: war, trade and magic; in New Origins martial and magic.
using TFactionPoints = std::vector<int>;
// What the current turn's report gave the player's faction, each within 0..5.
TFactionPoints TurnFactionPoints(const TTurn& turn, TRuleSet rules);
void SetTurnFactionPoints(TTurn& turn, TRuleSet rules, const TFactionPoints& points);

// The points share FactionPointLimit. After bar `moved` changed and the sum passed it, the
// other bars give one point each, in their order (war: trade, magic; trade: war, magic;
// magic: war, trade), and again while the sum is still above it: the FACTION order the
// bars make is always one the server takes.
void ApplyPointLimit(TFactionPoints& points, int moved);
// The bar's caption: «War», «Martial».
std::string PointCaption(TRuleSet rules, int bar);
// What the points of a bar give: «40 Regions», «1 Mage», «0 Mages»; where the program
// knows no table of the rule set's limits, the points: «3 points».
std::string PointLabel(TRuleSet rules, int bar, int points);
// «faction war 2 trade 2 magic 1», «faction martial 3 magic 2».
std::string FactionPointsOrder(TRuleSet rules, const TFactionPoints& points);

} // namespace hq
