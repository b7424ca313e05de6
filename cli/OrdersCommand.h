#pragma once

#include <string>
#include <vector>

namespace hq {

struct TConfig;

// hexquire-cli orders --game NAME [--faction N] [--out FILE]: the orders file of the game's
// newest turn as Save Order writes it, with the orders the program keeps for it; of faction N
// when its ally's report was merged into the turn.
int RunOrders(TConfig& config, const std::vector<std::string>& args);
// hexquire-cli check --game NAME [--faction N] [--verbose] [--werror] [ORDERSFILE]: the problems of
// an orders file (default: the composed one), one line each as compilers write them; exit status 1
// when there is an error (or, with --werror, a warning).
int RunCheck(TConfig& config, const std::vector<std::string>& args);

} // namespace hq
