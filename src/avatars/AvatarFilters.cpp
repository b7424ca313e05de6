/*
 * Decides which avatar a unit gets. The masks of the filters are compared with the unit's name,
 * its faction's name and the text of UnitSummary; if no filter matches, a tag in the unit's
 * description is used. AvatarState builds on this and also looks for the picture in the packs. The
 * last two functions change the filter list itself, whose order is the priority of the filters.
 */
#include "avatars/AvatarFilters.h"

#include "model/Faction.h"
#include "model/Unit.h"
#include "model/WordTables.h"
#include "text/MyStrings.h"

#include <algorithm>

namespace hq {

bool MaskMatches(std::string_view mask, std::string_view text) {
    return mask.empty() || text.find(mask) != std::string_view::npos;
}

std::string UnitSummary(const TUnit& unit) {
    std::string s;
    for (int k = 1; k <= 8; ++k)
        if (unit.Flags[k]) s += FlagNames[k] + ", ";
    for (const TItem& item : unit.Items) {
        if (!item.Data) continue;
        // An amount below 2 is written without a number and in the singular, so a mask such as "1
        // leader" does not find a single leader.
        if (item.Amount < 2)
            s += item.Data->Name;
        else
            s += std::to_string(item.Amount) + " " + item.Data->Plural;
        s += " [" + item.Data->Code + "], ";
    }
    for (const TSkill& skill : unit.Skills) {
        if (!skill.Data) continue;
        s += skill.Data->Name + " [" + skill.Data->Code + "] " + std::to_string(skill.Data->Level) +
             " (" + std::to_string(skill.Days) + "), ";
    }
    return s;
}

std::optional<TAvatarRef> FindAvatar(const TAvFilterList& filters, std::string_view factionName,
                                     std::string_view unitName, std::string_view summary) {
    for (const auto& f : filters)
        if (MaskMatches(f->NameMask, unitName) && MaskMatches(f->FactionMask, factionName) &&
            MaskMatches(f->ParamsMask, summary))
            return TAvatarRef{f->PackKey, f->AvatarName};
    return std::nullopt;
}

std::optional<TAvatarRef> ParseAvatarTag(std::string_view text) {
    const size_t open = text.find("[#a ");
    if (open == std::string_view::npos) return std::nullopt;
    // The opening mark is four characters long, so the pack key starts at open + 4. From "[#a
    // elves/archer]" this takes "elves" up to the slash and "archer" up to the bracket.
    TTrace t(text.substr(open + 4));
    TAvatarRef ref;
    if (!t.Ends()) ref.PackKey = t.Before("/");
    if (!t.Ends()) ref.AvatarName = t.Before("]");
    // One part is enough for a reference; only a tag with both parts empty counts as none.
    if (ref.PackKey.empty() && ref.AvatarName.empty()) return std::nullopt;
    return ref;
}

std::string AvatarTag(const TAvatarRef& avatar) {
    return "[#a " + avatar.PackKey + "/" + avatar.AvatarName + "]";
}

std::optional<TAvatarRef> FilterAvatar(const TAvFilterList& filters, const TUnit& unit) {
    // Saves building the summary when there is nothing to compare it with.
    if (filters.empty()) return std::nullopt;
    // A unit without a faction is matched with an empty name, so only filters with an empty
    // faction mask can fit it.
    const std::string_view faction = unit.Faction ? std::string_view(unit.Faction->Name) : "";
    return FindAvatar(filters, faction, unit.Name, UnitSummary(unit));
}

std::optional<TAvatarRef> UnitAvatar(const TAvFilterList& filters, const TUnit& unit) {
    if (auto found = FilterAvatar(filters, unit)) return found;
    return ParseAvatarTag(unit.Description);
}

int AvatarState(const TAvPackList& packs, const TAvFilterList& filters, const TUnit& unit) {
    const auto avatar = UnitAvatar(filters, unit);
    if (!avatar) return 0;
    return FindAvatarImage(packs, avatar->PackKey, avatar->AvatarName) ? 1 : 2;
}

void RemoveMasklessFilters(TAvFilterList& filters) {
    // One mask of any kind is enough to keep a filter.
    std::erase_if(filters, [](const auto& f) {
        return f->NameMask.empty() && f->FactionMask.empty() && f->ParamsMask.empty();
    });
}

bool MoveFilter(TAvFilterList& filters, int i, int delta) {
    const int j = i + delta;
    const int n = static_cast<int>(filters.size());
    // Both positions are checked, so an i of -1 for "no row" is refused, as is moving the first
    // filter up: i 0 with delta -1 gives j -1.
    if (i < 0 || i >= n || j < 0 || j >= n) return false;
    std::swap(filters[i], filters[j]);
    return true;
}

} // namespace hq
