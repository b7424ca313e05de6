// A game's settings "game.ini": read, written, and what was written read back (see
// RoundTrip.h); the program writes them whenever another game is chosen.
#include "FuzzModel.h"
#include "RoundTrip.h"

using namespace hq::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckRoundTrip("game.ini", InputText(data, size), GameSettingsRoundTrip);
    return 0;
}
