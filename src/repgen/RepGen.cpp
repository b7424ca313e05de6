/*
 * Turns a set of options into report text or a folder of report files. A single report builds its
 * own world, while GenerateGame builds one from the first turn's options and gives each turn a new
 * writer with adjusted options. What GameTurnOptions changes therefore reaches the writer but not
 * the shared world.
 */
#include "repgen/RepGen.h"

#include "repgen/ReportWriter.h"
#include "repgen/World.h"
#include "text/Errors.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace hq {

std::string GenerateReport(const TRepGenOptions& options) {
    repgen::TGenWorld world(options);
    return repgen::TReportWriter(world, options).Write();
}

std::string GenerateJsonReport(const TRepGenOptions& options) {
    repgen::TGenWorld world(options);
    return repgen::TReportWriter(world, options).WriteJson();
}

TRepGenOptions GameTurnOptions(TRepGenOptions first, int turns, int k) {
    // With fewer than two slices, the game gets one per turn, and never zero, which the remainder
    // below could not divide by.
    if (first.SliceCount < 2) {
        first.SliceCount = turns > 0 ? turns : 1;
        first.SliceIndex = 0;
    }
    first.Turn += k;
    // With 4 slices starting at index 3, turn k = 2 takes slice 1.
    first.SliceIndex = (first.SliceIndex + k) % first.SliceCount;
    return first;
}

TRepGenOptions SampleGameOptions() {
    TRepGenOptions o;
    o.Seed = 2024;
    o.Width = 32;
    o.Height = 16;
    o.UnderWidth = 16;
    o.UnderHeight = 8;
    o.Factions = 4;
    o.UnitsPerRegion = 0.6;
    o.Password = "sample";
    return o;
}

std::string GameFileName(int k) {
    std::string n = std::to_string(k + 1);
    if (n.size() < 2) n = "0" + n;
    return "turn" + n + ".rep";
}

static void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing first flushes the buffer, so the check below also catches a late write error or a
    // failed open.
    out.close();
    if (!out) throw EFileError("cannot write " + path.string());
}

void GenerateGame(const std::string& folder, TRepGenOptions first, int turns, bool json) {
    if (turns < 1) throw std::invalid_argument("a game needs at least one turn");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw EFileError("cannot create " + folder + ": " + ec.message());
    // One world for all turns: building it is the costly part for large worlds.
    repgen::TGenWorld world(first);
    for (int k = 0; k < turns; ++k) {
        TRepGenOptions o = GameTurnOptions(first, turns, k);
        std::filesystem::path path = std::filesystem::path(folder) / GameFileName(k);
        Write(path, repgen::TReportWriter(world, o).Write());
        // The text report must be written first, because replace_extension changes path itself.
        if (json)
            Write(path.replace_extension(".json"), repgen::TReportWriter(world, o).WriteJson());
    }
}

} // namespace hq
