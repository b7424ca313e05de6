#pragma once

#include "orders/OrderCheck.h"
#include "orders/OrderWords.h"

#include <map>
#include <vector>

namespace hq {

class TGame;
struct TItemData;
struct TRegion;
struct TUnit;

// The half of the check that looks at the turn: it follows the orders of each unit of the
// file and tells what the server's own check cannot know. Without a game it finds nothing.
class TModelCheck {
public:
    TModelCheck(const TGame* game, TRuleSet rules);

    void BeginUnit(int num, int line);
    void BeginForm() { ++forms_; }
    void EndForm() { forms_ = forms_ > 0 ? forms_ - 1 : 0; }
    // An order the server's check accepted; later turns' orders (TURN blocks) and those of
    // new units are not followed, since the turn does not show what they will meet.
    void Order(const TOrderWords& order, int line, bool notThisTurn);
    // The problems, also those only the whole file tells (what a unit gives away in all).
    std::vector<TOrderProblem> Finish();

private:
    void Problem(int line, const std::string& text);
    const TItemData* FindItem(const std::string& lower) const;
    bool InRegion(int num) const;
    void Give(const TOrderWords& o, int line);
    void Trade(const TOrderWords& o, int line, bool buy);
    void Move(const TOrderWords& o, int line);
    void Study(const TOrderWords& o, int line);
    void Target(const TOrderWords& o, int line, size_t at);

    struct TUse {
        int Line;
        const TItemData* Item;
        int Amount;
        bool Silver; // silver paid for buying, not goods given
    };
    const TGame* game_;
    std::vector<TOrderProblem> problems_;
    TUnit* unit_ = nullptr;
    int unitNum_ = 0;
    int forms_ = 0;
    std::map<int, TUnit*> own_;
    std::map<std::string, const TItemData*> items_;
    std::map<TUnit*, std::vector<TUse>> uses_;
    std::map<std::pair<TUnit*, const TItemData*>, int> received_;
};

} // namespace hq
