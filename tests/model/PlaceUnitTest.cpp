// A unit placed into a turn: its faction's entry in its region, its object, its owner.
#include "ModelFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace hq;
using hq::test::ModelTest;

namespace {

class PlaceUnitTest : public ModelTest {
protected:
    static TUnit* Place(TFaction& owner, TFaction& faction, TRegion& region, int num,
                        TStruct* object = nullptr) {
        auto u = std::make_unique<TUnit>();
        u->Num = num;
        u->Faction = &faction;
        u->Region = &region;
        u->Struct = object;
        return PlaceUnit(owner, std::move(u));
    }
    static std::vector<int> Nums(const TUnitList& units) {
        std::vector<int> nums;
        for (const TUnit* u : units)
            nums.push_back(u->Num);
        return nums;
    }
};

} // namespace

TEST_F(PlaceUnitTest, AUnitEntersItsFactionsEntryItsObjectAndItsOwner) {
    TTurn& turn = AddTurn(1);
    TRegion& region = *Region(turn, 2, 4);
    region.Structs.push_back(std::make_unique<TStruct>());
    TStruct& tower = *region.Structs.back();
    TFaction& own = *turn.FindOrAddFaction(3);
    TFaction& other = *turn.FindOrAddFaction(7);

    TUnit* inside = Place(own, own, region, 10, &tower);
    Place(other, other, region, 20);
    TUnit* outside = Place(own, own, region, 11);

    // One entry per faction, in the order they came, each unit once.
    ASSERT_EQ(region.LocalFactions.size(), 2u);
    EXPECT_EQ(region.LocalFactions[0].Faction, &own);
    EXPECT_EQ(Nums(region.LocalFactions[0].Units), (std::vector<int>{10, 11}));
    EXPECT_EQ(region.LocalFactions[1].Faction, &other);
    EXPECT_EQ(Nums(region.LocalFactions[1].Units), (std::vector<int>{20}));
    // Units without an object stay out of the tower.
    EXPECT_EQ(Nums(tower.Units), (std::vector<int>{10}));
    ASSERT_EQ(own.Units.size(), 2u);
    EXPECT_EQ(own.Units[0].get(), inside);
    EXPECT_EQ(own.Units[1].get(), outside);
    EXPECT_EQ(other.Units.size(), 1u);
}

// A unit that a report lists under the unknown faction, naming its faction only in its
// items, stays owned by the unknown one; the region lists it with the named faction.
TEST_F(PlaceUnitTest, TheOwnerKeepsAUnitListedWithAnotherFaction) {
    TTurn& turn = AddTurn(1);
    TRegion& region = *Region(turn, 0, 0);
    TFaction& unknown = *turn.Factions[0];
    TFaction& named = *turn.FindOrAddFaction(12);

    TUnit* u = Place(unknown, named, region, 5);

    ASSERT_EQ(unknown.Units.size(), 1u);
    EXPECT_EQ(unknown.Units[0].get(), u);
    EXPECT_TRUE(named.Units.empty());
    ASSERT_EQ(region.LocalFactions.size(), 1u);
    EXPECT_EQ(region.LocalFactions[0].Faction, &named);
    EXPECT_EQ(Nums(region.LocalFactions[0].Units), (std::vector<int>{5}));
}
