/*
 * Checks how SaveGameData and LoadGameData carry a game's history through a text file: the exact
 * lines written, the values and links read back, and what remains when a line is bad. Many tests
 * fill a game, save it, load the file into a new game and compare, often by saving again and
 * matching the two files byte for byte. Others write small files by hand to reach input the writer
 * would not produce. A bad line ends the reading of the whole file: the records before it stay,
 * and its line number goes into the game's HistoryProblems.
 */
#include "history/GameData.h"

#include "HistoryFixture.h"
#include "HostileTexts.h"
#include "settings/Config.h"

#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace hq;
using hq::test::HistoryTest;

namespace {

// Adds a sample history and a reload step to the fixture. Tests that need many records call
// FillHistory first; the others start from the new game of SetUp, which already holds the unknown
// faction 0.
class GameDataTest : public HistoryTest {
protected:
    // A history with every kind of record and the awkward values: separators
    // inside quoted texts, empty fields, links in every direction.
    void FillHistory() {
        TTurn& h = H();
        auto filter = std::make_unique<TAvFilter>();
        filter->PackKey = "mypack";
        filter->AvatarName = "archer";
        filter->NameMask = "*Archer, *";
        filter->FactionMask = "Iron. Wolves";
        filter->ParamsMask = "";
        game->AvFilters.push_back(std::move(filter));
        // No PackKey here. The file joins pack and avatar name with a slash, so this filter is
        // written as "/elf" and must split back into an empty pack and "elf".
        auto noPack = std::make_unique<TAvFilter>();
        noPack->AvatarName = "elf";
        noPack->ParamsMask = "*LEAD*";
        game->AvFilters.push_back(std::move(noPack));

        // Faction 3 lands at index 1 of Factions, behind the unknown faction 0; the round trip
        // test looks it up by that index.
        TFaction* wolves = h.FindOrAddFaction(3);
        wolves->Name = "Iron Wolves, of the North.";
        wolves->Attitude = 5;
        // Colours are written in decimal: 0xFF00FF becomes 16711935.
        wolves->Data->Color = 0xFF00FF;
        h.FindOrAddFaction(17)->Name = "Creatures";

        TItemData* lead = h.FindOrAddItem("LEAD");
        lead->Type = ItemType::Men, lead->Name = "leader", lead->Plural = "leaders";
        lead->Weight = 10, lead->Capacity = 5, lead->MoveType = 1, lead->Unseen = true;
        TItemData* wood = h.FindOrAddItem("WOOD");
        wood->Type = ItemType::Materials, wood->Name = "wood", wood->Plural = "wood",
        wood->Weight = 5;
        wood->Resource = true;
        // The link registers the skill before its own fields are set further down, where
        // FindOrAddSkill finds the same record again by code and level.
        wood->ProduceSkill = h.FindOrAddSkill("LUMB", 1);
        TItemData* swor = h.FindOrAddItem("SWOR");
        swor->Type = ItemType::Weaponry, swor->Name = "sword", swor->Plural = "";
        // A negative weight and the largest 32-bit integer show that these two fields are not held
        // to narrow ranges as the types and skill levels are.
        swor->Weight = -1, swor->Capacity = 2147483647, swor->MoveType = 3;
        swor->ProduceSkill = h.FindOrAddSkill("WEAP", 2);
        // The sword's line names IRON before the line of IRON itself comes, so the reader has to
        // link to a record it has not reached yet.
        swor->Material = h.FindOrAddItem("IRON"); // registered after the sword
        h.FindOrAddItem("IRON")->Name = "iron, raw.";

        TSkillData* lumb = h.FindOrAddSkill("LUMB", 1);
        lumb->Name = "lumberjack";
        // The colon, comma and full stop look like the separators of the line and of its "Specs:"
        // tail, and must count as plain text inside the quotes.
        lumb->Description = "Cuts wood: 1 per man-month. Costs 10, or more.";
        TSkillData* weap = h.FindOrAddSkill("WEAP", 2);
        weap->Name = "weaponsmith", weap->Common = false;
        weap->Specialists = {lead, wood, swor};
        TSkillData* fire = h.FindOrAddSkill("FIRE", 5);
        fire->Name = "fire", fire->Magic = true, fire->Common = false, fire->Unseen = true;
        // BasedOn is a text, not a link: FORC gets no skill record of its own, and the round trip
        // test counts three skills.
        fire->BasedOn = "FORC";
        fire->Specialists = {lead};

        TStructData* tower = h.FindOrAddStruct("Tower");
        tower->Type = 1, tower->Size = 10;
        TStructData* ship = h.FindOrAddStruct("Long, ship. [big]");
        ship->Type = 2, ship->CanEnter = false, ship->Transport = true;
        ship->Capacity = 150, ship->Sailors = 4, ship->Size = 10, ship->Unseen = true;
        // ItemLink2 stays null and leaves an empty field between "LUMB 1" and SWOR in the line. A
        // reader that dropped empty fields would move SWOR into the wrong link.
        ship->ItemLink1 = wood, ship->SkillLink = lumb, ship->ItemLink3 = swor;

        TTerrainData* plain = h.FindOrAddTerrain("plain");
        plain->ImageIndex = 1, plain->MoveRate = 1;
        TTerrainData* swamp = h.FindOrAddTerrain("swamp, deep");
        swamp->ImageIndex = 4, swamp->MoveRate = 0.5, swamp->Unseen = true;

        TWeatherData* clear = h.FindOrAddWeather("clear");
        clear->LastText = "The weather", clear->NextText = "it", clear->MoveRate = 1;
        TWeatherData* monsoon = h.FindOrAddWeather("monsoon season");
        monsoon->LastText = "It", monsoon->NextText = "it", monsoon->Icon = 2;
        monsoon->MoveRate = 0.5, monsoon->Unseen = true;
    }

