/*
 * Copies, restores and compares the orders and passwords of the player's faction and of merged
 * factions, and keeps those orders in one file per faction and turn. Loading takes a snapshot of
 * the units first, reads each faction's file over them, drops the describe line that composing
 * adds, and then compares the units with the snapshot to tell whether anything changed. The
 * snapshot points at the game's own units, so it lasts only as long as they do. The fingerprint
 * walks the same factions and units but keeps a single hash instead of copies.
 */
#include "orders/KeptOrders.h"

#include "model/Game.h"
#include "orders/OrdersReader.h"
#include "text/TextFile.h"

#include <filesystem>
#include <functional>

namespace hq {

TOrdersSnapshot TakeOrders(const TGame& game) {
    TOrdersSnapshot s;
    s.Password = game.Password;
    for (const int num : OrderFactions(game)) {
        const TFaction* own = OrdersFaction(game, num);
        // The player's password is already in Password, so only the other factions get an entry by
        // number.
        if (own != game.PlayerFaction())
            s.AllyPasswords.emplace_back(num, FactionPassword(game, num));
        s.Orders.reserve(s.Orders.size() + own->Units.size());
        for (const auto& u : own->Units)
            s.Orders.emplace_back(u.get(), u->Orders);
    }
    return s;
}

void RestoreOrders(TGame& game, const TOrdersSnapshot& snapshot) {
    game.Password = snapshot.Password;
    for (const auto& [num, password] : snapshot.AllyPasswords)
        SetFactionPassword(game, num, password);
    // The lists are copied, not moved, so the same snapshot can be restored again.
    for (const auto& [unit, orders] : snapshot.Orders)
        unit->Orders = orders;
}

bool SameOrders(const TGame& game, const TOrdersSnapshot& snapshot) {
    if (game.Password != snapshot.Password) return false;
    for (const auto& [num, password] : snapshot.AllyPasswords)
        if (FactionPassword(game, num) != password) return false;
    // Only units in the snapshot are compared, line by line and in order: the same lines in
    // another order count as a difference.
    for (const auto& [unit, orders] : snapshot.Orders) {
        if (unit->Orders.size() != orders.size()) return false;
        for (size_t i = 0; i < orders.size(); ++i)
            if (!(unit->Orders[i] == orders[i])) return false;
    }
    return true;
}

std::string KeptOrdersPath(const TGame& game, const std::string& gameFolder) {
    return KeptOrdersPath(game, gameFolder, 0);
}

std::string KeptOrdersPath(const TGame& game, const std::string& gameFolder, int faction) {
    if (game.Turns.empty() || game.CurIndex < 0 || game.CurTurn().Num <= 0) return {};
    std::string name = OrdersFileName(game.CurTurn().Num);
    const TFaction* player = game.PlayerFaction();
    // Faction 0 and the player's own number both give the plain name.
    if (faction != 0 && player && faction != player->Num)
        name.insert(name.size() - 4, "-" + std::to_string(faction));
    return OrdersFolder(gameFolder) + "/" + name;
}

TResult<> SaveKeptOrders(const TGame& game, const std::string& gameFolder,
                         const TComposeOptions& options) {
    const std::string path = KeptOrdersPath(game, gameFolder, options.Faction);
    // With no file to keep them in, nothing is written and no error is reported.
    if (path.empty()) return {};
    return WriteOrdersFile(path, ComposeOrders(game, options));
}

TKeptOrders LoadKeptOrders(TGame& game, const std::string& gameFolder,
                           const TComposeOptions& options) {
    TKeptOrders kept;
    // Kept orders are read only with at least two turns loaded and the last of them current;
    // otherwise the units are left as they are.
    if (game.Turns.size() < 2 || game.CurIndex != static_cast<int>(game.Turns.size()) - 1)
        return kept;
    kept.Path = KeptOrdersPath(game, gameFolder);
    if (kept.Path.empty()) return kept;
    // Must come before any file is read, since reading replaces the units' orders and this is the
    // only copy of the template's.
    kept.Template = TakeOrders(game);
    for (const int num : OrderFactions(game)) {
        const std::string path = KeptOrdersPath(game, gameFolder, num);
        if (!std::filesystem::is_regular_file(path)) continue;
        const std::optional<std::string> text = LoadFile(path);
        if (!text) {
            // Only the first error is kept, and one bad file does not stop the other factions'
            // files from being read.
            if (kept.Error.empty()) kept.Error = "Cannot read the kept orders \"" + path + "\".";
            continue;
        }
        // Set before the text is parsed, so a file that fails halfway still counts as found and
        // the template stays available to go back to.
        kept.Found = true;
        kept.Files.push_back(path);
        try {
            ReadOrdersText(game, *text, num);
        } catch (const ENaN& e) {
            if (kept.Error.empty()) kept.Error = e.what();
        }
    }
    if (!kept.Found) {
        // No file was read, so the units still hold the template's orders and the copy is not
        // needed.
        kept.Template = {};
        return kept;
    }
    for (const auto& [unit, orders] : kept.Template.Orders) {
        // The line is composed again with the same options and removed only if the unit's last
        // order equals it. This has to precede the comparison below, or the added line alone would
        // count as a change.
        const std::string describe =
            TrimLeft(AvatarDescribeLine(*unit, ComposedAvatarTags(game, *unit, options)));
        if (describe.empty() || unit->Orders.empty() || !(unit->Orders.back() == describe))
            continue;
        TMessageList rest;
        for (size_t i = 0; i + 1 < unit->Orders.size(); ++i)
            rest.push_back(unit->Orders[i]);
        unit->Orders = std::move(rest);
    }
    kept.Changed = !SameOrders(game, kept.Template);
    return kept;
}

std::size_t OrdersFingerprint(const TGame& game) {
    std::hash<std::string_view> h;
    std::size_t f = h(game.Password);
    // Each step depends on the hash so far, so the order of the values matters; overflow just
    // wraps, the type being unsigned. Equal hashes do not prove equal orders.
    auto mix = [&f](std::size_t v) { f ^= v + 0x9e3779b97f4a7c15ULL + (f << 6) + (f >> 2); };
    if (game.Turns.empty() || game.CurIndex < 0) return f;
    mix(static_cast<std::size_t>(game.CurTurn().Num));
    for (const int num : OrderFactions(game)) {
        const TFaction* own = OrdersFaction(game, num);
        if (own != game.PlayerFaction()) mix(h(FactionPassword(game, num)));
        for (const auto& u : own->Units) {
            mix(static_cast<std::size_t>(u->Num));
            // The count separates the units: without it, a line's place at the end of one unit or
            // the start of the next would show less clearly in the hash.
            mix(u->Orders.size());
            for (const TShortText& o : u->Orders)
                mix(h(o.view()));
        }
    }
    return f;
}

} // namespace hq
