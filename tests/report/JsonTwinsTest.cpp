// The shared reports that have a JSON twin: the JSON makes the turn and the history that
// the text makes, but for what only the JSON tells (see the README's section on it).
#include "MiniJson.h"
#include "ModelDump.h"
#include "TempDir.h"
#include "TwinCompare.h"
#include "history/GameData.h"
#include "history/MapHistory.h"
#include "manager/ReportReading.h"
#include "model/Game.h"
#include "model/Region.h"
#include "model/WordTables.h"
#include "report/RepRead.h"
#include "text/TextFile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

using namespace hq;
using namespace hq::test;
namespace fs = std::filesystem;

namespace {

// Each folder of the shared reports with its twins: the .rep and .json of each turn.
struct TTwins {
    std::string Name;
    // Text[i] and Json[i] are the same turn: Text is built from the sorted Json list, so an index
    // into one is valid in the other.
    std::vector<fs::path> Text, Json;
};

// Gives an empty list when HEXQUIRE_SHARED is unset or has no reports folder under it, so that the
// tests skip there instead of failing.
std::vector<TTwins> TwinFolders() {
    const char* shared = std::getenv("HEXQUIRE_SHARED");
    std::error_code ec;
    if (!shared || !fs::is_directory(fs::path(shared) / "reports", ec)) return {};
    std::vector<TTwins> folders;
    for (const auto& dir : fs::directory_iterator(fs::path(shared) / "reports")) {
        if (!dir.is_directory()) continue;
        TTwins t{dir.path().filename().string(), {}, {}};
        for (const auto& f : fs::directory_iterator(dir.path())) {
            fs::path rep = f.path();
            rep.replace_extension(".rep");
            // A JSON report without a .rep of the same stem is passed over, since there is nothing
            // to compare it with.
            if (f.path().extension() == ".json" && fs::exists(rep)) t.Json.push_back(f.path());
        }
        // Directory iteration has no fixed order. Sorting before Text is filled keeps the two
        // lists in step: the Text entry for a "turn5.json" is "turn5.rep" at the same index.
        std::sort(t.Json.begin(), t.Json.end());
        for (const auto& j : t.Json)
            t.Text.push_back(fs::path(j).replace_extension(".rep"));
        // Folders without a pair are dropped, so a list that is not empty holds at least one twin
        // to read.
        if (!t.Json.empty()) folders.push_back(std::move(t));
    }
    std::sort(folders.begin(), folders.end(),
              [](const TTwins& a, const TTwins& b) { return a.Name < b.Name; });
    return folders;
}

// This has to be a macro used in the test body itself: GTEST_SKIP returns from the function it
// stands in, and from a helper it would let the test run on.
#define REQUIRE_TWINS(folders)                                                                     \
    if ((folders).empty())                                                                         \
    GTEST_SKIP() << "No shared reports with JSON twins: set HEXQUIRE_SHARED to the folder "        \
                    "holding reports/ (ctest sets it to the shared folder)"

// Copies of the files in a folder of their own: reading never touches the shared ones.
std::vector<std::string> CopyInto(const TempDir& dir, const std::vector<fs::path>& files) {
    // The copies keep the order of the files, which ForEachTwin relies on when it pairs them by
    // index.
    std::vector<std::string> copies;
    for (const auto& f : files) {
        copies.push_back(dir.file(f.filename().string()));
        fs::copy_file(f, copies.back(), fs::copy_options::overwrite_existing);
    }
    return copies;
}

// The flag goes to the dump and does not describe the game. Tests that compare twins leave it
// false on both sides; the last test passes true for both kinds of game to look at z, presence,
// attitudes and event references.
std::string Dump(const TGame& game, bool fromJson = false) {
    std::ostringstream out;
    DumpCurrentTurn(out, game, TReadResult::Read, fromJson);
    return out.str();
}

// The dump's region of a reference of the server's JSON.
const JsonValue* DumpedRegion(const JsonValue& dump, const JsonValue& coordinates) {
    // The label "underworld" is level 1 of the dump and any other label is level 0.
    const int level = coordinates["label"].Str() == "underworld" ? 1 : 0;
    for (const auto& r : dump["regions"].elements)
        if (r["level"].Int() == level && r["x"].Int() == coordinates["x"].Int() &&
            r["y"].Int() == coordinates["y"].Int())
            return &r;
    // The result points into the dump, which must outlive it; null means that no region has this
    // level, x and y, and the caller has to check for it.
    return nullptr;
}

// Every unit of a region of the server's JSON, inside objects too.
std::vector<const JsonValue*> UnitsOf(const JsonValue& region) {
    // The pointers lead into the region's JSON and hold as long as it does. Units outside
    // structures come first, then those of each structure in turn.
    std::vector<const JsonValue*> units;
    for (const auto& u : region["units"].elements)
        units.push_back(&u);
    for (const auto& o : region["structures"].elements)
        for (const auto& u : o["units"].elements)
            units.push_back(&u);
    return units;
}

// Reads each twin of the folders, both kinds from copies, and hands the games to f with the
// JSON copy's path.
template <class F> void ForEachTwin(const std::vector<TTwins>& folders, F&& f) {
    for (const auto& folder : folders) {
        TempDir dir;
        const auto text = CopyInto(dir, folder.Text), json = CopyInto(dir, folder.Json);
        for (size_t i = 0; i < text.size(); ++i) {
            SCOPED_TRACE(folder.Name + "/" + folder.Json[i].filename().string());
            // Both games are new for each twin, so nothing learned from an earlier month can hide
            // a difference in this one.
            TGame fromText("text"), fromJson("json");
            TStringList log;
            // A failed ASSERT returns from this function alone, which is why it returns void: the
            // remaining twins go unread, but the test goes on to its closing checks. An ASSERT
            // inside f ends f for that twin, and the loop continues.
            ASSERT_EQ(ReadReport(fromText, text[i], log), TReadResult::Read);
            ASSERT_EQ(ReadReport(fromJson, json[i], log), TReadResult::Read);
            f(fromText, fromJson, json[i]);
        }
    }
}

} // namespace

