/*
 * Collects the errors and events of a unit or region as messages. Event texts and their references
 * are stored apart and paired by position, after the references have been picked out by unit
 * number. A region's list joins the messages of the player's units there with the turn's own
 * events that name its hex.
 */
#include "model/Messages.h"

#include "model/Region.h"
#include "model/Turn.h"

#include <algorithm>

namespace hq {

namespace {

// The references of one unit's events (0: of the turn's own), in their order.
std::vector<const TEventRef*> RefsOf(const TTurn& turn, int unit) {
    std::vector<const TEventRef*> refs;
    for (const TEventRef& e : turn.EventRefs)
        if (e.Unit == unit) refs.push_back(&e);
    return refs;
}

template <class List>
void AddEvents(TMessages& out, const List& events, std::vector<const TEventRef*> refs,
               TUnit* unit) {
    // A count that differs means the references are not these events' (a unit number
    // the report told twice or beyond range): none is trusted.
    if (refs.size() != events.size()) refs.assign(events.size(), nullptr);
    // Both lists now have the same length, so the index stays in range: three events with two
    // references get three null ones.
    size_t i = 0;
    for (const auto& text : events)
        out.push_back({std::string(std::string_view(text)), 0, refs[i++], unit});
}

} // namespace

TMessages UnitMessages(const TTurn& turn, TUnit& unit) {
    TMessages out;
    for (const TShortText& e : unit.Errors)
        out.push_back({e.str(), 1, nullptr, &unit});
    AddEvents(out, unit.Events, RefsOf(turn, unit.Num), &unit);
    return out;
}

TMessages RegionMessages(const TTurn& turn, const TRegion& region) {
    TMessages out;
    const TFaction* player = turn.PlayerFaction();
    // A record shared from an earlier turn keeps that turn's number and gives no messages.
    if (!player || region.TurnNum != turn.Num) return out;
    if (const TLocalFaction* own = region.FindLocalFaction(player->Num))
        for (TUnit* u : own->Units) {
            TMessages unit = UnitMessages(turn, *u);
            out.insert(out.end(), unit.begin(), unit.end());
        }
    TMessages own;
    AddEvents(own, turn.Events, RefsOf(turn, 0), nullptr);
    // A turn event without a reference has nothing to tie it to a hex and is left out.
    for (TMessage& m : own)
        if (m.Ref && NamesRegion(*m.Ref, region)) out.push_back(std::move(m));
    return out;
}

std::vector<std::string> EventCategories(const TTurn& turn) {
    std::vector<std::string> names;
    for (const TEventRef& e : turn.EventRefs)
        if (!e.Category.empty()) names.push_back(e.Category.str());
    // Sorted first, as unique() drops only neighbouring duplicates.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool NamesRegion(const TEventRef& ref, const TRegion& region) {
    if (ref.X != region.X || ref.Y != region.Y) return false;
    if (ref.Z >= 0 && region.Z >= 0) return ref.Z == region.Z;
    // If either Z is negative, only the level is compared: a reference with Z 2 fits an underworld
    // region, one with -1 a surface region.
    return (ref.Z >= 2) == region.Underworld;
}

} // namespace hq
