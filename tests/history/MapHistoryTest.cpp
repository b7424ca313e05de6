/*
 * Saves, reloads and damages the map history file to check what a game keeps of its two levels,
 * Overworld and Underworld. Some tests build regions in the history turn, save them, load the file
 * into a new game and compare the records or the text of a second save. Others write the file text
 * by hand, to pin down which lines the reader accepts and how far the effect of a bad one spreads.
 * The helpers share the fixture's game, and a reload starts a new one, so regions are looked up
 * again afterwards.
 */
#include "history/MapHistory.h"

#include "HistoryFixture.h"
#include "HostileTexts.h"
#include "history/GameData.h"
#include "model/Region.h"
#include "settings/Config.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <map>

using namespace hq;
using hq::test::HistoryTest;

namespace {

// Builds regions directly in the history turn, without a report. The regions placed here keep x +
// y even, as in 12,34 and its neighbour 13,33, and a neighbour straight to the north or south lies
// two rows away.
class MapHistoryTest : public HistoryTest {
protected:
    // FullInfo makes the save write the long line, with exits, markets and structures, which the
    // caller fills in after the call. Regions of the same terrain share one terrain record.
    TRegion* Described(TMap& map, int x, int y, const char* terrain) {
        TRegion* r = map.AddRegion(x, y);
        r->FullInfo = true;
        r->Terrain = H().FindOrAddTerrain(terrain);
        r->Name = "Xyz";
        return r;
    }
    // Leaves FullInfo unset, so the region is saved as the short line that ends after the
    // settlement type.
    TRegion* Neighbour(TMap& map, int x, int y, const char* terrain) {
        TRegion* r = map.AddRegion(x, y);
        r->Terrain = H().FindOrAddTerrain(terrain);
        r->Name = "Xyz";
        return r;
    }
    // The kind is set on the type's shared record, not on the structure, so the last call for a
    // type decides it for earlier structures of that type too. Kind 2 marks the ships, which the
    // save leaves out.
    void AddStruct(TRegion* r, const std::string& name, int num, const std::string& type,
                   int kind) {
        auto s = std::make_unique<TStruct>();
        s->Name = name;
        s->Num = num;
        s->Data = H().FindOrAddStruct(type);
        s->Data->Type = kind;
        // Needs has no place in the map file: the round trip expects 0 after loading, not this 3.
        s->Needs = 3;
        r->Structs.push_back(std::move(s));
    }

