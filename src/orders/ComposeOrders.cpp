/*
 * Turns the current turn's units and their orders into the text the server reads, and saves it.
 * ComposeOrders finds the faction and its password through OrdersFaction and FactionPassword,
 * walks the regions that OwnRegions gives for each level, and prints each unit with its orders.
 * Where the options ask for it, a describe line made from the unit's avatar tags follows. The
 * result stays a list of lines until OrdersFileText or OrdersClipboardText joins it. Composing
 * only reads the game, so a new password must be set with SetFactionPassword beforehand.
 */
#include "orders/ComposeOrders.h"

#include "avatars/AvatarFilters.h"
#include "avatars/AvatarTags.h"
#include "model/Game.h"
#include "model/Region.h"
#include "text/AtlaDate.h"
#include "text/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <tuple>

namespace hq {

TAvatarTags NoAvatarTags(const TUnit&) {
    return {};
}

TAvatarTags GameAvatarTags(const TGame& game, const TUnit& unit,
                           const std::vector<std::string>& exportPacks) {
    // A matching filter always fills Matched, but Exported only when its pack is among
    // exportPacks. The difference tells AvatarDescribeLine whether to add the tag or take it out.
    const std::optional<TAvatarRef> avatar = FilterAvatar(game.AvFilters, unit);
    if (!avatar) return {};
    TAvatarTags tags;
    tags.Matched = AvatarTag(*avatar);
    if (std::find(exportPacks.begin(), exportPacks.end(), avatar->PackKey) != exportPacks.end())
        tags.Exported = tags.Matched;
    return tags;
}

TAvatarTags ComposedAvatarTags(const TGame& game, const TUnit& unit,
                               const TComposeOptions& options) {
    // A hook in the options replaces the game's filters altogether, and ExportPacks is then not
    // looked at.
    return options.AvatarTags ? options.AvatarTags(unit)
                              : GameAvatarTags(game, unit, options.ExportPacks);
}

std::string AvatarDescribeLine(const TUnit& unit, const TAvatarTags& tags) {
    const std::string_view description = unit.Description;
    // The test for an empty tag comes first, so that a unit without a matching filter never counts
    // as carrying one.
    const bool present = !tags.Matched.empty() && Contains(description, tags.Matched);
    // A description that already holds the tag gets no order. Otherwise the old tags are stripped
    // before the new one is added, so that it replaces them.
    if (!tags.Exported.empty() && !Contains(description, tags.Exported)) {
        const std::string text = StripTags(description) + " " + tags.Exported;
        // TrimLeft drops the joining space when nothing was left of the description in front of
        // the tag.
        return "  describe unit \"" + TrimLeft(text) + "\"";
    }
    // Removal needs the matched tag itself in the text, so a description without it is left as it
    // is.
    if (tags.Exported.empty() && present)
        return "  describe unit \"" + StripTags(description) + "\"";
    return {};
}

namespace {

struct TOwnRegion {
    int X, Y;
    const TRegion* Region;
    const TLocalFaction* Entry;
};

// The regions this map's turn described that hold an entry of the faction, by x, then y.
std::vector<TOwnRegion> OwnRegions(const TMap& map, int factionNum) {
    std::vector<TOwnRegion> found;
    const int turnNum = map.Turn ? map.Turn->Num : 0;
    map.ForEachRegion([&](const TRegion* r) {
        // Regions last described in another turn are skipped, since their unit lists do not belong
        // to this one.
        if (r->TurnNum != turnNum) return;
        if (const TLocalFaction* lf = r->FindLocalFaction(factionNum))
            found.push_back({r->X, r->Y, r, lf});
    });
    // A row holds one region per x, and rows one per y: the keys are unique.
    std::sort(found.begin(), found.end(), [](const TOwnRegion& a, const TOwnRegion& b) {
        return std::tie(a.X, a.Y) < std::tie(b.X, b.Y);
    });
    return found;
}

} // namespace

std::vector<int> OrderFactions(const TGame& game) {
    std::vector<int> factions;
    if (game.Turns.empty() || game.CurIndex < 0) return factions;
    const TFaction* player = game.PlayerFaction();
    if (!player) return factions;
    factions.push_back(player->Num);
    // The others are gathered in a list of their own, so that sorting them cannot move the player
    // from the front.
    std::vector<int> allies;
    for (const auto& f : game.CurTurn().Factions)
        if (f.get() != player && f->Report && f->Report->HasTemplate) allies.push_back(f->Num);
    std::sort(allies.begin(), allies.end());
    factions.insert(factions.end(), allies.begin(), allies.end());
    return factions;
}

TFaction* OrdersFaction(const TGame& game, int faction) {
    TFaction* player = game.PlayerFaction();
    // A missing player ends the search here with null, before the current turn is touched.
    if (!player || faction == 0 || faction == player->Num) return player;
    for (const auto& f : game.CurTurn().Factions)
        if (f->Num == faction && f->Report && f->Report->HasTemplate) return f.get();
    return nullptr;
}

std::string FactionPassword(const TGame& game, int faction) {
    const TFaction* f = OrdersFaction(game, faction);
    // Another faction always has a report here, because OrdersFaction demands one. The game's own
    // password therefore serves only a player's faction without a report.
    if (!f) return DefaultPassword;
    if (!f->Report) return game.Password;
    return f->Report->Password.empty() ? DefaultPassword : f->Report->Password;
}

void SetFactionPassword(TGame& game, int faction, const std::string& password) {
    // Chooses the same place as FactionPassword reads from; a number that OrdersFaction does not
    // know changes nothing.
    TFaction* f = OrdersFaction(game, faction);
    if (f && f->Report)
        f->Report->Password = password;
    else if (f)
        game.Password = password;
}

TStringList ComposeFactionOrders(const TGame& game, int faction, TComposeOptions options) {
    // The options are a copy, so the caller's Faction stays as it was.
    options.Faction = faction;
    return ComposeOrders(game, options);
}

TStringList ComposeOrders(const TGame& game, const TComposeOptions& options) {
    TStringList lines;
    const TFaction* own = OrdersFaction(game, options.Faction);
    const std::string password = FactionPassword(game, options.Faction);
    std::string header = "#atlantis " + std::to_string(own ? own->Num : 0);
    // The server compares the password with the faction's: one the reports never told (a
    // faction without a password gets a template without one) is left out, not guessed.
    if (password != DefaultPassword) header += " \"" + password + "\"";
    lines.push_back(std::move(header));
    lines.push_back("");
    // Without a faction the result is only the header with number 0, an empty line and the end
    // line.
    if (own) {
        // A rough guess that saves reallocations; the list still grows when units have more
        // orders.
        lines.reserve(own->Units.size() * 4 + 8);
        for (TLevel level : Levels) {
            const TMap* map = game.CurMap(level);
            if (!map) continue;
            for (const TOwnRegion& r : OwnRegions(*map, own->Num)) {
                lines.push_back("");
                std::string comment = "; ";
                if (r.Region->Terrain) comment += r.Region->Terrain->Name;
                comment += " (" + std::to_string(r.X) + "," + std::to_string(r.Y);
                if (level == TLevel::Underworld) comment += ",underworld";
                comment += ") in " + r.Region->Name;
                lines.push_back(std::move(comment));
                lines.push_back("");
                // Units come from the region's entry for the faction, not from own->Units, which
                // gives the grouping by region.
                for (const TUnit* u : r.Entry->Units) {
                    // The name stands after a semicolon, so it is a comment for the reader and the
                    // number alone names the unit.
                    lines.push_back("unit " + std::to_string(u->Num) + "; " + u->Name.str());
                    for (const TShortText& order : u->Orders)
                        lines.push_back("  " + order.str());
                    if (options.DescribeLines) {
                        std::string describe =
                            AvatarDescribeLine(*u, ComposedAvatarTags(game, *u, options));
                        if (!describe.empty()) lines.push_back(std::move(describe));
                    }
                    lines.push_back("");
                }
            }
        }
    }
    lines.push_back("#end");
    return lines;
}

bool IsRegionComment(std::string_view line) {
    // Both parts are needed: a unit line such as "unit 5; Men (old) in town" contains ") in " but
    // does not begin with "; ".
    return StartsWith(line, "; ") && Contains(line, ") in ");
}

bool IsOrdersUnitLine(std::string_view line) {
    return StartsWith(line, "unit ");
}

std::string OrdersFileText(const TStringList& lines) {
    std::string text;
    // The length is summed first, with one more for each line end, so that the text is allocated
    // once.
    size_t size = 0;
    for (const std::string& l : lines)
        size += l.size() + 1;
    text.reserve(size);
    for (const std::string& l : lines) {
        text += l;
        text += '\n';
    }
    return text;
}

std::string OrdersClipboardText(const TStringList& lines) {
    std::string text = OrdersFileText(lines);
    // Takes off only the last line end. An empty list gives an empty text, on which pop_back would
    // be undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

std::string OrdersFileName(int turn) {
    std::string name = TurnToShortDate(turn);
    // The character after the three-letter month becomes an underscore; the length test keeps the
    // index within the name.
    if (name.size() > 3) name[3] = '_';
    return name + ".ord";
}

std::string OrdersFolder(const std::string& gameFolder) {
    return gameFolder + "/orders";
}

TResult<> WriteOrdersFile(const std::string& path, const TStringList& lines) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent folder, and creating an empty path would fail.
    if (!folder.empty()) {
        std::error_code error;
        // This overload reports through error instead of throwing, and a folder that already
        // exists is no error.
        std::filesystem::create_directories(folder, error);
        if (error)
            return Failure("Cannot create the folder " + folder.string() + ": " + error.message());
    }
    return Catching([&] { SaveFile(path, OrdersFileText(lines)); });
}

} // namespace hq