    // Loads the file into a new game, so that what is found afterwards can come from the file
    // alone. The old game is destroyed: references and record pointers taken before the call, such
    // as the result of H(), must be fetched again.
    void Reload(const std::string& path) {
        NewGame();
        LoadGameData(*game, path);
    }
};

// Even an empty game writes the seven headers, each section closed by an empty line, with CRLF
// line ends and the unknown faction as the one record. The version is the text passed in, not
// ProgramVersion.
TEST_F(GameDataTest, EmptyGameWritesTheSkeletonWithTheVersionGiven) {
    SaveGameData(*game, Path("game.dat"), "9.8.7");
    EXPECT_EQ(Text(Path("game.dat")), "Data file: Version 9.8.7"
                                      "\r\n\r\n[Avatars]\r\n\r\n[Factions]\r\n0, \"\", 0, "
                                      "0\r\n\r\n[Items]\r\n\r\n[Skills]\r\n\r\n[Structs]\r\n\r\n"
                                      "[Terrain]\r\n\r\n[Weather]\r\n\r\n");
}

// Fixes the order of the fields and the form of each value. A round trip alone would still pass if
// writer and reader changed together, and files already on disk would no longer read.
TEST_F(GameDataTest, WritesTheLineShapes) {
    FillHistory();
    const std::string path = Path("game.dat");
    SaveGameData(*game, path, ProgramVersion);
    EXPECT_EQ(LineStarting(path, "\"mypack"),
              "\"mypack/archer\", \"*Archer, *\", \"Iron. Wolves\", \"\"");
    EXPECT_EQ(LineStarting(path, "\"/elf"), "\"/elf\", \"\", \"\", \"*LEAD*\"");
    EXPECT_EQ(LineStarting(path, "3, "), "3, \"Iron Wolves, of the North.\", 5, 16711935");
    // Type, weight, capacity and move type (1, 10, 5, 1) come before the skill link, the resource
    // flag, the material and the unseen flag. A missing skill is written as empty quotes, a
    // missing material as nothing at all.
    EXPECT_EQ(LineStarting(path, "LEAD"),
              "LEAD, \"leader\", \"leaders\", 1, 10, 5, 1, \"\", 0, , 1");
    EXPECT_EQ(LineStarting(path, "SWOR"),
              "SWOR, \"sword\", \"\", 5, -1, 2147483647, 3, \"WEAP 2\", 0, IRON, 0");
    // Specialists keep the order of the vector and end with a full stop; an empty list is written
    // as "none".
    EXPECT_EQ(LineStarting(path, "WEAP"),
              "WEAP, 2, \"weaponsmith\", \"\", 0, 0, 0, , Specs: LEAD, WOOD, SWOR.");
    EXPECT_EQ(LineStarting(path, "LUMB"),
              "LUMB, 1, \"lumberjack\", \"Cuts wood: 1 per man-month. Costs 10, or more.\", 1, 0, "
              "0, , Specs: none.");
    EXPECT_EQ(LineStarting(path, "FIRE"), "FIRE, 5, \"fire\", \"\", 0, 1, 1, FORC, Specs: LEAD.");
    // Four missing links leave the line ending in a comma and a space, which belongs to the
    // format.
    EXPECT_EQ(LineStarting(path, "\"Tower"), "\"Tower\", 1, 1, 0, 0, 0, 10, 0, , , , ");
    EXPECT_EQ(LineStarting(path, "\"Long"),
              "\"Long, ship. [big]\", 2, 0, 1, 150, 4, 10, 1, WOOD, \"LUMB 1\", , SWOR");
    EXPECT_EQ(LineStarting(path, "\"swamp"), "\"swamp, deep\", 4, 0.5, 1");
    EXPECT_EQ(LineStarting(path, "\"clear"), "\"clear\", \"The weather\", \"it\", 0, 1.0, 0");
}

// A value lost or changed by the load would show as a difference between the two saves. The checks
// on the loaded objects add what equal files cannot show: a link must point to the record in the
// game's own table, not to a copy that prints alike.
TEST_F(GameDataTest, RoundTripKeepsEveryRecordAndValue) {
    FillHistory();
    const std::string first = Path("first.dat"), second = Path("second.dat");
    SaveGameData(*game, first, ProgramVersion);
    Reload(first);
    SaveGameData(*game, second, ProgramVersion);
    EXPECT_EQ(Text(second), Text(first));

    TTurn& h = H();
    ASSERT_EQ(game->AvFilters.size(), 2u);
    EXPECT_EQ(game->AvFilters[0]->PackKey, "mypack");
    EXPECT_EQ(game->AvFilters[0]->AvatarName, "archer");
    EXPECT_EQ(game->AvFilters[0]->NameMask, "*Archer, *");
    EXPECT_EQ(game->AvFilters[1]->PackKey, "");
    EXPECT_EQ(game->AvFilters[1]->AvatarName, "elf");
    ASSERT_EQ(h.Factions.size(), 3u);
    EXPECT_EQ(h.Factions[1]->Name, "Iron Wolves, of the North.");
    EXPECT_EQ(h.Factions[1]->Attitude, 5);
    EXPECT_EQ(h.Factions[1]->Data->Color, 0xFF00FF);
    // The faction must share the data record that FindFactionData returns, not hold a second one
    // of the same colour.
    EXPECT_EQ(h.Factions[1]->Data, h.FindFactionData(3));

    ASSERT_EQ(h.Items.size(), 4u);
    const TItemData* swor = h.Items.Find("SWOR");
    ASSERT_TRUE(swor && swor->ProduceSkill && swor->Material);
    EXPECT_EQ(swor->ProduceSkill, h.FindSkill("WEAP", 2));
    EXPECT_EQ(swor->Material, h.Items.Find("IRON"));
    EXPECT_EQ(swor->Weight, -1);
    EXPECT_EQ(swor->Capacity, 2147483647);
    EXPECT_EQ(h.Items.Find("IRON")->Name, "iron, raw.");
    // Empty link fields read as null, not as links to a record with an empty code.
    EXPECT_FALSE(h.Items.Find("LEAD")->ProduceSkill);
    EXPECT_FALSE(h.Items.Find("LEAD")->Material);
    EXPECT_TRUE(h.Items.Find("LEAD")->Unseen);

    ASSERT_EQ(h.Skills.size(), 3u);
    const TSkillData* weap = h.FindSkill("WEAP", 2);
    ASSERT_EQ(weap->Specialists.size(), 3u);
    EXPECT_EQ(weap->Specialists[2], swor);
    EXPECT_FALSE(weap->Common);
    const TSkillData* fire = h.FindSkill("FIRE", 5);
    EXPECT_TRUE(fire->Magic && fire->Unseen);
    EXPECT_EQ(fire->BasedOn, "FORC");
    EXPECT_EQ(h.FindSkill("LUMB", 1)->Description,
              "Cuts wood: 1 per man-month. Costs 10, or more.");

    const TStructData* ship = h.Structs.Find("Long, ship. [big]");
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->ItemLink1, h.Items.Find("WOOD"));
    EXPECT_EQ(ship->SkillLink, h.FindSkill("LUMB", 1));
    EXPECT_FALSE(ship->ItemLink2);
    EXPECT_EQ(ship->ItemLink3, swor);
    EXPECT_FALSE(ship->CanEnter);
    EXPECT_EQ(ship->Sailors, 4);
    EXPECT_FALSE(h.Structs.Find("Tower")->SkillLink);

