#pragma once

#include "report/RepRead.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hq {

class TGame;
struct TConfig;

// hexquire-cli game ...: the game manager's operations on the home folder.
int RunGame(TConfig& config, const std::vector<std::string>& args, bool yes);
// hexquire-cli dump --game NAME: the newest turn of a game folder, read without changing it.
int RunDumpGame(TConfig& config, const std::string& name);
// Reads the game folder NAME as the game manager does, without changing it, logging to
// standard error unless log is false; returns how its newest report was read (Failed: nothing
// to show).
TReadResult LookAtGame(TConfig& config, const std::string& name, std::unique_ptr<TGame>& game,
                       bool log = true);
// Finds the home folder (ResolveProgramDir), prepares it and loads its settings into the
// settings given, which must be fresh; false when impossible.
bool OpenHome(const std::optional<std::string>& home, TConfig& config);

} // namespace hq
