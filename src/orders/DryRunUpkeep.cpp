// The month's end: what work and entertainment pay, and the upkeep of the men.
#include "model/Region.h"
#include "orders/DryRun.h"

#include <algorithm>
#include <map>

namespace hq {

namespace {

// Wages and entertainment pay after the purchases; at most what the region offers.
void Income(TDryRun& run) {
    for (TPlan* plan : run.Plans()) {
        const TRegion* r = plan->Region;
        if (!r || plan->GivenAway) continue;
        long long pay = 0;
        if (plan->Works) {
            // The report rounds the wages down.
            pay = run.Men(*plan) * (r->Wages > 0 ? r->Wages + 1 : 0);
            if (r->MaxWages > 0) pay = std::min<long long>(pay, r->MaxWages);
        }
        if (plan->Entertains) pay += r->Entertainment;
        plan->Stock.Add(run.Silver(), pay);
    }
}

long long Upkeep(const TDryRun& run, const TPlan& plan) {
    const long long leader = run.Names().Rules() == TRuleSet::NewOrigins ? 50 : 20;
    long long need = 0;
    for (const auto& [item, n] : plan.Stock.Items())
        if (n > 0 && item->Is(TRuleItem::Man))
            need += n * (item->Is(TRuleItem::Leader) ? leader : 10);
    return need;
}

// What feeds men besides silver: in New Origins, each food item stands for 30 silver.
long long FoodValue(const TDryRun& run, const TPlan& plan) {
    if (run.Names().Rules() != TRuleSet::NewOrigins) return 0;
    long long value = 0;
    for (const auto& [item, n] : plan.Stock.Items())
        if (n > 0 && item->Is(TRuleItem::Food)) value += 30 * n;
    return value;
}

// Whether an ally of the player's faction has units in the region: they feed the player's
// men with silver the turn does not show.
bool AlliesIn(const TRegion& region) {
    for (const TLocalFaction& lf : region.LocalFactions)
        if (lf.Faction && lf.Faction->Attitude == 5 && !lf.Units.empty()) return true;
    return false;
}

// The faction's units in a region feed each other, and the unclaimed silver feeds them all.
void Maintenance(TDryRun& run) {
    std::map<const TRegion*, std::vector<TPlan*>> regions;
    for (TPlan* plan : run.Plans())
        if (plan->PlaceKnown && !plan->GivenAway && plan->Region)
            regions[plan->Region].push_back(plan);
    long long& unclaimed = run.Unclaimed();
    for (auto& [region, plans] : regions) {
        long long need = 0, have = 0;
        for (const TPlan* p : plans) {
            need += Upkeep(run, *p);
            have += p->Stock.Get(run.Silver()) + FoodValue(run, *p);
        }
        const long long shortfall = need - have;
        if (shortfall <= 0 || AlliesIn(*region)) continue;
        if (shortfall <= unclaimed) {
            unclaimed -= shortfall;
            continue;
        }
        for (TPlan* p : plans) {
            const long long own = Upkeep(run, *p);
            if (own <= p->Stock.Get(run.Silver()) + FoodValue(run, *p)) continue;
            run.Problem(*p, p->Line,
                        "the unit's men need $" + std::to_string(own) +
                            " upkeep at the month's end, and the player's silver in the region "
                            "and unclaimed falls $" +
                            std::to_string(shortfall - unclaimed) + " short: men would starve.",
                        TProblemKind::Warning);
        }
        unclaimed = 0;
    }
}

} // namespace

void RunUpkeepPhases(TDryRun& run) {
    Income(run);
    Maintenance(run);
}

} // namespace hq