    // The awkward regions of both levels.
    void FillMaps() {
        TTurn& h = H();
        TMap& over = *h.Overworld;
        // Gates belongs to the turn, yet it is written on the long line of each described region,
        // right after the region's own Gate: 12,34 gets "3, 8".
        h.Gates = 8;
        TRegion* a = Described(over, 12, 34, "plain");
        a->TownName = "Abc";
        a->TownType = 2;
        a->Silver = 5000, a->Wages = 13, a->MaxWages = 1200, a->Entertainment = 40;
        a->Gate = 3, a->Peasants = 3000, a->Race = h.FindOrAddItem("HUMN");
        // Exit slots run clockwise from 1: N, NE, SE, S, SW, NW. From 12,34 slot 1 leads to 12,32,
        // slot 2 to 13,33 and slot 4 to 12,36. Slot 0 stays empty.
        a->Exits[1] = Neighbour(over, 12, 32, "forest");
        a->Exits[2] = Neighbour(over, 13, 33, "forest");
        a->Exits[4] = Described(over, 12, 36, "swamp");
        a->Wanted = {{h.FindOrAddItem("HORS"), 10, 50}, {h.FindOrAddItem("GRAI"), -1, 20}};
        a->Products = {{h.FindOrAddItem("GRAI"), 20, 0}};
        AddStruct(a, "Tower", 1, "Tower", 1);
        // The ship is skipped on saving, but the comma that parts it from the Tower is still
        // written, so this region's line ends in a comma.
        AddStruct(a, "Wolf Wave", 102, "Longship", 2);

        TRegion* nw = over.FindRegion(12, 36);
        // Slot 6 is the last direction, so its exit is written without the comma that follows an
        // exit in the other slots.
        nw->Exits[6] = Neighbour(over, 11, 35, "ocean");
        nw->ForSale = {{h.FindOrAddItem("HORS"), -1, 60}};
        // Ships stand on both sides of the ruin, and the ruin's name and type hold the commas,
        // full stops, quotes, semicolon and brackets that the format uses as marks of its own.
        AddStruct(nw, "Wolf Wave", 103, "Longship", 2);
        AddStruct(nw, "St. Mary, the \"old\"; [ruin]", 4, "Ruin. Big, old", 0);
        AddStruct(nw, "Ship", 104, "Longship", 2);

        TRegion* n = Described(over, 14, 34, "mountain");
        n->Exits[1] = Neighbour(over, 14, 32, "mountain");
        n->Name = "The \"Peaks\", of. Doom";
        // A region whose every exit is unknown, and one more after it.
        TRegion* none = Described(over, 16, 34, "desert");
        AddStruct(none, "Hut", 5, "Hut", 0);
        none->Products = {{h.FindOrAddItem("IRON"), 2, 0}};
        // The exit leads back to a region whose line comes earlier, so reading it must find that
        // record and not make a second one.
        Described(over, 18, 34, "plain")->Exits[6] = over.FindRegion(16, 34);

        TMap& under = *h.Underworld;
        TRegion* c = Described(under, 1, 1, "cavern");
        // Slots 3 and 5 are the directions that the Overworld regions above leave unused; with
        // them all six are covered.
        c->Exits[3] = Neighbour(under, 2, 2, "tunnels");
        c->Exits[5] = Neighbour(under, 0, 2, "tunnels");
    }

    void Reload(const std::string& path) {
        // A new game comes first, so that nothing left from the filled maps can stand in for what
        // the file failed to bring back.
        NewGame();
        LoadMapHistory(*game, path);
    }