TEST(JsonTwinsTest, EachTwinDumpsAsItsText) {
    const auto folders = TwinFolders();
    REQUIRE_TWINS(folders);
    size_t twins = 0;
    ForEachTwin(folders, [&](const TGame& fromText, const TGame& fromJson, const std::string&) {
        Compare(ParseJson(Dump(fromText)), ParseJson(Dump(fromJson)), "");
        ++twins;
    });
    // Without this count the test would pass if the loop had compared nothing.
    EXPECT_GT(twins, 0u);
}

// A game read from each folder's JSON reports and one read from its text reports, keeping
// three turns, write the same history and show the same newest turn.
TEST(JsonTwinsTest, AGameOfJsonReportsKeepsTheSameHistory) {
    const auto folders = TwinFolders();
    REQUIRE_TWINS(folders);
    for (const auto& folder : folders) {
        SCOPED_TRACE(folder.Name);
        TempDir dir;
        // Reads one kind of report into a game of its own, in a subfolder named after it, and
        // leaves game.dat and game.map there for the comparisons below.
        auto read = [&](const std::vector<fs::path>& files, const std::string& name) {
            auto game = std::make_unique<TGame>(name);
            TStringList log;
            const fs::path sub = dir.path() / name;
            fs::create_directories(sub);
            std::vector<std::string> copies;
            for (const auto& f : files) {
                copies.push_back((sub / f.filename()).string());
                fs::copy_file(f, copies.back());
            }
            // The files were sorted by name, which need not be turn order: "turn10" sorts before
            // "turn9". They are put in order of age before they are read.
            ReadReportsIntoGame(*game, OrderReportsOldestFirst(copies), 3, log);
            // Both games pass the same last argument to the two saves, so it cannot make the files
            // differ.
            SaveGameData(*game, (sub / "game.dat").string(), "test");
            SaveMapHistory(*game, (sub / "game.map").string(), "test");
            return game;
        };
        const auto fromText = read(folder.Text, "text");
        const auto fromJson = read(folder.Json, "json");
        EXPECT_EQ(fromJson->Turns.size(), fromText->Turns.size());
        // The maps must agree line for line; a file that cannot be loaded counts as empty.
        const auto textMap = SplitLines(LoadFile(dir.file("text/game.map")).value_or(""));
        EXPECT_EQ(SplitLines(LoadFile(dir.file("json/game.map")).value_or("")), textMap);
        CompareGameData(dir.file("text/game.dat"), dir.file("json/game.dat"));
        Compare(ParseJson(Dump(*fromText)), ParseJson(Dump(*fromJson)), "");
    }
}

