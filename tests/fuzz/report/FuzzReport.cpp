// The report reader. An input holds up to four reports, split at form feeds, so that
// runs of months (and months read twice) are reached. They are read into a new game as
// the game manager reads them, keeping one turn; then the maps are laid out as the main
// map shows them and the map history is written as at exit.
#include "FuzzModel.h"

using namespace hq::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadReportsOfInput(InputText(data, size), ".rep");
    return 0;
}
