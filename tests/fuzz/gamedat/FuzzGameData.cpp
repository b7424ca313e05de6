// The game data file "game.dat": read into a new game and written again, as opening and
// closing a game does; then a small report is read over it, since the report reader
// takes its records from there. What was written is read back (see RoundTrip.h).
#include "FuzzModel.h"
#include "RoundTrip.h"

using namespace hq::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = WriteScratch("input.dat", InputText(data, size));
    OpenEmptyGame();
    LoadGameDataFile(path);
    SaveHistory();
    ReadReports({SmallReportPath()}, 1);
    SaveHistory();
    FinishInput();
    CheckRoundTrip("game.dat", InputText(data, size), GameDataRoundTrip,
                   TReadBack::SameLinesWhenWhole);
    return 0;
}
