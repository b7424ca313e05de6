// Stand-ins of the per-faction orders functions until the core's land; dropped at the merge.
#include "model/Game.h"
#include "orders/ComposeOrders.h"
#include "orders/KeptOrders.h"

#include <algorithm>

namespace hq {

// The Report pointer is tested before HasTemplate is read through it, so a faction without a
// report is passed over.
static bool Merged(const TFaction& f) {
    return f.OwnSide && f.Report && f.Report->HasTemplate;
}

std::vector<int> OrderFactions(const TGame& game) {
    std::vector<int> nums;
    // Both tests come before the current turn is looked up, so a game without a current turn gives
    // an empty list.
    if (game.Turns.empty() || game.CurIndex < 0) return nums;
    const TFaction* player = game.PlayerFaction();
    if (!player) return nums;
    nums.push_back(player->Num);
    for (const auto& f : game.CurTurn().Factions)
        if (f.get() != player && Merged(*f)) nums.push_back(f->Num);
    // The sort starts at the second entry to keep the player in front; the list already holds the
    // player, so begin() + 1 is valid. Player 12 with merged factions 30 and 7 gives 12, 7, 30.
    std::sort(nums.begin() + 1, nums.end());
    return nums;
}

TFaction* OrdersFaction(const TGame& game, int faction) {
    if (game.Turns.empty() || game.CurIndex < 0) return nullptr;
    TFaction* player = game.PlayerFaction();
    if (!player || faction == 0 || faction == player->Num) return player;
    // The same Merged test as in OrderFactions, so a number from that list is found here.
    for (const auto& f : game.CurTurn().Factions)
        if (f->Num == faction && Merged(*f)) return f.get();
    return nullptr;
}

std::string FactionPassword(const TGame& game, int faction) {
    const TFaction* f = OrdersFaction(game, faction);
    if (!f || f == game.PlayerFaction()) return game.Password;
    // An empty stored password reads as DefaultPassword, so callers have a single value to compare
    // with.
    return f->Report->Password.empty() ? DefaultPassword : f->Report->Password;
}

void SetFactionPassword(TGame& game, int faction, const std::string& password) {
    TFaction* f = OrdersFaction(game, faction);
    // The same test as in FactionPassword, so a password is stored where it will be read.
    if (!f || f == game.PlayerFaction())
        game.Password = password;
    else
        f->Report->Password = password;
}

TStringList ComposeFactionOrders(const TGame& game, int faction, TComposeOptions options) {
    const TFaction* f = OrdersFaction(game, faction);
    if (!f || f == game.PlayerFaction()) return ComposeOrders(game, options);
    TStringList lines;
    std::string header = "#atlantis " + std::to_string(f->Num);
    // With DefaultPassword the header is the number alone, as in "#atlantis 7".
    if (FactionPassword(game, faction) != DefaultPassword)
        header += " \"" + FactionPassword(game, faction) + "\"";
    lines.push_back(header);
    lines.push_back("");
    for (const auto& u : f->Units) {
        lines.push_back("unit " + std::to_string(u->Num) + "; " + u->Name.str());
        for (const TShortText& order : u->Orders)
            lines.push_back("  " + order.str());
        lines.push_back("");
    }
    lines.push_back("#end");
    return lines;
}

std::string KeptOrdersPath(const TGame& game, const std::string& gameFolder, int faction) {
    const std::string path = KeptOrdersPath(game, gameFolder);
    const TFaction* f = OrdersFaction(game, faction);
    // The empty path must return here, because size() - 4 would wrap around on it.
    if (path.empty() || !f || f == game.PlayerFaction()) return path;
    // The last four characters are taken to be the ".ord" ending: "a.ord" becomes "a-7.ord" for
    // faction 7.
    return path.substr(0, path.size() - 4) + "-" + std::to_string(f->Num) + ".ord";
}

} // namespace hq
