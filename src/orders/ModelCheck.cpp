// The dry run's reading half: whose units the orders are for, what each holds at first, and
// the orders that act while the server reads them (CLAIM, NAME, DESCRIBE).
#include "orders/ModelCheck.h"

#include "model/Game.h"
#include "model/Region.h"
#include "model/UnitLoad.h"
#include "orders/ComposeOrders.h"
#include "orders/DryRun.h"
#include "orders/OrderGrammar.h"

#include <algorithm>
#include <unordered_map>

namespace hq {

long long TStock::Get(const TRuleItem* item) const {
    for (const auto& [i, n] : items_)
        if (i == item) return n;
    return 0;
}

// Adds to the item's entry or makes one. The amount may be negative, which is how Take removes
// goods, and an entry that falls to 0 stays in the list. A null item is ignored, so callers may
// pass a failed lookup straight in, and the list never holds a null.
void TStock::Add(const TRuleItem* item, long long amount) {
    if (!item || amount == 0) return;
    for (auto& [i, n] : items_)
        if (i == item) {
            n += amount;
            return;
        }
    items_.emplace_back(item, amount);
}

long long TStock::Take(const TRuleItem* item, long long amount) {
    // Gives what there is, up to what is asked: holding 5, a request for 8 takes 5 and a request
    // for -3 takes 0. Callers must use the returned amount, not the one they asked for.
    const long long taken = std::clamp(Get(item), 0LL, std::max(0LL, amount));
    Add(item, -taken);
    return taken;
}

std::string Plural(const TRuleItem& item) {
    return item.Plural.empty() ? item.Code : item.Plural;
}

// Needs a game with a current turn, which TModelCheck tests before making one. The player's units
// are planned at once, so the run works even if no header follows.
TDryRun::TDryRun(const TGame& game, const TOrderNames& names)
    : game_(game), names_(names), silver_(names.ItemByCode("SILV")),
      unclaimed_(game.CurTurn().Unclaimed) {
    if (const TFaction* own = game.PlayerFaction()) PlanUnitsOf(*own);
}

// Other members keep pointers to the plans, so plans_ must be a container that does not move its
// elements as it grows. Call this before any unit or form begins: unit_, forms_ and byAlias_ may
// point into the list cleared here.
void TDryRun::PlanUnitsOf(const TFaction& own) {
    plans_.clear();
    byNum_.clear();
    for (const auto& u : own.Units) {
        TPlan& p = plans_.emplace_back();
        p.Unit = u.get();
        p.Num = p.Section = u->Num;
        p.Region = u->Region;
        p.Object = u->Struct;
        for (size_t i = 0; i < u->Items.size(); ++i)
            p.Stock.Add(ItemOf(*u, i), u->Items[i].Amount);
        // If a number comes twice, the first plan keeps it.
        byNum_.try_emplace(p.Num, &p);
    }
}

const TRuleItem* TDryRun::ItemOf(const TUnit& unit, size_t index) const {
    const TItemData* d = unit.Items[index].Data;
    return d ? names_.ItemByCode(d->Code) : nullptr;
}

// Problems are filed under the plan's section, which for a formed unit is the number of the unit
// that forms it.
void TDryRun::Problem(const TPlan& plan, int line, const std::string& text, TProblemKind kind) {
    problems_.push_back({line, plan.Section, text, true, kind});
}

// The order must have at least two words, as the faction number is read without a test. For a
// merged ally, plans and unclaimed silver are replaced by the ally's, and own becomes the ally, so
// the number then matches and no complaint follows. For a faction that is not merged, own stays
// the player's and the mismatch is reported.
void TDryRun::Header(const TOrderWords& o, int line) {
    const TFaction* own = game_.PlayerFaction();
    const int faction = NumberOf(o.Lower[1]);
    // Orders of a merged ally are its units' month.
    const TFaction* ally = own && faction != own->Num ? OrdersFaction(game_, faction) : nullptr;
    if (ally) {
        PlanUnitsOf(*ally);
        own = ally;
        unclaimed_ = ally->Report ? ally->Report->Unclaimed : 0;
    }
    // Read after own may have changed, so an ally's orders are compared with the ally's password.
    const std::string password = FactionPassword(game_, own ? own->Num : 0);
    if (own && own->Num && faction != own->Num)
        problems_.push_back({line, 0,
                             "these orders are for faction " + std::to_string(faction) +
                                 ", but the game's reports are faction " +
                                 std::to_string(own->Num) + "'s.",
                             true});
    // Both sides are in small letters, so case makes no difference. Nothing is said when the
    // header has no password or the game holds only the default one.
    if (o.size() > 2 && password != DefaultPassword && o.Lower[2] != ToLower(password))
        problems_.push_back({line, 0,
                             "the password is not the one of the game's reports: the server "
                             "takes no orders with a wrong password.",
                             true});
}

void TDryRun::BeginUnit(int num, int line) {
    // Forms left open and a later-turn block left unclosed by the previous unit end here, so they
    // cannot swallow this unit's orders.
    forms_.clear();
    later_ = false;
    const auto it = byNum_.find(num);
    unit_ = it == byNum_.end() ? nullptr : it->second;
    if (!unit_)
        problems_.push_back({line, num,
                             "no unit " + std::to_string(num) +
                                 " of yours in this turn: the server ignores its orders.",
                             true});
    else
        unit_->Line = line;
}

void TDryRun::BeginForm(int alias, int line) {
    // A form outside any known unit is skipped.
    TPlan* former = Current();
    if (!former) return;
    // The new plan starts where its former stands but with no goods, and it has no Unit: elsewhere
    // a null Unit is what marks a formed unit.
    TPlan& p = plans_.emplace_back();
    p.Alias = alias;
    p.Section = former->Section;
    p.Line = line;
    p.Region = former->Region;
    p.Object = former->Object;
    p.PlaceKnown = former->PlaceKnown;
    // If an alias is used twice, NEW <alias> keeps meaning the first unit formed under it.
    byAlias_.try_emplace(alias, &p);
    forms_.push_back(&p);
}

void TDryRun::EndForm() {
    // An END too many is ignored.
    if (!forms_.empty()) forms_.pop_back();
}

// The orders that take the month; a unit carries out the last of them.
static bool IsMonthLong(const std::string& w, bool newOrigins) {
    static const std::initializer_list<std::string_view> words = {
        "move", "advance", "sail",    "teach", "study",
        "work", "idle",    "produce", "build", "entertain"};
    for (std::string_view m : words)
        if (w == m) return true;
    // Under the other rule sets these two do not take the month, so they neither replace a
    // month-long order nor are replaced by one.
    return newOrigins && (w == "tax" || w == "pillage");
}

// Orders for later turns, and those of a unit not found, are dropped here. When the caller says
// this order overwrites, every month-long order before it goes: WORK followed by such a STUDY
// leaves only STUDY.
void TDryRun::Order(const TOrderWords& o, int line, bool overwrites) {
    TPlan* plan = later_ ? nullptr : Current();
    if (!plan) return;
    if (overwrites)
        std::erase_if(plan->Orders, [&](const TPlannedOrder& p) {
            return IsMonthLong(p.Words.Lower[0], names_.Rules() == TRuleSet::NewOrigins);
        });
    // Acts before the order is stored; the order is stored in any case, so the phases of Run see
    // CLAIM and NAME too.
    Instant(*plan, o, line);
    plan->Orders.push_back({o, line});
}

void TDryRun::Instant(TPlan& plan, const TOrderWords& o, int line) {
    const std::string& w = o.Lower[0];
    // The silver is one pool for the faction, used up in the order the lines are read. With 100
    // unclaimed, a claim of 80 gets 80; a second claim of 50 then draws the warning and gets the
    // 20 left.
    if (w == "claim" && o.size() > 1 && NumberOf(o.Lower[1]) > 0) {
        const long long wanted = NumberOf(o.Lower[1]);
        if (wanted > unclaimed_)
            Problem(plan, line, "CLAIM: Don't have that much unclaimed silver.",
                    TProblemKind::Warning);
        const long long got = std::min(wanted, unclaimed_);
        unclaimed_ -= got;
        plan.Stock.Add(silver_, got);
    } else if ((w == "name" || w == "describe") && o.size() > 1) {
        NameObject(plan, o, line);
    }
}

// NAME and DESCRIBE of an object are the owner's, the first unit inside; a settlement's name
// needs a settlement.
void TDryRun::NameObject(TPlan& plan, const TOrderWords& o, int line) {
    const std::string& what = o.Lower[1];
    const std::string order = Upper(o.Lower[0]) + " " + Upper(what);
    if (what == "village" || what == "town" || what == "city") {
        // A missing town name proves something only where the region is fully known; otherwise
        // nothing is reported.
        if (plan.Region && plan.Region->FullInfo && plan.Region->TownName.empty())
            Problem(plan, line, order + ": there is no settlement in the unit's region to name.");
        return;
    }
    // Other things to name or describe, such as the unit itself, are not checked here.
    if (what != "building" && what != "ship" && what != "object" && what != "structure") return;
    // A formed unit has no Unit to compare with the first one inside, so within an object it is
    // told that it is not the owner.
    if (!plan.Object)
        Problem(plan, line, order + ": the unit is in no object: ENTER it first.");
    else if (!plan.Unit || plan.Object->Units.empty() || plan.Object->Units.front() != plan.Unit)
        Problem(plan, line,
                order + ": only the owner, the first unit in " + plan.Object->Name +
                    ", may do that.");
}

// Finds the plan an order points at, or null if the unit is not one of ours. A reference with a
// number goes by number; one without must start with NEW, so for "new 2" the alias 2 is read from
// the next word.
TPlan* TDryRun::Target(const TOrderWords& o, size_t i) {
    int num = 0;
    if (!ReadUnitRef(o, i, num)) return nullptr;
    if (num) {
        const auto it = byNum_.find(num);
        return it == byNum_.end() ? nullptr : it->second;
    }
    if (o.Lower[i] != "new") return nullptr; // another faction's new unit
    const auto it = byAlias_.find(NumberOf(o.Lower[i + 1]));
    return it == byAlias_.end() ? nullptr : it->second;
}

const TUnit* TDryRun::SeenUnit(int num) {
    // The index of all units on both maps is built at the first call and used from then on, so the
    // turn's units must not change during the run.
    if (!seenIndexed_) {
        seenIndexed_ = true;
        const TTurn& turn = game_.CurTurn();
        for (bool under : {false, true})
            turn.Map(under).ForEachRegion([&](const TRegion* r) {
                for (const TLocalFaction& lf : r->LocalFactions)
                    for (const TUnit* u : lf.Units)
                        seen_.try_emplace(u->Num, u);
            });
    }
    const auto it = seen_.find(num);
    return it == seen_.end() ? nullptr : it->second;
}

// False means a problem was reported. True also covers what cannot be judged: a word that is no
// reference, a new unit, an unknown region, or one of our units whose place is not known.
bool TDryRun::CheckTarget(const TPlan& plan, const TOrderWords& o, size_t i, int line,
                          const TRegion* region) {
    int num = 0;
    if (!ReadUnitRef(o, i, num) || !num || !region) return true;
    const auto own = byNum_.find(num);
    if (own != byNum_.end()) {
        if (!own->second->PlaceKnown || own->second->Region == region) return true;
    } else {
        for (const TLocalFaction& lf : region->LocalFactions)
            for (const TUnit* u : lf.Units)
                if (u->Num == num) return true;
    }
    const std::string head =
        o.Lower[0] + " " + std::to_string(num) + ": unit " + std::to_string(num) + " is not";
    // A unit that is ours or was seen elsewhere is surely not here. One seen nowhere may be
    // present but hidden, so that gets only a warning.
    if (own != byNum_.end() || SeenUnit(num))
        Problem(plan, line, head + " in the unit's region: the order fails for it.");
    else
        Problem(plan, line,
                head + " seen in the unit's region: the order fails unless it is there unseen.",
                TProblemKind::Warning);
    return false;
}

int TDryRun::SkillLevel(const TPlan& plan, const std::string& code) const {
    // A formed unit has no skills in the report, so its level is 0, as is that of a skill the unit
    // lacks.
    if (!plan.Unit) return 0;
    for (const TSkill& s : plan.Unit->Skills)
        if (s.Data && s.Data->Code == code) return s.Data->Level;
    return 0;
}

long long TDryRun::Men(const TPlan& plan) const {
    // Counted from the planned stock and not the report, so men added or taken during the run are
    // included.
    long long men = 0;
    for (const auto& [item, n] : plan.Stock.Items())
        if (item->Is(TRuleItem::Man)) men += n;
    return men;
}

// Units act region by region, and in a region object by object as the report lists them;
// formed units come after their region's.
void TDryRun::SortPlans() {
    // Regions are ranked by the first plan found in each. Places count the units outside objects
    // first, then those of each object in turn, over all factions' units.
    std::unordered_map<const TRegion*, size_t> regions;
    std::unordered_map<const TUnit*, long long> places;
    for (const TPlan& p : plans_) {
        if (!p.Unit || !p.Region || regions.count(p.Region)) continue;
        regions.try_emplace(p.Region, regions.size());
        long long n = 0;
        for (const TLocalFaction& lf : p.Region->LocalFactions)
            for (const TUnit* u : lf.Units)
                if (!u->Struct) places[u] = n++;
        for (const auto& s : p.Region->Structs)
            for (const TUnit* u : s->Units)
                places[u] = n++;
    }
    long long formed = 0;
    for (TPlan& p : plans_) {
        // A plan whose region has no rank sorts after every ranked region.
        const long long region = regions.count(p.Region) ? regions[p.Region] : regions.size();
        // Formed units start at 2 to the power 30, above the places of listed units, and keep the
        // order they were formed in.
        const long long place = p.Unit ? places[p.Unit] : (1LL << 30) + formed++;
        // The region takes the high bits and the place the low 32. In region 1, place 2 gives
        // 4294967298 and the first formed unit 5368709120, both below region 2, which starts at
        // 8589934592.
        p.Order = (region << 32) + place;
        order_.push_back(&p);
    }
    // Plans with an equal key stay in the order they were planned.
    std::stable_sort(order_.begin(), order_.end(),
                     [](const TPlan* a, const TPlan* b) { return a->Order < b->Order; });
}

// To be called once, after the last order: sorting appends to order_, and the problems are moved
// out to the caller. Goods are settled before moves, and moves before the month's work.
std::vector<TOrderProblem> TDryRun::Run() {
    SortPlans();
    RunGoodsPhases(*this);
    RunMovePhase(*this);
    RunMonthPhases(*this);
    return std::move(problems_);
}

// Without a game, a current turn numbered above 0 or a player faction, run_ stays empty. Each
// method below then does nothing and Finish returns no problems, so callers need no test of their
// own.
TModelCheck::TModelCheck(const TGame* game, const TOrderNames& names) {
    if (game && !game->Turns.empty() && game->CurIndex >= 0 && game->CurTurn().Num > 0 &&
        game->PlayerFaction())
        run_ = std::make_unique<TDryRun>(*game, names);
}

// Defined here, where TDryRun is a complete type, as unique_ptr needs that to delete it.
TModelCheck::~TModelCheck() = default;

void TModelCheck::Header(const TOrderWords& order, int line) {
    if (run_) run_->Header(order, line);
}
void TModelCheck::BeginUnit(int num, int line) {
    if (run_) run_->BeginUnit(num, line);
}
void TModelCheck::BeginForm(int alias, int line) {
    if (run_) run_->BeginForm(alias, line);
}
void TModelCheck::EndForm() {
    if (run_) run_->EndForm();
}
void TModelCheck::BeginTurn() {
    // Until EndTurn or the next known or unknown unit begins, orders are read but not planned.
    if (run_) run_->SetLater(true);
}
void TModelCheck::EndTurn() {
    if (run_) run_->SetLater(false);
}
void TModelCheck::Order(const TOrderWords& order, int line, bool overwrites) {
    if (run_) run_->Order(order, line, overwrites);
}

std::vector<TOrderProblem> TModelCheck::Finish() {
    return run_ ? run_->Run() : std::vector<TOrderProblem>{};
}

} // namespace hq
