// The program's settings "hexquire.ini": read with the main window's grids attached and
// written again. What was written must read back to the same lines: the settings are
// written at every exit, so a value that changes on the way drifts further each time.
#include "FuzzModel.h"
#include "RoundTrip.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace hq::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckRoundTrip("hexquire.ini", std::string_view(reinterpret_cast<const char*>(data), size),
                   ProgramSettingsRoundTrip);
    return 0;
}
