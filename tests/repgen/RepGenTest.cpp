/*
 * Tests the report generator from outside, by its text alone. Most tests start from one small set
 * of options, generate a report, have ParseShape split it into sections, region blocks, units and
 * orders, and hold these against the options and against each other. Further tests follow units
 * over successive turns, check that the turns of a game share out the world, and measure size and
 * a fingerprint. The last one generates nothing: it reads a sample game that must already lie in
 * the build folder.
 */
#include "repgen/RepGen.h"

#include "ReportShape.h"
#include "TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

using hq::GenerateReport;
using hq::TRepGenOptions;

// The base of most tests: 16 x 12 / 2 = 96 surface hexes and 8 x 6 / 2 = 24 below. The fingerprint
// test hashes the report of exactly these options, so a change here needs a new value there. The
// refused options also count on the 4 factions.
TRepGenOptions Small() {
    TRepGenOptions o;
    o.Seed = 11;
    o.Width = 16;
    o.Height = 12;
    o.UnderWidth = 8;
    o.UnderHeight = 6;
    o.Factions = 4;
    o.UnitsPerRegion = 2;
    return o;
}

// Binary mode keeps line ends as written, which the comparison with generated text needs. A
// missing file gives an empty string, so callers must check for that or compare the content.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The hex beside (x, y) in direction d, x wrapping at the width; false off the map.
bool Beside(int x, int y, int d, int width, int height, int& nx, int& ny) {
    // Directions run clockwise from 1, north, to 6, north-west; entry 0 only fills the place. Each
    // step keeps x + y even.
    static const int dx[7] = {0, 0, 1, 1, 0, -1, -1};
    static const int dy[7] = {0, -2, -1, 1, 2, 1, -1};
    // The remainder of a negative number is negative in C++, hence the second one: x 0 going west
    // at width 16 gives -1, then 15.
    nx = ((x + dx[d]) % width + width) % width;
    ny = y + dy[d];
    return ny >= 0 && ny < height;
}

// Without a bang, find gives npos and the whole string comes back.
std::string UpToBang(const std::string& s) {
    return s.substr(0, s.find('!'));
}

TEST(RepGenTest, SameOptionsGiveTheSameTextAndAnotherSeedAnother) {
    TRepGenOptions o = Small();
    std::string a = GenerateReport(o);
    EXPECT_EQ(a, GenerateReport(o));
    o.Seed = 12;
    EXPECT_NE(a, GenerateReport(o));
}

struct TShapeCase {
    const char* Name;
    TRepGenOptions Options;
};
// GoogleTest finds this by argument type and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const TShapeCase& c, std::ostream* os) {
    *os << c.Name;
}

// Takes a plain function pointer, which a lambda without captures converts to, so that the table
// below can state each case as its difference from the small options.
TRepGenOptions With(void (*change)(TRepGenOptions&)) {
    TRepGenOptions o = Small();
    change(o);
    return o;
}

const TShapeCase ShapeCases[] = {
    {"Standard", Small()},
    {"NewOriginsWithoutMarkers", With([](TRepGenOptions& o) {
         o.Style = hq::TRepStyle::NewOrigins;
         o.AttitudeMarkers = false;
         o.Turn = 7;
     })},
    {"SurfaceOnlyHalfDescribed", With([](TRepGenOptions& o) {
         o.UnderWidth = o.UnderHeight = 0;
         o.DescribedShare = 0.5;
         o.Turn = 14;
         o.Seed = 3;
     })},
    {"CrLfWithoutOptionalSections", With([](TRepGenOptions& o) {
         o.CrLf = true;
         o.Battles = o.Errors = o.Events = o.SkillReports = false;
         o.Turn = 2;
     })},
    {"NexusTurnThirdSlice", With([](TRepGenOptions& o) {
         // Slices count from 0, so index 2 of 3 is the last one.
         o.SliceIndex = 2;
         o.SliceCount = 3;
         o.PlayerFaction = 5;
         o.UnitsPerRegion = 4;
     })},
};

class RepGenShapeTest : public testing::TestWithParam<TShapeCase> {};