    EXPECT_DOUBLE_EQ(h.Terrains.Find("swamp, deep")->MoveRate, 0.5);
    EXPECT_EQ(h.Weathers.Find("monsoon season")->Icon, 2);
    EXPECT_EQ(h.Weathers.Find("clear")->LastText, "The weather");
}

// Saving rounds to one decimal, so finer values do not survive: 0.25 is written as 0.2 and reads
// back as 0.2, and 0.96 is written as 1.0. A value such as -1.5 comes back unchanged.
TEST_F(GameDataTest, RealsHaveOneDecimal) {
    H().FindOrAddTerrain("a")->MoveRate = 0.25;
    H().FindOrAddTerrain("b")->MoveRate = 0.96;
    H().FindOrAddWeather("c")->MoveRate = -1.5;
    const std::string path = Path("game.dat");
    SaveGameData(*game, path, ProgramVersion);
    EXPECT_EQ(LineStarting(path, "\"a\""), "\"a\", 0, 0.2, 0");
    EXPECT_EQ(LineStarting(path, "\"b\""), "\"b\", 0, 1.0, 0");
    Reload(path);
    EXPECT_DOUBLE_EQ(H().Terrains.Find("a")->MoveRate, 0.2);
    EXPECT_DOUBLE_EQ(H().Weathers.Find("c")->MoveRate, -1.5);
}

