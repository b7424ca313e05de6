#pragma once

#include <cstdint>
#include <string>

namespace hq {

// How the synthetic server prints the parts that differ between rule sets.
enum class TRepStyle {
    Standard,   // "War/Trade/Magic" points, weather lines, gates "(Gate 3 of 12)"
    NewOrigins, // "Martial/Magic" points, no weather lines, gates "(Gate 3)", mail lines on top
};

// What the generator makes. The world (terrain, provinces, settlements, objects and the units
// with their first positions) depends only on Seed, the sizes, Factions and UnitsPerRegion;
// the remaining fields choose the turn and what one report shows of it.
struct TRepGenOptions {
    uint64_t Seed = 1;
    int Width = 32, Height = 32;           // surface; Width must be even
    int UnderWidth = 16, UnderHeight = 16; // underworld; 0 = no underworld; width even
    int Turn = 1;                          // 1 = January, Year 1
    int Factions = 6;                      // player factions, numbered 3 .. Factions + 2
    int PlayerFaction = 3;                 // whose report it is
    // Only regions whose slice matches are described: slice k of n is the k-th of n bands
    // of columns, on both levels.
    int SliceIndex = 0, SliceCount = 1;
    double DescribedShare = 1.0; // share of the slice's regions that get a block
    double UnitsPerRegion = 2.5; // average over all regions of the world
    bool Battles = true;
    bool Errors = true;
    bool Events = true;
    bool SkillReports = true;
    bool AttitudeMarkers = true; // "=", ":", "-", "%", "!" before other factions' units
    bool Nexus = true;           // the nexus block, in turn 1 only
    bool CrLf = false;           // CR LF line ends instead of LF
    TRepStyle Style = TRepStyle::Standard;
    std::string Password = "secret";
};

// One complete turn report followed by its orders template, the same text for the same
// options on every platform. Throws std::invalid_argument for impossible options.
std::string GenerateReport(const TRepGenOptions& options);

// The server's JSON rendering of the report GenerateReport writes for the same options
// (without its orders template, whose orders each unit carries): the current format, keys
// in the server's order. Only the New Origins style has one; throws std::invalid_argument
// for the standard style, as for impossible options.
std::string GenerateJsonReport(const TRepGenOptions& options);

// Writes `turns` consecutive reports of one game into folder (created when missing) as
// turn01.rep, turn02.rep, ...: report k is GenerateReport of `first` with Turn advanced by k
// and SliceIndex by k (modulo SliceCount), so units move on and each report shows another
// part of the world. A SliceCount below 2 is replaced by `turns`. With json, each report's
// JSON rendering goes beside it (turn01.json, ...), as the server writes them. Throws
// EFileError when a file or the folder cannot be written.
void GenerateGame(const std::string& folder, TRepGenOptions first, int turns, bool json = false);

// The options GenerateGame uses for its report k (0-based).
TRepGenOptions GameTurnOptions(TRepGenOptions first, int turns, int k);

// The small game that ships as the sample: the build writes it, the program offers it.
TRepGenOptions SampleGameOptions();
inline constexpr int SampleGameTurns = 4;

// "turn01.rep" for k = 0; three digits from the hundredth report on.
std::string GameFileName(int k);

} // namespace hq
