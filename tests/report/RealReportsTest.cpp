// Acceptance: the real reports of the shared folder, checked against the
// server's own JSON rendering where there is one, and against the report text.
#include "MiniJson.h"
#include "ModelDump.h"
#include "ReportFixture.h"
#include "TempDir.h"
#include "manager/ReportReading.h"
#include "model/WordTables.h"
#include "text/TextFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <tuple>
#include <vector>

using namespace hq;
using namespace hq::test;
namespace fs = std::filesystem;

namespace {

// One sub-folder of reports. The name is the bare directory name, used for sorting and for failure
// traces, while reports holds complete paths that can be opened as they are.
struct Folder {
    std::string name;
    std::vector<std::string> reports; // sorted by name, which is the turn order
};

// The sub-folders of HEXQUIRE_SHARED/reports holding .rep files; only read, never written.
std::vector<Folder> ReportFolders() {
    // An unset variable gives the same empty list as a missing directory, so the tests skip on a
    // machine without the reports instead of failing.
    const char* shared = std::getenv("HEXQUIRE_SHARED");
    if (!shared) return {};
    const fs::path root = fs::path(shared) / "reports";
    // With an error code, is_directory answers false for a missing path instead of throwing. The
    // iterators below take no error code, so a folder that exists but can't be listed throws.
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return {};
    std::vector<Folder> folders;
    for (const auto& dir : fs::directory_iterator(root)) {
        // Only direct sub-folders count, and the inner loop doesn't descend further: a .rep file
        // lying in reports/ itself, or two levels down, is not picked up.
        if (!dir.is_directory()) continue;
        Folder f{dir.path().filename().string(), {}};
        for (const auto& file : fs::directory_iterator(dir.path()))
            if (file.path().extension() == ".rep") f.reports.push_back(file.path().string());
        // directory_iterator gives entries in no defined order. This compares plain strings, so it
        // is turn order only for names that sort that way as text; the folding test orders its
        // files through OrderReportsOldestFirst instead.
        std::sort(f.reports.begin(), f.reports.end());
        // Folders without a report are dropped, so an empty result means there is no report at
        // all. That is what REQUIRE_REPORTS tests.
        if (!f.reports.empty()) folders.push_back(std::move(f));
    }
    std::sort(folders.begin(), folders.end(),
              [](const Folder& a, const Folder& b) { return a.name < b.name; });
    return folders;
}

// This is a macro because GTEST_SKIP returns from the function it stands in. Inside a helper
// function it would leave only the helper, and the test body would run on. Use it directly in a
// test body.
#define REQUIRE_REPORTS(folders)                                                                   \
    if ((folders).empty())                                                                         \
    GTEST_SKIP() << "No real reports: set HEXQUIRE_SHARED to the folder holding reports/ "         \
                    "(ctest sets it to the shared folder beside the repository)"

// Shortens a path to its folder and file for messages: /data/reports/north/05.rep becomes
// north/05.rep.
std::string Short(const std::string& path) {
    const fs::path p(path);
    return p.parent_path().filename().string() + "/" + p.filename().string();
}

// Reads real reports one at a time. ReadAlone replaces the game and the log inherited from
// ReportTest, and Dump and CurMaps then look at whatever game is current. Take what you need from
// one report before the next read or NewGame.
class RealReportsTest : public ReportTest {
protected:
    // Reads one report into a fresh game; true when it read without errors.
    bool ReadAlone(const std::string& path) {
        // A fresh game keeps regions and items of an earlier report from carrying over, and the
        // cleared log makes ErrorLines speak of this report alone.
        NewGame("t");
        log.clear();
        const TReadResult result = ReadReport(*game, path, log);
        // These are EXPECT and not ASSERT because the fatal macros work only in functions
        // returning void, and this one returns a bool.
        EXPECT_EQ(result, TReadResult::Read) << LogText();
        EXPECT_TRUE(ErrorLines().empty()) << LogText();
        // The value depends on the read result alone. Logged error lines have already failed the
        // test above, but callers still go on to compare the model.
        return result == TReadResult::Read;
    }

    // The dump of the game's current turn.
    std::string Dump(TReadResult result) const {
        std::ostringstream out;
        DumpCurrentTurn(out, *game, result);
        return out.str();
    }

