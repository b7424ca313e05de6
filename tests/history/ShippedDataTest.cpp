/*
 * Loads the game data file that ships with the program and checks it against the loader and
 * against known facts of the game. Its lines are first counted by section without the loader, then
 * compared with the number of records loaded. Further tests look at single items, skills,
 * structures and terrains and at the links between them, and save the data twice to see that
 * nothing changes on the way.
 */
#include "HistoryFixture.h"
#include "history/GameData.h"
#include "settings/Config.h"

#include <gtest/gtest.h>
#include <map>

using namespace hq;
using hq::test::HistoryTest;

namespace {

// The folder comes from a macro set by the build, so the test reads the real file and not a copy
// in the test's own folder.
const std::string ShippedData = std::string(HEXQUIRE_DATA_DIR) + "/hexquire.dat";

// Record lines per section, counted straight from the file.
std::map<std::string, size_t> SectionSizes(const TStringList& lines) {
    std::map<std::string, size_t> sizes;
    std::string section;
    // A header stores its name and starts its count at 0, so an empty section such as [Avatars] is
    // still found by at(). An empty line closes the section, and lines outside any section are not
    // counted.
    for (const auto& l : lines) {
        if (l.rfind('[', 0) == 0)
            sizes[section = l] = 0;
        else if (l.empty())
            section.clear();
        else if (!section.empty())
            ++sizes[section];
    }
    return sizes;
}

class ShippedDataTest : public HistoryTest {};

TEST_F(ShippedDataTest, LoadsEveryLine) {
    const auto lines = LoadLines(ShippedData);
    ASSERT_TRUE(lines) << ShippedData;
    EXPECT_TRUE(lines->back().empty()) << "the last section ends with an empty line";

    const auto sizes = SectionSizes(*lines);
    LoadGameData(*game, ShippedData);
    const TTurn& h = H();
    EXPECT_EQ(sizes.at("[Avatars]"), 0u);
    EXPECT_EQ(h.Factions.size(), 1u);
    // Equal numbers mean that no line was dropped and no two lines were merged into one record.
    EXPECT_EQ(h.Items.size(), sizes.at("[Items]"));
    EXPECT_EQ(h.Skills.size(), sizes.at("[Skills]"));
    EXPECT_EQ(h.Structs.size(), sizes.at("[Structs]"));
    EXPECT_EQ(h.Terrains.size(), sizes.at("[Terrain]"));
    EXPECT_EQ(h.Weathers.size(), sizes.at("[Weather]"));
    // The fixed numbers are needed as well: if records vanished from the file itself, the
    // comparisons above would still agree.
    EXPECT_EQ(h.Items.size(), 61u);
    EXPECT_EQ(h.Skills.size(), 210u);
    EXPECT_EQ(h.Structs.size(), 11u);
    EXPECT_EQ(h.Terrains.size(), 14u);
    EXPECT_EQ(h.Weathers.size(), 3u);

    // The last line of the file was read with all its fields.
    EXPECT_EQ(h.Weathers[2]->Name, "monsoon season");
    EXPECT_DOUBLE_EQ(h.Weathers[2]->MoveRate, 0.5);
    EXPECT_TRUE(h.Weathers[2]->Unseen);
}

TEST_F(ShippedDataTest, HoldsTheStandardGame) {
    LoadGameData(*game, ShippedData);
    const TTurn& h = H();
    for (const TItemData* r : h.Items) {
        EXPECT_TRUE(r->Unseen) << r->Code;
        EXPECT_FALSE(r->Name.empty() || r->Plural.empty()) << r->Code;
        if (r->Type == ItemType::Men) {
            EXPECT_GT(r->Weight, 0) << r->Code;
            EXPECT_GT(r->Capacity, 0) << r->Code;
        }
    }
    for (const TSkillData* r : h.Skills) {
        EXPECT_TRUE(r->Unseen) << r->Code;
        EXPECT_FALSE(r->Name.empty()) << r->Code << r->Level;
        // A skill is Common exactly when it names no specialists, so the two fields must not
        // contradict each other.
        EXPECT_EQ(r->Common, r->Specialists.empty()) << r->Code << r->Level;
        for (const TItemData* race : r->Specialists)
            EXPECT_EQ(race->Type, ItemType::Men) << r->Code << r->Level;
    }
    for (const TStructData* r : h.Structs)
        EXPECT_TRUE(r->Unseen) << r->Name;
    for (const TTerrainData* r : h.Terrains) {
        EXPECT_TRUE(r->Unseen) << r->Name;
        // There are 14 terrains for image numbers 1 to 11, so some share a picture, as ocean and
        // lake do below.
        EXPECT_GE(r->ImageIndex, 1) << r->Name;
        EXPECT_LE(r->ImageIndex, 11) << r->Name;
        EXPECT_GT(r->MoveRate, 0) << r->Name;
    }
    for (const TWeatherData* r : h.Weathers)
        EXPECT_TRUE(r->Unseen) << r->Name;

    const TItemData* lead = h.Items.Find("LEAD");
    ASSERT_TRUE(lead);
    EXPECT_EQ(lead->Capacity, 5);
    EXPECT_EQ(lead->MoveType, 1);
    const TItemData* horse = h.Items.Find("HORS");
    EXPECT_EQ(horse->Type, ItemType::Horses);
    EXPECT_EQ(horse->Weight, 50);
    EXPECT_EQ(horse->Capacity, 20); // what it carries besides itself, as the server prints it
    EXPECT_EQ(horse->MoveType, 2);
    // Each skill level is a record of its own, so the link must lead to the very record for HORS
    // at level 1.
    EXPECT_EQ(horse->ProduceSkill, h.FindSkill("HORS", 1));
    const TItemData* wagon = h.Items.Find("WAGO");
    EXPECT_EQ(wagon->Type, ItemType::Wagons);
    EXPECT_EQ(wagon->Capacity, 250);
    EXPECT_EQ(wagon->Material, h.Items.Find("WOOD"));
    EXPECT_EQ(h.Items.Find("SILV")->Type, ItemType::Silver);
    EXPECT_EQ(h.Items.Find("IRON")->Type, ItemType::Materials);
    EXPECT_TRUE(h.Items.Find("IRON")->Resource);
    EXPECT_EQ(h.Items.Find("IRON")->ProduceSkill, h.FindSkill("MINI", 1));
    EXPECT_EQ(h.Items.Find("WMAN")->Type, ItemType::Monsters);

    const TSkillData* mining3 = h.FindSkill("MINI", 3);
    ASSERT_TRUE(mining3);
    // The specialists of both rule sets: hill dwarves of the standard game, orcs and under
    // dwarves of New Origins.
    ASSERT_EQ(mining3->Specialists.size(), 4u);
    EXPECT_EQ(mining3->Specialists[1], h.Items.Find("HDWA"));
    EXPECT_EQ(mining3->Specialists[3], h.Items.Find("UDWA"));
    // Every race may study every skill to level 2.
    for (const TSkillData* r : h.Skills) {
        if (r->Level == 2 && !r->Magic) {
            EXPECT_TRUE(r->Common) << r->Code;
        }
    }
    const TSkillData* fire = h.FindSkill("FIRE", 1);
    EXPECT_TRUE(fire->Magic);
    // BasedOn holds the code of the other skill as text, unlike the specialists, which are
    // pointers to item records.
    EXPECT_EQ(fire->BasedOn, "FORC");
    ASSERT_EQ(fire->Specialists.size(), 1u);
    EXPECT_EQ(fire->Specialists[0], lead);

    const TStructData* longship = h.Structs.Find("Longship");
    ASSERT_TRUE(longship);
    EXPECT_EQ(longship->Type, 2);
    EXPECT_TRUE(longship->Transport);
    EXPECT_EQ(longship->Capacity, 150);
    EXPECT_EQ(longship->Sailors, 4);
    EXPECT_EQ(h.Structs.Find("Tower")->SkillLink, h.FindSkill("BUIL", 1));
    EXPECT_FALSE(h.Structs.Find("Ruin")->CanEnter);

    EXPECT_EQ(h.Terrains.Find("plain")->ImageIndex, 1);
    EXPECT_EQ(h.Terrains.Find("ocean")->ImageIndex, h.Terrains.Find("lake")->ImageIndex);
    EXPECT_DOUBLE_EQ(h.Terrains.Find("forest")->MoveRate, 0.5);
    EXPECT_EQ(h.Weathers.Find("clear")->LastText, "The weather");
}

TEST_F(ShippedDataTest, SavedAgainReadsTheSame) {
    LoadGameData(*game, ShippedData);
    // The first save is compared with the second and not with the shipped file, whose layout may
    // differ from what the program writes. A field lost or altered in reading the first save would
    // show in the second.
    SaveGameData(*game, Path("once.dat"), ProgramVersion);
    NewGame();
    LoadGameData(*game, Path("once.dat"));
    SaveGameData(*game, Path("twice.dat"), ProgramVersion);
    EXPECT_EQ(Text(Path("twice.dat")), Text(Path("once.dat")));
    // Two saves that had both lost their skills would also be equal, so the count is checked too.
    EXPECT_EQ(H().Skills.size(), 210u);
}

} // namespace