    // The awkward maps saved as they read back: without the ships' commas.
    std::string SaveFilledMaps(const std::string& name) {
        // The second save overwrites the first, and from then on a load and a save give the same
        // text. The tests that damage this file need that, since they compare its lines with lines
        // saved again.
        FillMaps();
        const std::string path = Path(name);
        SaveMapHistory(*game, path, ProgramVersion);
        Reload(path);
        SaveMapHistory(*game, path, ProgramVersion);
        return path;
    }
};

TEST_F(MapHistoryTest, EmptyHistoryWritesTheSkeletonWithTheVersionGiven) {
    SaveMapHistory(*game, Path("game.map"), "9.8.7");
    // Lines end in CR LF, and an empty line closes each section, even one without regions. That
    // makes six lines before any region is added.
    EXPECT_EQ(Text(Path("game.map")), "Map file: Version 9.8.7"
                                      "\r\n\r\n[Overworld]\r\n\r\n[Underworld]\r\n\r\n");
}

TEST_F(MapHistoryTest, WritesTheLineShapes) {
    FillMaps();
    const std::string path = Path("game.map");
    SaveMapHistory(*game, path, ProgramVersion);
    // The numbers after settlement type 2 are Silver 5000, Wages 13, MaxWages 1200, Entertainment
    // 40, Gate 3, Gates 8 and Peasants 3000, then comes the race. Market entries read amount,
    // item, price.
    EXPECT_EQ(LineStarting(path, "12, 34,"),
              "12, 34, 1, 0, \"plain\", \"Xyz\", \"Abc\", 2, 5000, 13, 1200, 40, 3, 8, 3000, HUMN. "
              "Exits: \"N 12 32\", \"NE 13 33\", \"S 12 36\",. Wanted: \"10 HORS 50\", \"-1 GRAI "
              "20\". For Sale: none. Products: \"20 GRAI 0\". Structs: \"Tower [1] : Tower\",");
    EXPECT_EQ(LineStarting(path, "13, 33,"), "13, 33, 0, 0, \"forest\", \"Xyz\", \"\", 0");
    // Without a race the field before the full stop is empty. Quotes in a name are doubled, and
    // the name's own bracket gets a quote in front, which tells it from the bracket that opens the
    // structure's number, [4].
    EXPECT_EQ(LineStarting(path, "12, 36,"),
              "12, 36, 1, 0, \"swamp\", \"Xyz\", \"\", 0, 0, 0, 0, 0, 0, 8, 0, . Exits: \"NW 11 "
              "35\". Wanted: none. For Sale: \"-1 HORS 60\". Products: none. Structs: \"St. Mary, "
              "the \"\"old\"\"; \"[ruin] [4] : Ruin. Big, old\",");
    EXPECT_EQ(
        LineStarting(path, "14, 34,"),
        "14, 34, 1, 0, \"mountain\", \"The \"\"Peaks\"\", of. Doom\", \"\", 0, 0, 0, 0, 0, 0, 8, "
        "0, "
        ". Exits: \"N 14 32\",. Wanted: none. For Sale: none. Products: none. Structs: none. ");
    // A region without exits has a bare "Exits:." where the empty markets say "none".
    EXPECT_EQ(LineStarting(path, "16, 34,"),
              "16, 34, 1, 0, \"desert\", \"Xyz\", \"\", 0, 0, 0, 0, 0, 0, 8, 0, . Exits:. Wanted: "
              "none. For Sale: none. Products: \"2 IRON 0\". Structs: \"Hut [5] : Hut\". ");
}

TEST_F(MapHistoryTest, RoundTripKeepsEveryRegion) {
    FillMaps();
    const std::string first = Path("first.map"), second = Path("second.map");
    SaveMapHistory(*game, first, ProgramVersion);
    Reload(first);
    SaveMapHistory(*game, second, ProgramVersion);
    // Only the comma left by a ship at the end of an object list is gone.
    const TStringList written = *LoadLines(first), again = *LoadLines(second);
    ASSERT_EQ(written.size(), again.size());
    for (size_t i = 0; i < written.size(); ++i) {
        const std::string& w = written[i];
        // A line that ends in a quote and a comma had a ship after its last saved structure. The
        // reloaded game has no ship, so the comma gives way to a full stop and a space.
        if (w.size() > 2 && w.compare(w.size() - 2, 2, "\",") == 0)
            EXPECT_EQ(again[i], w.substr(0, w.size() - 1) + ". ");
        else
            EXPECT_EQ(again[i], w);
    }
    // The ships are gone by now, so one more load and save must reproduce the text byte for byte.
    Reload(second);
    SaveMapHistory(*game, first, ProgramVersion);
    EXPECT_EQ(Text(first), Text(second));

    TTurn& h = H();
    TMap& over = *h.Overworld;
    EXPECT_EQ(h.Gates, 8);
    TRegion* a = over.FindRegion(12, 34);
    ASSERT_TRUE(a && a->FullInfo);
    // Comparing pointers shows that the region refers to the record in the turn's own table, not
    // to a copy of the same name.
    EXPECT_EQ(a->Terrain, h.Terrains.Find("plain"));
    EXPECT_EQ(a->Race, h.Items.Find("HUMN"));
    EXPECT_EQ(a->MaxWages, 1200);
    EXPECT_EQ(a->Gate, 3);
    EXPECT_EQ(a->Exits[1], over.FindRegion(12, 32));
    EXPECT_EQ(a->Exits[2], over.FindRegion(13, 33));
    EXPECT_EQ(a->Exits[4], over.FindRegion(12, 36));
    EXPECT_FALSE(a->Exits[3] || a->Exits[5] || a->Exits[6]);
    ASSERT_EQ(a->Wanted.size(), 2u);
    EXPECT_EQ(a->Wanted[1].Amount, -1);
    EXPECT_EQ(a->Wanted[1].Data, h.Items.Find("GRAI"));
    EXPECT_EQ(a->Wanted[1].Price, 20);
    ASSERT_EQ(a->Structs.size(), 1u); // the ship stays out
    EXPECT_EQ(a->Structs[0]->Data, h.Structs.Find("Tower"));
    EXPECT_EQ(a->Structs[0]->Needs, 0);
    EXPECT_FALSE(a->Underworld);

    const TRegion* neighbour = over.FindRegion(13, 33);
    EXPECT_FALSE(neighbour->FullInfo);
    EXPECT_EQ(neighbour->Terrain, h.Terrains.Find("forest"));
    EXPECT_EQ(neighbour->Name, "Xyz");

    const TRegion* nw = over.FindRegion(12, 36);
    EXPECT_EQ(nw->Exits[6], over.FindRegion(11, 35));
    // Exits has seven slots, the unused slot 0 included, so one exit leaves six empty and a region
    // without exits has seven.
    EXPECT_EQ(std::count(nw->Exits.begin(), nw->Exits.end(), nullptr), 6);
    ASSERT_EQ(nw->Structs.size(), 1u);
    EXPECT_EQ(nw->Structs[0]->Name, "St. Mary, the \"old\"; [ruin]");
    EXPECT_EQ(nw->Structs[0]->Num, 4);
    EXPECT_EQ(nw->Structs[0]->Data->Name, "Ruin. Big, old");

    EXPECT_EQ(over.FindRegion(14, 34)->Name, "The \"Peaks\", of. Doom");
    EXPECT_EQ(over.FindRegion(14, 34)->Exits[1], over.FindRegion(14, 32));
    const TRegion* none = over.FindRegion(16, 34);
    EXPECT_EQ(std::count(none->Exits.begin(), none->Exits.end(), nullptr), 7);
    ASSERT_EQ(none->Structs.size(), 1u);
    ASSERT_EQ(none->Products.size(), 1u);
    EXPECT_EQ(none->Products[0].Amount, 2);
    EXPECT_EQ(over.FindRegion(18, 34)->Exits[6], none);

    TRegion* c = h.Underworld->FindRegion(1, 1);
    ASSERT_TRUE(c && c->FullInfo && c->Underworld);
    EXPECT_EQ(c->Exits[3], h.Underworld->FindRegion(2, 2));
    EXPECT_EQ(c->Exits[5], h.Underworld->FindRegion(0, 2));
    // The level comes from the section that a line stands in, and neighbours in that section carry
    // the flag too.
    EXPECT_TRUE(c->Exits[5]->Underworld);
    EXPECT_FALSE(over.FindRegion(1, 1));
}

// Every free text of the history maps, region by region.
std::vector<std::string> TextsOf(const TTurn& h) {
    // Flattens both maps into one list, so that a single comparison covers them. The structure
    // count goes in ahead of the structures, and a missing terrain or type becomes "-", so a loss
    // shows up instead of shifting unnoticed.
    std::vector<std::string> texts;
    for (const TMap* map : {h.Overworld.get(), h.Underworld.get()})
        map->ForEachRegion([&](const TRegion* r) {
            texts.insert(texts.end(), {std::to_string(r->X), r->Terrain ? r->Terrain->Name : "-",
                                       r->Name, r->TownName, std::to_string(r->Structs.size())});
            for (const auto& s : r->Structs)
                texts.insert(texts.end(),
                             {s->Name, std::to_string(s->Num), s->Data ? s->Data->Name : "-"});
        });
    return texts;
}

TEST_F(MapHistoryTest, HostileTextsReadBackAsThemselves) {
    const std::vector<std::string> texts = hq::test::HostileTexts();
    for (TMap* map : {H().Overworld.get(), H().Underworld.get()})
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::string& text = texts[i];
            // Each text has its own column, 0, 2, 4 and so on, with the described region in row 0
            // and its neighbour in row -2, so the regions do not collide within a map.
            const int x = 2 * static_cast<int>(i);
            TRegion* r = Described(*map, x, 0, "plain");
            r->Terrain = H().FindOrAddTerrain(text);
            r->Name = r->TownName = text;
            r->TownType = 1;
            AddStruct(r, text, 1, text, 1);
            // The next text stands beside this one, so that two awkward names share a list; the
            // modulo gives the last region the first text again. Neither structure is of kind 2,
            // so both are saved.
            AddStruct(r, texts[(i + 1) % texts.size()], 2, "Tower", 0);
            r->Exits[1] = Neighbour(*map, x, -2, "ocean");
            r->Exits[1]->Name = text;
        }
    // Taken before the reload, while the game still holds the regions built above.
    const std::vector<std::string> written = TextsOf(H());
    const std::string first = Path("first.map"), second = Path("second.map");
    SaveMapHistory(*game, first, ProgramVersion);
    // Two regions for each text in each of two maps make 4 lines a text, and the skeleton adds 6:
    // ten texts would give 46. A text that broke its line in two would raise the count.
    EXPECT_EQ(LoadLines(first)->size(), 4 * texts.size() + 6);