// Works from the outside in: line ends and widths, header, order of sections, then the region
// blocks, and at last what refers to them, which are the template, messages and battles. The
// ASSERTs guard values that later lines index or look up.
TEST_P(RepGenShapeTest, FollowsTheReportGrammar) {
    const TRepGenOptions& o = GetParam().Options;
    std::string text = GenerateReport(o);
    TShape shape = ParseShape(text);
    const std::vector<std::string>& lines = shape.Lines;

    // The real server's version line must stay out (spelt in two pieces so that this file
    // does not hold it either).
    EXPECT_EQ(text.find(std::string("Atlantis Engine") + " Version"), std::string::npos);
    size_t lf = std::count(text.begin(), text.end(), '\n');
    size_t cr = std::count(text.begin(), text.end(), '\r');
    // With CrLf on there must be as many returns as line feeds, otherwise none at all.
    EXPECT_EQ(cr, o.CrLf ? lf : 0u);
    for (const std::string& l : lines)
        EXPECT_LE(l.size(), l.rfind(';', 0) == 0 ? 71u : 70u) << l;

    // Header: faction line with the number, then the date of the turn.
    ASSERT_TRUE(shape.Sections.count("Atlantis Report For:"));
    int head = shape.Sections["Atlantis Report For:"];
    EXPECT_NE(lines[head + 1].find("(" + std::to_string(o.PlayerFaction) + ") ("),
              std::string::npos);
    static const char* const months[] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
    // Turn 14 gives month index 13 % 12 = 1 and year 13 / 12 + 1 = 2, so "February, Year 2".
    EXPECT_EQ(lines[head + 2], std::string(months[(o.Turn - 1) % 12]) + ", Year " +
                                   std::to_string((o.Turn - 1) / 12 + 1));

    // Sections stand in the order the reader searches for them; the message sections may be
    // left out when empty, the rest never.
    struct TSection {
        const char* Heading;
        bool Allowed, Required;
    };
    const TSection order[] = {{"Errors during turn:", o.Errors, false},
                              {"Battles during turn:", o.Battles, false},
                              {"Events during turn:", o.Events, false},
                              {"Skill reports:", o.SkillReports, false},
                              {"Declared Attitudes (default Neutral):", true, true},
                              {"Unclaimed silver", true, true},
                              {"Orders Template (Long Format):", true, true}};
    // Moves on only at sections that are present, so a left-out one does not disturb the order of
    // the rest.
    int last = head;
    for (const TSection& section : order) {
        // Asks with count first, because the brackets would add a missing heading to the map.
        if (!shape.Sections.count(section.Heading)) {
            EXPECT_FALSE(section.Required) << section.Heading;
            continue;
        }
        EXPECT_TRUE(section.Allowed) << section.Heading;
        EXPECT_GT(shape.Sections[section.Heading], last) << section.Heading;
        last = shape.Sections[section.Heading];
    }
    int attitudes = shape.Sections["Declared Attitudes (default Neutral):"];
    const char* const labels[] = {
        "Hostile : ", "Unfriendly : ", "Neutral : ", "Friendly : ", "Ally : "};
    // The five lines right after the heading stand in this fixed order, each present even when it
    // names nobody.
    for (int a = 0; a < 5; ++a)
        EXPECT_EQ(lines[attitudes + 1 + a].rfind(labels[a], 0), 0u) << lines[attitudes + 1 + a];

    // Region blocks: real hexes, exits to the true neighbours, the same names everywhere.
    ASSERT_FALSE(shape.Blocks.empty());
    // Filled in a pass of its own, since an exit may name a region whose block comes later.
    std::map<std::string, TRef> described;
    for (const TShapeBlock& b : shape.Blocks)
        described[b.Ref.Key()] = b.Ref;
    // The set answers whether a unit is the player's; the list keeps the order of the blocks for
    // the comparison with the template.
    std::set<int> own;
    std::vector<int> ownInOrder;
    for (const TShapeBlock& b : shape.Blocks) {
        SCOPED_TRACE(b.Ref.Key());
        ownInOrder.insert(ownInOrder.end(), b.OwnUnits.begin(), b.OwnUnits.end());
        own.insert(b.OwnUnits.begin(), b.OwnUnits.end());
        // The nexus is no hex of a grid: it may show only in turn 1, its exits lead to the
        // surface, and the checks of coordinates and slices below do not apply to it.
        if (b.Ref.Level == lvNexus) {
            EXPECT_EQ(o.Turn, 1);
            for (const auto& e : b.Exits)
                EXPECT_EQ(e.second.Level, lvSurface);
            continue;
        }
        int width = b.Ref.Level == lvUnder ? o.UnderWidth : o.Width;
        int height = b.Ref.Level == lvUnder ? o.UnderHeight : o.Height;
        EXPECT_EQ((b.Ref.X + b.Ref.Y) % 2, 0);
        EXPECT_TRUE(b.Ref.X >= 0 && b.Ref.X < width && b.Ref.Y >= 0 && b.Ref.Y < height);
        // A slice is a band of columns. At width 16 with 3 slices, x 10 gives 30 / 16 = 1 and x 11
        // gives 33 / 16 = 2, so the third slice covers x 11 to 15.
        EXPECT_EQ(b.Ref.X * o.SliceCount / width, o.SliceIndex);
        int neighbours = 0;
        for (int d = 1; d <= 6; ++d) {
            int nx, ny;
            // Adds 1 for each neighbour on the map. As x wraps, only the top and bottom rows lose
            // some: at y 0 three of the six remain, at y 1 five.
            neighbours += Beside(b.Ref.X, b.Ref.Y, d, width, height, nx, ny);
        }
        // On the surface every neighbour must have its exit. Below, some may be missing, and only
        // those listed are checked.
        if (b.Ref.Level == lvSurface) {
            EXPECT_EQ(static_cast<int>(b.Exits.size()), neighbours);
        }
        std::set<int> dirs;
        for (const auto& [d, to] : b.Exits) {
            int nx, ny;
            // Fails when a direction is listed twice.
            EXPECT_TRUE(dirs.insert(d).second);
            ASSERT_TRUE(Beside(b.Ref.X, b.Ref.Y, d, width, height, nx, ny));
            EXPECT_EQ(to.Level, b.Ref.Level);
            EXPECT_EQ(to.X, nx);
            EXPECT_EQ(to.Y, ny);
            // A neighbour may lie outside the slice and have no block; names are compared only
            // where both sides are shown.
            auto it = described.find(to.Key());
            if (it != described.end()) {
                EXPECT_EQ(it->second.Terrain, to.Terrain);
                EXPECT_EQ(it->second.Province, to.Province);
            }
        }
    }

    // Every own unit of the blocks has its place in the template, in the same order.
    EXPECT_EQ(shape.TemplateUnits, ownInOrder);
    // Without own units the comparison above would pass on two empty lists.
    EXPECT_FALSE(own.empty());
    EXPECT_NE(text.find("#atlantis " + std::to_string(o.PlayerFaction) + " \"" + o.Password + "\""),
              std::string::npos);

    // Messages name the player's units; battles name a described region after the first "in ".
    for (const std::string& m : shape.Messages) {
        // Only messages with a bracket closed before a colon are taken to open with a unit and its
        // number; others are not checked.
        if (m.find("): ") != std::string::npos) {
            EXPECT_TRUE(own.count(FirstNumber(m))) << m;
        }
    }
    for (const std::string& battle : shape.BattleStarts) {
        ASSERT_EQ(battle.back(), '!');
        TRef where;
        // The region's reference runs from behind the first "in " up to the bang, which is why
        // unit names must not hold "in " themselves.
        ASSERT_TRUE(ParseRef(UpToBang(battle.substr(battle.find("in ") + 3)), where)) << battle;
        EXPECT_TRUE(described.count(where.Key())) << battle;
    }
    EXPECT_EQ(shape.BattleStarts.empty(), !o.Battles);

    // Names hold none of the grammar's delimiters, and no "in " that would mislead the
    // search for a battle's region.
    for (const std::string& name : shape.UnitNames) {
        EXPECT_EQ(name.find_first_of("(),.;:[]!"), std::string::npos) << name;
        // The added blank also catches a name that ends in "in": "Martin" followed by a blank in
        // the text would be taken for the start of the region.
        EXPECT_EQ((name + " ").find("in "), std::string::npos) << name;
    }

    // Other factions' units carry attitude markers only when asked to.
    bool onlyDash = true;
    for (const std::string& l : lines) {
        // Units inside a structure's list are indented by two blanks, which are taken off so that
        // the marker comes first.
        std::string body = l.rfind("  ", 0) == 0 ? l.substr(2) : l;
        if (body.size() > 2 && body[1] == ' ' &&
            std::string("=:%!").find(body[0]) != std::string::npos && FirstNumber(body) > 0)
            onlyDash = false;
    }
    // Holds both ways: with markers off none may appear, and with markers on at least one must.
    EXPECT_EQ(onlyDash, !o.AttitudeMarkers);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RepGenShapeTest, testing::ValuesIn(ShapeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Each file of a game must equal the report generated from that turn's own options, and the region
// blocks of all turns together must show every hex exactly once.
TEST(RepGenTest, GameTurnsShowDisjointSlicesThatTogetherCoverTheWorld) {
    TempDir dir;
    TRepGenOptions o = Small();
    const int turns = 4;
    hq::GenerateGame(dir.path().string(), o, turns);
    std::set<std::string> seen;
    for (int k = 0; k < turns; ++k) {
        std::string text = ReadAll(dir.file(hq::GameFileName(k)));
        ASSERT_EQ(text, GenerateReport(hq::GameTurnOptions(o, turns, k))) << k;
        for (const TShapeBlock& b : ParseShape(text).Blocks) {
            // The nexus is left out, as it does not count among the hexes of the two grids.
            if (b.Ref.Level != lvNexus) {
                EXPECT_TRUE(seen.insert(b.Ref.Key()).second)
                    << "turn " << k + 1 << " " << b.Ref.Key();
            }
        }
    }
    EXPECT_EQ(hq::GameFileName(0), "turn01.rep");
    // Half of each grid's coordinate pairs are hexes: 96 + 24 = 120 here. With no hex seen twice,
    // an equal count means that none is missing.
    EXPECT_EQ(seen.size(),
              static_cast<size_t>(o.Width * o.Height / 2 + o.UnderWidth * o.UnderHeight / 2));
}

// Units walk only through exits, and the player's units go exactly where their MOVE orders
// of the turn before send them, and nowhere without one.
TEST(RepGenTest, UnitsMoveThroughExitsAsTheirOrdersSay) {
    TRepGenOptions o = Small();
    // Without the nexus, turn 1 already shows units on the hex grid, so all four turns can be
    // compared alike.
    o.Nexus = false;
    std::map<std::string, TShapeBlock> before;
    std::map<int, std::string> whereBefore;
    std::map<int, std::vector<std::string>> ordersBefore;
    int moved = 0, ownMoved = 0;
    for (o.Turn = 1; o.Turn <= 4; ++o.Turn) {
        TShape shape = ParseShape(GenerateReport(o));
        std::map<std::string, TShapeBlock> blocks;
        std::map<int, std::string> where;
        for (const TShapeBlock& b : shape.Blocks) {
            blocks[b.Ref.Key()] = b;
            for (int u : b.OwnUnits)
                where[u] = b.Ref.Key();
            for (int u : b.OtherUnits)
                where[u] = b.Ref.Key();
        }
        for (const auto& [unit, key] : where) {
            auto old = whereBefore.find(unit);
            // Units seen for the first time and units that stayed say nothing about exits.
            if (old == whereBefore.end() || old->second == key) continue;
            ++moved;
            const TShapeBlock& from = before[old->second];
            bool byExit = false;
            for (const auto& e : from.Exits)
                byExit = byExit || e.second.Key() == key;
            EXPECT_TRUE(byExit) << "unit " << unit << " from " << old->second << " to " << key;
        }
        for (const auto& [unit, orders] : ordersBefore) {
            // A unit may have left the report since its orders were given; then there is no place
            // to check.
            if (!where.count(unit)) continue;
            const TShapeBlock& from = before[whereBefore[unit]];
            // Staying is expected until an order names a direction with an exit. Each order is
            // looked up from the old region, not from where an earlier one led, so this follows a
            // single step per turn.
            std::string expected = from.Ref.Key();
            static const char* const dirs[] = {"", "N", "NE", "SE", "S", "SW", "NW"};
            for (const std::string& order : orders)
                for (int d = 1; d <= 6; ++d)
                    if (order == std::string("MOVE ") + dirs[d])
                        for (const auto& e : from.Exits)
                            if (e.first == d) expected = e.second.Key();
            ownMoved += expected != from.Ref.Key();
            EXPECT_EQ(where[unit], expected) << "unit " << unit << " in turn " << o.Turn;
        }
        // Kept for the next round only after both checks, which need the turn before untouched.
        before = blocks;
        whereBefore = where;
        ordersBefore = shape.Orders;
    }
    // The checks above pass if nobody moves; these lower bounds make sure that enough units did,
    // the player's among them.
    EXPECT_GT(moved, 20);
    EXPECT_GT(ownMoved, 3);
}

// Each case spoils one thing in options that are valid otherwise, so the exception can only come
// from that change.
TEST(RepGenTest, RefusesImpossibleOptions) {
    const std::pair<const char*, void (*)(TRepGenOptions&)> cases[] = {
        {"odd width", [](TRepGenOptions& o) { o.Width = 15; }},
        {"odd underworld width", [](TRepGenOptions& o) { o.UnderWidth = 7; }},
        {"player not a player faction", [](TRepGenOptions& o) { o.PlayerFaction = 2; }},
        {"player beyond the factions", [](TRepGenOptions& o) { o.PlayerFaction = 7; }},
        {"slice outside the count", [](TRepGenOptions& o) { o.SliceIndex = 3, o.SliceCount = 3; }},
        {"turn 0", [](TRepGenOptions& o) { o.Turn = 0; }},
        {"share above 1", [](TRepGenOptions& o) { o.DescribedShare = 1.5; }},
        {"quote in the password", [](TRepGenOptions& o) { o.Password = "a\"b"; }},
    };
    for (const auto& [name, change] : cases) {
        TRepGenOptions o = Small();
        change(o);
        EXPECT_THROW(GenerateReport(o), std::invalid_argument) << name;
    }
}

// Generating the whole 128 x 128 world with its 64 x 64 underworld takes seconds under the
// sanitizers, so this measures a quarter and a sixteenth of it and checks that the size
// grows with the number of regions.
TEST(RepGenTest, WholeWorldReportComesToAboutTenMegabytes) {
    TRepGenOptions o;
    o.Width = o.Height = 32;
    o.UnderWidth = o.UnderHeight = 16;
    size_t sixteenth = GenerateReport(o).size();
    o.Width = o.Height = 64;
    o.UnderWidth = o.UnderHeight = 32;
    std::string quarter = GenerateReport(o);
    // The regions grow from 512 + 128 = 640 to 2048 + 512 = 2560, four times as many; the size may
    // differ from that by a tenth either way.
    double growth = static_cast<double>(quarter.size()) / static_cast<double>(sixteenth);
    EXPECT_GT(growth, 3.6);
    EXPECT_LT(growth, 4.4);
    // Four times the quarter stands for the whole world, which is not generated.
    EXPECT_GT(4 * quarter.size(), 8'000'000u);
    EXPECT_LT(4 * quarter.size(), 13'000'000u);
    // Unit lines, counted cheaply: a marker and a blank at the start, maybe indented by two.
    size_t units = 0;
    std::istringstream in(quarter);
    for (std::string l; std::getline(in, l);) {
        std::string body = l.rfind("  ", 0) == 0 ? l.substr(2) : l;
        // The third character must not be blank, so that wrapped or indented text is not counted
        // as a unit.
        units += body.size() > 2 && body[1] == ' ' && body[2] != ' ' &&
                 std::string("*-=:%!").find(body[0]) != std::string::npos;
    }
    double regions = 64 * 64 / 2 + 32 * 32 / 2;
    // The average of units per region must come out within a tenth of the option over the 2560
    // regions.
    EXPECT_GT(static_cast<double>(units), 0.9 * o.UnitsPerRegion * regions);
    EXPECT_LT(static_cast<double>(units), 1.1 * o.UnitsPerRegion * regions);
}

// The text depends on nothing but the options: not on the platform, the compiler or its
// standard library. A new fingerprint on another system is a fault; after a deliberate
// change of the generator the value here is updated.
TEST(RepGenTest, TextIsTheSameOnEveryPlatform) {
    // An FNV-1a hash, written out because std::hash may differ between libraries. Unsigned 64-bit
    // arithmetic wraps the same way everywhere, and reading bytes as unsigned char keeps those
    // above 127 from turning negative where char is signed.
    uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : GenerateReport(Small()))
        h = (h ^ c) * 0x100000001B3ull;
    EXPECT_EQ(h, 10769636855658727829ull);
}

TEST(RepGenTest, SampleGameLiesInTheBuildFolder) {
    // The folder comes from the build as a macro; its files must be written before this test runs.
    const std::filesystem::path dir = HEXQUIRE_SAMPLE_GAME_DIR;
    static const char* const months[] = {"January", "February", "March", "April"};
    for (int k = 0; k < 4; ++k) {
        std::string text = ReadAll((dir / hq::GameFileName(k)).string());
        ASSERT_FALSE(text.empty()) << dir / hq::GameFileName(k);
        TShape shape = ParseShape(text);
        EXPECT_EQ(shape.Lines[shape.Sections["Atlantis Report For:"] + 2],
                  std::string(months[k]) + ", Year 1");
        EXPECT_GE(shape.TemplateUnits.size(), 5u);
        EXPECT_LE(shape.TemplateUnits.size(), 20u);
    }
    // The game has exactly four turns, so a file for a fifth, perhaps left from a longer game, is
    // an error.
    EXPECT_FALSE(std::filesystem::exists(dir / hq::GameFileName(4)));
}

} // namespace
