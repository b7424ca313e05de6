#pragma once

#include <string>
#include <vector>

namespace hq {

// hexquire-cli map --game NAME [--level 0|1] [--layers LIST] --out FILE.png: a picture of
// a game's newest turn, drawn as the main window draws its map. Needs ProgramDir set.
// Arguments are checked the same whether the build can draw or not.
int RunMap(const std::vector<std::string>& args);

struct TMapArgs {
    std::string Game, Out, Layers;
    int Level = 0;
};
// Reads the game and writes its picture (Config.Map holds the layers); MapDraw.cpp with Qt,
// MapDrawNone.cpp without.
int DrawGameMap(const TMapArgs& args);

} // namespace hq