// Every free text of the file, record by record.
std::vector<std::string> TextsOf(const TGame& game) {
    // The result follows the order of the containers, so comparing two of them also checks the
    // number and order of the records. Numbers, flags and links are left out.
    std::vector<std::string> texts;
    // Copies the strings, so that the list taken before Reload can still be compared after the old
    // game is gone.
    auto add = [&texts](std::initializer_list<std::string> fields) {
        texts.insert(texts.end(), fields);
    };
    for (const auto& f : game.AvFilters)
        add({f->PackKey, f->AvatarName, f->NameMask, f->FactionMask, f->ParamsMask});
    const TTurn& h = game.HistoryTurn();
    for (const auto& f : h.Factions)
        add({f->Name});
    for (const TItemData* r : h.Items)
        add({r->Code, r->Name, r->Plural});
    for (const TSkillData* r : h.Skills)
        add({r->Code, r->Name, r->Description});
    for (const TStructData* r : h.Structs)
        add({r->Name});
    for (const TTerrainData* r : h.Terrains)
        add({r->Name});
    for (const TWeatherData* r : h.Weathers)
        add({r->Name, r->LastText, r->NextText});
    return texts;
}

// Gives each text to the masks, names and descriptions of seven records, then compares the texts
// before saving with those after loading. Item and skill codes stay plain, since codes are written
// without quotes.
TEST_F(GameDataTest, HostileTextsReadBackAsThemselves) {
    TTurn& h = H();
    const std::vector<std::string> texts = hq::test::HostileTexts();
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i];
        const std::string n = std::to_string(i);
        auto filter = std::make_unique<TAvFilter>();
        filter->PackKey = "pack" + n;
        filter->AvatarName = filter->NameMask = filter->FactionMask = filter->ParamsMask = text;
        game->AvFilters.push_back(std::move(filter));
        // Number 0 belongs to the unknown faction, so the text at index 0 goes to faction 1.
        h.FindOrAddFaction(static_cast<int>(i) + 1)->Name = text;
        TItemData* item = h.FindOrAddItem("I" + n);
        item->Name = item->Plural = text;
        TSkillData* skill = h.FindOrAddSkill("S" + n, 1);
        skill->Name = skill->Description = text;
        // From here on the text is the key of its record. The texts have to be distinct and not
        // empty, or two of them would share a record and the line count below would come out too
        // low.
        h.FindOrAddStruct(text);
        h.FindOrAddTerrain(text)->ImageIndex = 3;
        TWeatherData* weather = h.FindOrAddWeather(text);
        weather->LastText = weather->NextText = text;
    }
    // An empty name is a key like any other. Picture 4 tells the empty terrain from the ones
    // above, which have picture 3, so a name that got lost in reading would show.
    h.FindOrAddStruct("");
    h.FindOrAddTerrain("")->ImageIndex = 4;
    const std::vector<std::string> written = TextsOf(*game);
    const std::string first = Path("first.dat"), second = Path("second.dat");
    // Each text makes seven records: filter, faction, item, skill, object type, terrain and
    // weather. With 10 texts the file would have 70 + 3 + 2 + 14 = 89 lines, and a raw line break
    // inside a written text would raise that number.
    SaveGameData(*game, first, ProgramVersion);
    // Every record on a line of its own: with the unknown faction, the empty object type
    // and terrain, under the version line and seven headers, each section closed.
    EXPECT_EQ(LoadLines(first)->size(), 7 * texts.size() + 3 + 2 + 7 * 2);

    Reload(first);
    EXPECT_TRUE(game->HistoryProblems.empty());
    EXPECT_EQ(TextsOf(*game), written);
    for (const TTerrainData* t : H().Terrains)
        EXPECT_EQ(t->ImageIndex, t->Name.empty() ? 4 : 3);
    SaveGameData(*game, second, ProgramVersion);
    EXPECT_EQ(Text(second), Text(first));
}