    // The dumps of a report's text read from a file and given as lines, each in a fresh game.
    std::array<std::string, 2> DumpsOfText(const std::string& text) {
        std::array<std::string, 2> dumps;
        const std::string path = scratch.file("report.rep");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before ReadReport opens it. Binary mode keeps the line ends as given, which
        // matters for the texts with "\r\n".
        std::ofstream(path, std::ios::binary) << text;
        NewGame("t");
        // Messages of these reads go here and not into the fixture's log, which keeps those of the
        // last ReadAlone.
        TStringList unused;
        // The read is an argument, so it has finished before Dump looks at the game.
        dumps[0] = Dump(ReadReport(*game, path, unused));
        // Without a second fresh game the lines would be read into a game that already holds the
        // same turn, and the second dump would no longer test reading on its own.
        NewGame("t");
        dumps[1] = Dump(ReadReportLines(*game, SplitLines(text), path, unused));
        return dumps;
    }

    // Calls body with the path and the dump of every report that reads cleanly alone.
    void ForEachCleanReport(
        const std::vector<Folder>& folders,
        const std::function<void(const std::string& path, const std::string& dump)>& body) {
        // The dump is handed over as a finished string, so body may replace the game, as
        // DumpsOfText does, and still compare with it. The trace stays in force while body runs,
        // so its failures name the report.
        for (const Folder& folder : folders)
            for (const std::string& path : folder.reports) {
                SCOPED_TRACE(Short(path));
                if (ReadAlone(path)) body(path, Dump(TReadResult::Read));
            }
    }

    // The order is fixed: index 0 is the surface and index 1 the underworld, since RegionKeys uses
    // the index as the level in its keys. The pointers come from the current game, so call this
    // again after NewGame.
    std::array<TMap*, 2> CurMaps() const {
        return {game->CurMap(TLevel::Surface), game->CurMap(TLevel::Underworld)};
    }

    // Holds the rewritten report.rep of DumpsOfText, overwritten at each call, so that the shared
    // folder is never written to.
    TempDir scratch;

    // Lists units faction by faction, in the order of LocalFactions and of each Units list. The
    // dump test compares by position, so the dump has to list them in this same order.
    static std::vector<TUnit*> UnitsOf(TRegion& r) {
        std::vector<TUnit*> units;
        for (const auto& lf : r.LocalFactions)
            units.insert(units.end(), lf.Units.begin(), lf.Units.end());
        return units;
    }
};

// --- the report text itself -------------------------------------------------

bool IsUnitMarkerLine(const std::string& line) {
    // The marker stands in the first column or after two blanks. A line indented by four has a
    // blank where the marker should be and fails the last test.
    const size_t at = StartsWith(line, "  ") ? 2 : 0;
    // The length test has to come first, as it makes the two characters read here and below exist.
    if (line.size() < at + 2 || line[at + 1] != ' ' || StartsWith(line, "--")) return false;
    // "* Scouts (1234), Wanderers (27)" passes. "+ Dummy [1] : Gateway" does not, because the plus
    // sign that opens a structure is not in the set.
    return std::string_view("*-=:%!").find(line[at]) != std::string_view::npos;
}

// The number in the first "(digits)" of a unit line.
int UnitNumberOf(const std::string& line) {
    // Brackets without a pure number are passed over, as a name may contain some: "* Bob (old)
    // (38), Wanderers (27)" tries "old", finds no digit, and returns 38. The faction's number
    // comes later and is not reached.
    for (size_t p = line.find('('); p != std::string::npos; p = line.find('(', p + 1)) {
        size_t q = p + 1;
        // isdigit is undefined for negative values, which a plain char can have for letters
        // outside ASCII, hence the cast.
        while (q < line.size() && std::isdigit(static_cast<unsigned char>(line[q])))
            ++q;
        // At least one digit and a closing bracket right after the digits are required, so "()"
        // and "(12a)" don't count.
        if (q > p + 1 && q < line.size() && line[q] == ')')
            return std::stoi(line.substr(p + 1, q - p - 1));
    }
    // UnitLineNumbers keeps this -1 in its list, so a marker line without a number isn't silently
    // left out of the comparison.
    return -1;
}

// The unit numbers of the unit lines between the first region and the template.
std::vector<int> UnitLineNumbers(const TStringList& lines) {
    // Builds the expected unit list from the raw text, independently of the reader. Numbers are
    // sorted but not made unique, so a unit read twice or lost makes the lists differ.
    std::vector<int> nums;
    bool inRegions = false;
    for (const auto& line : lines) {
        if (Contains(line, "Orders Template")) break;
        // Once the first dashed line is seen this stays true. Lines before it that happen to start
        // like a unit are therefore not counted.
        inRegions = inRegions || Contains(line, "-------------");
        if (inRegions && IsUnitMarkerLine(line)) nums.push_back(UnitNumberOf(line));
    }
    std::sort(nums.begin(), nums.end());
    return nums;
}

// Each "unit N" of the template with the order lines after it.
std::map<int, TStringList> TemplateOrders(const TStringList& lines) {
    // Builds what the player's units should hold as orders. A unit with no orders still gets an
    // entry with an empty list, which the comparison needs because the model's side has an entry
    // for each own unit.
    std::map<int, TStringList> orders;
    auto at = std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return Contains(l, "Orders Template"); });
    // Points into the map. This stays valid while further units are inserted, because std::map
    // doesn't move its elements. It is null until the first "unit" line, so anything before that
    // is ignored.
    TStringList* current = nullptr;
    // Without a template the search ends at lines.end() and the result is empty. Otherwise reading
    // stops at the first line containing "#end".
    for (; at != lines.end() && !Contains(*at, "#end"); ++at) {
        if (StartsWith(*at, "unit ")) {
            current = &orders[std::stoi(at->substr(5))];
            // If a unit number appears twice, the later block replaces the earlier one instead of
            // being added to it.
            current->clear();
        } else if (current && !IsBlank(StripComment(*at))) {
            // The comment is stripped only to decide whether the line holds an order. An order
            // followed by a comment is kept with that comment, and only its indentation is
            // removed.
            current->push_back(TrimLeft(*at));
        }
    }
    return orders;
}