    Reload(first);
    EXPECT_TRUE(game->HistoryProblems.empty());
    EXPECT_EQ(TextsOf(H()), written);
    SaveMapHistory(*game, second, ProgramVersion);
    EXPECT_EQ(Text(second), Text(first));
}

TEST_F(MapHistoryTest, NeighbourLineFillsTheRecordAnExitMade) {
    // The neighbour's own line comes after the exit that leads to it, and before.
    const std::string path = Path("game.map");
    // There is no version line at the top and the lines end in a bare LF; the reader takes both.
    Write(path,
          "[Overworld]\n"
          "13, 33, 0, 0, \"forest\", \"Before\", \"\", 0\n"
          "12, 34, 1, 0, \"plain\", \"X\", \"\", 0, 0, 0, 0, 0, 0, 0, 0, . Exits: \"NE 13 "
          "33\", \"S 12 36\",. Wanted: none. For Sale: none. Products: none. Structs: none. \n"
          "12, 36, 0, 0, \"swamp\", \"After\", \"\", 0\n\n");
    LoadMapHistory(*game, path);
    TMap& over = *H().Overworld;
    const TRegion* r = over.FindRegion(12, 34);
    ASSERT_TRUE(r);
    // The exit found the record made by the earlier line and left its name alone. For 12,36 it was
    // the other way round: the exit made the record, and the later line gave it its name.
    EXPECT_EQ(r->Exits[2]->Name, "Before");
    EXPECT_EQ(r->Exits[4]->Name, "After");
    EXPECT_EQ(r->Exits[4], over.FindRegion(12, 36));
}

