/*
 * Fills the world with factions and units. MakeFactions has to run before MakeUnits, because
 * AddUnit takes the faction's tag for unit names. MakeUnits then places town guards, the occupants
 * of objects and last the free units that bring the total near the wanted density, all through
 * AddUnit, which numbers each unit by its place in Units. Generators are seeded from the world
 * seed, a stream number and the ids of the thing being made, so draws for one thing do not shift
 * those for another.
 */
#include "repgen/Names.h"
#include "repgen/Rng.h"
#include "repgen/Vocab.h"
#include "repgen/World.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace hq::repgen {

namespace {

// Each purpose has its own stream number, counting up from 20. Changing a number or inserting an
// entry in the middle changes the worlds that existing seeds produce.
enum TStream : uint64_t { stFactions = 20, stPlace, stUnit, stGuards, stObjectUnits };

struct TGatherTrade {
    const char* Role;
    int Skill;
    int Item;
};
const TGatherTrade Trades[] = {
    {"Woodcutters", skLumberjack, itWood}, {"Quarrymen", skQuarrying, itStone},
    {"Miners", skMining, itIron},          {"Farmers", skFarming, itGrain},
    {"Herders", skRanching, itLivestock},  {"Fishers", skFishing, itFish},
};
const char* const ScoutRoles[] = {"Scouts", "Lookouts", "Trackers", "Outriders"};
const char* const WarRoles[] = {"Spears", "Blades", "Shields", "Warband"};
const char* const TradeRoles[] = {"Traders", "Carters", "Peddlers"};
const char* const PlayRoles[] = {"Minstrels", "Players", "Jugglers"};
const char* const MageRoles[] = {"Adept", "Seer", "Magus"};
const int TradeGoods[] = {itWine, itSpice, itJewelry, itIvory, itSilk, itCotton, itHorse};
const int Weapons[] = {itSword, itSpear, itCrossbow, itLongbow};

// The limits are cumulative: a roll of 70 is past 64 and below 72, so it gives a trader. The four
// rolls from 84 to 87 give shipwrights on a coast and more gatherers inland.
TUnitKind PickKind(TRng& rng, bool coast) {
    int roll = rng.Below(100);
    if (roll < 24) return ukScout;
    if (roll < 44) return ukWarband;
    if (roll < 64) return ukGatherer;
    if (roll < 72) return ukTrader;
    if (roll < 77) return ukEntertainer;
    if (roll < 84) return ukBuilder;
    if (roll < 88) return coast ? ukShipwright : ukGatherer;
    if (roll < 95) return ukMage;
    return ukLord;
}

} // namespace

// A faction's number is its index in both lists. The first three entries are fixed, with 1 used
// for guards and 2 for monsters, and generated factions start at 3.
void TGenWorld::MakeFactions() {
    FactionNames = {"", "Peacekeepers", "Wild Beasts"};
    FactionTags = {"", "Watch", "Beast"};
    for (int f = 3; f < 3 + Factions; ++f) {
        TRng rng{Seed, stFactions, static_cast<uint64_t>(f)};
        std::string name;
        // The generator is made outside the loop, so a retry draws a different name; made inside,
        // it would repeat the same clash forever. The fixed names are in the list and are avoided
        // as well.
        do
            name = MakeFactionName(rng);
        while (std::find(FactionNames.begin(), FactionNames.end(), name) != FactionNames.end());
        FactionNames.push_back(name);
        std::string tag;
        do
            tag = MakeWord(rng, 2, 2);
        while (std::find(FactionTags.begin(), FactionTags.end(), tag) != FactionTags.end());
        FactionTags.push_back(tag);
    }
}

