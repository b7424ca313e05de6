// A build without Qt has no painter to draw the picture with.
#include "MapCommand.h"

#include <iostream>

namespace hq {

int DrawGameMap(TConfig&, const TMapArgs&) {
    std::cerr << "hexquire-cli: this build cannot draw pictures (it was built without Qt)\n";
    return 1;
}

} // namespace hq