TEST_F(MapHistoryTest, OldStyleLinesRead) {
    // "none" for the exits, a ship's comma at the end, and no blank line at the end of the
    // file.
    const std::string path = Path("game.map");
    Write(path, "[Underworld]\n"
                "2, 2, 1, 0, \"tunnels\", \"T\", \"\", 0, 0, 0, 0, 0, 0, 0, 0, . Exits: none. "
                "Wanted: \"5 IRON 7\". For Sale: none. Products: none. Structs: none. \n"
                "3, 3, 1, 0, \"tunnels\", \"The 'Deep'\", \"\", 0, 0, 0, 0, 0, 0, 0, 0, . Exits:. "
                "Wanted: none. For Sale: none. Products: none. Structs: \"St  Mary the 'old'  "
                "(ruin) [4] : Ruin  Big old\", \"Hut [5] : Hut\",\n"
                "4, 2, 0, 0, \"cavern\", \"C\", \"\", 0");
    LoadMapHistory(*game, path);
    TMap& under = *H().Underworld;
    ASSERT_TRUE(under.FindRegion(2, 2));
    ASSERT_EQ(under.FindRegion(2, 2)->Wanted.size(), 1u);
    EXPECT_EQ(under.FindRegion(2, 2)->Wanted[0].Price, 7);
    EXPECT_TRUE(under.FindRegion(4, 2));
    EXPECT_TRUE(H().Overworld->IsEmpty());
    // What older writers put in place of quotes, separators and brackets stays as it is.
    const TRegion* deep = under.FindRegion(3, 3);
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->Name, "The 'Deep'");
    ASSERT_EQ(deep->Structs.size(), 2u);
    // Only the square bracket before the colon holds the number: "(ruin) [4]" gives a name that
    // ends in "(ruin)" and the number 4.
    EXPECT_EQ(deep->Structs[0]->Name, "St  Mary the 'old'  (ruin)");
    EXPECT_EQ(deep->Structs[0]->Data->Name, "Ruin  Big old");
    EXPECT_EQ(deep->Structs[1]->Num, 5);
}