// The order of the passes matters: unit numbers follow the order of AddUnit calls, and a unit's
// details are seeded from its number. The guards and object units must also be in place before the
// free units are counted.
void TGenWorld::MakeUnits(double unitsPerRegion) {
    int regions = 0;
    double weights = 0;
    // A land region without a town weighs 1.0 and one of town type 3 weighs 2.5. Tunnels and
    // chasms weigh 0.6 whatever else they hold.
    auto weightOf = [](const TGenRegion& r) {
        if (!Terrains[r.Terrain].Land) return 0.0; // at sea only ships' crews
        if (r.Terrain == trTunnels || r.Terrain == trChasm) return 0.6;
        return 1.0 + 0.5 * r.TownType;
    };
    for (int level = 0; level < 2; ++level)
        for (const TGenRegion& r : Levels[level].Cells)
            if (r.Exists) {
                ++regions;
                weights += weightOf(r);
            }
    // A density of zero or less leaves out guards and object units too.
    if (unitsPerRegion <= 0) return;

    for (int level = 0; level < 2; ++level) {
        TGenLevel& lv = Levels[level];
        for (int cell = 0; cell < static_cast<int>(lv.Cells.size()); ++cell) {
            const TGenRegion& r = lv.Cells[cell];
            TRng rng{Seed, stGuards, static_cast<uint64_t>(level), static_cast<uint64_t>(cell)};
            // Towns of type 2 and up get a guard every time, those of type 1 in 30% of cases.
            if (r.Exists && (r.TownType >= 2 || (r.TownType == 1 && rng.Percent(30))))
                AddUnit(ukGuard, 1, TPos{level, cell}, false);
        }
    }
    for (int level = 0; level < 2; ++level) {
        TGenLevel& lv = Levels[level];
        for (int cell = 0; cell < static_cast<int>(lv.Cells.size()); ++cell) {
            for (size_t k = 0; k < lv.Cells[cell].Objects.size(); ++k) {
                TRng rng{Seed, stObjectUnits, static_cast<uint64_t>(level),
                         static_cast<uint64_t>(cell), k};
                TObjectKind kind = lv.Cells[cell].Objects[k].Kind;
                // Drawn once per object, so the units in one building or ship share a faction.
                int faction = 3 + rng.Below(Factions);
                std::vector<int> inside;
                if (kind == okBuilding) {
                    // n counts down, so the last unit added is a builder: a draw of 3 gives two
                    // units of picked kinds and then the builder, and a draw of 0 leaves the
                    // building empty. PickKind is told there is no coast, so it returns no
                    // shipwrights here.
                    for (int n = rng.Below(4); n > 0; --n)
                        inside.push_back(AddUnit(n == 1 ? ukBuilder : PickKind(rng, false), faction,
                                                 TPos{level, cell}, true));
                } else if (kind == okLair) {
                    inside.push_back(AddUnit(ukMonster, 2, TPos{level, cell}, true));
                } else if (kind == okShip) {
                    for (int n = rng.Range(1, 2); n > 0; --n)
                        inside.push_back(AddUnit(ukShipwright, faction, TPos{level, cell}, true));
                }
                // These are indexes into Units, not unit numbers.
                lv.Cells[cell].Objects[k].Units = inside;
            }
        }
    }

    // The free units make up the rest of the wanted total, spread by region weight.
    double rest = unitsPerRegion * regions - static_cast<double>(Units.size());
    // With 60 units wanted, 20 already placed and weights adding up to 80, the scale is 0.5. If
    // the earlier passes have met the total, it is 0 and no free units are added.
    double scale = weights > 0 && rest > 0 ? rest / weights : 0;
    for (int level = 0; level < 2; ++level) {
        TGenLevel& lv = Levels[level];
        for (int cell = 0; cell < static_cast<int>(lv.Cells.size()); ++cell) {
            const TGenRegion& r = lv.Cells[cell];
            if (!r.Exists) continue;
            TRng rng{Seed, stPlace, static_cast<uint64_t>(level), static_cast<uint64_t>(cell)};
            // A binomial count with p = 1/4 needs only integer draws after one rounding.
            int trials = static_cast<int>(std::lround(4 * weightOf(r) * scale));
            int count = 0;
            for (int i = 0; i < trials; ++i)
                count += rng.Below(4) == 0;
            // One neighbour that is not land is enough. The result matters only to PickKind.
            bool coast = false;
            for (int d = 1; d <= 6; ++d) {
                TPos to;
                if (Step(TPos{level, cell}, d, to) && !Terrains[RegionAt(to).Terrain].Land)
                    coast = true;
            }
            for (int i = 0; i < count; ++i) {
                if (rng.Percent(level == lvUnder ? 16 : 10)) {
                    AddUnit(ukMonster, 2, TPos{level, cell}, false);
                    continue;
                }
                // The kind is drawn in its own statement because the evaluation order of call
                // arguments is unspecified, and the faction draw must come after it.
                TUnitKind kind = PickKind(rng, coast);
                AddUnit(kind, 3 + rng.Below(Factions), TPos{level, cell}, false);
            }
        }
    }
}

