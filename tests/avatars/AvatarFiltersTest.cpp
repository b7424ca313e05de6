// Which picture a unit gets: the filters, then the tag in its description.
#include "avatars/AvatarFilters.h"

#include "model/Faction.h"
#include "model/Unit.h"

#include <gtest/gtest.h>

namespace hq {
namespace {

// One unit with a faction, three kinds of items and a skill, which the tests match against filters
// and tags. The unit refers to its faction, items and skill by address, so those members have to
// live as long as it does.
class AvatarUnits : public ::testing::Test {
protected:
    void SetUp() override {
        ogres.Name = "Ogre Band";
        unit.Name = "Ugly Ogres";
        unit.Faction = &ogres;
        unit.Flags[1] = true; // taxing
        leaders.Name = "leader";
        leaders.Plural = "leaders";
        silver.Name = "silver";
        silver.Plural = "silver";
        sword.Name = "sword";
        sword.Plural = "swords";
        unit.Items.push_back({&leaders, 10});
        unit.Items.push_back({&silver, 200});
        unit.Items.push_back({&sword, 1});
        unit.Skills.push_back({&combat, 30});
        // The unit holds the address of combat, so a name set after the push still shows in its
        // summary.
        combat.Name = "combat";
    }
    // Takes the faction mask before the name mask and the pack before the picture, the reverse of
    // the order in TAvFilter's own fields. The filter lives on the heap, so the returned reference
    // survives later growth of the list.
    TAvFilter& Filter(std::string faction, std::string name, std::string params, std::string pack,
                      std::string avatar) {
        filters.push_back(std::make_unique<TAvFilter>(
            TAvFilter{std::move(name), std::move(faction), std::move(params), std::move(avatar),
                      std::move(pack)}));
        return *filters.back();
    }

    TItemData leaders{"LEAD"}, silver{"SILV"}, sword{"SWOR"};
    TSkillData combat{"COMB", 1};
    TFaction ogres;
    TUnit unit;
    TAvFilterList filters;
    TAvPackList packs = {BuiltInPack()};
};

// An amount of one is left out, as in "sword [SWOR]", while larger amounts come with the plural.
// Each part ends in a comma and a space, the last one included.
TEST_F(AvatarUnits, TheSummaryReadsLikeTheUnitsLineInTheReport) {
    EXPECT_EQ(UnitSummary(unit), "taxing, 10 leaders [LEAD], 200 silver [SILV], sword [SWOR], "
                                 "combat [COMB] 1 (30), ");
    // With nothing to list there is no separator either.
    EXPECT_EQ(UnitSummary(TUnit{}), "");
}

// A mask is a plain piece of text to be found, an empty one fits everything, and all three have to
// fit: "Ogre Band" matches the faction, but "Pretty" is not in the unit's name, so that filter
// fails. The third mask is looked for in text such as the summary gives.
TEST_F(AvatarUnits, AFilterMatchesWhenItsThreeMasksOccurAsWritten) {
    struct TCase {
        const char* Faction;
        const char* Name;
        const char* Params;
        bool Matches;
    };
    const TCase cases[] = {
        {"", "", "", true},
        {"Ogre", "", "", true},
        {"ogre", "", "", false}, // case counts
        {"", "Ugly", "[LEAD]", true},
        {"", "", "combat [COMB] 1", true},
        {"", "", "combat [COMB] 5", false},
        {"Ogre Band", "Pretty", "", false},
        {"", "", "taxing", true},
    };
    for (const TCase& c : cases) {
        // The first case matches every unit, so left in the list it would decide all later cases.
        filters.clear();
        Filter(c.Faction, c.Name, c.Params, "bin", "builtin1");
        EXPECT_EQ(FilterAvatar(filters, unit).has_value(), c.Matches)
            << c.Faction << "|" << c.Name << "|" << c.Params;
    }
}

TEST_F(AvatarUnits, TheFirstMatchingFilterWinsAndFiltersWinOverTheTag) {
    unit.Description = "Big and ugly [#a bin/builtin2]";
    EXPECT_EQ(UnitAvatar(filters, unit), (TAvatarRef{"bin", "builtin2"}));
    EXPECT_EQ(FilterAvatar(filters, unit), std::nullopt); // the tag is no filter's
    Filter("", "Ogres", "", "ff", "ogre");
    Filter("Ogre", "", "", "bin", "builtin3");
    EXPECT_EQ(UnitAvatar(filters, unit), (TAvatarRef{"ff", "ogre"}));
    // Both filters match the unit, so swapping them is enough to change the picture from ff/ogre
    // to bin/builtin3.
    ASSERT_TRUE(MoveFilter(filters, 0, 1));
    EXPECT_EQ(UnitAvatar(filters, unit), (TAvatarRef{"bin", "builtin3"}));
    // A move past either end is refused: 1 + 1 is beyond the last of two filters, and 0 - 1 is
    // before the first.
    EXPECT_FALSE(MoveFilter(filters, 1, 1));
    EXPECT_FALSE(MoveFilter(filters, 0, -1));
}

// 0 means that no picture is named, 1 that the named one is in the packs, and 2 that it is named
// but not found. The filter list stays empty here, so the tag alone decides.
TEST_F(AvatarUnits, TheStateTellsAMissingPictureFromNone) {
    struct TCase {
        const char* Description;
        int State;
    };
    const TCase cases[] = {
        {"", 0},
        {"no tag at all", 0},
        {"[#a bin/builtin2]", 1},
        {"[#a bin/builtin9]", 2}, // a picture the pack lacks
        {"[#a elves/archer]", 2}, // a pack not loaded
        {"[#a /]", 0},            // names nothing
        {"[#b bin/builtin1]", 0}, // another kind of tag
    };
    for (const TCase& c : cases) {
        unit.Description = c.Description;
        EXPECT_EQ(AvatarState(packs, filters, unit), c.State) << c.Description;
    }
}

// The text splits at the slash into pack and picture, and either may be empty. A tag without its
// closing bracket runs to the end of the text, so "[#a justpack" still names a pack.
TEST(AvatarTag, ParsedAndWrittenAlike) {
    const std::pair<const char*, std::optional<TAvatarRef>> cases[] = {
        {"Ugly Ogres [#a bin/ogre]", TAvatarRef{"bin", "ogre"}},
        {"[#a ff/elf archer] and more", TAvatarRef{"ff", "elf archer"}},
        {"[#a justpack", TAvatarRef{"justpack", ""}},
        {"[#a /name]", TAvatarRef{"", "name"}},
        {"no tag", std::nullopt},
    };
    for (const auto& [text, ref] : cases)
        EXPECT_EQ(ParseAvatarTag(text), ref) << text;
    EXPECT_EQ(AvatarTag({"bin", "builtin1"}), "[#a bin/builtin1]");
}

// Only the masks count: the first filter has a picture but no mask and goes, "Scout" has a mask
// but no picture and stays.
TEST(AvatarFilterList, FiltersWithoutMasksGoWhatEverPictureTheyHave) {
    TAvFilterList filters;
    filters.push_back(std::make_unique<TAvFilter>(TAvFilter{"", "", "", "builtin1", "bin"}));
    filters.push_back(std::make_unique<TAvFilter>(TAvFilter{"Scout", "", "", "", ""}));
    filters.push_back(std::make_unique<TAvFilter>());
    RemoveMasklessFilters(filters);
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters[0]->NameMask, "Scout");
}

} // namespace
} // namespace hq
