// The map history file "game.map": read after the default data and written again, then a
// small report is read over it and folded into the history, where history records and
// report records meet, and the history is written once more.
#include "FuzzModel.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace hq::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path =
        WriteScratch("input.map", std::string_view(reinterpret_cast<const char*>(data), size));
    OpenDefaultGame();
    LoadMapHistoryFile(path);
    SaveHistory();
    ReadReports({SmallReportPath()}, 1);
    FoldOldestTurn();
    SaveHistory();
    FinishInput();
    return 0;
}
