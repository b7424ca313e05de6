// The phases before movement: entering objects, attacks and thefts on units of the region,
// giving (in the region's order of units), taxing, casting, selling, buying, withdrawing.
#include "model/Region.h"
#include "orders/DryRun.h"
#include "orders/OrderGrammar.h"

#include <algorithm>
#include <initializer_list>

namespace hq {

namespace {

using TStep = void (*)(TDryRun&, TPlan&, const TPlannedOrder&);

// Runs one step for all units before the next phase starts. Within a phase a unit's matching
// orders run in file order, before those of the unit after it. Every order must hold at least one
// word, because Lower[0] is read without a test.
void Phase(TDryRun& run, std::initializer_list<std::string_view> words, TStep step) {
    for (TPlan* plan : run.Plans())
        for (const TPlannedOrder& o : plan->Orders) {
            // Tested before each order, because GIVE may hand the unit over halfway through its
            // list; its later orders are then dropped.
            if (plan->GivenAway) break;
            for (std::string_view w : words)
                if (o.Words.Lower[0] == w) step(run, *plan, o);
        }
}

std::string Amount(long long n, const TRuleItem& item) {
    // The singular needs both a count of 1 and a name; everything else, zero included, takes the
    // plural.
    return std::to_string(n) + " " + (n == 1 && !item.Name.empty() ? item.Name : Plural(item));
}

void Enter(TDryRun& run, TPlan& plan, const TPlannedOrder& o) {
    if (o.Words.Lower[0] == "leave") {
        plan.Object = nullptr;
        return;
    }
    const int num = NumberOf(o.Words.Lower[1]);
    // Without a known region there is nothing to look the object up in, so nothing is reported.
    if (!plan.Region) return;
    for (const auto& s : plan.Region->Structs)
        if (s->Num == num) {
            plan.Object = s.get();
            return;
        }
    // The unit keeps the object it had when the number is not found.
    run.Problem(plan, o.Line,
                "ENTER " + std::to_string(num) + ": there is no object " + std::to_string(num) +
                    " in the unit's region.");
}

void Targets(TDryRun& run, TPlan& plan, const TPlannedOrder& o) {
    // ATTACK takes a list of targets; the other orders sent here stop after the first.
    const bool many = o.Words.Lower[0] == "attack";
    for (size_t i = 1; i < o.Words.size(); ++i) {
        int num = 0;
        const int taken = ReadUnitRef(o.Words, i, num);
        if (!taken) break;
        run.CheckTarget(plan, o.Words, i, o.Line, plan.Region);
        if (!many) break;
        // A reference may span several words. The loop's own ++i steps over the last one: three
        // words read at 1 move i to 3, and the next turn starts at 4.
        i += static_cast<size_t>(taken) - 1;
    }
}

// GIVE and TAKE FROM move what the giver holds at this point: what it had, less what it gave
// before, with what units before it in the region's order gave it.
void Give(TDryRun& run, TPlan& plan, const TPlannedOrder& order) {
    const TOrderWords& o = order.Words;
    const bool take = o.Lower[0] == "take";
    const bool nobody = !take && o.Lower[1] == "0";
    // "take from 12" has its unit at word 2, "give 12" at word 1.
    const size_t ref = take ? 2 : 1;
    int num = 0;
    const int taken = nobody ? 1 : ReadUnitRef(o, ref, num);
    if (!taken || (!nobody && !run.CheckTarget(plan, o, ref, order.Line, plan.Region))) return;
    // The word after the unit: in "give 12 5 silver" at is 2, the amount, and the item stands at
    // 3.
    const size_t at = ref + static_cast<size_t>(taken);
    // An amount needs an item after it; only "unit" may be the last word.
    if (at + 1 >= o.size() && !(at < o.size() && o.Lower[at] == "unit")) return;
    if (o.Lower[at] == "unit") {
        // Only GIVE hands the unit over. For TAKE this stores false, which the flag already is,
        // since Phase stops at units given away.
        plan.GivenAway = !take;
        return;
    }
    const size_t word = at + (o.Lower[at + 1] == "unfinished" ? 2 : 1);
    if (word >= o.size() || word != at + 1) return; // unfinished ships are not followed
    const TRuleItem* item =
        run.Names().Item(o.Lower[word], nobody ? TItemParse::Enabled : TItemParse::Giveable);
    if (!item) return; // a class of items
    // Stays null for unit 0 and for a unit without a plan; the giver's stock still shrinks below,
    // but nobody's grows.
    TPlan* other = nobody ? nullptr : run.Target(o, ref);
    TPlan* from = take ? other : &plan;
    TPlan* to = take ? &plan : other;
    if (!from) return; // taken from a unit whose holdings the turn does not tell
    const long long held = from->Stock.Get(item);
    long long n = held;
    if (o.Lower[at] == "all") {
        // Holding 10, "all except 4" gives 6, and "all except 15" gives 0 rather than a negative
        // amount.
        if (word + 2 < o.size() && o.Lower[word + 1] == "except")
            n = std::max(0LL, held - NumberOf(o.Lower[word + 2]));
    } else {
        n = NumberOf(o.Lower[at]);
        // Asking for more than is held moves nothing at all, so later phases see both stocks
        // unchanged.
        if (n > held) {
            run.Problem(plan, order.Line,
                        std::string(take ? "the unit takes " : "the unit gives ") +
                            Amount(n, *item) + (take ? " from unit " + o.Words[ref] : "") +
                            ", but " + (take ? "that unit" : "it") + " holds " +
                            (held ? "only " + std::to_string(held) : std::string("none")) +
                            " when GIVE runs (before TAX, SELL and BUY).");
            return;
        }
    }
    from->Stock.Add(item, -n);
    if (to && !to->GivenAway) to->Stock.Add(item, n);
}

// What TAX and PILLAGE bring is not known before the month; at most the region's silver.
void Tax(TDryRun& run, TPlan& plan, const TPlannedOrder&) {
    // The flag makes the silver count once, even for a unit with several TAX or PILLAGE orders.
    if (plan.Taxes || !plan.Region) return;
    plan.Taxes = true;
    plan.Stock.Add(run.Silver(), plan.Region->Silver);
}

void Cast(TDryRun& run, TPlan& plan, const TPlannedOrder& o) {
    const TRuleSkill* skill = run.Names().Skill(o.Words.Lower[1]);
    // An unknown skill name is passed over here; only a known skill at level 0 is reported.
    if (skill && run.SkillLevel(plan, skill->Code) == 0)
        run.Problem(plan, o.Line, "CAST: the unit does not know " + skill->Name + ".");
}

void Sell(TDryRun& run, TPlan& plan, const TPlannedOrder& order) {
    const TOrderWords& o = order.Words;
    const TRuleItem* item = run.Names().Item(o.Lower[2], TItemParse::Enabled);
    // The market can be judged only where the turn shows the region in full.
    if (!item || !plan.Region || !plan.Region->FullInfo) return;
    const TItem* wanted = Market(plan.Region->Wanted, *item);
    if (!wanted) {
        run.Problem(plan, order.Line,
                    "SELL: the market of the unit's region does not buy " + Plural(*item) + ".");
        return;
    }
    const long long held = plan.Stock.Get(item);
    long long n = o.Lower[1] == "all" ? held : NumberOf(o.Lower[1]);
    // Unlike in GIVE this is a warning, and the sale goes on with what the unit has.
    if (n > held)
        run.Problem(plan, order.Line,
                    "the unit sells " + Amount(n, *item) + " but holds " +
                        (held ? "only " + std::to_string(held) : std::string("none")) +
                        " when SELL runs.",
                    TProblemKind::Warning);
    n = std::clamp(n, 0LL, held);
    // A negative Amount means no limit. Holding 8, selling 10 to a market that wants 5 at $20 ends
    // with 5 sold and $100 earned.
    if (wanted->Amount >= 0) n = std::min<long long>(n, wanted->Amount);
    plan.Stock.Add(item, -n);
    plan.Stock.Add(run.Silver(), n * wanted->Price);
}

// "peasants" buys the men the region's market offers.
const TRuleItem* Bought(TDryRun& run, const TPlan& plan, const std::string& word) {
    if (word != "peasants" && word != "peas") return run.Names().Item(word, TItemParse::Enabled);
    // Returns the first men on offer, or null when there are none. The region is read without a
    // test, so the caller must have checked it.
    for (const TItem& m : plan.Region->ForSale)
        if (m.Data)
            if (const TRuleItem* i = run.Names().ItemByCode(m.Data->Code);
                i && i->Is(TRuleItem::Man))
                return i;
    return nullptr;
}

void Buy(TDryRun& run, TPlan& plan, const TPlannedOrder& order) {
    const TOrderWords& o = order.Words;
    if (!plan.Region || !plan.Region->FullInfo) return;
    const TRuleItem* item = Bought(run, plan, o.Lower[2]);
    const TItem* offer = item ? Market(plan.Region->ForSale, *item) : nullptr;
    if (!offer) {
        run.Problem(plan, order.Line,
                    "BUY: the market of the unit's region does not sell " +
                        (item ? Plural(*item) : o.Words[2]) + ".");
        return;
    }
    const long long silver = plan.Stock.Get(run.Silver());
    // At least 1, because the silver is divided by it below.
    const long long price = std::max(1, offer->Price);
    const bool all = o.Lower[1] == "all";
    long long n = all ? silver / price : NumberOf(o.Lower[1]);
    // The market's limit comes before the cost, so the message on silver speaks of the number that
    // can be bought. For "all" the cut is silent.
    if (offer->Amount >= 0 && n > offer->Amount) {
        if (!all)
            run.Problem(plan, order.Line,
                        "the market sells only " + Amount(offer->Amount, *item) + ".",
                        TProblemKind::Warning);
        n = offer->Amount;
    }
    if (n * price > silver)
        run.Problem(plan, order.Line,
                    "the unit buys " + Amount(n, *item) + " for $" + std::to_string(n * price) +
                        " but has only $" + std::to_string(silver) +
                        " when BUY runs (after TAX and SELL, before WORK pays).",
                    TProblemKind::Warning);
    // Buys what the silver covers: with $100 and a price of 30, an order for 5 becomes 3 and $10
    // stays.
    n = std::clamp(n, 0LL, silver / price);
    plan.Stock.Add(run.Silver(), -n * price);
    plan.Stock.Add(item, n);
}

void Withdraw(TDryRun& run, TPlan& plan, const TPlannedOrder& order) {
    const TOrderWords& o = order.Words;
    // Three words, as in "withdraw 5 wood", carry an amount; with two the amount is 1.
    const bool counted = o.size() > 2;
    const TRuleItem* item = run.Names().Item(o.Lower[counted ? 2 : 1], TItemParse::Giveable);
    plan.Stock.Add(item, counted ? NumberOf(o.Lower[1]) : 1);
}

} // namespace

// The market's entry for the item: what it buys (Wanted) or sells (ForSale).
const TItem* Market(const TItemList& market, const TRuleItem& item) {
    for (const TItem& m : market)
        if (m.Data && m.Data->Code == item.Code) return &m;
    return nullptr;
}

void RunGoodsPhases(TDryRun& run) {
    // Each phase works on the stocks the ones before it left, so the order of these calls decides
    // the results: gifts can be sold, and silver from TAX and SELL can pay for BUY. Goods from
    // WITHDRAW come too late for all of these.
    Phase(run, {"enter", "leave"}, Enter);
    Phase(run, {"attack"}, Targets);
    Phase(run, {"steal", "assassinate"}, Targets);
    Phase(run, {"give", "take"}, Give);
    Phase(run, {"pillage", "tax"}, Tax);
    Phase(run, {"cast"}, Cast);
    Phase(run, {"sell"}, Sell);
    Phase(run, {"buy"}, Buy);
    Phase(run, {"withdraw"}, Withdraw);
}

} // namespace hq