// A value that mentions a header, as a description may, neither starts nor ends a section.
TEST_F(GameDataTest, OnlyALineOfItsOwnIsAHeader) {
    // In each pair one line holds a header's text inside its quotes. Taken for a header, it would
    // cut its section short, and the sections after it would lose or misread their records.
    const struct {
        const char* faction;
        const char* skill;
    } cases[] = {
        {"3, \"Wolves\", 5, 0",
         "COMB, 1, \"c\", \"See the [Structs] chapter.\", 1, 0, 0, , Specs: none."},
        {"3, \"Wolves\", 5, 0",
         "COMB, 1, \"c\", \"Each [Terrain] alike.\", 1, 0, 0, , Specs: none."},
        {"3, \"[Weather]\", 5, 0", "COMB, 1, \"c\", \"\", 1, 0, 0, , Specs: none."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.faction) + " / " + c.skill);
        NewGame();
        // There is no version line and the line ends are LF; the reader accepts both without
        // reporting a problem.
        Write(Path("game.dat"), std::string("[Avatars]\n\n[Factions]\n") + c.faction +
                                    "\n\n[Items]\n\n[Skills]\n" + c.skill +
                                    "\n\n[Structs]\n\"Tower\", 1, 1, 0, 0, 0, 10, 0, , , , \n\n"
                                    "[Terrain]\n\"plain\", 7, 1.0, 0\n\n"
                                    "[Weather]\n\"clear\", \"It\", \"it\", 2, 1.0, 0\n\n");
        EXPECT_TRUE(LoadGameData(*game, Path("game.dat")).empty());
        // The three are the unknown faction, the faction of the case and its skill.
        EXPECT_EQ(H().Factions.size() + H().Skills.size(), 3u);
        ASSERT_EQ(H().Structs.size(), 1u);
        EXPECT_EQ(H().Structs[0]->Size, 10);
        ASSERT_TRUE(H().Terrains.Find("plain"));
        EXPECT_EQ(H().Terrains.Find("plain")->ImageIndex, 7);
        ASSERT_TRUE(H().Weathers.Find("clear"));
        EXPECT_EQ(H().Weathers.Find("clear")->Icon, 2);
    }
}

TEST_F(GameDataTest, ReadsWhatOlderAndHandMadeFilesHold) {
    // LF line ends, an old picture name, the skills section missing, no blank
    // line after the last section.
    const std::string path = Path("game.dat");
    Write(path,
          "Data file: Version 1.0\n\n[Avatars]\n\"elf.bmp\", \"*\", \"\", \"\"\n\n"
          "[Factions]\n4, \"The 'Best' Traders\", 2, 0\n\n"
          "[Items]\nLEAD, \"leader\", \"leaders\", 1, 10, 5, 1, \"COMB 2\", 0, , 1\n\n"
          "[Structs]\n\"Tower\", 1, 1, 0, 0, 0, 10, 0\n\n"
          "[Terrain]\n\"plain\", 1, 1.0, 0\n\n"
          "[Weather]\n\"clear\", \"It\", \"it\", 0, 1.0, 0\n\"winter\", \"It\", \"it\", 1, 0.5, 0");
    LoadGameData(*game, path);
    ASSERT_EQ(game->AvFilters.size(), 1u);
    // A picture name without a pack is read as an avatar of the pack "hero", with the ".bmp" taken
    // off.
    EXPECT_EQ(game->AvFilters[0]->PackKey, "hero");
    EXPECT_EQ(game->AvFilters[0]->AvatarName, "elf");
    EXPECT_EQ(H().Factions[1]->Name, "The 'Best' Traders");
    // With no [Skills] section in the file, it is the item's link "COMB 2" that creates this
    // skill, which is why the game has exactly one.
    EXPECT_EQ(H().Items.Find("LEAD")->ProduceSkill, H().FindSkill("COMB", 2));
    EXPECT_EQ(H().Skills.size(), 1u);
    // A line without its link fields still reads them as empty.
    ASSERT_TRUE(H().Structs.Find("Tower"));
    EXPECT_EQ(H().Structs.Find("Tower")->Size, 10);
    EXPECT_FALSE(H().Structs.Find("Tower")->ItemLink1);
    EXPECT_TRUE(H().Terrains.Find("plain"));
    // The winter line is the end of the file, without a line break or closing empty line, and
    // still gives a record.
    EXPECT_EQ(H().Weathers.size(), 2u);
    EXPECT_DOUBLE_EQ(H().Weathers.Find("winter")->MoveRate, 0.5);
}

