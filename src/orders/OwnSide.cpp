/*
 * Decides which factions and units of the current turn count as the player's, and derives from
 * that their colour, whether their orders can be edited and who described a region. IsOwnSide is
 * the base test that the unit and side functions build on. The turn list and index are checked
 * before the current turn is used, so without a turn there is no side.
 */
#include "orders/OwnSide.h"

#include "model/Game.h"
#include "model/Region.h"
#include "orders/ComposeOrders.h"

#include <algorithm>

namespace hq {

bool IsOwnSide(const TGame& game, const TFaction* faction) {
    if (!faction || game.Turns.empty() || game.CurIndex < 0) return false;
    // Merged factions carry their report; the player's faction is his whatever it says.
    return faction == game.PlayerFaction() || faction->IsMergedAlly();
}

bool IsOwnUnit(const TGame& game, const TUnit& unit) {
    return IsOwnSide(game, unit.Faction);
}

std::vector<TFaction*> SideFactions(const TGame& game) {
    std::vector<TFaction*> side;
    if (game.Turns.empty() || game.CurIndex < 0) return side;
    TFaction* player = game.PlayerFaction();
    if (!player) return side;
    side.push_back(player);
    for (const auto& f : game.CurTurn().Factions)
        if (f.get() != player && IsOwnSide(game, f.get())) side.push_back(f.get());
    // The sort starts behind the player's faction, which is already in place, so begin() + 1 is
    // valid even when it stands alone.
    std::sort(side.begin() + 1, side.end(),
              [](const TFaction* a, const TFaction* b) { return a->Num < b->Num; });
    return side;
}

// Being on the side is not enough: OrdersFaction must also return this very faction for its
// number.
bool HasEditableOrders(const TGame& game, const TUnit& unit) {
    return unit.Faction && IsOwnUnit(game, unit) &&
           OrdersFaction(game, unit.Faction->Num) == unit.Faction;
}

int SideUnitColor(const TGame& game, const TUnit& unit) {
    const TFaction* player =
        game.Turns.empty() || game.CurIndex < 0 ? nullptr : game.PlayerFaction();
    // Only units of merged factions take this branch; the player's own units and strangers get
    // UnitColor.
    if (player && unit.Faction != player && IsOwnUnit(game, unit))
        return player->EffectiveColor(game.Colors);
    return UnitColor(unit, game.Colors);
}

// A number without a faction in the current turn still yields a text, such as "faction 7".
static std::string FactionName(const TGame& game, int num) {
    for (const auto& f : game.CurTurn().Factions)
        if (f->Num == num) return f->Name + " (" + std::to_string(num) + ")";
    return "faction " + std::to_string(num);
}

std::string DescribedByText(const TGame& game, const TRegion& region) {
    if (SideFactions(game).size() < 2 || region.DescribingFactions.empty()) return {};
    // A region last reported in another turn gets no text, as its list does not speak of this one.
    if (region.TurnNum != game.CurTurn().Num) return {};
    std::string text;
    for (int num : region.DescribingFactions)
        text += (text.empty() ? "" : ", ") + FactionName(game, num);
    return text;
}

} // namespace hq
