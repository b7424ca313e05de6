// A game's settings "game.ini": read and written again; the written lines must read back
// to themselves, since the program writes them whenever another game is chosen.
#include "FuzzModel.h"
#include "RoundTrip.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace hq::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckRoundTrip("game.ini", std::string_view(reinterpret_cast<const char*>(data), size),
                   GameSettingsRoundTrip);
    return 0;
}
