// hq_fuzz_seeds OUT [REPORTS]: writes the fuzz harnesses' seed corpora into OUT/<harness>:
// small generated reports of both server styles, small JSON reports of both formats,
// "game.dat" and "game.map" of games read from generated reports, the shipped data and
// settings files, a "game.ini", and a file of each kind with escaped values. With
// REPORTS, a folder of real games (one folder of turnNN.rep per game), their reports (and
// the shorter JSON twins) are copied too and each game's first turns give one more
// "game.dat" and "game.map".
#include "FuzzModel.h"
#include "settings/ShippedFiles.h"
#include "text/MyStrings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace hq;
using namespace hq::fuzz;

namespace {

void Write(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines)
        text += l + "\r\n";
    return text;
}

void WriteReports(const fs::path& dir) {
    for (TRepStyle style : {TRepStyle::Standard, TRepStyle::NewOrigins}) {
        const std::string name = style == TRepStyle::Standard ? "standard" : "neworigins";
        TRepGenOptions o = SmallWorld(style);
        const std::string first = GenerateReport(o);
        Write(dir / (name + "-turn1.rep"), first);

        TRepGenOptions later = o;
        later.Turn = 14;
        later.CrLf = true;
        later.AttitudeMarkers = style == TRepStyle::NewOrigins;
        later.UnderWidth = later.UnderHeight = 0;
        Write(dir / (name + "-turn14.rep"), GenerateReport(later));

        // Reports that the report harness reads as one game: two months, and one month
        // twice with the second copy cut short.
        const std::string second = GenerateReport(GameTurnOptions(o, 2, 1));
        Write(dir / (name + "-two-months.rep"), first + '\f' + second);
        Write(dir / (name + "-same-month.rep"), first + '\f' + first.substr(0, first.size() / 2));
    }
}

// A small JSON report of a month, in the current servers' format or the older one (no
// format version, the treasury as item texts).
std::string JsonReport(const std::string& month, bool older) {
    const std::string statistics =
        older ? R"j(["2 leaders [LEAD]", "unlimited men [MAN]"])j"
              : R"j([{"amount": 2, "name": "leader", "plural": "leaders", "tag": "LEAD"}])j";
    return R"j({"administrative": {"email": "seed@example.invalid", "password": "pw"},
"attitudes": {"ally": [{"name": "Friends", "number": 12}], "default": "neutral",
 "hostile": [{"name": "Raiders", "number": 9}]},
"battles": [{"report": ["Scout (5) attacks Pack (40) in plain (10,12) in Hopewell!", "",
 "Attackers:", "- Scout (5):", "  - sword [SWOR] (slashing melee attack)"], "type": "battle"}],
"date": {"month": ")j" +
           month + R"j(", "year": 3},
"engine": {)j" +
           (older ? "" : R"j("json_report_version": "1.0.1 (beta)", )j") +
           R"j("ruleset": "NewOrigins", "version": "5.2.5 (beta)"},
"errors": [{"message": "GIVE: Nonexistant target (99).", "unit": {"name": "Scout", "number": 5}}],
"events": [{"message": "Reward of 50 silver."}, {"message": "Claims $10.", "unit": {"number": 5}}],
"name": "Wanderers", "number": 27,
"regions": [{"coordinates": {"label": "surface", "x": 10, "y": 12, "z": 1},
 "entertainment": 100,
 "exits": [{"direction": "North", "region": {"coordinates": {"label": "surface", "x": 10,
  "y": 10, "z": 1}, "province": "Atlantic Ocean", "terrain": "ocean"}},
  {"direction": "Southeast", "region": {"coordinates": {"label": "underworld", "x": 0,
  "y": 0, "z": 2}, "province": "Deep", "terrain": "cavern",
  "settlement": {"name": "Oakham", "size": "village"}}}],
 "gate": {"number": 4, "open": 1},
 "markets": {"for_sale": [{"amount": 20, "name": "man", "plural": "men", "price": 40, "tag": "MAN"}],
  "wanted": [{"amount": 10, "name": "grain", "plural": "grain", "price": 21, "tag": "GRAI"}]},
 "population": {"amount": 400, "race": "men"},
 "products": [{"amount": 23, "name": "grain", "plural": "grain", "tag": "GRAI"}],
 "province": "Hopewell", "settlement": {"name": "Newport", "size": "town"},
 "structures": [{"incomplete": 7, "name": "Keep", "number": 1, "type": "Tower",
  "units": [{"faction": {"name": "Friends", "number": 12}, "flags": {"guard": true},
   "items": [{"amount": 1, "name": "man", "plural": "men", "tag": "MAN"}],
   "name": "Guard", "number": 6}]},
  {"fleet": true, "name": "Ship", "number": 100, "type": "Fleet",
   "ships": [{"name": "Longship", "number": 1, "plural": "Longships"}]}],
 "tax": 2000, "terrain": "plain",
 "units": [{"description": "Our scout", "faction": {"name": "Wanderers", "number": 27},
  "flags": {"behind": true, "reveal": "faction", "consume": "unit"},
  "items": [{"amount": 2, "name": "man", "plural": "men", "tag": "MAN"}],
  "combat_spell": {"name": "fire", "tag": "FIRE"},
  "skills": {"known": [{"level": 1, "name": "combat", "skill_days": 30, "tag": "COMB"}],
   "can_study": [{"name": "combat", "tag": "COMB"}]},
  "name": "Scout", "number": 5, "own_unit": true,
  "orders": [{"order": "@work"}, {"nested": [{"order": "study comb"}], "order": "TURN"},
   {"order": "ENDTURN"}]},
  {"items": [{"amount": 3, "name": "wolf", "plural": "wolves", "tag": "WOLF"}],
   "name": "Pack", "number": 40}],
 "wages": {"amount": 15.4, "max": 1500}},
 {"coordinates": {"label": "nexus", "x": 0, "y": 0, "z": 0}, "province": "The Void",
  "terrain": "nexus"}],
"skill_reports": [{"description": "Fighting.", "level": 1, "name": "combat", "tag": "COMB"}],
"statistics": )j" +
           statistics + R"j(,
