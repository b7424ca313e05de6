// The game data file "game.dat": read into a new game and written again, as opening and
// closing a game does; then a small report is read over it, since the report reader
// takes its records from there.
#include "FuzzModel.h"

using namespace hq::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = WriteScratch("input.dat", InputText(data, size));
    OpenEmptyGame();
    LoadGameDataFile(path);
    SaveHistory();
    ReadReports({SmallReportPath()}, 1);
    SaveHistory();
    FinishInput();
    return 0;
}
