/*
 * Finds the first line containing "#atlantis" and hands the lines from there to the template
 * reader; without one, reading starts past the end.
 */
#include "orders/OrdersReader.h"

#include "model/Game.h"
#include "report/RepRead.h"

namespace hq {

int ReadOrdersLines(TGame& game, const std::vector<std::string_view>& lines) {
    size_t i = 0;
    while (i < lines.size() && !Contains(lines[i], "#atlantis"))
        ++i;
    return ReadTemplateLines(game, game.PlayerFaction(), lines, i);
}

int ReadOrdersText(TGame& game, std::string_view text) {
    return ReadOrdersLines(game, SplitLineViews(text));
}

} // namespace hq