// --- the JSON twin ----------------------------------------------------------

using Entry = std::tuple<std::string, int, int>;
using Amount = std::pair<std::string, int>;
using Known = std::tuple<std::string, int, int>;

// This overload and the next bring both sides to the same tuples of code, amount and price. The
// lists are compared unsorted, so the order of the entries must agree too.
std::vector<Entry> Market(const JsonValue& list) {
    std::vector<Entry> entries;
    for (const auto& i : list.elements)
        entries.emplace_back(i["tag"].Str(), i["amount"].Int(), i["price"].Int());
    return entries;
}

std::vector<Entry> Market(const TItemList& items) {
    std::vector<Entry> entries;
    for (const TItem& i : items)
        entries.emplace_back(i.Data->Code, i.Amount, i.Price);
    return entries;
}

std::vector<Amount> Amounts(const JsonValue& list) {
    std::vector<Amount> amounts;
    // The 1 passed to Int matches the model, where an item written without a number, such as
    // "leader [LEAD]", has amount 1.
    for (const auto& i : list.elements)
        amounts.emplace_back(i["tag"].Str(), i["amount"].Int(1));
    return amounts;
}

std::vector<Amount> Amounts(std::span<const TItem> items) {
    std::vector<Amount> amounts;
    for (const TItem& i : items)
        amounts.emplace_back(i.Data->Code, i.Amount);
    return amounts;
}

// Puts an order before its nested ones, at any depth: A with nested B and C, followed by D, gives
// A, B, C, D. That is the flat order in which the model keeps them. It appends to out and doesn't
// clear it.
void Flatten(const JsonValue& orders, TStringList& out) {
    for (const auto& o : orders.elements) {
        out.push_back(o["order"].Str());
        Flatten(o["nested"], out);
    }
}

// Translates the JSON's named flags to the indices of TUnit::Flags. For example, taxing together
// with reveal "unit" gives 1 and 8. Any other reveal value adds neither 7 nor 8.
std::vector<int> JsonFlags(const JsonValue& flags) {
    static const std::pair<const char*, int> named[] = {
        {"taxing", 1}, {"avoid", 2}, {"behind", 3}, {"holding", 4}, {"guard", 5}, {"no_aid", 6}};
    std::vector<int> set;
    for (const auto& [key, n] : named)
        if (flags[key].Bool()) set.push_back(n);
    if (flags["reveal"].Str() == "faction") set.push_back(7);
    if (flags["reveal"].Str() == "unit") set.push_back(8);
    std::sort(set.begin(), set.end());
    return set;
}

