// Sequences of reports through the game manager, as a player's commands bring them: the
// input chooses a small generated game, how its turns come in batches and how many stay
// apart (keep N). Each batch is added and read as `game add` and `game read` do, each by a
// manager of its own over the settings on disk; then the game is opened and read once
// more. Reading in batches in turn order must leave the files that one reading of every
// report leaves, and opening and saving again must leave them as they were.
#include "FuzzModel.h"

using namespace hq::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadSequenceOfInput(InputText(data, size));
    return 0;
}