// A missing file is not a problem, it just adds nothing. A folder in place of the file adds
// nothing either, and the new game keeps its unknown faction.
TEST_F(GameDataTest, MissingFileReadsNothing) {
    EXPECT_TRUE(LoadGameData(*game, Path("none.dat")).empty());
    LoadGameData(*game, dir.path().string());
    EXPECT_EQ(H().Factions.size(), 1u);
    EXPECT_EQ(H().Items.size(), 0u);
    EXPECT_TRUE(game->AvFilters.empty());
}

// LEAD and WOOD stand before the bad line and stay. IRON and the terrain after it are well formed
// and still not read, because the reading does not resume at the next item or section.
TEST_F(GameDataTest, NonNumericWeightInThirdItemEndsTheReading) {
    const std::string path = Path("game.dat");
    Write(path, "[Items]\nLEAD, \"leader\", \"leaders\", 1, 10, 5, 1, \"\", 0, , 0\n"
                "WOOD, \"wood\", \"wood\", 7, 5, 0, 0, \"LUMB 1\", 1, , 0\n"
                "HORS, \"horse\", \"horses\", 3, heavy, 70, 2, \"HORS 1\", 1, , 0\n"
                "IRON, \"iron\", \"iron\", 7, 5, 0, 0, \"\", 1, , 0\n\n"
                "[Terrain]\n\"plain\", 1, 1.0, 0\n\n");
    LoadGameData(*game, path);
    EXPECT_EQ(H().Items.size(), 2u);
    EXPECT_TRUE(H().Items.Find("WOOD"));
    // The bad line leaves nothing behind, not even the skill it names.
    EXPECT_FALSE(H().FindSkill("HORS", 1));
    EXPECT_EQ(H().Terrains.size(), 0u);
}

// Splits a record line at the ", " outside double quotes.
std::vector<std::string> Fields(const std::string& line) {
    // Starts with one empty field, so an empty line gives one field and a line ending in ", "
    // gives an empty last one.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // The quotes stay in the field, so a quoted number does not pass IsNumber. A doubled quote
        // switches the state twice and leaves it as it was.
        if (line[i] == '"') quoted = !quoted;
        // Both characters of the separator are dropped, the second by the extra step. For a line
        // like "a, b", 5 with its quotes the result is two fields, as the first comma is inside
        // them.
        if (!quoted && line.compare(i, 2, ", ") == 0) {
            fields.emplace_back();
            ++i;
        } else {
            fields.back() += line[i];
        }
    }
    return fields;
}

// An integer, or a real with one decimal.
bool IsNumber(const std::string& field) {
    // A leading minus is stepped over but is not a digit, so "-" alone is no number.
    size_t i = field.rfind('-', 0) == 0 ? 1 : 0, digits = 0;
    while (i < field.size() && std::isdigit(static_cast<unsigned char>(field[i])))
        ++i, ++digits;
    // Accepts a point only with exactly one character after it, which must be a digit. For "0.5"
    // the loop stops at 1, 1 + 2 is the length 3, and i moves to the end; "5." and "10.25" fail
    // the length test.
    if (digits && i + 2 == field.size() && field[i] == '.')
        i += std::isdigit(static_cast<unsigned char>(field[i + 1])) ? 2 : 0;
    return digits && i == field.size();
}

// Undoes Fields: joining the fields of a line gives the same line again, so a test can replace one
// field and leave the rest untouched.
std::string Join(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i)
        line += (i ? ", " : "") + fields[i];
    return line;
}