// Every region of the multilevel game stands on the level its z names, the surface (1)
// or the underworld (2), and keeps that z.
TEST(JsonTwinsTest, EveryRegionStandsOnTheLevelOfItsZ) {
    auto folders = TwinFolders();
    // Filtering comes before the check for an empty list, so the test skips when this one folder
    // is missing, even if others are there.
    std::erase_if(folders,
                  [](const TTwins& t) { return t.Name != "neworigins-multilevel-faction3"; });
    REQUIRE_TWINS(folders);
    size_t below = 0;
    ForEachTwin(folders, [&](const TGame&, const TGame& fromJson, const std::string& json) {
        // The server's JSON is parsed again on its own, so the expected values do not pass through
        // the report reader under test.
        const JsonValue server = ParseJson(LoadFile(json).value_or(""));
        for (const auto& r : server["regions"].elements) {
            // A z of 2 or more is looked up in the underworld map and a lower one on the surface:
            // z 1 gives Map(false), z 2 gives Map(true).
            const int z = static_cast<int>(r["coordinates"]["z"].Int());
            const TRegion* region = fromJson.CurTurn().Map(z >= 2).FindRegion(
                static_cast<int>(r["coordinates"]["x"].Int()),
                static_cast<int>(r["coordinates"]["y"].Int()));
            ASSERT_NE(region, nullptr) << "z " << z;
            EXPECT_TRUE(region->FullInfo);
            EXPECT_EQ(region->Z, z);
            EXPECT_EQ(LevelOf(*region), z >= 2 ? TLevel::Underworld : TLevel::Surface);
            below += z >= 2 ? 1 : 0;
        }
    });
    // Guards against data in which few or no regions lie below, where the checks above would say
    // little about the underworld.
    EXPECT_GT(below, 100u);
}

// What only the JSON tells is dumped as the server wrote it; the text leaves it unknown.
TEST(JsonTwinsTest, LevelsPresenceAttitudesAndEventsComeFromTheJsonAlone) {
    const auto folders = TwinFolders();
    REQUIRE_TWINS(folders);
    size_t regions = 0, attitudes = 0, events = 0;
    ForEachTwin(folders, [&](const TGame& fromText, const TGame& fromJson,
                             const std::string& json) {
        const JsonValue server = ParseJson(LoadFile(json).value_or(""));
        const JsonValue dump = ParseJson(Dump(fromJson, true));
        for (const auto& r : server["regions"].elements) {
            const JsonValue* d = DumpedRegion(dump, r["coordinates"]);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ((*d)["z"].Int(-1), r["coordinates"]["z"].Int());
            EXPECT_EQ((*d)["present"].Bool(), r["present"].Bool());
            ++regions;
            for (const JsonValue* u : UnitsOf(r)) {
                if (!u->Has("attitude")) continue;
                // The dump lists the units of a region in one list, so those that the server puts
                // inside structures are looked for here too, by number.
                for (const auto& du : (*d)["units"].elements) {
                    if (du["num"].Int() != (*u)["number"].Int()) continue;
                    const int n = du["attitude"].Int();
                    // The range is asserted before n is used as an index into the names.
                    ASSERT_TRUE(n >= 1 && n <= 5);
                    std::string word = AttitudeNames[n];
                    // The first letter alone is lowered to match the server's spelling: a name
                    // written "Ally" is compared as "ally".
                    word[0] = static_cast<char>(std::tolower(word[0]));
                    EXPECT_EQ(word, (*u)["attitude"].Str());
                }
                ++attitudes;
            }
        }
        const JsonValue& refs = dump["eventRefs"];
        // Events are compared by position, so the sizes must agree before the loop indexes both
        // lists.
        ASSERT_EQ(refs.size(), server["events"].size());
        for (size_t e = 0; e < refs.size(); ++e) {
            const JsonValue& event = server["events"][e];
            EXPECT_EQ(refs[e]["category"].Str(), event["category"].Str());
            EXPECT_EQ(refs[e]["unit"].Int(), event["unit"]["number"].Int());
            // The third element of the region is its z. The -1 on both sides lets an event without
            // a region match a reference without one.
            EXPECT_EQ(refs[e]["region"][2].Int(-1), event["region"]["coordinates"]["z"].Int(-1));
            ++events;
        }

        // The text game is dumped with the same flag as the JSON game, so the nulls below show
        // what the game does not know, not what the dump was told to leave out.
        const JsonValue textDump = ParseJson(Dump(fromText, true));
        EXPECT_EQ(textDump["eventRefs"].size(), 0u);
        for (const auto& r : textDump["regions"].elements) {
            EXPECT_TRUE(r["z"].IsNull() && r["present"].IsNull());
            for (const auto& u : r["units"].elements)
                EXPECT_TRUE(u["attitude"].IsNull());
        }
    });
    EXPECT_GT(regions, 0u);
    EXPECT_GT(attitudes, 0u);
    EXPECT_GT(events, 0u);
}
