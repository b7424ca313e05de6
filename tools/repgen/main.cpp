// hexquire-repgen: writes synthetic turn reports for tests, benchmarks and trying the program.

#include "repgen/RepGen.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

// The values in brackets are the defaults, written out by hand. Nothing ties them to
// TRepGenOptions, so a default changed there has to be changed here as well.
const char* const HelpText =
    "Usage: hexquire-repgen [options]\n"
    "Writes a synthetic turn report with its orders template to standard output, or with\n"
    "--turns and --out a game of consecutive reports (turn01.rep, turn02.rep, ...).\n"
    "The same options always give the same text.\n"
    "\n"
    "World (the same for every turn of a game):\n"
    "  --seed N          world seed (1)\n"
    "  --width W         surface width, even (32)\n"
    "  --height H        surface height (32)\n"
    "  --under W H       underworld size, width even; 0 0 for none (16 16)\n"
    "  --factions N      player factions, numbered 3 .. N+2 (6)\n"
    "  --units X         average units per region (2.5)\n"
    "Report:\n"
    "  --turn T          turn, 1 = January, Year 1 (1)\n"
    "  --player F        the faction whose report it is (3)\n"
    "  --slice I/N       describe only the I-th of N bands of columns (0/1)\n"
    "  --share X         share of the slice's regions described, 0 to 1 (1)\n"
    "  --password P      password in the orders template (secret)\n"
    "  --style S         standard or neworigins (standard)\n"
    "  --no-battles, --no-errors, --no-events, --no-skills\n"
    "                    leave that section out\n"
    "  --no-markers      show other units with \"-\" instead of attitude markers\n"
    "  --no-nexus        no nexus block in turn 1\n"
    "  --crlf            CR LF line ends\n"
    "  --json            the server's JSON rendering of the report instead (neworigins\n"
    "                    style only); with --turns, beside each report (turn01.json)\n"
    "Game:\n"
    "  --turns N         write N consecutive turns; needs --out\n"
    "  --sample          the sample game's world and turns (before other options)\n"
    "  --out FOLDER      folder for the game's reports (created when missing)\n"
    "                    Each turn describes the next slice; with fewer than 2 slices\n"
    "                    the game has one slice per turn.\n"
    "\n"
    "Example: hexquire-repgen --width 128 --height 128 --under 64 64 > big.rep\n";

[[noreturn]] void Fail(const std::string& message) {
    std::cerr << "hexquire-repgen: " << message << "\nTry --help.\n";
    std::exit(2);
}

// Reads the whole of s as a number: "12x" stops after 2 of its 3 characters and is refused. Empty
// text and numbers too long for long long make stoll throw, which ends in the same message.
// Negative numbers pass here.
int ToInt(const std::string& s, const std::string& option) {
    try {
        size_t used = 0;
        long long v = std::stoll(s, &used);
        // These bounds fit an int, so the cast below cannot change the value.
        if (used != s.size() || v < -1000000000LL || v > 1000000000LL)
            throw std::invalid_argument(s);
        return static_cast<int>(v);
    } catch (const std::exception&) {
        Fail(option + " needs a whole number, not '" + s + "'");
    }
}

// Works like ToInt but without bounds: "2.5" uses all 3 characters and passes, "2.5x" uses 3 of 4
// and does not.
double ToDouble(const std::string& s, const std::string& option) {
    try {
        size_t used = 0;
        double v = std::stod(s, &used);
        if (used != s.size()) throw std::invalid_argument(s);
        return v;
    } catch (const std::exception&) {
        Fail(option + " needs a number, not '" + s + "'");
    }
}

} // namespace

