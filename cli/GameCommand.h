#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hq {

class TGame;

// hexquire-cli game ...: the game manager's operations on the home folder.
int RunGame(const std::vector<std::string>& args, bool yes);
// hexquire-cli dump --game NAME: the newest turn of a game folder, read without changing it.
int RunDumpGame(const std::string& name);
// Reads the game folder NAME as the game manager does, without changing it, logging to
// standard error; returns the ReadResult of its newest report (rrFailed: nothing to show).
int LookAtGame(const std::string& name, std::unique_ptr<TGame>& game);
// Sets ProgramDir, prepares the home folder and loads its settings; false when impossible.
bool OpenHome(const std::optional<std::string>& home);

} // namespace hq