TEST_F(MapHistoryTest, TruncatedFileKeepsEveryLineBeforeTheCut) {
    const std::string full = SaveFilledMaps("full.map");
    const std::string text = Text(full);
    const TStringList lines = *LoadLines(full);
    // The loop below writes, loads and saves once for each byte, so this limit keeps it short.
    ASSERT_LT(text.size(), 4000u);
    ASSERT_TRUE(LoadMapHistory(*game, full).empty());

    // Runs up to and including text.size(), so the uncut file is tried as well.
    for (size_t cut = 0; cut <= text.size(); ++cut) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut));
        Write(Path("cut.map"), text.substr(0, cut));
        Reload(Path("cut.map"));
        // The player hears of every cut that loses a line: at the line the cut falls
        // in when it leaves a section open, else of the sections missing.
        const TStringList cutLines = SplitLines(text.substr(0, cut));
        const auto& problems = game->HistoryProblems;
        if (cutLines == lines) {
            EXPECT_TRUE(problems.empty());
        } else {
            ASSERT_EQ(problems.size(), 1u);
            // The whole text of the line that the cut fell in. Within this block the name hides
            // the path declared above.
            const std::string full = cutLines.empty() ? "" : lines[cutLines.size() - 1];
            const bool open = StartsWith(full, "[")
                                  ? cutLines.back() == full
                                  : !full.empty() && !StartsWith(full, "Map file");
            EXPECT_EQ(problems[0].Line, open ? static_cast<int>(cutLines.size()) : 0);
            EXPECT_EQ(problems[0].File, Path("cut.map"));
        }
        SaveMapHistory(*game, Path("again.map"), ProgramVersion);
        const TStringList again = *LoadLines(Path("again.map"));
        // Every region line whose text lies before the cut is written again
        // unchanged, in its own section.
        std::map<std::string, std::string> sectionOf;
        std::string section;
        // No region line occurs in both levels of these maps, so the line itself can serve as the
        // key.
        for (const auto& l : again) {
            if (l.rfind('[', 0) == 0)
                section = l;
            else if (!l.empty())
                sectionOf[l] = section;
        }
        size_t start = 0;
        section.clear();
        for (const auto& l : lines) {
            // The 2 stands for CR LF: a line of 5 characters at offset 0 ends at 5, and the next
            // starts at 7. If the end equals the cut, the line has lost only its line break and
            // must still be kept.
            const size_t end = start + l.size();
            start = end + 2;
            if (end > cut) break;
            if (l.rfind('[', 0) == 0) {
                section = l;
                continue;
            }
            if (l.empty() || l.rfind("Map file", 0) == 0) continue;
            // Asked before the lookup below, because operator[] would add a missing line with an
            // empty section.
            ASSERT_EQ(sectionOf.count(l), 1u) << l;
            EXPECT_EQ(sectionOf[l], section) << l;
        }
    }
}

// Replaces each number of a line in turn, but the third (a flag reads any text).
std::vector<std::string> WithEachNumberBad(const std::string& line) {
    std::vector<std::string> variants;
    // Counts the groups of digits; index 2 is the FullInfo flag. "12, 34, 1, 0" gives "x, 34, 1,
    // 0", "12, x, 1, 0" and "12, 34, 1, x". A minus sign stays, so -1 becomes -x.
    int run = 0;
    for (size_t i = 0; i < line.size();) {
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])))
            ++end;
        if (run++ != 2) variants.push_back(line.substr(0, i) + "x" + line.substr(end));
        i = end;
    }
    return variants;
}