// Returns the index of the new unit, one less than its number; it stays valid as long as units are
// only appended. The unit's random details come from one generator, so an extra draw anywhere
// changes what that unit gets afterwards.
int TGenWorld::AddUnit(TUnitKind kind, int faction, TPos at, bool inObject) {
    TGenUnit u;
    u.Num = static_cast<int>(Units.size()) + 1;
    u.Faction = faction;
    u.Kind = kind;
    u.Start = at;
    u.InObject = inObject;
    TRng rng{Seed, stUnit, static_cast<uint64_t>(u.Num)};
    const TGenRegion& r = RegionAt(at);
    // Where peasants live the unit takes their race. Elsewhere it is drawn from 9 to 13 in the
    // underworld and from 0 to 8 above.
    int race = r.Peasants > 0 ? r.Race : (at.Level == lvUnder ? 9 + rng.Below(5) : rng.Below(9));
    auto men = [&](int n) { u.Items.push_back({TGenItem::Race, race, n}); };
    auto leader = [&]() { u.Items.push_back({TGenItem::Goods, itLeader, 1}); };
    auto goods = [&](int id, int n) {
        // Callers may pass a draw that came out as 0, which adds no entry.
        if (n > 0) u.Items.push_back({TGenItem::Goods, id, n});
    };
    auto skill = [&](int id, int level) {
        // The third number is 30 at level 1, 90 at level 2 and 180 at level 3, plus 0, 5 or 10.
        // The surplus is too small to reach the next level's figure.
        u.Skills.push_back({id, level, 30 * level * (level + 1) / 2 + 5 * rng.Below(3)});
    };
    auto silver = [&](int chance, int most) {
        if (rng.Percent(chance)) goods(itSilver, rng.Range(1, most));
    };
    std::string tag = FactionTags[faction];
    auto named = [&](const char* role) {
        u.Name = tag + " " + role;
        if (rng.Percent(60)) {
            u.Name += ' ';
            u.Name += std::to_string(rng.Range(1, 99));
        }
    };

    switch (kind) {
    // Guards and monsters are stored and returned here, past the shared flags and description
    // below the switch. A guard in a town of type 2 has 60 leaders and 60 swords.
    case ukGuard:
        u.Name = "Watchmen";
        u.Flags = ufGuard;
        goods(itLeader, 20 * (r.TownType + 1));
        goods(itSword, 20 * (r.TownType + 1));
        Units.push_back(u);
        return u.Num - 1;
    case ukMonster: {
        // Entries 0 to 3 appear on the surface and 4 to 7 in the underworld.
        int m = rng.Below(4) + (at.Level == lvUnder ? 4 : 0);
        u.Name = std::string(Monsters[m].UnitName);
        u.ShowFaction = rng.Percent(50);
        u.Items.push_back({TGenItem::Monster, m, rng.Range(1, 20)});
        Units.push_back(u);
        return u.Num - 1;
    }
    case ukScout:
        named(rng.Pick(ScoutRoles));
        men(1);
        silver(70, 80);
        if (rng.Percent(60)) skill(rng.Percent(60) ? skObservation : skStealth, 1);
        if (rng.Percent(80)) u.Flags |= ufAvoid;
        break;
    case ukWarband: {
        named(rng.Pick(WarRoles));
        int n = rng.Range(2, 8);
        men(n);
        // One weapon for each man, all of the same type.
        if (rng.Percent(60)) goods(rng.Pick(Weapons), n);
        silver(70, 400);
        skill(skCombat, rng.Range(1, 2));
        if (rng.Percent(25)) skill(skRiding, 1);
        if (rng.Percent(45)) u.Flags |= ufTaxing;
        if (rng.Percent(30)) u.Flags |= ufGuard;
        break;
    }
    case ukGatherer: {
        // Gatherers work at what their region yields, when it yields one of their trades.
        std::vector<const TGatherTrade*> here;
        for (const TGatherTrade& t : Trades)
            for (int id : Terrains[r.Terrain].Products)
                if (t.Item == id) here.push_back(&t);
        // A region that yields none of the listed goods still gets a gatherer, with a trade picked
        // from the whole table.
        const TGatherTrade& t =
            here.empty() ? rng.Pick(Trades) : *here[rng.Below(static_cast<int>(here.size()))];
        named(t.Role);
        u.Product = t.Item;
        men(rng.Range(2, 6));
        goods(t.Item, rng.Below(12));
        silver(50, 200);
        skill(t.Skill, rng.Range(1, 2));
        if (rng.Percent(40)) u.Flags |= ufAvoid;
        break;
    }
    case ukTrader:
        named(rng.Pick(TradeRoles));
        men(rng.Range(1, 3));
        goods(itHorse, rng.Below(5));
        {
            // The braces end this variable's scope before the next label, since a case label may
            // not jump past an initialised variable.
            int ware = rng.Pick(TradeGoods);
            goods(ware, rng.Range(1, 20));
        }
        silver(95, 2000);
        if (rng.Percent(50)) skill(skRiding, 1);
        break;
    case ukEntertainer:
        named(rng.Pick(PlayRoles));
        men(rng.Range(2, 5));
        silver(60, 150);
        skill(skEntertainment, rng.Range(1, 2));
        break;
    case ukBuilder:
        named("Masons");
        men(rng.Range(2, 4));
        goods(itStone, rng.Below(11));
        silver(60, 200);
        skill(skBuilding, 1);
        if (rng.Percent(50)) skill(skQuarrying, 1);
        break;
    case ukShipwright: {
        named(rng.Percent(50) ? "Shipwrights" : "Sailors");
        men(rng.Range(3, 5));
        if (rng.Percent(50)) u.Items.push_back({TGenItem::Goods, itLongship, 1, rng.Range(1, 20)});
        goods(itWood, rng.Below(7));
        silver(60, 300);
        skill(skShipbuilding, rng.Range(1, 2));
        if (rng.Percent(50)) skill(skSailing, 1);
        break;
    }
    case ukMage: {
        named(rng.Pick(MageRoles));
        leader();
        silver(90, 600);
        skill(skForce, rng.Range(1, 2));
        skill(skPattern, 1);
        skill(skSpirit, 1);
        static const int extra[] = {skFire, skGateLore, skFarsight, skEarthquake, skIllusion};
        for (int s : extra)
            if (rng.Percent(40)) skill(s, 1);
        // Only a mage who drew skFire above can have it as combat spell.
        for (const TGenSkill& s : u.Skills)
            if (s.Id == skFire && rng.Percent(70)) u.CombatSpell = skFire;
        static const int study[] = {skFire,        skEarthquake,  skGateLore, skFarsight,
                                    skForceShield, skMindReading, skIllusion, skForce};
        // This list is drawn apart from the skills, so it can name one the mage already has, such
        // as skForce.
        for (int s : study)
            if (rng.Percent(45)) u.CanStudy.push_back(s);
        u.Flags |= ufBehind;
        break;
    }
    case ukLord:
        if (rng.Percent(50))
            u.Name = "Lord of the " + tag;
        else
            u.Name = tag + " Marshal";
        leader();
        silver(95, 900);
        skill(skCombat, rng.Range(1, 3));
        if (rng.Percent(40)) skill(skTactics, 1);
        if (rng.Percent(50)) skill(skObservation, 1);
        if (rng.Percent(30)) u.CanStudy = {skTactics, skStealth};
        u.Flags |= ufBehind;
        break;
    }
    u.ShowFaction = rng.Percent(85);
    // The second chance applies only when the first fails, so about 12% of units get ufRevealUnit
    // and 28% get neither flag.
    if (rng.Percent(60))
        u.Flags |= ufRevealFaction;
    else if (rng.Percent(30))
        u.Flags |= ufRevealUnit;
    if (rng.Percent(40)) u.Flags |= ufHolding;
    if (rng.Percent(3)) u.Flags |= ufNoAid;
    if (rng.Percent(5)) u.Flags |= ufSharing;
    if (rng.Percent(45)) u.Flags |= ufNoCross;
    int roll = rng.Below(100);
    // A roll of 5 gives 1, a roll of 12 gives 2, and 18 or more gives 0.
    u.Consume = roll < 10 ? 1 : roll < 18 ? 2 : 0;
    if (rng.Percent(30)) {
        u.Description = MakeDescription(rng);
        if (rng.Percent(25)) u.Description += " #a bin/builtin" + std::to_string(rng.Range(1, 3));
    }
    Units.push_back(u);
    return u.Num - 1;
}

} // namespace hq::repgen
