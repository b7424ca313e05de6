// Movement: MOVE, ADVANCE and SAIL step by step from where the last step ended. A unit pays
// for each hex it enters; steps beyond its points wait for the next month, and the unit stands
// where the last paid step took it.
#include "model/Region.h"
#include "orders/DryRun.h"
#include "orders/OrderGrammar.h"

#include <cmath>

namespace hq {

namespace {

// What a unit weighs and carries moving each way; Known is false where an item's rule is not
// the rule set's (the reports' own items carry what nobody told).
struct TLoad {
    long long Weight = 0, Walk = 0, Ride = 0, Fly = 0;
    bool Known = true;
};

TLoad LoadOf(const TDryRun& run, const TStock& stock) {
    TLoad l;
    for (const auto& [item, n] : stock.Items()) {
        if (n <= 0) continue;
        l.Known = l.Known && run.Names().Book().Item(item->Code) == item;
        l.Weight += n * item->Weight;
        l.Walk += n * item->Walk;
        l.Ride += n * item->Ride;
        l.Fly += n * item->Fly;
        if (!item->Hitch.Code.empty()) {
            const long long animals = stock.Get(run.Names().ItemByCode(item->Hitch.Code));
            l.Walk += std::min(n, animals) * item->Hitch.Amount;
        }
    }
    return l;
}

bool IsOcean(const TRegion* r) {
    return r && r->Terrain && r->Terrain->Name == "ocean";
}

std::string Where(const TRegion& r) {
    return "(" + std::to_string(r.X) + "," + std::to_string(r.Y) +
           (r.Underworld ? ",underworld" : "") + ")";
}

// What entering a hex costs: its terrain's points, twice as many in bad weather.
int HexCost(const TRegion& r) {
    int cost = 1;
    if (r.Terrain && r.Terrain->MoveRate > 0)
        cost = std::max(1, static_cast<int>(std::floor(1.0 / r.Terrain->MoveRate)));
    if (r.WeatherNext && r.WeatherNext->MoveRate > 0 && r.WeatherNext->MoveRate < 1) cost *= 2;
    return cost;
}

struct TStepWord {
    const TPlannedOrder* Order;
    size_t Word;
};

std::vector<TStepWord> Steps(const TPlan& plan, bool sail) {
    std::vector<TStepWord> steps;
    for (const TPlannedOrder& o : plan.Orders) {
        const std::string& w = o.Words.Lower[0];
        if (sail ? w != "sail" : w != "move" && w != "advance") continue;
        for (size_t i = 1; i < o.Words.size(); ++i)
            steps.push_back({&o, i});
    }
    return steps;
}

void Walk(TDryRun& run, TPlan& plan) {
    const std::vector<TStepWord> steps = Steps(plan, false);
    if (steps.empty() || !plan.Region || !plan.PlaceKnown) return;
    const TLoad load = LoadOf(run, plan.Stock);
    const bool flies = load.Fly > 0 && load.Fly >= load.Weight;
    const bool rides = load.Ride > 0 && load.Ride >= load.Weight;
    if (load.Known && !flies && !rides && load.Walk < load.Weight) {
        run.Problem(plan, steps.front().Order->Line, "MOVE: Unit is overloaded and cannot move.");
        return;
    }
    int points = flies ? 6 : rides ? 4 : 2;
    const TRegion* at = plan.Region;
    bool queued = false;
    for (const TStepWord& s : steps) {
        const TOrderWords& o = s.Order->Words;
        const int d = DirectionOf(o.Lower[s.Word]);
        if (!d || !at->FullInfo) {
            // Into an object or out of it, a pause, or on where the turn tells nothing.
            if (o.Lower[s.Word] != "p" && o.Lower[s.Word] != "pause") plan.PlaceKnown = false;
            return;
        }
        const std::string head = o.Lower[0] + " " + o.Words[s.Word] + ": ";
        const TRegion* next = at->Exits[d];
        if (!next) {
            run.Problem(plan, s.Order->Line,
                        head + "no exit leads " + DirNames[d] + " from " + Where(*at) + ".");
            return;
        }
        if (IsOcean(next) && !IsOcean(at) && !flies) {
            run.Problem(plan, s.Order->Line,
                        head + Where(*next) + " is ocean, which cannot be entered by land.");
            return;
        }
        const int cost = HexCost(*next);
        if (!queued && load.Known && cost > points) {
            run.Problem(plan, s.Order->Line,
                        "MOVE: Unit has insufficient movement points; remaining moves queued.",
                        TProblemKind::Warning);
            queued = true;
        }
        if (!queued) {
            points -= cost;
            plan.Region = next;
        }
        at = next;
    }
}

// The ship item of an object: its type's name is the item's.
const TRuleItem* ShipOf(const TDryRun& run, const TStruct& object) {
    if (!object.Data) return nullptr;
    const TRuleItem* item = run.Names().Item(object.Data->Name, TItemParse::Any);
    return item && item->Is(TRuleItem::Ship) ? item : nullptr;
}

// The units aboard, their load and their sailing; Known is false where a unit aboard is not
// the player's or its load is not known.
struct TCrew {
    std::vector<TPlan*> Plans;
    long long Weight = 0, Sailing = 0;
    bool Known = true;
};

TCrew CrewOf(TDryRun& run, const TStruct& ship) {
    TCrew crew;
    for (TPlan* p : run.Plans())
        if (p->Object == &ship && !p->GivenAway) crew.Plans.push_back(p);
    crew.Known = crew.Plans.size() == ship.Units.size();
    for (TPlan* p : crew.Plans) {
        const TLoad load = LoadOf(run, p->Stock);
        crew.Known = crew.Known && load.Known;
        crew.Weight += load.Weight;
        crew.Sailing += run.SkillLevel(*p, "SAIL") * run.Men(*p);
    }
    return crew;
}

void Sail(TDryRun& run, TPlan& plan) {
    const std::vector<TStepWord> steps = Steps(plan, true);
    if (steps.empty() || !plan.Region || !plan.PlaceKnown) return;
    const int line = steps.front().Order->Line;
    const TStruct* ship = plan.Object;
    const TRuleItem* type = ship ? ShipOf(run, *ship) : nullptr;
    const bool transport =
        ship && ship->Data &&
        (ship->Data->Transport || ship->Data->Type == stSeaTransport || ship->Data->Type == 3);
    if (!type && !transport) {
        run.Problem(plan, line, "SAIL: the unit is on no ship: ENTER one first.");
        return;
    }
    if (ship->Units.empty() || ship->Units.front() != plan.Unit) return; // the owner sails
    const TCrew crew = CrewOf(run, *ship);
    if (type && crew.Known && crew.Weight > type->ShipCapacity()) {
        run.Problem(plan, line, "SAIL: Fleet is overloaded.");
        return;
    }
    if (type && crew.Known && crew.Sailing < type->Sailors()) {
        run.Problem(plan, line,
                    "SAIL: a " + type->Name + " needs " + std::to_string(type->Sailors()) +
                        " levels of sailing among its crew; it has " +
                        std::to_string(crew.Sailing) + ".");
        return;
    }
    const bool flies = type && type->Fly > 0;
    const TRegion* at = plan.Region;
    for (const TStepWord& s : steps) {
        const TOrderWords& o = s.Order->Words;
        const int d = DirectionOf(o.Lower[s.Word]);
        if (!d || !at->FullInfo) break;
        const TRegion* next = at->Exits[d];
        const std::string head = "sail " + o.Words[s.Word] + ": ";
        if (!next) {
            run.Problem(plan, s.Order->Line,
                        head + "no exit leads " + DirNames[d] + " from " + Where(*at) + ".");
            break;
        }
        if (!flies && !IsOcean(next) && !IsOcean(at)) {
            run.Problem(plan, s.Order->Line,
                        head + "a ship sails on the ocean and from it to the coast, not over " +
                            "land from " + Where(*at) + ".");
            break;
        }
        at = next;
    }
    for (TPlan* p : crew.Plans)
        p->Region = at;
}

} // namespace

void RunMovePhase(TDryRun& run) {
    for (TPlan* plan : run.Plans()) {
        if (plan->GivenAway) continue;
        Walk(run, *plan);
        Sail(run, *plan);
    }
}

} // namespace hq
