/*
 * Appends the order to the front unit's list, once a missing faction or empty unit list is ruled
 * out.
 */
#include "dialogs/FactionOrders.h"

#include "model/Game.h"

namespace hq {

bool AddFactionOrder(TGame& game, const std::string& order) {
    TFaction* player = game.PlayerFaction();
    if (!player || player->Units.empty()) return false;
    player->Units.front()->Orders.push_back(order);
    return true;
}

} // namespace hq
