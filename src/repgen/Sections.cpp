/*
 * Makes the faction-wide parts of a report, from the header to the orders template. The const
 * functions work out the content as plain data, and the section functions print it, leaving out
 * errors, battles, events and skill reports when there are none. Each generator is seeded afresh
 * from the world seed, a stream number and the turn, often with a faction or unit number, so a
 * function gives the same answer however often it is called. Nearly everything reads the own
 * units, blocks and positions that Plan() fills, so that must have run first.
 */
#include "repgen/Names.h"
#include "repgen/ReportWriter.h"
#include "repgen/Rng.h"
#include "repgen/Vocab.h"

#include <algorithm>
#include <set>
#include <utility>

namespace hq::repgen {

namespace {

// The values count up from 50 and go into the seeds, so inserting a name in the middle would
// change the texts drawn from all later streams.
enum TStream : uint64_t { stHeader = 50, stErrors, stBattles, stEvents, stOrders };

// Indexed by skill id, so the order must follow the sk constants. A missing entry would be a null
// pointer, which SkillReports() would then append to a string. Each phrase completes "lets a unit
// ...".
const char* const SkillUses[skCount] = {
    "fight harder hand to hand, and collect taxes",
    "notice stealthy units and tell which faction they serve",
    "pass unseen by units of lower observation",
    "lead an army so that it fights with more cunning",
    "fight from horseback",
    "fell trees for wood",
    "cut stone from the hills",
    "dig iron out of the rock",
    "raise grain",
    "raise livestock",
    "take fish from coastal waters",
    "raise buildings and fortifications",
    "build ships out of wood",
    "steer ships across the sea",
    "earn silver by entertaining the peasants",
    "forge swords and spears out of iron",
    "tend the wounded after a battle",
    "draw on raw magical power, the ground of every spell",
    "shape magic into complex forms",
    "touch the powers beyond the material world",
    "hurl fire at the enemy in battle",
    "shake the ground under an enemy army",
    "find the gates between regions and step through them",
    "see a distant region as if standing in it",
    "ward an army against hostile spells",
    "learn what another unit knows",
    "raise phantom images that fool the eye",
};

// Pick() takes the draw modulo the table's length, so adding or removing a line changes which
// errors an existing seed produces.
const char* const UnitErrors[] = {
    "GIVE: No such unit here.",
    "MOVE: No exit in that direction.",
    "STUDY: Not enough silver to study.",
    "BUY: Nothing of that kind is for sale here.",
    "TAX: The unit has no skill in combat.",
    "ENTERTAIN: The unit cannot entertain.",
    "PRODUCE: The region does not yield that.",
};

std::string Num(int n) {
    return std::to_string(n);
}

} // namespace

// Derives the points from the turn and faction number alone, without a random draw. Turn 1 of
// faction 3 gives War 1 + 4 % 3 = 2, Trade 1 + 1 = 2 and Magic 1 + 0 = 1. Only the region and mage
// counts depend on Own.
TGenStatus TReportWriter::Status() const {
    TGenStatus s;
    s.War = 1 + (O.Turn + O.PlayerFaction) % 3;
    s.Trade = 1 + O.Turn % 2;
    s.Magic = 1 + O.Turn / 12 % 2;
    std::set<int> regions;
    for (const TOwn& own : Own) {
        // A set of block indexes, so a region with several own units counts once. The nexus block
        // counts as well when own units stand in it.
        regions.insert(own.Block);
        s.Mages += own.Unit->Kind == ukMage;
    }
    s.Regions = static_cast<int>(regions.size());
    return s;
}

// The limits in brackets follow from the points: War 2 prints 10 + 10 * 2 = 30 regions. The two
// styles differ in the lines they print and in some of these formulas, for instance magic + 1
// against magic for the mages.
void TReportWriter::Header() {
    TRng rng{W.Seed, stHeader, static_cast<uint64_t>(O.Turn),
             static_cast<uint64_t>(O.PlayerFaction)};
    const std::string faction = FactionRef(O.PlayerFaction);
    bool newOrigins = O.Style == TRepStyle::NewOrigins;
    if (newOrigins) {
        Out.Line("From: turns@hexquire.test");
        Out.Line("To: faction" + Num(O.PlayerFaction) + "@hexquire.test");
        Out.Line("Subject: Hexquire turn " + Num(O.Turn));
        Out.Blank();
    }
    Out.Line("Atlantis Report For:");
    const TGenStatus status = Status();
    const int war = status.War, trade = status.Trade, magic = status.Magic;
    if (newOrigins)
        Out.Line(faction + " (Martial " + Num(war) + ", Magic " + Num(magic) + ")");
    else
        Out.Line(faction + " (War " + Num(war) + ", Trade " + Num(trade) + ", Magic " + Num(magic) +
                 ")");
    // Turn 12 gives 11 / 12 + 1, still Year 1, and turn 13 gives 12 / 12 + 1 = Year 2. Month was
    // set by Plan().
    Out.Line(std::string(MonthNames[static_cast<size_t>(Month)]) + ", Year " +
             Num((O.Turn - 1) / 12 + 1));
    Out.Blank();
    Out.Line("Hexquire test server");
    Out.Line("Synthetic world " + std::to_string(W.Seed));
    Out.Blank();

    const int count = status.Regions, mages = status.Mages;
    Out.Line("Faction Status:");
    if (newOrigins) {
        Out.Line("Regions: " + Num(count) + " (" + Num(10 + 10 * war) + ")");
        Out.Line("Quartermasters: 0 (" + Num(2 * war) + ")");
        Out.Line("Mages: " + Num(mages) + " (" + Num(magic + 1) + ")");
        Out.Line("Apprentices: 0 (" + Num(2 + magic) + ")");
    } else {
        Out.Line("Tax Regions: " + Num(count) + " (" + Num(10 + 10 * war) + ")");
        // Drawn from 0 to count inclusive. The + 1 also keeps the argument of Below() positive
        // when the faction has no unit in any block.
        Out.Line("Trade Regions: " + Num(rng.Below(count + 1)) + " (" + Num(10 * trade) + ")");
        Out.Line("Mages: " + Num(mages) + " (" + Num(magic) + ")");
    }
    Out.Blank();
}

// One generator runs through all own units, so each result depends on the order of Own: a unit
// that gets an error uses a second draw, which shifts the draws of those after it.
std::vector<TGenMessage> TReportWriter::Errors() const {
    TRng rng{W.Seed, stErrors, static_cast<uint64_t>(O.Turn),
             static_cast<uint64_t>(O.PlayerFaction)};
    std::vector<TGenMessage> errors;
    for (const TOwn& own : Own)
        if (rng.Percent(6)) errors.push_back({own.Unit, rng.Pick(UnitErrors)});
    if (rng.Percent(30))
        errors.push_back(
            {nullptr, "Line " + Num(rng.Range(3, 90)) + " of the orders: unknown order 'FLY'."});
    return errors;
}

std::string TReportWriter::MessageLine(const TGenMessage& m) const {
    return m.Unit ? NameNum(*m.Unit) + ": " + m.Text : m.Text;
}

void TReportWriter::ErrorsSection() {
    const std::vector<TGenMessage> errors = Errors();
    // Returning before the heading keeps an empty section, with its blank line, out of the report.
    if (errors.empty()) return;
    Out.Line("Errors during turn:");
    for (const TGenMessage& m : errors)
        Out.Wrapped(MessageLine(m), 0);
    Out.Blank();
}

// An attitude of 0, none declared, counts as a foe just like 1 and 2; only 4 and 5 spare a unit.
// Guards never count, whatever the attitude to their faction.
bool TReportWriter::Foe(const TGenUnit& u) const {
    return u.Kind != ukGuard && u.Faction != O.PlayerFaction &&
           Attitude[static_cast<size_t>(u.Faction)] < 4;
}

// Battles take place where one of the player's units meets a unit it is not friends with.
std::vector<std::vector<TGenLine>> TReportWriter::Battles() const {
    TRng rng{W.Seed, stBattles, static_cast<uint64_t>(O.Turn),
             static_cast<uint64_t>(O.PlayerFaction)};
    std::vector<int> candidates;
    for (int b = 0; b < static_cast<int>(Blocks.size()); ++b) {
        if (Blocks[b].Nexus) continue;
        bool own = false, other = false;
        // Free holds only units outside objects, so units inside one neither cause a battle nor
        // join it.
        for (int i : Blocks[b].Free) {
            bool mine = W.Units[i].Faction == O.PlayerFaction;
            own = own || mine;
            other = other || (!mine && Foe(W.Units[i]));
        }
        if (own && other) candidates.push_back(b);
    }
    // One battle plus one more for every 300 blocks, at most 12 and never more than there are
    // candidates. 650 blocks allow 1 + 2 = 3.
    int wanted = std::min<int>(
        {static_cast<int>(candidates.size()), 1 + static_cast<int>(Blocks.size()) / 300, 12});
    std::vector<std::vector<TGenLine>> battles;
    if (wanted == 0) return battles;
    // A partial shuffle: each step swaps a random one of the remaining candidates into place i, so
    // the first `wanted` entries become a sample without repeats. As i stays below the size,
    // Below() gets at least 1.
    for (int i = 0; i < wanted; ++i)
        std::swap(candidates[i],
                  candidates[i + rng.Below(static_cast<int>(candidates.size()) - i)]);
    // Puts the sample back in block order, so battles follow the order of the region blocks.
    std::sort(candidates.begin(), candidates.begin() + wanted);

    for (int k = 0; k < wanted; ++k) {
        std::vector<TGenLine>& lines = battles.emplace_back();
        auto wrapped = [&](std::string text) { lines.push_back({std::move(text), true}); };
        auto line = [&](std::string text) { lines.push_back({std::move(text), false}); };
        const TBlock& b = Blocks[candidates[k]];
        std::vector<const TGenUnit*> mine, theirs;
        for (int i : b.Free) {
            const TGenUnit& u = W.Units[i];
            if (u.Faction == O.PlayerFaction)
                mine.push_back(&u);
            else if (Foe(u))
                theirs.push_back(&u);
        }
        // Cannot be empty: the block became a candidate because the same Foe() test found such a
        // unit in it.
        const TGenUnit* foe = theirs[rng.Below(static_cast<int>(theirs.size()))];
        std::vector<const TGenUnit*> foes{foe};
        // Up to two more units of the same faction join the chosen foe, who stays at the front and
        // so gives the side its name.
        for (const TGenUnit* u : theirs)
            if (u != foe && u->Faction == foe->Faction && foes.size() < 3) foes.push_back(u);
        if (mine.size() > 4) mine.resize(4);
        bool weAttack = rng.Percent(30);
        // The sides are only references to the two lists, so swapping the roles copies nothing.
        // The first unit of each list speaks for its side in the lines below.
        const std::vector<const TGenUnit*>& attackers = weAttack ? mine : foes;
        const std::vector<const TGenUnit*>& defenders = weAttack ? foes : mine;
        const TGenUnit& a = *attackers.front();
        const TGenUnit& d = *defenders.front();

        wrapped(NameNum(a) + " attacks " + NameNum(d) + " in " + RegionRef(b.Pos, false) + "!");
        line({});
        line("Attackers:");
        for (const TGenUnit* u : attackers)
            wrapped(BattleLine(*u));
        line({});
        line("Defenders:");
        for (const TGenUnit* u : defenders)
            wrapped(BattleLine(*u));
        line({});
        // Attackers lose 0 to 2 and defenders 1 to 3. Both are drawn once and printed twice, so
        // the casualties agree with the only round.
        int lostA = rng.Below(3), lostD = rng.Range(1, 3);
        line("Round 1:");
        line({});
        line(NameNum(a) + " loses " + Num(lostA) + ".");
        line(NameNum(d) + " loses " + Num(lostD) + ".");
        line({});
        line(NameNum(d) + (rng.Percent(50) ? " is routed!" : " is destroyed!"));
        line({});
        line("Total Casualties:");
        line(NameNum(a) + " loses " + Num(lostA) + ".");
        line(NameNum(d) + " loses " + Num(lostD) + ".");
        line("Damaged units: " + Num(d.Num) + ".");
        line({});
        line(rng.Percent(50) ? "Spoils: none."
                             : "Spoils: " + Num(rng.Range(5, 90)) + " silver [SILV].");
    }
    return battles;
}

void TReportWriter::BattlesSection() {
    const std::vector<std::vector<TGenLine>> battles = Battles();
    if (battles.empty()) return;
    Out.Line("Battles during turn:");
    for (size_t k = 0; k < battles.size(); ++k) {
        // The blank goes between battles only; the one after the last battle is written below the
        // loop.
        if (k > 0) Out.Blank();
        for (const TGenLine& l : battles[k])
            if (l.Wrap)
                Out.Wrapped(l.Text, 0);
            else
                Out.Line(l.Text);
    }
    Out.Blank();
}

// Collects events by kind and joins the lists at the end, so within a kind the units keep the
// order of Own.
std::vector<TGenMessage> TReportWriter::Events() const {
    // The server groups events by kind: claims, taxes, moves, work, study, upkeep.
    std::vector<TGenMessage> kinds[6];
    // Seeded without the faction, so every faction's report of a turn carries the same news.
    TRng general{W.Seed, stEvents, static_cast<uint64_t>(O.Turn)};
    for (const TOwn& own : Own) {
        const TGenUnit& u = *own.Unit;
        // Each unit has its own generator, so its events do not change when other units appear or
        // vanish. Within a unit the draws depend on the order of the checks below, and moving one
        // changes the later amounts.
        TRng rng{W.Seed, stEvents, static_cast<uint64_t>(O.Turn), static_cast<uint64_t>(u.Num)};
        // Nexus units have no entry in Pos and Prev, so they must leave the loop before the index
        // is used.
        if (own.Index < 0) {
            kinds[0].push_back({&u, "Claims $" + Num(rng.Range(20, 80)) + ".", "claim"});
            continue;
        }
        TPos here = Pos[static_cast<size_t>(own.Index)];
        TPos before = Prev[static_cast<size_t>(own.Index)];
        std::string where = RegionRef(here, false);
        auto at = [&](std::string text, std::string_view category) {
            return TGenMessage(&u, std::move(text), category, here);
        };
        if (rng.Percent(5))
            kinds[0].push_back({&u, "Claims $" + Num(rng.Range(10, 200)) + ".", "claim"});
        if (u.Flags & ufTaxing)
            kinds[1].push_back(
                at("Collects $" + Num(rng.Range(50, 300)) + " in taxes in " + where + ".", "tax"));
        // Never true in turn 1, where Plan() makes both positions equal.
        if (!(before == here))
            kinds[2].push_back({&u,
                                "Marches from " + RegionRef(before, false) + " to " + where + ".",
                                "movement"});
        // The chain gives a unit at most one event of this kind. A product wins over the unit's
        // kind, and the 40 percent draw is made only for traders, lords and scouts.
        if (u.Product >= 0) {
            const TItemWord& w = Items[u.Product];
            kinds[3].push_back(at("Produces " +
                                      ItemText(w.Name, w.Plural, w.Code, rng.Range(2, 9)) + " in " +
                                      where + ".",
                                  "produce"));
        } else if (u.Kind == ukEntertainer)
            kinds[3].push_back(
                at("Earns " + Num(rng.Range(20, 120)) + " silver entertaining in " + where + ".",
                   "entertain"));
        else if ((u.Kind == ukTrader || u.Kind == ukLord || u.Kind == ukScout) && rng.Percent(40))
            kinds[3].push_back(at(
                "Earns " + Num(rng.Range(10, 40)) + " silver working in " + where + ".", "work"));
        // Names the first skill the mage can study, the same one Orders() puts in the template.
        if (u.Kind == ukMage && !u.CanStudy.empty())
            kinds[4].push_back({&u,
                                "Studies " + std::string(Skills[u.CanStudy[0]].Name) + " [" +
                                    std::string(Skills[u.CanStudy[0]].Code) + "] for 100 silver.",
                                "study"});
        if (rng.Percent(70))
            kinds[5].push_back({&u,
                                "Pays " + Num(10 * rng.Range(1, 6)) + " silver [SILV] for upkeep.",
                                "maintenance"});
    }
    std::vector<TGenMessage> events;
    if (O.Turn == 1)
        events.push_back({nullptr, "The first month of the world begins.", "news"});
    else if (general.Percent(40))
        events.push_back({nullptr,
                          "Traders speak of rich markets far to the " +
                              std::string(general.Percent(50) ? "east." : "west."),
                          "news"});
    // The news was added first, so it stands ahead of all unit events.
    for (auto& k : kinds)
        events.insert(events.end(), k.begin(), k.end());
    return events;
}

void TReportWriter::EventsSection() {
    const std::vector<TGenMessage> events = Events();
    if (events.empty()) return;
    Out.Line("Events during turn:");
    for (const TGenMessage& m : events)
        Out.Wrapped(MessageLine(m), 0);
    Out.Blank();
}

// Lists every level up to the one a unit has, so a skill at level 3 adds levels 1, 2 and 3. The
// set drops duplicates and sorts by skill id, then level, which is also the order of the reports.
std::vector<TGenSkillReport> TReportWriter::SkillReports() const {
    std::set<std::pair<int, int>> known; // (skill, level)
    for (const TOwn& own : Own)
        for (const TGenSkill& k : own.Unit->Skills)
            for (int level = 1; level <= k.Level; ++level)
                known.insert({k.Id, level});
    // A report describes only what the faction learned this turn: a few of them.
    std::vector<std::pair<int, int>> shown;
    TRng rng{W.Seed, stHeader, static_cast<uint64_t>(O.Turn), 7};
    for (const auto& k : known)
        if (O.Turn == 1 || rng.Percent(20))
            if (shown.size() < 8) shown.push_back(k);
    std::vector<TGenSkillReport> reports;
    for (const auto& [id, level] : shown) {
        const TSkillWord& s = Skills[static_cast<size_t>(id)];
        std::string text = "Level " + Num(level) + " of " + std::string(s.Name) + " lets a unit " +
                           SkillUses[id] + ".";
        if (level > 1) text += " Each further level makes the unit better at it.";
        if (s.Magic && id != skForce) text += " Only a mage may study it, after force [FORC] 1.";
        text += " A month of study costs " + Num(s.Cost) + " silver.";
        reports.push_back({id, level, std::move(text)});
    }
    return reports;
}

void TReportWriter::SkillSection() {
    const std::vector<TGenSkillReport> reports = SkillReports();
    if (reports.empty()) return;
    Out.Line("Skill reports:");
    Out.Blank();
    for (const TGenSkillReport& r : reports) {
        const TSkillWord& s = Skills[static_cast<size_t>(r.Id)];
        Out.Wrapped(std::string(s.Name) + " [" + std::string(s.Code) + "] " + Num(r.Level) + ": " +
                        r.Text,
                    0);
        Out.Blank();
    }
}

// Prints a line for each attitude from 1 to 5, with "none" where no faction has it. Factions whose
// entry is 0, the player's own among them, match no line and so fall under the default named in
// the heading.
void TReportWriter::AttitudesSection() {
    Out.Line("Declared Attitudes (default Neutral):");
    for (int a = 1; a <= 5; ++a) {
        std::string list;
        for (int f = 1; f < 3 + W.Factions; ++f)
            if (Attitude[static_cast<size_t>(f)] == a) {
                if (!list.empty()) list += ", ";
                list += FactionRef(f);
            }
        Out.Wrapped(std::string(AttitudeWords[a]) + " : " + (list.empty() ? "none" : list) + ".",
                    0);
    }
    Out.Blank();
    Out.Line("Unclaimed silver: " + Num(Unclaimed()) + ".");
    Out.Blank();
}

// Uses a generator of its own, so repeated calls give the same amount: nothing in 20 of 100 cases,
// otherwise 1 to 12000.
int TReportWriter::Unclaimed() const {
    TRng rng{W.Seed, stHeader, static_cast<uint64_t>(O.Turn), 11};
    return rng.Percent(20) ? 0 : rng.Range(1, 12000);
}

namespace {

// Every race may study combat to level 2 and its fighting races beyond, as the game data has
// it; a player's warband at its race's limit works instead of studying in vain.
bool MayStudyCombat(const TGenUnit& u) {
    int level = 0;
    for (const TGenSkill& s : u.Skills)
        if (s.Id == skCombat) level = s.Level;
    // Below level 2 the race does not matter. From 2 on, a single race item outside the listed
    // codes is enough to refuse, even in a mixed unit, while a unit without race items may go on.
    if (level < 2) return true;
    for (const TGenItem& it : u.Items)
        if (it.Kind == TGenItem::Race) {
            const std::string_view code = Races[static_cast<size_t>(it.Id)].Code;
            if (code != "VIKI" && code != "HDWA" && code != "ORC" && code != "DRLF" &&
                code != "GNOL")
                return false;
        }
    return true;
}

} // namespace

// Writes the heading of a block when the block index changes from one own unit to the next, which
// relies on Own being grouped by block. Blocks without own units get no heading.
void TReportWriter::Template() {
    Out.Line("Orders Template (Long Format):");
    Out.Blank();
    Out.Line("#atlantis " + Num(O.PlayerFaction) + " \"" + O.Password + "\"");
    Out.Blank();
    // No block has index -1, so the first unit is sure to print its heading.
    int block = -1;
    for (const TOwn& own : Own) {
        const TGenUnit& u = *own.Unit;
        if (own.Block != block) {
            block = own.Block;
            const TBlock& b = Blocks[static_cast<size_t>(block)];
            std::string ref = b.Nexus ? "nexus (0,0,nexus) in The Void" : RegionRef(b.Pos, true);
            Out.Wrapped("*** " + ref + " ***", 0, ";");
            Out.Blank();
        }
        Out.Line("unit " + Num(u.Num));
        Out.Wrapped(TemplateLine(u), 0, ";");
        // Orders are written unwrapped, so each stays on one line, unlike the region and unit
        // descriptions above them.
        for (const std::string& order : Orders(own))
            Out.Line(order);
        Out.Blank();
    }
    Out.Line("#end");
    Out.Blank();
}

std::vector<std::string> TReportWriter::Orders(const TOwn& own) const {
    const TGenUnit& u = *own.Unit;
    std::vector<std::string> orders;
    TRng rng{W.Seed, stOrders, static_cast<uint64_t>(O.Turn), static_cast<uint64_t>(u.Num)};
    // Asks for the step after this turn from the unit's present position, the same call Plan()
    // makes for the next report. Nexus units have no position and so never get a MOVE.
    int d = own.Index >= 0 ? W.MoveAfter(u, Pos[static_cast<size_t>(own.Index)], O.Turn) : 0;
    if (rng.Percent(10)) orders.push_back(";keep an eye on the roads");
    if (d != 0) {
        orders.push_back("MOVE " + std::string(DirShorts[d]));
        // A unit that moves gets no order for its kind; only the remark above can stand before the
        // MOVE.
        return orders;
    }
    switch (u.Kind) {
    case ukWarband:
        if (u.Flags & ufTaxing)
            orders.push_back("@tax");
        else
            orders.push_back(MayStudyCombat(u) ? "study COMB" : "@work");
        break;
    case ukGatherer:
        orders.push_back(u.Product >= 0 ? "produce " + std::string(Items[u.Product].Code) : "work");
        break;
    case ukEntertainer:
        orders.push_back("entertain");
        break;
    case ukBuilder:
    case ukShipwright:
        orders.push_back("build");
        break;
    case ukMage:
        orders.push_back("  study " +
                         std::string(Skills[u.CanStudy.empty() ? skForce : u.CanStudy[0]].Code));
        break;
    case ukTrader:
        orders.push_back("work ;cash");
        break;
    case ukLord:
        orders.push_back("@work");
        break;
    // Other kinds get no order, so the list may be empty and the template then shows just the
    // unit's number and description.
    default:
        break;
    }
    return orders;
}

} // namespace hq::repgen