"type": {"magic": 2, "war": 1},
"unclaimed_silver": 500}
)j";
}

void WriteJsonReports(const fs::path& dir) {
    for (bool older : {false, true}) {
        const std::string name = older ? "older" : "current";
        const std::string first = JsonReport("March", older);
        Write(dir / (name + ".json"), first);
        Write(dir / (name + "-two-months.json"), first + '\f' + JsonReport("April", older));
        Write(dir / (name + "-same-month.json"), first + '\f' + first.substr(0, first.size() / 2));
    }
    // The generator's rendering of a small world: every section, the nexus, objects with
    // units inside, two levels; and a later turn of the surface alone.
    const TRepGenOptions small = SmallWorld(TRepStyle::NewOrigins);
    Write(dir / "generated-turn1.json", GenerateJsonReport(small));
    TRepGenOptions later = small;
    later.Turn = 14;
    later.UnderWidth = later.UnderHeight = 0;
    Write(dir / "generated-turn14.json", GenerateJsonReport(later));
}

// Each section of a data file as a file of its own, cut to its first lines: the fuzzer
// works best on inputs of a few KB, and a whole file holds 17 KB.
void WriteDataSections(const fs::path& dir, const std::string& name, const std::string& text) {
    constexpr size_t MaxLines = 40;
    const auto lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i][0] != '[') continue;
        std::string part = lines[0] + "\r\n\r\n" + lines[i] + "\r\n";
        size_t n = 0;
        for (size_t j = i + 1; j < lines.size() && !lines[j].empty() && n < MaxLines; ++j, ++n)
            part += lines[j] + "\r\n";
        part += "\r\n";
        const std::string section = lines[i].substr(1, lines[i].find(']') - 1);
        Write(dir / (name + "-" + section + ".dat"), part);
    }
}