// Compares one unit; object is the number of the structure it stands in, or -1 for none.
void ExpectUnitAgrees(const JsonValue& ju, int object, const TUnit& u, const TFaction* player) {
    SCOPED_TRACE("unit " + std::to_string(u.Num));
    EXPECT_EQ(u.Name, ju["name"].Str());
    // A null faction gives -1 but the JSON side falls back to 0. A unit whose faction isn't shown
    // must therefore point to a faction record numbered 0, not to nothing.
    EXPECT_EQ(u.Faction ? u.Faction->Num : -1, ju["faction"]["number"].Int(0));
    EXPECT_EQ(u.Struct ? u.Struct->Num : -1, object);
    // The numbers of the set flags are collected so that a failure prints which flags differ, not
    // just one true or false.
    std::vector<int> flags;
    for (int n = 1; n <= 8; ++n)
        if (u.Flags[n]) flags.push_back(n);
    EXPECT_EQ(flags, JsonFlags(ju["flags"]));
    const std::string consume = ju["flags"]["consume"].Str();
    EXPECT_EQ(u.Consume, consume == "unit" ? 1 : consume == "faction" ? 2 : 0);
    EXPECT_EQ(Amounts(u.Items), Amounts(ju["items"]));

    std::vector<Known> known, jknown;
    for (const TSkill& s : u.Skills)
        known.emplace_back(s.Data->Code, s.Data->Level, s.Days);
    for (const auto& s : ju["skills"]["known"].elements)
        jknown.emplace_back(s["tag"].Str(), s["level"].Int(), s["skill_days"].Int());
    EXPECT_EQ(known, jknown);
    EXPECT_EQ(u.CombatSpell ? u.CombatSpell->Code : "", ju["combat_spell"]["tag"].Str());
    std::vector<std::string> study, jstudy;
    for (const TSkill& s : u.CanStudy)
        study.push_back(s.Data->Code);
    for (const auto& s : ju["skills"]["can_study"].elements)
        jstudy.push_back(s["tag"].Str());
    EXPECT_EQ(study, jstudy);
    EXPECT_EQ(u.Description, ju["description"].Str());
    // Only the player's own units have their orders compared. Their Faction must be the player's
    // very object, so this compares pointers and not numbers.
    if (ju["own_unit"].Bool()) {
        TStringList orders;
        Flatten(ju["orders"], orders);
        EXPECT_EQ(u.Orders, orders);
        EXPECT_EQ(u.Faction, player);
    }
}

void ExpectRegionAgrees(const JsonValue& jr, TRegion& r, const TFaction* player) {
    EXPECT_TRUE(r.FullInfo);
    EXPECT_EQ(r.Terrain ? r.Terrain->Name : "", jr["terrain"].Str());
    EXPECT_EQ(r.Name, jr["province"].Str());
    EXPECT_EQ(r.TownName, jr["settlement"]["name"].Str());
    const std::string size = jr["settlement"]["size"].Str();
    // No settlement is 0, a village 1 and a town 2. Any other size counts as a city, 3.
    EXPECT_EQ(r.TownType, size.empty() ? 0 : size == "village" ? 1 : size == "town" ? 2 : 3);
    const JsonValue& population = jr["population"];
    EXPECT_EQ(r.Peasants, population["amount"].Int(0));
    // Only whether a race is known is compared, not which one: it must be set exactly when the
    // JSON has a population.
    EXPECT_EQ(r.Race != nullptr, !population.IsNull());
    EXPECT_EQ(r.Silver, jr["tax"].Int(0));
    // The model keeps whole silver, so the JSON's fraction is cut off and not rounded: 15.7
    // becomes 15.
    EXPECT_EQ(r.Wages, static_cast<int>(jr["wages"]["amount"].Num(0)));
    EXPECT_EQ(r.MaxWages, jr["wages"]["max"].Int(0));
    EXPECT_EQ(r.Entertainment, jr["entertainment"].Int(0));
    EXPECT_EQ(Market(r.Wanted), Market(jr["markets"]["wanted"]));
    EXPECT_EQ(Market(r.ForSale), Market(jr["markets"]["for_sale"]));
    EXPECT_EQ(Amounts(r.Products), Amounts(jr["products"]));
    EXPECT_EQ(r.Gate, jr["gate"]["number"].Int(0));

    // Both sides map a direction to the coordinates it leads to, so one comparison finds missing,
    // surplus and misdirected exits.
    std::map<int, std::pair<int, int>> exits, jexits;
    for (int d = 1; d <= 6; ++d)
        if (const TRegion* e = r.Exits[d]) exits[d] = {e->X, e->Y};
    for (const auto& e : jr["exits"].elements) {
        // The position in DirNames serves as the direction number, so its names must follow the
        // indices 1 to 6 of Exits. An unknown name yields the position past the end, a key the
        // model's side never has.
        const auto dir = std::find(DirNames.begin(), DirNames.end(), e["direction"].Str());
        const JsonValue& c = e["region"]["coordinates"];
        jexits[static_cast<int>(dir - DirNames.begin())] = {c["x"].Int(), c["y"].Int()};
    }
    EXPECT_EQ(exits, jexits);

    // Units outside structures get -1, the value ExpectUnitAgrees uses for a null Struct. The
    // pointers lead into jr, which outlives them.
    std::vector<std::pair<const JsonValue*, int>> junits; // with their object's number
    for (const auto& u : jr["units"].elements)
        junits.emplace_back(&u, -1);
    for (const auto& s : jr["structures"].elements)
        for (const auto& u : s["units"].elements)
            junits.emplace_back(&u, s["number"].Int());
    std::map<int, const TUnit*> units;
    // Counted separately because the map keeps one entry per number and would hide a unit that the
    // region lists twice.
    size_t count = 0;
    for (const auto& lf : r.LocalFactions)
        for (const TUnit* u : lf.Units) {
            units[u->Num] = u;
            ++count;
        }
    EXPECT_EQ(count, junits.size());
    for (const auto& [ju, object] : junits) {
        const auto it = units.find((*ju)["number"].Int());
        if (it == units.end()) {
            ADD_FAILURE() << "unit " << (*ju)["number"].Int() << " missing";
            // Going on here lets one missing unit be reported without hiding differences in the
            // others.
            continue;
        }
        ExpectUnitAgrees(*ju, object, *it->second, player);
    }
}

