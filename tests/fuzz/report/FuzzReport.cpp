// The report reader. An input holds up to four reports, split at form feeds, so that
// runs of months (and months read twice) are reached. They are read into a new game as
// the game manager reads them, keeping one turn; then the maps are laid out as the main
// map shows them and the map history is written as at exit.
#include "FuzzModel.h"

#include <string>
#include <string_view>
#include <vector>

using namespace hq::fuzz;

static constexpr size_t MaxReports = 4;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = InputText(data, size);
    std::vector<std::string> paths;
    for (size_t start = 0; start <= input.size();) {
        size_t end = paths.size() + 1 < MaxReports ? input.find('\f', start) : input.npos;
        if (end == input.npos) end = input.size();
        paths.push_back(WriteScratch("report" + std::to_string(paths.size()) + ".rep",
                                     input.substr(start, end - start)));
        start = end + 1;
    }
    OpenDefaultGame();
    ReadReports(paths, 1);
    ShowMaps();
    // Only the map: writing the default data's records each time would cost more than
    // reading a report, and the game data harness covers their writer.
    SaveMapHistoryFile(ScratchPath("game.map"));
    FinishInput();
    return 0;
}