// The history files of a game read from the given reports, keeping one turn.
void WriteHistory(const fs::path& out, const std::string& name,
                  const std::vector<std::string>& reports) {
    OpenDefaultGame();
    ReadReports(reports, 1);
    SaveHistory((out / "gamedat" / (name + ".dat")).string(),
                (out / "gamemap" / (name + ".map")).string());
}

void WriteGeneratedHistory(const fs::path& out) {
    const fs::path folder = ScratchPath("seed-game");
    GenerateGame(folder.string(), SmallWorld(), 3);
    std::vector<std::string> reports;
    for (int k = 0; k < 3; ++k)
        reports.push_back((folder / GameFileName(k)).string());
    WriteHistory(out, "generated", reports);
    std::ifstream in(out / "gamedat" / "generated.dat", std::ios::binary);
    WriteDataSections(out / "gamedat", "generated",
                      std::string(std::istreambuf_iterator<char>(in), {}));
}

void WriteSettings(const fs::path& out) {
    const std::string ini(ShippedFile("hexquire.ini").value_or(""));
    Write(out / "programini" / "hexquire.ini", ini);
    std::vector<std::string> lines;
    ProgramSettingsRoundTrip(ini, lines); // with the grids' sections
    Write(out / "programini" / "written.ini", Joined(lines));

    const std::string game = "[Game]\r\nServer=\"standard\"\r\nFixedMap=1\r\nMaxX=32\r\n"
                             "MaxY=32\r\nSelected=12,14\r\nReports=\"turn01.rep\", "
                             "\"/elsewhere/turn02.rep\"\r\nExportPacks=\"hero\"\r\n";
    GameSettingsRoundTrip(game, lines);
    Write(out / "gameini" / "game.ini", Joined(lines));
    const std::string data(ShippedFile("hexquire.dat").value_or(""));
    Write(out / "gamedat" / "hexquire.dat", data);
    WriteDataSections(out / "gamedat", "hexquire", data);
}

// Values with escapes inside their quotes and texts that look like headers or keys.
void WriteEscapedValues(const fs::path& out) {
    Write(out / "gamedat" / "escaped.dat",
          "Data file: Version 2.3.2\r\n\r\n[Avatars]\r\n"
          "\"pack/a \"\"b\"\"\", \"*\"\"x\"\"*\", \"[Factions]\"r\"n\", \"  \"\r\n\r\n"
          "[Factions]\r\n3, \"The \"\"Best\"\"\"r\"nTraders, [Weather]\", 5, 0\r\n\r\n"
          "[Items]\r\nLEAD, \"leader \"\"x\"\"\", \"[Items]\", 1, 10, 5, 1, \"\", 0, , 1\r\n\r\n"
          "[Skills]\r\nCOMB, 1, \"combat\", \"See the [Structs] chapter.\"r\"n\"\"quoted\"\"\", 1, "
          "0, 0, , Specs: LEAD.\r\n\r\n"
          "[Structs]\r\n\"Tower \"\"[1]\"\" : x\", 1, 1, 0, 0, 0, 10, 0, , , , \r\n\r\n"
          "[Terrain]\r\n\"plain\"r\"n[Weather]\", 1, 1.0, 0\r\n\r\n"
          "[Weather]\r\n\"clear \"\"x\"\"\", \"It\", \"it\"n\", 0, 1.0, 0\r\n\r\n");
    Write(
        out / "gamemap" / "escaped.map",
        "Map file: Version 2.3.2\r\n\r\n[Overworld]\r\n"
        "1, 1, 1, 3, \"plain\", \"The \"\"Peaks\"\", of. [Underworld]\", \"A\"r\"nB\", 2, 10, 11, "
        "12, 13, 0, 0, 100, MAN. Exits: \"N 1 -1\". Wanted: none. For Sale: none. Products: "
        "none. Structs: \"St. Mary, \"\"old\"\"; \"[ruin] [4] : Ruin. Big, old\", \"Hut [5] : "
        "Hut \"\"x\"\"\". \r\n1, -1, 0, 2, \"ocean\", \"Exits: none.\"n\", \"\", 0\r\n\r\n"
        "[Underworld]\r\n2, 2, 0, 0, \"cavern\", \"[Overworld]\", \"\", 0\r\n\r\n");
    Write(out / "gameini" / "escaped.ini",
          "[Game]\r\nVersion=2.3.2\r\nServer=\"a \"\"b\"\" Reports=\"r\"nc\"\r\nFixedMap=1\r\n"
          "Reports=\"x \"\"1\"\".rep\", \"y\"r\"n.rep\", \"\"\r\nExportPacks=\"[Game]\"\r\n");
    Write(out / "programini" / "escaped.ini",
          "[Program]\r\nVersion=\"2.3.2\"\r\n\r\n[Game Manager]\r\n"
          "LastDir=\"/mail/[Map] \"\"x\"\"\"r\"nGames=\"\r\nGameIndex=1\r\n"
          "Games=\"a, b\", \"c \"\"d\"\"\"n\"\r\n\r\n[Map]\r\nFogType=2\r\n\r\n");
}

