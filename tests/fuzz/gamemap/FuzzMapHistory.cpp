// The map history file "game.map": read after the default data and written again, then a
// small report is read over it and folded into the history, where history records and
// report records meet, and the map is written once more. (The game data harness covers
// "game.dat", whose writing would cost more than all of this.) What was written is read
// back (see RoundTrip.h).
#include "FuzzModel.h"
#include "RoundTrip.h"

#include <string>

using namespace hq::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = WriteScratch("input.map", InputText(data, size));
    OpenDefaultGame();
    LoadMapHistoryFile(path);
    const std::string saved = ScratchPath("game.map");
    SaveMapHistoryFile(saved);
    ReadReports({SmallReportPath()}, 1);
    ShowMaps();
    FoldOldestTurn();
    SaveMapHistoryFile(saved);
    FinishInput();
    CheckRoundTrip("game.map", InputText(data, size), MapHistoryRoundTrip,
                   TReadBack::SameLinesWhenWhole);
    return 0;
}
