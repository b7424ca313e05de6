#pragma once

#include <string>
#include <vector>

namespace hq {

struct TEventRef;
struct TRegion;
struct TTurn;
struct TUnit;

// A message the unit page or the region page lists, with what a JSON report told of it.
struct TMessage {
    std::string Text;
    int Kind = 0;                   // 0 an event, 1 an error
    const TEventRef* Ref = nullptr; // an event's category and references; none from a text
    TUnit* Unit = nullptr;          // whose message it is; none for the turn's own
};
using TMessages = std::vector<TMessage>;

// A unit's errors, then its events. The events take the turn's references of the unit, which
// follow them one by one; where the two do not pair up, as after a text report, none.
TMessages UnitMessages(const TTurn& turn, TUnit& unit);
// The messages of the player's units in a region the turn describes, unit after unit, then
// the turn's own events that name the region.
TMessages RegionMessages(const TTurn& turn, const TRegion& region);
// The categories of the turn's events, each once, in alphabetical order.
std::vector<std::string> EventCategories(const TTurn& turn);
// Whether an event's reference names the region: by the server's level where both know it,
// else by the program's.
bool NamesRegion(const TEventRef& ref, const TRegion& region);

} // namespace hq