TEST_F(MapHistoryTest, BadNumberAnywhereEndsOnlyItsLevel) {
    const TStringList lines = *LoadLines(SaveFilledMaps("good.map"));
    int cases = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i][0] == '[' || StartsWith(lines[i], "Map file")) continue;
        // The rest of the line's level is lost with it, nothing else.
        size_t end = i;
        // Needs no check for the end of the file, because the save closes each section with an
        // empty line.
        while (!lines[end].empty())
            ++end;
        TStringList expected(lines.begin(), lines.begin() + static_cast<long>(i));
        expected.insert(expected.end(), lines.begin() + static_cast<long>(end), lines.end());
        SaveLines(Path("expected.map"), expected);
        // The expected text goes through the reader and the writer too. An exit on an earlier line
        // makes a neighbour's record even when that neighbour's own line is among those dropped,
        // and the save then writes it out.
        Reload(Path("expected.map"));
        ASSERT_TRUE(game->HistoryProblems.empty());
        SaveMapHistory(*game, Path("expected.again"), ProgramVersion);

        for (const std::string& variant : WithEachNumberBad(lines[i])) {
            SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + variant);
            ++cases;
            TStringList bad = lines;
            bad[i] = variant;
            SaveLines(Path("bad.map"), bad);
            Reload(Path("bad.map"));
            // One problem stands for the whole loss; the lines skipped after the bad one are not
            // reported separately.
            ASSERT_EQ(game->HistoryProblems.size(), 1u);
            EXPECT_EQ(game->HistoryProblems[0].Line, static_cast<int>(i + 1));
            SaveMapHistory(*game, Path("bad.again"), ProgramVersion);
            EXPECT_EQ(Text(Path("bad.again")), Text(Path("expected.again")));
        }
    }
    // Keeps the test from passing because it found no numbers to spoil.
    EXPECT_GT(cases, 80);
}

// Also numbers that the map cannot hold: nothing allocated towards them.
TEST_F(MapHistoryTest, BadLineEndsItsLevelAndAddsNothing) {
    // Line goes third into the file, between two good Overworld lines, and Says is a piece of the
    // message expected for it.
    struct TCase {
        const char* Name;
        const char* Line;
        const char* Says;
    };
    // In the first case the exit to 3,-1 is valid and comes before the bad amount, so a neighbour
    // made as soon as its exit was read would leave a row behind.
    const TCase cases[] = {
        {"market amount",
         "3, 1, 1, 0, \"plain\", \"B\", \"\", 0, 0, 0, 0, 0, 0, 0, 0, . Exits: \"N 3 -1\". "
         "Wanted: \"x HORS 5\". For Sale: none. Products: none. Structs: none. ",
         "Number expected"},
        {"region far east", "65537, 1, 0, 0, \"plain\", \"B\", \"\", 0", "outside any world"},
        {"region far north", "1, -65537, 0, 0, \"plain\", \"B\", \"\", 0", "outside any world"},
        {"exit far north",
         "3, 1, 1, 0, \"plain\", \"B\", \"\", 0, 0, 0, 0, 0, 0, 0, 0, . Exits: \"N 3 "
         "-2000000000\". "
         "Wanted: none. For Sale: none. Products: none. Structs: none. ",
         "outside any world"},
        {"exit far east",
         "3, 1, 1, 0, \"plain\", \"B\", \"\", 0, 0, 0, 0, 0, 0, 0, 0, . Exits: \"SE 2147483647 "
         "2\". "
         "Wanted: none. For Sale: none. Products: none. Structs: none. ",
         "outside any world"},
        {"settlement type", "3, 1, 0, 0, \"plain\", \"B\", \"\", 4", "settlement type 4"},
        {"negative settlement type", "3, 1, 0, 0, \"plain\", \"B\", \"\", -1",
         "settlement type -1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        NewGame();
        const std::string path = Path("game.map");
        Write(path, std::string("[Overworld]\n1, 1, 0, 0, \"plain\", \"A\", \"\", 0\n") + c.Line +
                        "\n5, 1, 0, 0, \"plain\", \"C\", \"\", 0\n\n"
                        "[Underworld]\n1, 1, 0, 0, \"cavern\", \"D\", \"\", 0\n\n");
        const std::vector<THistoryProblem> problems = LoadMapHistory(*game, path);
        TMap& over = *H().Overworld;
        EXPECT_TRUE(over.FindRegion(1, 1));
        EXPECT_FALSE(over.FindRegion(3, 1));
        EXPECT_FALSE(over.FindRegion(5, 1));
        EXPECT_EQ(over.Rows.size(), 1u); // not even the exit's row
        // The other level does not depend on this one.
        ASSERT_TRUE(H().Underworld->FindRegion(1, 1));
        EXPECT_EQ(H().Underworld->FindRegion(1, 1)->Name, "D");
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].Line, 3);
        EXPECT_NE(problems[0].Message.find(c.Says), std::string::npos) << problems[0].Message;
        // The same problem is both returned by the load and kept in the game.
        ASSERT_EQ(game->HistoryProblems.size(), 1u);
        EXPECT_EQ(game->HistoryProblems[0].Line, 3);
    }
}

