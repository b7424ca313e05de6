#pragma once

#include <string>
#include <vector>

namespace hq {

// hexquire-cli dump [--keep N] REPORT...
int RunDump(const std::vector<std::string>& args);

} // namespace hq
