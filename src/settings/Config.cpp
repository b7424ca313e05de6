#include "settings/Config.h"

namespace hq {

TConfig Config;
std::string ProgramDir;

} // namespace hq
