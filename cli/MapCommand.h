#pragma once

#include <string>
#include <vector>

namespace hq {

// hexquire-cli map --game NAME [--level 0|1] [--layers LIST] --out FILE.png: a picture of
// a game's newest turn, drawn as the main window draws its map. Needs ProgramDir set.
int RunMap(const std::vector<std::string>& args);

} // namespace hq
