/*
 * Turns faction attitudes and faction points into display text, into "declare" and "faction"
 * orders, and into changes of the model. An attitude outside 1..5, usually 0, means undeclared and
 * is read through the default attitude. Building an order and applying it are separate calls, so a
 * caller can add the order first and leave the model alone if that fails. Point vectors follow the
 * order of FactionTypeWords, and a bar number is an index into them.
 */
#include "dialogs/FactionEditing.h"

#include "model/Game.h"
#include "model/WordTables.h"
#include "orders/OrderGrammar.h"

#include <algorithm>
#include <numeric>

namespace hq {

// Walks the turns from last to first and keeps the first record met for each number, so a newer
// record wins over an older one. The pointers stay owned by their turns.
std::vector<TFaction*> FactionRows(const TGame& game) {
    std::vector<TFaction*> rows;
    for (auto t = game.Turns.rbegin(); t != game.Turns.rend(); ++t)
        for (const auto& f : (*t)->Factions)
            if (std::none_of(rows.begin(), rows.end(),
                             [&](const TFaction* r) { return r->Num == f->Num; }))
                rows.push_back(f.get());
    return rows;
}

// The player's own Attitude comes before the one in Colors, and whichever is picked becomes 3 when
// it lies outside 1..5.
static int DefaultAttitude(const TGame& game) {
    const TFaction* player = game.PlayerFaction();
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

// With a default of 3, attitude 3 for faction 12 gives "declare 12", while attitude 5 adds the
// word AttitudeNames[5].
std::string DeclareOrder(const TGame& game, const TFaction& faction, int attitude) {
    std::string order = "declare " + std::to_string(faction.Num);
    if (attitude != DefaultAttitude(game)) order += " " + AttitudeNames[std::clamp(attitude, 1, 5)];
    return order;
}

void Declare(TGame& game, TFaction& faction, int attitude) {
    // Storing 0 instead of the number keeps the faction following the default when that changes
    // later.
    faction.SetAttitude(attitude == DefaultAttitude(game) ? 0 : std::clamp(attitude, 1, 5),
                        game.Colors);
}

std::string DeclareDefaultOrder(int attitude) {
    return "declare default " + AttitudeNames[std::clamp(attitude, 1, 5)];
}

void DeclareDefault(TGame& game, int attitude) {
    attitude = std::clamp(attitude, 1, 5);
    // DefaultAttitude reads the player's record first and Colors only without one, so both are set
    // to the same value.
    if (TFaction* player = game.PlayerFaction()) player->SetAttitude(attitude, game.Colors);
    game.Colors.DefaultAttitude = attitude;
    game.RepaintFactions();
}

TFactionPoints TurnFactionPoints(const TTurn& turn, TRuleSet rules) {
    TFactionPoints points;
    if (rules == TRuleSet::NewOrigins)
        points = {turn.MartialPoints, turn.MagicPoints};
    else
        points = {turn.WarPoints, turn.TradePoints, turn.MagicPoints};
    // Each value is limited alone; their sum is not checked here.
    for (int& p : points)
        p = std::clamp(p, 0, FactionPointLimit);
    return points;
}

void SetTurnFactionPoints(TTurn& turn, TRuleSet rules, const TFactionPoints& points) {
    if (rules == TRuleSet::NewOrigins && points.size() == 2) {
        turn.MartialPoints = points[0];
        turn.MagicPoints = points[1];
    } else if (points.size() == 3) {
        turn.WarPoints = points[0];
        turn.TradePoints = points[1];
        turn.MagicPoints = points[2];
    }
}

// With a limit of 5, {2, 2, 1} whose bar 0 moves to 4 has the sum 7: trade gives one, then magic,
// leaving {4, 1, 0}. The flag `gave` ends the loop once the other bars are at 0, even if the moved
// bar alone is above the limit.
void ApplyPointLimit(TFactionPoints& points, int moved) {
    const int bars = static_cast<int>(points.size());
    auto sum = [&] { return std::accumulate(points.begin(), points.end(), 0); };
    if (moved < 0 || moved >= bars) return;
    bool gave = true;
    while (sum() > FactionPointLimit && gave) {
        gave = false;
        for (int other = 0; other < bars; ++other)
            if (other != moved && sum() > FactionPointLimit && points[other] > 0) {
                --points[other];
                gave = true;
            }
    }
}

std::string PointCaption(TRuleSet rules, int bar) {
    std::string caption(FactionTypeWords(rules)[static_cast<size_t>(bar)]);
    caption[0] = static_cast<char>(caption[0] - 'a' + 'A');
    return caption;
}

std::string PointLabel(TRuleSet rules, int bar, int points) {
    // Clamped first because the value indexes the limit tables below.
    points = std::clamp(points, 0, FactionPointLimit);
    if (rules == TRuleSet::NewOrigins)
        return std::to_string(points) + (points == 1 ? " point" : " points");
    if (bar == 2) return std::to_string(MagicLimits[points]) + (points == 1 ? " Mage" : " Mages");
    return std::to_string(bar == 0 ? WarLimits[points] : TradeLimits[points]) + " Regions";
}

std::string FactionPointsOrder(TRuleSet rules, const TFactionPoints& points) {
    std::string order = "faction";
    const auto types = FactionTypeWords(rules);
    for (size_t i = 0; i < types.size() && i < points.size(); ++i)
        order += " " + std::string(types[i]) + " " + std::to_string(points[i]);
    return order;
}

} // namespace hq
