#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hq {

// hexquire-cli game ...: the game manager's operations on the home folder.
int RunGame(const std::vector<std::string>& args, bool yes);
// hexquire-cli dump --game NAME: the newest turn of a game folder, read without changing it.
int RunDumpGame(const std::string& name);
// Sets ProgramDir, prepares the home folder and loads its settings; false when impossible.
bool OpenHome(const std::optional<std::string>& home);

} // namespace hq
