#pragma once

#include <optional>
#include <string>

namespace hq {

// The program's home folder, absolute and with a trailing "/": the --home option when
// given, else $HEXQUIRE_HOME, else $XDG_DATA_HOME/hexquire/ (~/.local/share/hexquire/).
std::string ResolveProgramDir(const std::optional<std::string>& homeOption);

// Creates the home folder and copies each shipped file that is missing there; the
// player's own files are never replaced. Throws EFileError.
void PrepareHome(const std::string& dir);

} // namespace hq
