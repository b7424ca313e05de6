// The program's settings "hexquire.ini": read with the main window's grids attached,
// written, and what was written read back (see RoundTrip.h).
#include "FuzzModel.h"
#include "RoundTrip.h"

using namespace hq::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckRoundTrip("hexquire.ini", InputText(data, size), ProgramSettingsRoundTrip);
    return 0;
}
