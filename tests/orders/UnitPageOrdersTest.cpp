#include "orders/UnitPageOrders.h"

#include "model/WordTables.h"
#include "orders/OrderText.h"

#include <gtest/gtest.h>

namespace hq {
namespace {

// A name goes between quotes as typed, quotes inside it too.
TEST(UnitPageOrdersTest, RenamingQuotesTheNameAsTyped) {
    const std::pair<const char*, const char*> cases[] = {
        {"Wagoners", "name unit \"Wagoners\""},
        {"Big \"Bad\" Wolves", "name unit \"Big \"Bad\" Wolves\""},
        {"", "name unit \"\""},
    };
    for (const auto& [name, order] : cases)
        EXPECT_EQ(NameOrder("unit", name), order);
}

// The avatar tags of the old description survive an edit that never showed them; tags the
// player typed go into the order but not into what the page shows afterwards.
TEST(UnitPageOrdersTest, DescribingKeepsTheAvatarTags) {
    struct TCase {
        const char *Name, *Old, *Typed, *Order, *Description;
    } cases[] = {
        {"no tags", "Slow folk", "Quick folk", "describe unit \"Quick folk\"", "Quick folk"},
        {"avatar tag kept", "Slow folk [#a bin/builtin3]", "Quick folk",
         "describe unit \"Quick folk [#a bin/builtin3]\"", "Quick folk [#a bin/builtin3]"},
        {"every tag in order", "[#a one] x [#b two]", "y", "describe unit \"y [#a one] [#b two]\"",
         "y [#a one] [#b two]"},
        {"a typed tag", "Old", "New [#c typed]", "describe unit \"New [#c typed]\"", "New "},
        {"emptied", "Folk [#a bin/builtin3]", "", "describe unit \" [#a bin/builtin3]\"",
         " [#a bin/builtin3]"},
        {"quotes as typed", "", "The \"Quick\"", "describe unit \"The \"Quick\"\"",
         "The \"Quick\""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TUnit unit;
        unit.Description = c.Old;
        const TDescriptionEdit edit = DescribeUnit(unit, c.Typed);
        EXPECT_EQ(edit.Order, c.Order);
        EXPECT_EQ(edit.Description, c.Description);
    }
}

// Each click gives its order; guarding and avoiding exclude each other both ways without
// an order for the flag cleared; a reveal turned off reveals nothing, then the other
// reveal again if it is still on.
TEST(UnitPageOrdersTest, FlagClicksGiveTheirOrdersAndExcludeEachOther) {
    struct TCase {
        const char* Name;
        std::vector<int> Before; // the unit's flags before the click
        int Flag;
        bool On;
        std::vector<std::string> Orders;
        std::vector<TFlagChange> Changes;
    } cases[] = {
        {"taxing", {}, 1, true, {"autotax 1"}, {{1, true}}},
        {"holding off", {4}, 4, false, {"hold 0"}, {{4, false}}},
        {"no aid off", {6}, 6, false, {"noaid 0"}, {{6, false}}},
        {"guard", {}, FlagOnGuard, true, {"guard 1"}, {{FlagOnGuard, true}}},
        {"guard while avoiding",
         {FlagAvoiding},
         FlagOnGuard,
         true,
         {"guard 1"},
         {{FlagOnGuard, true}, {FlagAvoiding, false}}},
        {"avoid while guarding",
         {FlagOnGuard, 1},
         FlagAvoiding,
         true,
         {"avoid 1"},
         {{FlagAvoiding, true}, {FlagOnGuard, false}}},
        {"reveal unit", {}, FlagRevealUnit, true, {"reveal unit"}, {{FlagRevealUnit, true}}},
        {"reveal faction beside the unit",
         {FlagRevealUnit},
         FlagRevealFaction,
         true,
         {"reveal faction"},
         {{FlagRevealFaction, true}}},
        {"unit off, faction stays",
         {FlagRevealFaction, FlagRevealUnit},
         FlagRevealUnit,
         false,
         {"reveal", "reveal faction"},
         {{FlagRevealUnit, false}}},
        {"faction off, unit stays",
         {FlagRevealFaction, FlagRevealUnit},
         FlagRevealFaction,
         false,
         {"reveal", "reveal unit"},
         {{FlagRevealFaction, false}}},
        {"the only reveal off",
         {FlagRevealUnit, 1},
         FlagRevealUnit,
         false,
         {"reveal"},
         {{FlagRevealUnit, false}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TUnit unit;
        for (int k : c.Before)
            unit.Flags[k] = true;
        // The page has ticked or cleared the box already; the rules see the unit before.
        const TFlagEdit edit = FlagClick(unit, c.Flag, c.On);
        EXPECT_EQ(edit.Orders, c.Orders);
        EXPECT_EQ(edit.Flags, c.Changes);
    }
}

} // namespace
} // namespace hq
