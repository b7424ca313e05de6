/*
 * Turns the player's edits of a unit's description and flags into order texts, together with the
 * values the unit has after them.
 */
#include "orders/UnitPageOrders.h"

#include "avatars/AvatarTags.h"
#include "model/WordTables.h"
#include "orders/OrderText.h"

namespace hq {

namespace {

TFlagEdit RevealClick(const TUnit& unit, int flag, bool on) {
    if (on) return {{FlagOrders[flag]}, {{flag, true}}};
    TFlagEdit edit{{"reveal"}, {{flag, false}}};
    const int other = flag == FlagRevealFaction ? FlagRevealUnit : FlagRevealFaction;
    // With both reveals on, switching one off gives "reveal" and then the other's order; the bare
    // "reveal" has to come first, since it would cancel the other too.
    if (unit.Flags[other]) edit.Orders.push_back(FlagOrders[other]);
    return edit;
}

} // namespace

TDescriptionEdit DescribeUnit(const TUnit& unit, std::string_view typed) {
    const std::string_view old = unit.Description.view();
    return {"describe unit " + Quoted(CopyTags(typed, old)), CopyTags(StripTags(typed), old)};
}

TFlagEdit FlagClick(const TUnit& unit, int flag, bool on) {
    if (flag == FlagRevealFaction || flag == FlagRevealUnit) return RevealClick(unit, flag, on);
    TFlagEdit edit{{FlagOrders[flag] + (on ? " 1" : " 0")}, {{flag, on}}};
    // 0 means the flag has no opposite, which works because flags count from 1.
    const int other = flag == FlagOnGuard ? FlagAvoiding : flag == FlagAvoiding ? FlagOnGuard : 0;
    if (other && unit.Flags[other]) edit.Flags.push_back({other, false});
    return edit;
}

} // namespace hq
