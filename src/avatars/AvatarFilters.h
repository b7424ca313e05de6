#pragma once

#include "avatars/AvatarPacks.h"
#include "model/AvFilter.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hq {

struct TUnit;

using TAvFilterList = std::vector<std::unique_ptr<TAvFilter>>;

// A picture by pack key and avatar name, as filters and tags name it.
struct TAvatarRef {
    std::string PackKey;
    std::string AvatarName;
    friend bool operator==(const TAvatarRef&, const TAvatarRef&) = default;
};

// An empty mask matches everything; otherwise it must occur in text as it is written.
bool MaskMatches(std::string_view mask, std::string_view text);
// The text ParamsMask is matched against, like the unit's line in the report:
// «taxing, 10 leaders [LEAD], 200 silver [SILV], combat [COMB] 1 (30), ».
std::string UnitSummary(const TUnit& unit);
// The first filter whose three masks match.
std::optional<TAvatarRef> FindAvatar(const TAvFilterList& filters, std::string_view factionName,
                                     std::string_view unitName, std::string_view summary);
// The pack and picture of «[#a pack/name]» in a text.
std::optional<TAvatarRef> ParseAvatarTag(std::string_view text);
// «[#a pack/name]».
std::string AvatarTag(const TAvatarRef& avatar);

// The avatar a filter gives the unit; the orders file writes its tag for exported packs.
std::optional<TAvatarRef> FilterAvatar(const TAvFilterList& filters, const TUnit& unit);
// The unit's avatar: a filter's first, else the tag in its description.
std::optional<TAvatarRef> UnitAvatar(const TAvFilterList& filters, const TUnit& unit);
// 0 no avatar, 1 one whose picture is loaded, 2 one whose picture is missing.
int AvatarState(const TAvPackList& packs, const TAvFilterList& filters, const TUnit& unit);

// What the avatars dialog does to the filters.
// A filter without masks would give every unit its picture: those go when the dialog closes.
void RemoveMasklessFilters(TAvFilterList& filters);
// Swaps filter i with its neighbour (delta -1 up, +1 down); false when there is none.
bool MoveFilter(TAvFilterList& filters, int i, int delta);

} // namespace hq