using Key = std::tuple<int, int, int>; // level, x, y

// Collects where regions are, leaving out the nexus, whose coordinates coincide with a real hex.
// The flag is only ever set to true, so the caller has to start it as false.
std::set<Key> RegionKeys(const std::array<TMap*, 2>& maps, bool* nexusSeen = nullptr) {
    std::set<Key> keys;
    for (int level = 0; level < 2; ++level)
        maps[level]->ForEachRegion([&](const TRegion* r) {
            if (r->IsNexus()) {
                if (nexusSeen) *nexusSeen = true;
                return;
            }
            keys.emplace(level, r->X, r->Y);
        });
    return keys;
}

} // namespace

TEST_F(RealReportsTest, EveryReportReadsCleanlyWithAllItsUnitsAndOrders) {
    const auto folders = ReportFolders();
    REQUIRE_REPORTS(folders);
    size_t read = 0;
    for (const Folder& folder : folders) {
        for (const std::string& path : folder.reports) {
            SCOPED_TRACE(Short(path));
            if (!ReadAlone(path)) continue;
            ++read;
            // The dereference relies on ReadAlone having just read the same path.
            const TStringList lines = *LoadLines(path);
            std::vector<int> nums;
            for (auto& f : game->CurTurn().Factions)
                for (auto& u : f->Units)
                    nums.push_back(u->Num);
            std::sort(nums.begin(), nums.end());
            EXPECT_EQ(nums, UnitLineNumbers(lines));

            // Every own unit is entered, even with no orders, so a unit missing from either the
            // model or the template shows as a difference.
            std::map<int, TStringList> own;
            for (auto& u : game->PlayerFaction()->Units)
                own[u->Num] = TStringList(u->Orders.begin(), u->Orders.end());
            EXPECT_EQ(own, TemplateOrders(lines));
        }
    }
    EXPECT_GT(read, 0u);
}

