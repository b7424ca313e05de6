/*
 * Finds where the orders begin in a text and hands the lines to the template reader for the chosen
 * faction. The text forms split into lines and call the line forms; the form with a faction number
 * falls back on the plain one for the player's own.
 */
#include "orders/OrdersReader.h"

#include "model/Game.h"
#include "orders/ComposeOrders.h"
#include "report/RepRead.h"

namespace hq {

int ReadOrdersLines(TGame& game, const std::vector<std::string_view>& lines) {
    size_t i = 0;
    // Without an "#atlantis" line the index ends at lines.size(), leaving no line to read.
    while (i < lines.size() && !Contains(lines[i], "#atlantis"))
        ++i;
    return ReadTemplateLines(game, game.PlayerFaction(), lines, i);
}

int ReadOrdersText(TGame& game, std::string_view text) {
    return ReadOrdersLines(game, SplitLineViews(text));
}

int ReadOrdersLines(TGame& game, const std::vector<std::string_view>& lines, int faction) {
    TFaction* own = OrdersFaction(game, faction);
    if (!own) return 0;
    if (own == game.PlayerFaction()) return ReadOrdersLines(game, lines);
    size_t i = 0;
    while (i < lines.size() && !Contains(lines[i], "#atlantis"))
        ++i;
    // The template reader writes the password it finds into the game's.
    const std::string password = game.Password;
    // The faction's password stands in for the game's during the read, so a text without one
    // writes the old value back. Both exits store the result before restoring the player's
    // password; the catch is needed because a bad unit line throws.
    game.Password = FactionPassword(game, faction);
    int read = 0;
    try {
        read = ReadTemplateLines(game, own, lines, i);
    } catch (...) {
        SetFactionPassword(game, faction, game.Password);
        game.Password = password;
        throw;
    }
    SetFactionPassword(game, faction, game.Password);
    game.Password = password;
    return read;
}

int ReadOrdersText(TGame& game, std::string_view text, int faction) {
    return ReadOrdersLines(game, SplitLineViews(text), faction);
}

} // namespace hq
