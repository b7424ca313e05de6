#pragma once

#include "orders/OrderCheck.h"
#include "orders/OrderWords.h"

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace hq {

class TGame;
struct TRegion;
struct TStruct;
struct TItem;
struct TUnit;

// What a unit holds while the month runs, by the rule set's items.
class TStock {
public:
    long long Get(const TRuleItem* item) const;
    void Add(const TRuleItem* item, long long amount);
    // Takes up to the amount; returns what there was to take.
    long long Take(const TRuleItem* item, long long amount);
    const std::vector<std::pair<const TRuleItem*, long long>>& Items() const { return items_; }

private:
    std::vector<std::pair<const TRuleItem*, long long>> items_;
};

struct TPlannedOrder {
    TOrderWords Words;
    int Line = 0;
};

// One of the player's units as the dry run follows it through the month: the report's
// units, and those formed this month (FORM), which start with nothing where their former is.
struct TPlan {
    TUnit* Unit = nullptr; // null for a formed unit
    int Num = 0;           // 0 for a formed unit
    int Alias = 0;         // a formed unit's
    int Section = 0;       // the unit whose part of the file holds its orders
    int Line = 0;          // of its "unit" or "form" line
    long long Order = 0;   // its place in the region's order of units
    const TRegion* Region = nullptr;
    const TStruct* Object = nullptr;
    bool PlaceKnown = true; // false once it moves where the turn does not tell
    bool GivenAway = false; // GIVE ... UNIT: no longer the player's
    TStock Stock;
    std::vector<TPlannedOrder> Orders; // this month's, in the file's order
    std::string Studies;               // the skill it studies this month
    int StudyLine = 0;
    bool Taxes = false;
    bool Works = false;
    bool Entertains = false;
};

// The month of the player's units, phase by phase as the server runs it; see CheckOrderLines.
class TDryRun {
public:
    TDryRun(const TGame& game, const TOrderNames& names);

    // While the orders are read: who gives them, and the orders that act at once.
    void Header(const TOrderWords& o, int line);
    void BeginUnit(int num, int line);
    void BeginForm(int alias, int line);
    void EndForm();
    void SetLater(bool later) { later_ = later; }
    void Order(const TOrderWords& o, int line, bool overwrites);

    // The phases, then what they found.
    std::vector<TOrderProblem> Run();

    // For the phases.
    const TOrderNames& Names() const { return names_; }
    const TGame& Game() const { return game_; }
    void Problem(const TPlan& plan, int line, const std::string& text,
                 TProblemKind kind = TProblemKind::Error);
    // The plan a unit reference at word i names (own units and units formed this month).
    TPlan* Target(const TOrderWords& o, size_t i);
    // Whether a unit of that number stands in the region; checks a target that is not the
    // player's, for which it says where it is known to be.
    bool CheckTarget(const TPlan& plan, const TOrderWords& o, size_t i, int line,
                     const TRegion* region);
    // The rule-set item of a report's item record; null for none.
    const TRuleItem* ItemOf(const TUnit& unit, size_t index) const;
    std::vector<TPlan*>& Plans() { return order_; }
    const TRuleItem* Silver() const { return silver_; }
    long long& Unclaimed() { return unclaimed_; }
    int SkillLevel(const TPlan& plan, const std::string& code) const;
    long long Men(const TPlan& plan) const;

private:
    TPlan* Current() { return forms_.empty() ? unit_ : forms_.back(); }
    void Instant(TPlan& plan, const TOrderWords& o, int line);
    void NameObject(TPlan& plan, const TOrderWords& o, int line);
    void SortPlans();
    const TUnit* SeenUnit(int num);
    // The plans of a faction's units, in place of any made before.
    void PlanUnitsOf(const TFaction& own);

    const TGame& game_;
    const TOrderNames& names_;
    const TRuleItem* silver_ = nullptr;
    std::vector<TOrderProblem> problems_;
    std::deque<TPlan> plans_;
    std::vector<TPlan*> order_; // the plans in the order the phases take them
    std::unordered_map<int, TPlan*> byNum_;
    std::unordered_map<int, TPlan*> byAlias_;
    std::unordered_map<int, const TUnit*> seen_; // every unit of the turn, once asked for
    bool seenIndexed_ = false;
    TPlan* unit_ = nullptr;
    std::vector<TPlan*> forms_;
    bool later_ = false;
    long long unclaimed_ = 0;
};

// The phases, each over every plan in order.
void RunGoodsPhases(TDryRun& run);
void RunMovePhase(TDryRun& run);
void RunMonthPhases(TDryRun& run);
void RunUpkeepPhases(TDryRun& run);

// The plural of an item for messages.
std::string Plural(const TRuleItem& item);
// A region's list entry (market, products) of the item; null for none.
const TItem* Market(const std::vector<TItem>& list, const TRuleItem& item);

} // namespace hq