// Takes a good file and spoils one number at a time, in each section that has any. The game read
// from the spoiled file must save to the same bytes as one read from the lines before it, so
// nothing of the bad line may be left in the game.
TEST_F(GameDataTest, BadNumberInAnyLineKeepsExactlyTheLinesBefore) {
    FillHistory();
    const std::string good = Path("good.dat");
    SaveGameData(*game, good, ProgramVersion);
    const TStringList lines = *LoadLines(good);
    // Flags read anything as a value, so only the other numbers can be bad.
    const std::map<std::string, std::set<size_t>> flags = {{"[Items]", {9, 11}},
                                                           {"[Skills]", {5, 6, 7}},
                                                           {"[Structs]", {3, 4, 8}},
                                                           {"[Terrain]", {4}},
                                                           {"[Weather]", {6}}};
    std::string section;
    int cases = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Field positions in the flags table depend on the section, so the last header seen is
        // remembered.
        if (lines[i].rfind('[', 0) == 0) section = lines[i];
        std::vector<std::string> fields = Fields(lines[i]);
        for (size_t f = 0; f < fields.size(); ++f) {
            // The table counts fields from 1 and the loop from 0, hence f + 1. Factions have no
            // entry because none of their numbers is a flag.
            if (!IsNumber(fields[f]) || (flags.count(section) && flags.at(section).count(f + 1)))
                continue;
            SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + lines[i] + ", field " +
                         std::to_string(f + 1));
            ++cases;
            // What reading up to the line before gives is the expected result.
            TStringList before(lines.begin(), lines.begin() + static_cast<long>(i));
            SaveLines(Path("before.dat"), before);
            // This file breaks off in the middle of a section, which may be a problem of its own,
            // so what is compared is the records and not the problems.
            Reload(Path("before.dat"));
            SaveGameData(*game, Path("expected.dat"), ProgramVersion);

            TStringList bad = lines;
            std::vector<std::string> badFields = fields;
            // Tries both kinds of damage by position: an odd index gets a letter appended, as 5
            // becomes 5x, and an even one is emptied.
            badFields[f] = f % 2 ? badFields[f] + "x" : "";
            bad[i] = Join(badFields);
            SaveLines(Path("bad.dat"), bad);
            Reload(Path("bad.dat"));
            // Reading stops at the bad line, so the sections left unread must not be reported as
            // well.
            ASSERT_EQ(game->HistoryProblems.size(), 1u);
            EXPECT_EQ(game->HistoryProblems[0].Line, static_cast<int>(i + 1));
            SaveGameData(*game, Path("actual.dat"), ProgramVersion);
            EXPECT_EQ(Text(Path("actual.dat")), Text(Path("expected.dat")));
        }
    }
    // Guards against helpers that skip too much and leave the loop with nothing to test. The
    // sample history has 44 such numbers: 9 in factions, 16 in items, 3 in skills, 8 in object
    // types and 4 each in terrains and weathers.
    EXPECT_GT(cases, 40);
}

// Each case sets a line with accepted values against one that is a valid number but out of range,
// often the next value up: attitude 5 and 6, skill level 1000 and 1001. A move rate may be 0 or
// 0.001, but 0.0001 is refused.
TEST_F(GameDataTest, NumbersBeyondWhatTheProgramCountsWithAreBadLines) {
    struct TCase {
        const char* Section;
        const char* Good;
        const char* Bad;
        const char* Says;
        // It is 2 where the good item line also names a skill, since the link registers that skill
        // as a record.
        size_t Records = 1; // that the good line makes
    };
    const TCase cases[] = {
        {"[Factions]", "3, \"A\", 5, 0", "4, \"B\", 6, 0", "attitude 6"},
        {"[Items]", "WOOD, \"w\", \"w\", 8, 5, 0, 3, \"\", 1, , 0",
         "HORS, \"h\", \"h\", 9, 50, 70, 2, \"\", 1, , 0", "item type 9"},
        {"[Items]", "WOOD, \"w\", \"w\", 7, 5, 0, 0, \"\", 1, , 0",
         "HORS, \"h\", \"h\", 3, 50, 70, 4, \"\", 1, , 0", "movement type 4"},
        {"[Items]", "WOOD, \"w\", \"w\", 7, 5, 0, 0, \"LUMB 1000\", 1, , 0",
         "HORS, \"h\", \"h\", 3, 50, 70, 2, \"HORS 1001\", 1, , 0", "skill level 1001", 2},
        {"[Skills]", "LUMB, 0, \"l\", \"\", 1, 0, 0, , Specs: none.",
         "COMB, 2147483647, \"c\", \"\", 1, 0, 0, , Specs: none.", "skill level 2147483647"},
        {"[Skills]", "LUMB, 1, \"l\", \"\", 1, 0, 0, , Specs: none.",
         "COMB, -1, \"c\", \"\", 1, 0, 0, , Specs: none.", "skill level -1"},
        {"[Structs]", "\"Tower\", 3, 1, 0, 0, 0, 10, 0, , , , ",
         "\"Boat\", 4, 0, 1, 150, 4, 10, 0, , , , ", "object type 4"},
        {"[Structs]", "\"Tower\", 1, 1, 0, 0, 0, 10, 0, , , , ",
         "\"Boat\", 2, 0, 1, 150, 4, 10, 0, , \"SHIP -3\", , ", "skill level -3"},
        {"[Terrain]", "\"plain\", 1000, 1000.0, 0", "\"swamp\", 1001, 0.5, 0",
         "picture number 1001"},
        {"[Terrain]", "\"plain\", 1, 0.0, 0", "\"swamp\", 4, 100000000000000000000.0, 0",
         "move rate 100000000000000000000.0"},
        {"[Terrain]", "\"plain\", 1, 0.001, 0", "\"swamp\", 4, 0.0001, 0", "move rate 0.0001"},
        {"[Weather]", "\"clear\", \"It\", \"it\", 0, -1000.0, 0",
         "\"winter\", \"It\", \"it\", 2147483647, 0.5, 0", "picture number 2147483647"},
        {"[Weather]", "\"clear\", \"It\", \"it\", 0, 1.0, 0",
         "\"winter\", \"It\", \"it\", 1, -1000.1, 0", "move rate -1000.1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Bad);
        NewGame();
        const std::string path = Path("game.dat");
        Write(path, std::string(c.Section) + "\n" + c.Good + "\n" + c.Bad + "\n\n");
        const std::vector<THistoryProblem> problems = LoadGameData(*game, path);
        // The good line is read, the bad one not; no record is named only by it.
        const size_t records = H().Factions.size() + H().Items.size() + H().Skills.size() +
                               H().Structs.size() + H().Terrains.size() + H().Weathers.size();
        // Counting the records of all tables also catches a skill left behind by the bad line, as
        // "HORS 1001" would be.
        EXPECT_EQ(records, 1 + c.Records) << "the unknown faction and the good line's";
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems[0].Line, 3);
        EXPECT_NE(problems[0].Message.find(c.Says), std::string::npos) << problems[0].Message;
    }
}