int main(int argc, char** argv) {
    // Starts with the defaults; options are applied from left to right, so a repeated one takes
    // its last value.
    hq::TRepGenOptions o;
    // 0 means a single report to standard output instead of a game in a folder.
    int turns = 0;
    bool json = false;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it again as an
        // option. It takes whatever comes next: in "--seed --turn" the seed's value is "--turn",
        // which is then refused as a number.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Fail(a + " needs a value");
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            std::cout << HelpText;
            return 0;
        } else if (a == "--seed") {
            // Read apart from ToInt, which would refuse a seed above 1000000000.
            std::string v = value();
            try {
                size_t used = 0;
                o.Seed = std::stoull(v, &used);
                if (used != v.size()) throw std::invalid_argument(v);
            } catch (const std::exception&) {
                Fail("--seed needs a whole number, not '" + v + "'");
            }
        } else if (a == "--width")
            o.Width = ToInt(value(), a);
        else if (a == "--height")
            o.Height = ToInt(value(), a);
        else if (a == "--under") {
            // Two statements, so that the width is sure to be taken before the height.
            o.UnderWidth = ToInt(value(), a);
            o.UnderHeight = ToInt(value(), a);
        } else if (a == "--factions")
            o.Factions = ToInt(value(), a);
        else if (a == "--units")
            o.UnitsPerRegion = ToDouble(value(), a);
        else if (a == "--turn")
            o.Turn = ToInt(value(), a);
        else if (a == "--player")
            o.PlayerFaction = ToInt(value(), a);
        else if (a == "--slice") {
            std::string v = value();
            // For "0/4" the slash is at 1, which gives index 0 and count 4. An empty side, as in
            // "/4", is refused by ToInt.
            size_t slash = v.find('/');
            if (slash == std::string::npos) Fail("--slice needs I/N, such as 0/4");
            o.SliceIndex = ToInt(v.substr(0, slash), a);
            o.SliceCount = ToInt(v.substr(slash + 1), a);
        } else if (a == "--share")
            o.DescribedShare = ToDouble(value(), a);
        else if (a == "--password")
            o.Password = value();
        else if (a == "--style") {
            std::string v = value();
            if (v == "standard")
                o.Style = hq::TRepStyle::Standard;
            else if (v == "neworigins")
                o.Style = hq::TRepStyle::NewOrigins;
            else
                Fail("--style is standard or neworigins, not '" + v + "'");
        } else if (a == "--no-battles")
            o.Battles = false;
        else if (a == "--no-errors")
            o.Errors = false;
        else if (a == "--no-events")
            o.Events = false;
        else if (a == "--no-skills")
            o.SkillReports = false;
        else if (a == "--no-markers")
            o.AttitudeMarkers = false;
        else if (a == "--no-nexus")
            o.Nexus = false;
        else if (a == "--crlf")
            o.CrLf = true;
        else if (a == "--json")
            json = true;
        else if (a == "--turns")
            turns = ToInt(value(), a);
        else if (a == "--sample") {
            // Replaces the whole of o, so "--seed 5 --sample" loses the seed while "--sample
            // --seed 5" keeps it. The number of turns is set too, which makes --out necessary;
            // json and out are kept apart and stay as given.
            o = hq::SampleGameOptions();
            turns = hq::SampleGameTurns;
        } else if (a == "--out")
            out = value();
        else
            Fail("unknown option '" + a + "'");
    }
    if (turns != 0 && out.empty()) Fail("--turns needs --out FOLDER");
    // A folder without a number of turns gives a game of one turn.
    if (turns == 0 && !out.empty()) turns = 1;
    try {
        if (turns != 0) {
            hq::GenerateGame(out, o, turns, json);
        } else {
            std::string text = json ? hq::GenerateJsonReport(o) : hq::GenerateReport(o);
            // Written by size, as bytes, so the text's own line ends decide what comes out.
            std::fwrite(text.data(), 1, text.size(), stdout);
            // Flushed here because a failure to write the buffered text at normal exit would no
            // longer reach the exit status.
            if (std::fflush(stdout) != 0) return 1;
        }
    } catch (const std::invalid_argument& e) {
        // An invalid_argument from the generator counts as a bad option and ends with status 2.
        // This handler has to stand before the one for std::exception, its base, which would
        // otherwise take it.
        Fail(e.what());
    } catch (const std::exception& e) {
        std::cerr << "hexquire-repgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
