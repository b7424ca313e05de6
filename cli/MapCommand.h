#pragma once

#include "model/Map.h"

#include <string>
#include <vector>

namespace hq {

struct TConfig;

// hexquire-cli map --game NAME [--level 0|1] [--layers LIST] --out FILE.png: a picture of
// a game's newest turn, drawn as the main window draws its map, on the settings of a home
// folder (OpenHome). Arguments are checked the same whether the build can draw or not.
int RunMap(TConfig& config, const std::vector<std::string>& args);

struct TMapArgs {
    std::string Game, Out, Layers;
    TLevel Level = TLevel::Surface;
};
// Reads the game and writes its picture (the settings' Map holds the layers); MapDraw.cpp
// with Qt, MapDrawNone.cpp without.
int DrawGameMap(TConfig& config, const TMapArgs& args);

} // namespace hq