// A code is written as it is; inside a quoted skill reference a double quote of it reads
// back, and a line break, which its own record could not hold, makes the line bad.
TEST_F(GameDataTest, SkillReferencesReadAsTheirQuotesWriteThem) {
    // The skill's own line holds this code without quotes around it, while the sword's line holds
    // it inside a quoted reference, where the quote must not end the field.
    H().FindOrAddItem("SWOR")->ProduceSkill = H().FindOrAddSkill("WE\"AP", 2);
    SaveGameData(*game, Path("game.dat"), ProgramVersion);
    Reload(Path("game.dat"));
    EXPECT_TRUE(game->HistoryProblems.empty());
    EXPECT_EQ(H().Items.Find("SWOR")->ProduceSkill, H().FindSkill("WE\"AP", 2));

    NewGame();
    // Inside the quotes, a double quote followed by n stands for a line break, so this reference
    // names a code with a line break in it.
    Write(Path("game.dat"),
          "[Items]\nSWOR, \"sword\", \"swords\", 5, 1, 0, 0, \"WE\"nAP 2\", 0, , 0\n\n");
    ASSERT_FALSE(LoadGameData(*game, Path("game.dat")).empty());
    EXPECT_EQ(game->HistoryProblems[0].Line, 2);
    EXPECT_TRUE(H().Items.empty());
}

// A reference needs a code and a level, and "WEAP" has no level. WOOD and its skill LUMB stay,
// while neither the sword nor the IRON it names as material is registered.
TEST_F(GameDataTest, BadSkillReferenceEndsTheReading) {
    const std::string path = Path("game.dat");
    Write(path, "[Items]\nWOOD, \"wood\", \"wood\", 7, 5, 0, 0, \"LUMB 1\", 1, , 0\n"
                "SWOR, \"sword\", \"swords\", 5, 1, 0, 0, \"WEAP\", 0, IRON, 0\n\n");
    LoadGameData(*game, path);
    EXPECT_EQ(H().Items.size(), 1u);
    EXPECT_EQ(H().Skills.size(), 1u);
}

// The name is the key: the second line fills the record of the first again, so picture 2 and the
// unseen flag replace 1 and 0.
TEST_F(GameDataTest, RecordTwiceIsOneRecordFromItsLastLine) {
    const std::string path = Path("game.dat");
    Write(path, "[Terrain]\n\"plain\", 1, 1.0, 0\n\"plain\", 2, 0.5, 1\n\n");
    LoadGameData(*game, path);
    ASSERT_EQ(H().Terrains.size(), 1u);
    EXPECT_EQ(H().Terrains[0]->ImageIndex, 2);
    EXPECT_TRUE(H().Terrains[0]->Unseen);
}

// The folders of this path do not exist. Saving must throw and not return quietly, or the caller
// would take the history for saved.
TEST_F(GameDataTest, SaveFailuresReachTheCaller) {
    const std::string path = Path("game.dat");
    EXPECT_THROW(SaveGameData(*game, Path("no/such/folder/game.dat"), ProgramVersion), EFileError);
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
