#pragma once

#include <array>
#include <string>
#include <vector>

namespace hq {

class TGame;
struct TFaction;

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

// The three faction points (war, trade, magic) share five. After bar `moved` changed and
// the sum passed five, the other bars give one point each, in the order the game's rule
// says (war: trade, magic; trade: war, magic; magic: war, trade).
inline constexpr int FactionPointLimit = 5;
void ApplyPointLimit(std::array<int, 3>& points, int moved);
// «40 Regions», «1 Mage», «0 Mages».
std::string PointLabel(int bar, int points);
std::string FactionPointsOrder(const std::array<int, 3>& points);

} // namespace hq
