/*
 * Turns what the user typed into a list of places to select on the map. FindOnMap puts the hits of
 * FindRegions first and fills the remaining room from the unit finder it is given. FindRegions
 * reads the text as coordinates if it can and otherwise searches names on both levels, while
 * FindUnits reads it as a number or else as part of a name. Hits hold plain pointers into the
 * game's data and must not outlive it.
 */
#include "map/MapFind.h"

#include "map/RegionText.h"
#include "model/Game.h"
#include "model/Region.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace hq {

namespace {

struct TCoords {
    int X = 0, Y = 0;
    // Empty when the text names no level; then both levels are searched.
    std::optional<TLevel> Level;
};

std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 have where char is signed.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s;
}

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// «12,41», «12 41», «(12,41)», «(12,41,underworld)»; nothing for any other text.
std::optional<TCoords> ParseCoords(std::string s) {
    s = Trim(s);
    // Brackets come off only as a pair; «(12,41» keeps its bracket and then fails as a number.
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') s = s.substr(1, s.size() - 2);
    std::vector<std::string> parts;
    std::string part;
    for (char ch : s) {
        if (ch == ',' || ch == ' ') {
            // Empty parts are dropped, so «12, 41» gives two parts, not three.
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += ch;
        }
    }
    if (!part.empty()) parts.push_back(part);
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    TCoords c;
    for (int i = 0; i < 2; ++i) {
        int& v = i == 0 ? c.X : c.Y;
        const std::string& p = parts[i];
        auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), v);
        // The whole part must be a number that fits an int: «12a» is refused here and ends up as a
        // name search.
        if (ec != std::errc() || end != p.data() + p.size()) return std::nullopt;
    }
    if (parts.size() == 3) {
        const std::string word = Lower(parts[2]);
        if (word == "underworld" || word == "1")
            c.Level = TLevel::Underworld;
        else if (word == "surface" || word == "0")
            c.Level = TLevel::Surface;
        else
            return std::nullopt;
    }
    return c;
}

} // namespace

std::vector<TFindHit> FindRegions(const TGame& game, const std::string& text, TLevel shownLevel,
                                  size_t limit) {
    std::vector<TFindHit> hits;
    if (game.Turns.empty() || game.CurIndex < 0) return hits;
    const TLevel levels[2] = {shownLevel, OtherLevel(shownLevel)};
    // Text that reads as coordinates never falls back to names, even without a hit. It gives at
    // most one hit a level, and limit is not applied.
    if (const auto c = ParseCoords(text)) {
        for (TLevel level : levels) {
            if (c->Level && *c->Level != level) continue;
            if (TRegion* r = game.CurMap(level)->FindRegion(c->X, c->Y))
                hits.push_back({level, r, nullptr, RegionTitle(*r)});
        }
        return hits;
    }
    const std::string needle = Lower(Trim(text));
    // An empty needle would be found in every name.
    if (needle.empty()) return hits;
    std::vector<TFindHit> provinces;
    for (TLevel level : levels)
        game.CurMap(level)->ForEachRegion([&](TRegion* r) {
            // A region whose settlement matches is not tested by province name, so it is listed
            // once. Province matches wait in their own list to follow the settlements of both
            // levels.
            if (!r->TownName.empty() && Lower(r->TownName).find(needle) != std::string::npos)
                hits.push_back({level, r, nullptr, RegionTitle(*r)});
            else if (Lower(r->Name).find(needle) != std::string::npos)
                provinces.push_back({level, r, nullptr, RegionTitle(*r)});
        });
    hits.insert(hits.end(), provinces.begin(), provinces.end());
    // Cut only after joining, so provinces are dropped before settlements.
    if (hits.size() > limit) hits.resize(limit);
    return hits;
}

std::vector<TFindHit> FindUnits(const TGame& game, const std::string& text, size_t limit) {
    std::vector<TFindHit> hits;
    if (game.Turns.empty() || game.CurIndex < 0) return hits;
    const std::string needle = Lower(Trim(text));
    if (needle.empty()) return hits;
    int number = -1;
    auto [end, ec] = std::from_chars(needle.data(), needle.data() + needle.size(), number);
    // «123» searches by number only; «123a», or digits too large for an int, search by name.
    const bool byNumber = ec == std::errc() && end == needle.data() + needle.size();
    std::vector<TFindHit> named;
    for (const auto& f : game.CurTurn().Factions)
        for (const auto& u : f->Units) {
            // The level and the label below both need the region.
            if (!u->Region) continue;
            const bool hit =
                byNumber ? u->Num == number
                         : Lower(std::string(u->Name.view())).find(needle) != std::string::npos;
            if (!hit) continue;
            TFindHit h{LevelOf(*u->Region), u->Region, u.get(),
                       u->Name.str() + " (" + std::to_string(u->Num) + ") in " +
                           RegionTitle(*u->Region)};
            (byNumber ? hits : named).push_back(std::move(h));
        }
    // A number names one unit; names come after it in report order.
    hits.insert(hits.end(), named.begin(), named.end());
    if (hits.size() > limit) hits.resize(limit);
    return hits;
}

std::vector<TFindHit> FindOnMap(const TGame& game, const std::string& text, TLevel shownLevel,
                                const TUnitFinder& units, size_t limit) {
    std::vector<TFindHit> hits = FindRegions(game, text, shownLevel, limit);
    // Calling an empty std::function would throw.
    if (units)
        for (TFindHit& h : units(game, text))
            if (hits.size() < limit) hits.push_back(std::move(h));
    return hits;
}

} // namespace hq
