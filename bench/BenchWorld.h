#pragma once

#include "history/GameData.h"
#include "model/Game.h"
#include "repgen/RepGen.h"
#include "report/RepRead.h"
#include "settings/ShippedFiles.h"
#include "text/TextFile.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace hq::bench {

// The shipped reference data, read as a new game reads it; scratch names the file it goes
// through in the temporary folder.
inline void LoadShippedData(TGame& game, const std::string& scratch) {
    const std::string file = (std::filesystem::temp_directory_path() / scratch).string();
    SaveFile(file, std::string(*ShippedFile("hexquire.dat")));
    LoadGameData(game, file);
    std::filesystem::remove(file);
}

// The 10 MB world: 128 x 128 with a 64 x 64 underworld, in one report.
inline TRepGenOptions BigWorld() {
    TRepGenOptions o;
    o.Seed = 7;
    o.Width = o.Height = 128;
    o.UnderWidth = o.UnderHeight = 64;
    return o;
}

// Reads a generated report into the game.
inline void ReadGenerated(TGame& game, const TRepGenOptions& options) {
    TStringList log;
    if (ReadReportLines(game, SplitLines(GenerateReport(options)), "generated", log) ==
        TReadResult::Failed)
        throw std::runtime_error("the generated report could not be read");
}

} // namespace hq::bench