TEST_F(RealReportsTest, ModelAgreesWithTheServersJson) {
    const auto folders = ReportFolders();
    REQUIRE_REPORTS(folders);
    size_t twins = 0;
    for (const Folder& folder : folders) {
        for (const std::string& path : folder.reports) {
            // Cuts the four characters of ".rep", which ReportFolders guarantees, so 05.rep is
            // paired with 05.json.
            const std::string jsonPath = path.substr(0, path.size() - 4) + ".json";
            const auto jsonText = LoadFile(jsonPath);
            if (!jsonText) continue;
            SCOPED_TRACE(Short(path));
            // Counted before the read, so a report that has a twin but fails to read can't turn
            // the test into a skip at the end.
            ++twins;
            const JsonValue json = ParseJson(*jsonText);
            if (!ReadAlone(path)) continue;
            EXPECT_EQ(game->PlayerFaction()->Num, json["number"].Int());
            EXPECT_EQ(game->CurTurn().Unclaimed, json["unclaimed_silver"].Int());
            // Adds up the fully described regions. With equal totals, and each JSON region looked
            // up and checked for FullInfo below, the model can't describe a region that the JSON
            // lacks.
            size_t described = 0;
            for (TMap* map : CurMaps())
                map->ForEachRegion([&](const TRegion* r) { described += r->FullInfo; });
            EXPECT_EQ(described, json["regions"].size());
            for (const auto& jr : json["regions"].elements) {
                const JsonValue& c = jr["coordinates"];
                const bool under = c["label"].Str() == "underworld";
                SCOPED_TRACE("region (" + std::to_string(c["x"].Int()) + "," +
                             std::to_string(c["y"].Int()) + (under ? ",underworld)" : ")"));
                TRegion* r = game->CurTurn().Map(under).FindRegion(c["x"].Int(), c["y"].Int());
                if (!r) {
                    ADD_FAILURE() << "region missing";
                    continue;
                }
                ExpectRegionAgrees(jr, *r, game->PlayerFaction());
            }
        }
    }
    // If nothing was compared, this reports a skip instead of a pass that proves nothing.
    if (twins == 0) GTEST_SKIP() << "No report has a .json twin";
}

// The program's own dump of a real turn is JSON that tells what the model holds.
TEST_F(RealReportsTest, DumpOfEveryReportShowsTheModel) {
    const auto folders = ReportFolders();
    REQUIRE_REPORTS(folders);
    for (const Folder& folder : folders) {
        for (const std::string& path : folder.reports) {
            SCOPED_TRACE(Short(path));
            if (!ReadAlone(path)) continue;
            std::ostringstream out;
            DumpCurrentTurn(out, *game, TReadResult::Read);
            JsonValue dump;
            // Everything below reads this value, so output that isn't JSON ends the test here.
            ASSERT_NO_THROW(dump = ParseJson(out.str()));
            EXPECT_EQ(dump["turn"].Int(), game->CurTurn().Num);
            EXPECT_EQ(dump["faction"]["num"].Int(), game->PlayerFaction()->Num);
            size_t regions = 0;
            for (TMap* map : CurMaps())
                map->ForEachRegion([&](const TRegion*) { ++regions; });
            // Counts all regions on both levels, those known only as exits included. Together with
            // the lookup of each dumped region this shows that none is left out.
            ASSERT_EQ(dump["regions"].size(), regions);
            for (const auto& d : dump["regions"].elements) {
                TRegion* r = game->CurTurn()
                                 .Map(d["level"].Int() == 1)
                                 .FindRegion(d["x"].Int(), d["y"].Int());
                ASSERT_NE(r, nullptr);
                EXPECT_EQ(d["terrain"].Str(), r->Terrain->Name);
                EXPECT_EQ(d["name"].Str(), r->Name);
                const auto units = UnitsOf(*r);
                // Has to be fatal, since the loop indexes both lists up to the same length.
                ASSERT_EQ(d["units"].size(), units.size());
                for (size_t i = 0; i < units.size(); ++i) {
                    EXPECT_EQ(d["units"][i]["num"].Int(), units[i]->Num);
                    EXPECT_EQ(d["units"][i]["name"].Str(), units[i]->Name);
                    EXPECT_EQ(d["units"][i]["description"].Str(), units[i]->Description);
                    EXPECT_EQ(d["units"][i]["orders"].size(), units[i]->Orders.size());
                }
            }
        }
    }
}

// Mail programs and pasting leave blanks at line ends: a report reads as without them.
TEST_F(RealReportsTest, BlanksAtLineEndsChangeNoDump) {
    const auto folders = ReportFolders();
    REQUIRE_REPORTS(folders);
    ForEachCleanReport(folders, [&](const std::string& path, const std::string& asIs) {
        const TStringList lines = *LoadLines(path);
        for (const std::string end : {" ", "\t", "   "}) {
            SCOPED_TRACE("\"" + end + "\" at each line's end");
            std::string text;
            // The lines come without their ends, so the blanks land just before the new line
            // break.
            for (const std::string& line : lines)
                text += line + end + "\n";
            for (const std::string& dump : DumpsOfText(text))
                EXPECT_EQ(dump, asIs);
        }
    });
}

