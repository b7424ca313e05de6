#pragma once

#include "model/Unit.h"
#include "orders/ComposeOrders.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace hq {

class TGame;

// The player's orders of the current turn are kept in the game's "orders" folder, under the
// file name Save Order proposes, so that closing the program or reading the game again
// loses nothing; opening the game reads them back into the units.

// The orders of the player's units of the current turn and the password, as they were.
// With allies' reports merged, the same of each merged faction with orders.
struct TOrdersSnapshot {
    std::string Password;
    std::vector<std::pair<TUnit*, TMessageList>> Orders;
    std::vector<std::pair<int, std::string>> AllyPasswords; // by faction number
    bool Empty() const { return Orders.empty() && Password.empty(); }
};
TOrdersSnapshot TakeOrders(const TGame& game);
// Puts the orders back into the same units (which must still exist).
void RestoreOrders(TGame& game, const TOrdersSnapshot& snapshot);
// Whether the units hold what the snapshot holds.
bool SameOrders(const TGame& game, const TOrdersSnapshot& snapshot);

// The file the current turn's orders are kept in, inside the game's folder (see
// GameFolder); empty while the history is current.
std::string KeptOrdersPath(const TGame& game, const std::string& gameFolder);
// The same for faction N: the player's as above, a merged faction's with "-N" before
// ".ord" ("dec_2-4.ord").
std::string KeptOrdersPath(const TGame& game, const std::string& gameFolder, int faction);
// Writes the composed orders of the current turn of options.Faction there.
TResult<> SaveKeptOrders(const TGame& game, const std::string& gameFolder,
                         const TComposeOptions& options = {});

struct TKeptOrders {
    bool Found = false;   // a kept file of the newest turn was there and was read
    bool Changed = false; // it gave some unit other orders than the template did
    std::string Path;
    std::vector<std::string> Files; // the kept files read: the player's, its allies'
    std::string Error;              // a unit line without a number: what was read before it stays
    TOrdersSnapshot Template;       // the template's orders, to go back to
};
// Reads the kept orders of the newest turn, when it is current and its file exists, into the
// units instead of the template's orders; the same for each merged faction's own file (Path
// is the player's). The avatar describe lines the file carries are
// made anew at each composition, so they are not read into the orders: the options tell
// the avatar tags, as ComposeOrders writes them.
TKeptOrders LoadKeptOrders(TGame& game, const std::string& gameFolder,
                           const TComposeOptions& options = {});

// A hash of the current turn's orders and password, to notice a change cheaply.
std::size_t OrdersFingerprint(const TGame& game);

} // namespace hq
