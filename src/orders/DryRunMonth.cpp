// The phases after movement: teaching where the units stand now, and the month-long orders.
#include "model/Region.h"
#include "orders/DryRun.h"
#include "orders/OrderGrammar.h"

#include <algorithm>
#include <map>
#include <optional>

namespace hq {

namespace {

const TPlannedOrder* FirstOrder(const TPlan& plan, std::string_view word) {
    // The pointer leads into the plan's own list, so it holds only while Orders is not changed.
    for (const TPlannedOrder& o : plan.Orders)
        if (o.Words.Lower[0] == word) return &o;
    return nullptr;
}

std::string SkillName(const TDryRun& run, const std::string& code) {
    const TRuleSkill* s = run.Names().SkillByCode(code);
    // Falls back to the code when the rules have no name for it, so that messages are never left
    // with a gap.
    return s && !s->Name.empty() ? s->Name : code;
}

// The skill each unit studies this month, for its teachers.
void FindStudies(TDryRun& run) {
    for (TPlan* plan : run.Plans())
        if (const TPlannedOrder* o = FirstOrder(*plan, "study"))
            if (const TRuleSkill* s = run.Names().Skill(o->Words.Lower[1])) {
                // Only the first STUDY counts, and StudyLine remembers which it was for MonthLong.
                // An unknown skill leaves Studies empty, which TeachOne reads as studying nothing.
                plan->Studies = s->Code;
                plan->StudyLine = o->Line;
            }
}

void TeachOne(TDryRun& run, TPlan& teacher, const TPlannedOrder& o, size_t i) {
    TPlan* student = run.Target(o.Words, i);
    if (!student) {
        // A unit without a plan may belong to someone else; its skills are not compared, only its
        // presence is checked.
        run.CheckTarget(teacher, o.Words, i, o.Line, teacher.Region);
        return;
    }
    const std::string head = "teach " + o.Words.Words[i] + ": ";
    // Once a move has led somewhere the turn does not tell, Region cannot be relied on for
    // comparing places, so nothing is reported.
    if (!teacher.PlaceKnown || !student->PlaceKnown) return;
    if (student->Region != teacher.Region) {
        run.Problem(teacher, o.Line,
                    head + "the student is not in the teacher's region after the moves.");
    } else if (student->Studies.empty()) {
        run.Problem(teacher, o.Line, head + "the student studies nothing this month.");
    } else if (run.SkillLevel(teacher, student->Studies) <=
               run.SkillLevel(*student, student->Studies)) {
        // Equal levels are not enough: a teacher at 3 can teach a student at 2, but not one at 3.
        run.Problem(teacher, o.Line,
                    head + "the teacher knows " + SkillName(run, student->Studies) +
                        " no better than the student (level " +
                        std::to_string(run.SkillLevel(*student, student->Studies)) + ").");
    }
}

void Teach(TDryRun& run) {
    for (TPlan* plan : run.Plans())
        for (const TPlannedOrder& o : plan->Orders) {
            if (plan->GivenAway || o.Words.Lower[0] != "teach") continue;
            for (size_t i = 1; i < o.Words.size(); ++i) {
                int num = 0;
                // Reading ends at the first word that is no unit reference; what was read before
                // it has already been checked.
                const int taken = ReadUnitRef(o.Words, i, num);
                if (!taken) break;
                TeachOne(run, *plan, o, i);
                i += static_cast<size_t>(taken) - 1;
            }
        }
}

// The silver of the player's units standing where the plan stands, its own first.
long long SilverAround(TDryRun& run, const TPlan& plan) {
    long long silver = 0;
    // Units given away are left out, as their silver is no longer the player's.
    for (const TPlan* p : run.Plans())
        if (p->Region == plan.Region && !p->GivenAway) silver += p->Stock.Get(run.Silver());
    return silver;
}

// The highest level the men the unit holds now may reach.
std::optional<int> RaceMax(const TDryRun& run, const TPlan& plan, const TRuleSkill& skill) {
    const TRuleBook& book = run.Names().Book();
    std::optional<int> max;
    for (const auto& [item, n] : plan.Stock.Items()) {
        // Entries that fell to zero stay out, so men handed over earlier in the month no longer
        // limit the unit.
        if (n <= 0 || !item->Is(TRuleItem::Man)) continue;
        const TRuleRace* race = book.Race(item->Code);
        // Men whose race or rule-book entry cannot be found make the limit unknown for the whole
        // unit, and the caller then reports nothing about it.
        if (!race || book.Item(item->Code) != item) return std::nullopt;
        const int level = book.SkillMax(*race, skill);
        // The lowest limit rules a mixed unit: races that reach 5 and 2 give 2. Without any men
        // the result stays empty, which means no limit.
        max = max ? std::min(*max, level) : level;
    }
    return max;
}

bool HasLeader(const TPlan& plan) {
    for (const auto& [item, n] : plan.Stock.Items())
        if (n > 0 && item->Is(TRuleItem::Leader)) return true;
    return false;
}

bool KnowsOtherSkill(const TPlan& plan, const std::string& code) {
    // A unit formed this month has no report record, and so no skills to look through.
    if (!plan.Unit) return false;
    for (const TSkill& s : plan.Unit->Skills)
        if (s.Data && s.Data->Code != code && s.Data->Level > 0) return true;
    return false;
}

// The checks run from the skill itself to its price. The first one that fails, short of the price,
// ends the study, so a unit gets one problem per order and pays nothing for a study that is
// refused.
void Study(TDryRun& run, TPlan& plan, const TPlannedOrder& o) {
    const TRuleSkill* skill = run.Names().Skill(o.Words.Lower[1]);
    if (!skill) return;
    const std::string head = "study " + o.Words.Words[1] + ": ";
    const int level = run.SkillLevel(plan, skill->Code);
    if (!skill->Studyable()) {
        run.Problem(plan, o.Line, head + skill->Name + " cannot be studied.");
        return;
    }
    // The study aims at the next level: at level 2 with a limit of 2, 3 is greater than 2 and is
    // refused. An empty limit skips the test.
    if (const auto max = RaceMax(run, plan, *skill); max && level + 1 > *max) {
        run.Problem(plan, o.Line,
                    head + "the unit's race may not study " + skill->Name + " to level " +
                        std::to_string(level + 1) + ".");
        return;
    }
    for (const TRuleAmount& need : skill->Depends) {
        const TRuleSkill* dep = run.Names().Book().Skill(need.Code);
        // A required skill that the rules do not have or have switched off is not asked for.
        if (dep && dep->Enabled() && run.SkillLevel(plan, need.Code) < need.Amount) {
            run.Problem(plan, o.Line,
                        head + "the unit needs " + dep->Name + " " + std::to_string(need.Amount) +
                            " before it may study " + skill->Name + ".");
            return;
        }
    }
    // Applies only in rule sets that turn this limit on, and only when the unit already has
    // another skill above level 0.
    if (run.Names().Book().Global("SKILL_LIMIT_NONLEADERS") && !HasLeader(plan) &&
        KnowsOtherSkill(plan, skill->Code)) {
        run.Problem(plan, o.Line,
                    head + "in these rules a unit without leaders may know one skill only.");
        return;
    }
    // Other units of the faction beside it may share their silver, and the unclaimed silver
    // may pay what is missing.
    const long long cost = skill->Cost * run.Men(plan);
    const long long silver = SilverAround(run, plan) + run.Unclaimed();
    // The cost is counted per man, so a price of 10 for 5 men makes $50. A shortage is reported,
    // but the payment below still takes what there is.
    if (cost > silver)
        run.Problem(plan, o.Line,
                    head + "studying costs $" + std::to_string(cost) +
                        " this month, but the unit, the player's units beside it and the "
                        "unclaimed silver hold only $" +
                        std::to_string(silver) + " then.");
    // The unit's own silver pays first and the unclaimed silver covers the rest, down to zero at
    // most. A cost of 100 with 70 in hand and 50 unclaimed leaves 20 unclaimed, which the next
    // student can draw on.
    const long long paid = plan.Stock.Take(run.Silver(), cost);
    run.Unclaimed() -= std::min(run.Unclaimed(), cost - paid);
}

// The skill a unit needs, as "<skill> <level>"; empty when it has it.
std::string Lacks(const TDryRun& run, const TPlan& plan, const std::string& skill, int level) {
    // An empty skill means that nothing is required, so the answer is the same as for a unit that
    // has the level.
    if (skill.empty() || run.SkillLevel(plan, skill) >= level) return {};
    return SkillName(run, skill) + " " + std::to_string(level);
}

// Whether the unit holds at least one set of the inputs (or one of them, where any will do).
bool HasInputs(const TDryRun& run, const TPlan& plan, const TRuleMaking& making, bool any) {
    // Without inputs both flags start true, so nothing is missing either way. With 1 wood and 1
    // stone listed and only wood held, "any" is met but the full set is not.
    bool all = true, one = making.Inputs.empty();
    for (const TRuleAmount& in : making.Inputs) {
        const bool has = plan.Stock.Get(run.Names().ItemByCode(in.Code)) >= in.Amount;
        all = all && has;
        one = one || has;
    }
    return any ? one : all;
}

std::string InputsText(const TDryRun& run, const TRuleMaking& making, bool any) {
    // Joined to match the test in HasInputs: "or" where one input will do, "and" where all are
    // needed. An input unknown to the rules is shown by its code.
    std::string s;
    for (const TRuleAmount& in : making.Inputs) {
        const TRuleItem* i = run.Names().ItemByCode(in.Code);
        if (!s.empty()) s += any ? " or " : " and ";
        s += std::to_string(in.Amount) + " " + (i ? Plural(*i) : in.Code);
    }
    return s;
}

void Produce(TDryRun& run, TPlan& plan, const TPlannedOrder& o) {
    // With a count, as in "produce 5 swords", the item is word 2; without one it is word 1.
    const size_t at = o.Words.size() > 2 ? 2 : 1;
    const TRuleItem* item = run.Names().Item(o.Words.Lower[at], TItemParse::Enabled);
    if (!item) return;
    const std::string what = Plural(*item);
    // Tested before the skill, since an item that cannot be produced has no useful skill or inputs
    // to report on. If a spell makes it, the message names that way instead.
    if (!item->Producible()) {
        run.Problem(plan, o.Line,
                    "PRODUCE: " + what + " are not produced" +
                        (item->Spell.Skill.empty()
                             ? std::string(".")
                             : ": a mage makes them with CAST " + item->Spell.Skill + "."));
        return;
    }
    const TRuleMaking& m = item->Produce;
    if (const std::string lacks = Lacks(run, plan, m.Skill, m.Level); !lacks.empty()) {
        run.Problem(plan, o.Line, "PRODUCE: producing " + what + " needs " + lacks + ".");
        return;
    }
    const bool any = item->Has(TRuleItem::OrInputs);
    // Goods without inputs come from the land, so the region's products decide, and only where the
    // turn shows the region in full. Goods with inputs depend on what the unit holds after the
    // earlier phases.
    if (m.Inputs.empty()) {
        if (plan.Region && plan.Region->FullInfo && !Market(plan.Region->Products, *item))
            run.Problem(plan, o.Line, "PRODUCE: the unit's region yields no " + what + ".");
    } else if (!HasInputs(run, plan, m, any)) {
        run.Problem(plan, o.Line,
                    "PRODUCE: each of the " + what + " takes " + InputsText(run, m, any) +
                        ", which the unit does not hold then.");
    }
}

void Build(TDryRun& run, TPlan& plan, const TPlannedOrder& o) {
    if (o.Words.size() < 2 || o.Words.Lower[1] == "help" || o.Words.Lower[1] == "complete")
        return; // goes on with an object the turn does not tell
    const std::string& word = o.Words.Lower[1];
    // The word is tried as an object first and as an item only when no object has that name.
    if (const TRuleObject* object = run.Names().Object(word)) {
        const std::string name = object->Name;
        if (!object->Buildable()) {
            run.Problem(plan, o.Line, "BUILD: a " + name + " cannot be built.");
            return;
        }
        if (const std::string lacks = Lacks(run, plan, object->Skill.Code, object->Skill.Amount);
            !lacks.empty()) {
            run.Problem(plan, o.Line, "BUILD: building a " + name + " needs " + lacks + ".");
            return;
        }
        // An object without a material needs only the skill, which was checked above.
        if (object->Item.empty()) return;
        // The material is put into a TRuleMaking so that HasInputs and InputsText can be used for
        // objects too. Asking for any one input fits both cases: wood or stone is a choice, and a
        // single input is the same either way.
        TRuleMaking m;
        if (object->Item == TRuleObject::WoodOrStone)
            m.Inputs = {{"WOOD", 1}, {"STON", 1}};
        else
            m.Inputs = {{object->Item, 1}};
        if (!HasInputs(run, plan, m, true))
            run.Problem(plan, o.Line,
                        "BUILD: building a " + name + " takes " + InputsText(run, m, true) +
                            " at each step, which the unit does not hold then.");
        return;
    }
    const TRuleItem* ship = run.Names().Item(word, TItemParse::Enabled);
    // A word that is neither an object nor an enabled item is passed over without a problem here.
    if (!ship) return;
    const TRuleMaking& m = ship->Produce;
    // The skill comes first and the materials only when it suffices, so one order gives at most
    // one of these problems.
    if (const std::string lacks = Lacks(run, plan, m.Skill, m.Level); !lacks.empty())
        run.Problem(plan, o.Line, "BUILD: building a " + ship->Name + " needs " + lacks + ".");
    else if (!HasInputs(run, plan, m, ship->Has(TRuleItem::OrInputs)))
        run.Problem(plan, o.Line,
                    "BUILD: a " + ship->Name + " takes " +
                        InputsText(run, m, ship->Has(TRuleItem::OrInputs)) +
                        " at each step, which the unit does not hold then.");
}

// Orders that keep a unit from working by default.
bool Busy(const std::string& w) {
    // The words are compared whole and in lower case, as Lower holds them, so a new entry must be
    // written that way.
    static const std::initializer_list<std::string_view> orders = {
        "study", "produce", "build", "entertain", "teach", "idle", "tax", "pillage", "sail"};
    for (std::string_view o : orders)
        if (w == o) return true;
    return false;
}

void MonthLong(TDryRun& run) {
    for (TPlan* plan : run.Plans()) {
        // A unit without a month-long order works; one that moves may still (its moves may
        // be queued), which the upkeep counts in its favour.
        plan->Works = std::none_of(plan->Orders.begin(), plan->Orders.end(),
                                   [](const TPlannedOrder& o) { return Busy(o.Words.Lower[0]); });
        for (const TPlannedOrder& o : plan->Orders) {
            // Works has been set by now even for a unit given away; only its orders are skipped.
            if (plan->GivenAway) break;
            const std::string& w = o.Words.Lower[0];
            // Runs the STUDY that FindStudies chose, so a second one in the list neither costs
            // silver nor raises a problem. With no known skill StudyLine keeps its 0.
            if (w == "study" && o.Line == plan->StudyLine) Study(run, *plan, o);
            if (w == "produce") Produce(run, *plan, o);
            if (w == "build") Build(run, *plan, o);
            if (w == "entertain") {
                // Set before the skill is tested, so the flag says that the order was given, not
                // that it will succeed.
                plan->Entertains = true;
                if (run.SkillLevel(*plan, "ENTE") == 0)
                    run.Problem(*plan, o.Line, "ENTERTAIN: the unit knows no entertainment.");
            }
            if (w == "transport" && run.Names().Rules() == TRuleSet::Standard)
                run.Problem(*plan, o.Line, "the standard rules never carry out TRANSPORT.",
                            TProblemKind::Warning);
        }
    }
}

} // namespace

void RunMonthPhases(TDryRun& run) {
    // Must come first: a teacher may stand before its student in the list, so all studies have to
    // be known before the first TEACH is checked.
    FindStudies(run);
    Teach(run);
    MonthLong(run);
    // Comes last, because it needs the silver that is left once studies are paid for, and the
    // Works flags that MonthLong sets.
    RunUpkeepPhases(run);
}

} // namespace hq