// As long as the JSON harness's inputs (see scripts/fuzz.sh).
constexpr std::uintmax_t JsonSeedSize = 16384;

void CopyRealGames(const fs::path& out, const fs::path& shared) {
    std::error_code ec;
    if (!fs::is_directory(shared, ec)) {
        std::cout << "No real reports at " << shared.string() << ": their seeds are skipped.\n";
        return;
    }
    std::vector<fs::path> games;
    for (const auto& e : fs::directory_iterator(shared))
        if (e.is_directory()) games.push_back(e.path());
    std::sort(games.begin(), games.end());
    for (const fs::path& game : games) {
        std::vector<std::string> reports;
        for (const auto& e : fs::directory_iterator(game)) {
            if (e.path().extension() == ".rep") reports.push_back(e.path().string());
            // The JSON twins of the first months: later ones are too long to fuzz well.
            if (e.path().extension() == ".json" && fs::file_size(e.path()) <= JsonSeedSize)
                fs::copy_file(e.path(),
                              out / "json" /
                                  (game.filename().string() + "-" + e.path().filename().string()),
                              fs::copy_options::overwrite_existing);
        }
        std::sort(reports.begin(), reports.end());
        const std::string name = game.filename().string();
        for (const auto& r : reports)
            fs::copy_file(r, out / "report" / (name + "-" + fs::path(r).filename().string()),
                          fs::copy_options::overwrite_existing);
        if (!reports.empty())
            WriteHistory(out, name,
                         {reports.begin(), reports.begin() + std::min<size_t>(4, reports.size())});
    }
}

// The sequence harness's choices (see FuzzSequence.cpp): turns, keep, batches, world,
// flags, units, slices, first turn.
void WriteSequences(const fs::path& dir) {
    const struct {
        const char* Name;
        std::string Bytes;
    } seeds[] = {
        {"two-at-once", std::string("\0\0\0\0\0\0\0\0", 8)},
        {"six-one-by-one-keep2", std::string("\4\1\xff\3\0\1\2\0", 8)},
        {"five-in-pairs-deleting", std::string("\3\0\x0a\5\1\2\1\3", 8)},
        {"underworld-neworigins", std::string("\4\2\x05\7\x27\3\2\x0b", 8)},
        {"crlf-no-battles-part", std::string("\2\0\x03\x09\x5a\0\0\x17", 8)},
    };
    for (const auto& seed : seeds)
        Write(dir / seed.Name, seed.Bytes);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "Usage: hq_fuzz_seeds OUT [REPORTS]\n";
        return 2;
    }
    try {
        const fs::path out = argv[1];
        for (const char* harness :
             {"report", "json", "gamedat", "gamemap", "programini", "gameini", "sequence"})
            fs::create_directories(out / harness);
        WriteReports(out / "report");
        WriteJsonReports(out / "json");
        WriteGeneratedHistory(out);
        WriteSettings(out);
        WriteEscapedValues(out);
        WriteSequences(out / "sequence");
        if (argc == 3) CopyRealGames(out, argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "hq_fuzz_seeds: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