// A report saved from a mail program, quoted-printable, reads as the report: under the
// mail's headers always, without them when the text plainly is encoded (soft breaks and
// escapes; the reports' own lines are short, so only some get soft breaks).
TEST_F(RealReportsTest, QuotedPrintableMailChangesNoDump) {
    const auto folders = ReportFolders();
    REQUIRE_REPORTS(folders);
    size_t plainlyEncoded = 0;
    ForEachCleanReport(folders, [&](const std::string& path, const std::string& asIs) {
        const std::string text = *LoadFile(path);
        const std::string mail = QuotedPrintableMail(text);
        // Rebuilt line by line so that the headers end in "\r\n" like the body they are joined to.
        std::string crLfHeaders;
        for (const std::string& line : SplitLines(QuotedPrintableHeaders))
            crLfHeaders += line + "\r\n";
        for (const std::string& dump : DumpsOfText(QuotedPrintableHeaders + mail))
            EXPECT_EQ(dump, asIs) << "with the headers";
        for (const std::string& dump : DumpsOfText(crLfHeaders + QuotedPrintableMail(text, "\r\n")))
            EXPECT_EQ(dump, asIs) << "with the headers and the mail's line ends";
        // In quoted-printable, "=" at a line's end is a soft break, "=3D" an equals sign and "=20"
        // a blank. A text with no soft break, or with neither escape, is not tested without
        // headers. The return leaves the lambda, so only this report is passed over.
        if (!Contains(mail, "=\n") || (!Contains(mail, "=3D") && !Contains(mail, "=20"))) return;
        ++plainlyEncoded;
        for (const std::string& dump : DumpsOfText(mail))
            EXPECT_EQ(dump, asIs) << "without the headers";
    });
    // Makes sure the branch without headers ran for at least one report.
    EXPECT_GT(plainlyEncoded, 0u);
}

// All of a folder's reports with three kept: the rest folded, and the newest maps
// knowing every region any report described or showed as an exit.
TEST_F(RealReportsTest, FoldingKeepsThreeTurnsAndTheWholeKnownWorld) {
    const auto folders = ReportFolders();
    REQUIRE_REPORTS(folders);
    for (const Folder& folder : folders) {
        SCOPED_TRACE(folder.name);
        // The union of what each report shows when read alone, without the nexus. It is the
        // expectation for the combined game below.
        std::set<Key> seen;
        for (const std::string& path : folder.reports) {
            NewGame("t");
            log.clear();
            ReadReport(*game, path, log);
            const auto keys = RegionKeys(CurMaps());
            seen.insert(keys.begin(), keys.end());
        }

        NewGame("t");
        log.clear();
        const auto files = OrderReportsOldestFirst(folder.reports);
        const auto outcomes = ReadReportsIntoGame(*game, files, 3, log);
        ASSERT_EQ(outcomes.size(), folder.reports.size());
        // A folder with fewer than three reports keeps them all, and nothing is archived.
        const size_t kept = std::min<size_t>(3, outcomes.size());
        // With five reports three are kept: i + 3 < 5 holds for 0 and 1, which must be archived,
        // while 2, 3 and 4 must be read.
        for (size_t i = 0; i < outcomes.size(); ++i)
            EXPECT_EQ(outcomes[i],
                      i + kept < outcomes.size() ? TReportOutcome::Archived : TReportOutcome::Read)
                << Short(files[i].Path);
        // Turns[0] is the history that folded turns go into, hence one more than were kept.
        ASSERT_EQ(game->Turns.size(), kept + 1);
        // The kept turns follow the history oldest first. With five files, Turns[1] to Turns[3]
        // match files[2] to files[4].
        for (size_t k = 0; k < kept; ++k)
            EXPECT_EQ(game->Turns[k + 1]->Num, files[files.size() - kept + k].Turn);
        EXPECT_EQ(&game->CurTurn(), game->Turns.back().get());

        bool nexus = false;
        // The newest maps alone must equal the whole union, so regions last seen in a folded turn
        // have to be carried forward.
        EXPECT_EQ(RegionKeys(CurMaps(), &nexus), seen);
        EXPECT_FALSE(nexus);
        bool nexusInHistory = false;
        // Called only for the flag; the keys of the history are not needed.
        RegionKeys({game->HistoryTurn().Overworld.get(), game->HistoryTurn().Underworld.get()},
                   &nexusInHistory);
        EXPECT_FALSE(nexusInHistory);
    }
}