TEST_F(MapHistoryTest, RecordsOfAnyTurnLoadAsTheHistorysAndKeepTheirTurn) {
    // The file's turn field says which turn's report a record describes; in the history
    // file every record is the history's, also one that names a turn later than any
    // report, and it keeps that turn for the next report folded over it.
    const std::string lines =
        "[Overworld]\n13, 33, 0, 5, \"forest\", \"Y\", \"\", 0\n"
        "12, 34, 1, 7, \"plain\", \"X\", \"\", 0, 0, 0, 0, 0, 0, 0, 0, . Exits: \"NE 13 33\",. "
        "Wanted: none. For Sale: none. Products: none. Structs: none. \n\n"
        "[Underworld]\n1, 1, 0, 900, \"cavern\", \"D\", \"\", 0\n\n";
    const std::string path = Path("game.map");
    Write(path, lines);
    EXPECT_TRUE(LoadMapHistory(*game, path).empty());
    TMap& over = *H().Overworld;
    ASSERT_TRUE(over.FindRegion(12, 34) && over.FindRegion(13, 33));
    EXPECT_EQ(over.FindRegion(12, 34)->TurnNum, 0);
    EXPECT_EQ(over.FindRegion(13, 33)->TurnNum, 0);
    EXPECT_EQ(H().Underworld->FindRegion(1, 1)->TurnNum, 0);
    EXPECT_EQ(over.FindRegion(12, 34)->DescribedTurn, 7);
    EXPECT_EQ(H().Underworld->FindRegion(1, 1)->DescribedTurn, 900);
    SaveMapHistory(*game, Path("again.map"), ProgramVersion);
    // The input has no version line, so the header is added here. It already lists row 33 before
    // row 34, the order in which the save writes them.
    EXPECT_EQ(Text(Path("again.map")),
              "Map file: Version " + std::string(ProgramVersion) + "\r\n\r\n" + JoinLines(SplitLines(lines)));
}

TEST_F(MapHistoryTest, ReadsIntoTheGameDataRecords) {
    // The map file names records that the game data file brought.
    H().FindOrAddTerrain("plain")->ImageIndex = 1;
    SaveGameData(*game, Path("game.dat"), ProgramVersion);
    Write(Path("game.map"), "[Overworld]\n1, 1, 0, 0, \"plain\", \"A\", \"\", 0\n\n");
    NewGame();
    LoadGameData(*game, Path("game.dat"));
    LoadMapHistory(*game, Path("game.map"));
    ASSERT_EQ(H().Terrains.size(), 1u);
    EXPECT_EQ(H().Overworld->FindRegion(1, 1)->Terrain->ImageIndex, 1);
}

TEST_F(MapHistoryTest, MissingFileAndFolder) {
    // A game without history yet: nothing to tell.
    EXPECT_TRUE(LoadMapHistory(*game, Path("none.map")).empty());
    EXPECT_TRUE(H().Overworld->IsEmpty());
    // A missing file is normal for a load, but a save does not create missing folders and reports
    // the failure by throwing.
    EXPECT_THROW(SaveMapHistory(*game, Path("no/such/folder/game.map"), ProgramVersion),
                 EFileError);
}

} // namespace
