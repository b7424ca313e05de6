/*
 * Works out and changes attitudes and faction points, and words the orders for them. Attitudes run
 * from 1 to 5; any other value on a faction means that it follows the default. Wording an order
 * and changing the game are separate calls, and both compare with the default of the moment, so
 * calling DeclareDefault in between changes what they give.
 */
#include "dialogs/FactionEditing.h"

#include "model/Game.h"
#include "model/WordTables.h"

#include <algorithm>

namespace hq {

std::vector<TFaction*> FactionRows(const TGame& game) {
    std::vector<TFaction*> rows;
    // Goes from the last turn back and keeps the first record met for each number, so a faction
    // seen in several turns appears once, with its latest record. The turns still own the records.
    for (auto t = game.Turns.rbegin(); t != game.Turns.rend(); ++t)
        for (const auto& f : (*t)->Factions)
            if (std::none_of(rows.begin(), rows.end(),
                             [&](const TFaction* r) { return r->Num == f->Num; }))
                rows.push_back(f.get());
    return rows;
}

static int DefaultAttitude(const TGame& game) {
    const TFaction* player = game.PlayerFaction();
    // The player faction's own attitude serves as the default; the one in Colors counts only
    // without a player faction.
    const int a = player ? player->Attitude : game.Colors.DefaultAttitude;
    return a >= 1 && a <= 5 ? a : 3;
}

static bool IsPlayer(const TGame& game, const TFaction& faction) {
    const TFaction* player = game.PlayerFaction();
    return player && player->Num == faction.Num;
}

int ShownAttitude(const TGame& game, const TFaction& faction) {
    return faction.Attitude >= 1 && faction.Attitude <= 5 ? faction.Attitude
                                                          : DefaultAttitude(game);
}

std::string AttitudeText(const TGame& game, const TFaction& faction) {
    return IsPlayer(game, faction) ? std::string() : AttitudeNames[ShownAttitude(game, faction)];
}

bool CanDeclare(const TGame& game, const TFaction& faction) {
    return faction.Num != 0 && !IsPlayer(game, faction);
}

std::string DeclareOrder(const TGame& game, const TFaction& faction, int attitude) {
    std::string order = "declare " + std::to_string(faction.Num);
    // The default needs no word: for faction 12 and a default of 3, attitude 3 gives just "declare
    // 12".
    if (attitude != DefaultAttitude(game)) order += " " + AttitudeNames[std::clamp(attitude, 1, 5)];
    return order;
}

void Declare(TGame& game, TFaction& faction, int attitude) {
    // Stores 0 for the default, so the faction follows when the default changes later.
    faction.SetAttitude(attitude == DefaultAttitude(game) ? 0 : std::clamp(attitude, 1, 5),
                        game.Colors);
}

std::string DeclareDefaultOrder(int attitude) {
    return "declare default " + AttitudeNames[std::clamp(attitude, 1, 5)];
}

void DeclareDefault(TGame& game, int attitude) {
    attitude = std::clamp(attitude, 1, 5);
    // Both places are set before the repaint, because factions without an attitude of their own
    // take their shown one from here.
    if (TFaction* player = game.PlayerFaction()) player->SetAttitude(attitude, game.Colors);
    game.Colors.DefaultAttitude = attitude;
    game.RepaintFactions();
}

void ApplyPointLimit(std::array<int, 3>& points, int moved) {
    static constexpr int others[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    auto sum = [&] { return points[0] + points[1] + points[2]; };
    if (moved < 0 || moved > 2 || sum() <= FactionPointLimit) return;
    // Each other bar gives up at most one point, the lower-numbered first. One point over the
    // limit costs only the first bar that has any; two over costs both.
    for (const int other : others[moved])
        if (sum() > FactionPointLimit && points[other] > 0) --points[other];
}

std::string PointLabel(int bar, int points) {
    // Keeps the index within the limit tables; bar 0 is war, 1 trade and 2 magic.
    points = std::clamp(points, 0, 5);
    if (bar == 2) return std::to_string(MagicLimits[points]) + (points == 1 ? " Mage" : " Mages");
    return std::to_string(bar == 0 ? WarLimits[points] : TradeLimits[points]) + " Regions";
}

std::string FactionPointsOrder(const std::array<int, 3>& points) {
    return "faction war " + std::to_string(points[0]) + " trade " + std::to_string(points[1]) +
           " magic " + std::to_string(points[2]);
}

} // namespace hq
