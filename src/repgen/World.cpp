/*
 * Generates a game world from a seed and a few sizes, then works out where its units stand on a
 * given turn. The constructor checks the options and runs the steps in a fixed order: terrain
 * first, since regions, exits, gates and objects read it, and the nexus last, since it looks for
 * towns and counts the units already made. The steps here draw from generators keyed by the seed,
 * a stream number and often a cell, so the draws of one do not disturb another. Movement is not
 * stored but recomputed from such keys.
 */
#include "repgen/World.h"

#include "repgen/Names.h"
#include "repgen/Rng.h"
#include "repgen/Vocab.h"

#include <cstdlib>
#include <deque>
#include <stdexcept>

namespace hq::repgen {

namespace {

// The second key of each generator, which keeps the steps apart. Changing a value changes the
// world that a given seed produces.
enum TStream : uint64_t {
    stProvinces = 1,
    stRegion,
    stExits,
    stObjects,
    stMoves,
    stGates,
    stShafts,
    stNexus
};

int Opposite(int d) {
    return d <= 3 ? d + 3 : d - 3;
}

const char* const BuildingTypes[] = {"Tower", "Fort", "Inn", "Stockade", "Tower"};
const char* const LairTypes[] = {"Ruin", "Cave", "Crypt", "Lair"};
const char* const ShipTails[] = {"Gull", "Star", "Runner", "Crest", "Maiden", "Tern"};
const char* const Stones[] = {"grey", "black", "red", "pale", "mossy", "rough"};

} // namespace

// A hex exists only where x + y is even, so north and south lie two rows away and the other four
// sides one column and one row. The map wraps east to west but ends at the top and bottom. On
// false nx is untouched, while ny already holds the row outside.
bool TGenLevel::Neighbour(int x, int y, int d, int& nx, int& ny) const {
    static const int dx[7] = {0, 0, 1, 1, 0, -1, -1};
    static const int dy[7] = {0, -2, -1, 1, 2, 1, -1};
    ny = y + dy[d];
    if (ny < 0 || ny >= Height) return false;
    // The remainder of a negative number is negative, hence the added Width: at width 8 a step
    // west from column 0 gives -1, then 7.
    nx = ((x + dx[d]) % Width + Width) % Width;
    return true;
}

TGenWorld::TGenWorld(const TRepGenOptions& o) : Seed(o.Seed), Factions(o.Factions) {
    // An odd width would break the x + y rule at the seam: at width 7, southeast of (6, 0) would
    // wrap to (0, 1), which is no hex.
    if (o.Width < 2 || o.Width % 2 != 0 || o.Height < 2)
        throw std::invalid_argument("the surface needs an even width of 2 or more and a height "
                                    "of 2 or more");
    // Two zeros mean no underworld: MakeLevel is not called for it, and loops over both levels
    // find no cells there.
    if (o.UnderWidth != 0 || o.UnderHeight != 0) {
        if (o.UnderWidth < 2 || o.UnderWidth % 2 != 0 || o.UnderHeight < 2)
            throw std::invalid_argument("the underworld needs an even width of 2 or more and a "
                                        "height of 2 or more, or 0 0 for none");
    }
    if (o.Factions < 1 || o.Factions > 200)
        throw std::invalid_argument("factions must be 1 to 200");
    if (o.UnitsPerRegion < 0 || o.UnitsPerRegion > 100)
        throw std::invalid_argument("units per region must be 0 to 100");
    if (o.Width > 4000 || o.Height > 4000 || o.UnderWidth > 4000 || o.UnderHeight > 4000)
        throw std::invalid_argument("a level is at most 4000 hexes wide and high");

    MakeLevel(lvSurface, o.Width, o.Height);
    if (o.UnderWidth > 0) MakeLevel(lvUnder, o.UnderWidth, o.UnderHeight);
    MakeGates();
    MakeObjects();
    MakeFactions();
    MakeUnits(o.UnitsPerRegion);
    MakeNexus();
}

void TGenWorld::MakeLevel(int level, int width, int height) {
    TGenLevel& lv = Levels[level];
    lv.Width = width;
    lv.Height = height;
    lv.Cells.assign(static_cast<size_t>(width) * height, TGenRegion{});
    TRng rng{Seed, stProvinces, static_cast<uint64_t>(level)};
    MakeProvinces(level, rng);
    for (int cell = 0; cell < width * height; ++cell)
        if (lv.Cells[cell].Exists) MakeRegion(level, cell);
    MakeExits(level);
}

// Provinces grow from random seed hexes all at once, so each is a compact patch of about
// ten hexes of one terrain.
void TGenWorld::MakeProvinces(int level, TRng& rng) {
    TGenLevel& lv = Levels[level];
    // Half of the cells are real hexes: a 40 by 40 level has 800 and gets 80 provinces. A level
    // under ten hexes still gets one.
    int hexes = lv.Width * lv.Height / 2;
    int count = hexes / 10 > 0 ? hexes / 10 : 1;
    std::vector<int> owner(lv.Cells.size(), -1);
    std::deque<int> queue;
    for (int cell = 0; cell < static_cast<int>(lv.Cells.size()); ++cell)
        lv.Cells[cell].Exists = (lv.XOf(cell) + lv.YOf(cell)) % 2 == 0;
    for (int p = 0; p < count; ++p) {
        int cell;
        do {
            int x = rng.Below(lv.Width), y = rng.Below(lv.Height);
            // Moves a draw that hit no hex one column on. The even width keeps this right at the
            // seam, where column 7 becomes 0 at width 8.
            if ((x + y) % 2 != 0) x = (x + 1) % lv.Width;
            cell = lv.CellOf(x, y);
        } while (owner[cell] >= 0 && p < hexes);
        if (owner[cell] >= 0) break;
        // Taken before the name is pushed below, so it is that name's index. ProvinceNames serves
        // both levels, so the numbers run on from one to the next.
        int province = static_cast<int>(ProvinceNames.size());
        owner[cell] = province;
        queue.push_back(cell);

        int y = lv.YOf(cell);
        int terrain;
        if (level == lvSurface) {
            // Distance from the equator in percent: with 40 rows, row 0 gives 39 * 100 / 40 = 97
            // and row 20 gives 2.
            int lat = lv.Height > 1 ? std::abs(2 * y - (lv.Height - 1)) * 100 / lv.Height : 0;
            // The tests run in turn, so each percentage applies to what the earlier ones left. A
            // polar patch that misses tundra falls through to the mid list, where repeated entries
            // act as weights.
            if (rng.Percent(38))
                terrain = trOcean;
            else if (lat > 80 && rng.Percent(70))
                terrain = trTundra;
            else if (lat < 25 && rng.Percent(50))
                terrain = rng.Percent(55) ? trJungle : trDesert;
            else {
                static const int mid[] = {trPlain,    trPlain, trForest, trForest,
                                          trMountain, trSwamp, trDesert};
                terrain = rng.Pick(mid);
            }
        } else {
            static const int below[] = {trCavern,      trCavern,  trCavern,  trUnderforest,
                                        trUnderforest, trTunnels, trTunnels, trChasm,
                                        trUnderSea,    trUnderSea};
            terrain = rng.Pick(below);
        }
        std::string name;
        if (terrain == trUnderSea)
            name = "The Undersea";
        else if (terrain == trOcean)
            name = MakeSeaName(rng);
        else
            name = MakeProvinceName(rng);
        ProvinceNames.push_back(name);
        // Rows of Races: 0 to 8 live on the surface, 9 to 13 below.
        int race = level == lvSurface ? rng.Below(9) : 9 + rng.Below(5);
        // Terrain and race ride on the seed hex until the patch is grown.
        lv.Cells[cell].Terrain = terrain;
        lv.Cells[cell].Race = race;
    }
    // All seeds share one queue, so the patches grow in turn, ring by ring, and a hex belongs to
    // the first patch that reaches it.
    while (!queue.empty()) {
        int cell = queue.front();
        queue.pop_front();
        int x = lv.XOf(cell), y = lv.YOf(cell);
        int first = rng.Range(1, 6);
        for (int k = 0; k < 6; ++k) {
            // Goes round all six sides from a random start: first = 5 gives 5, 6, 1, 2, 3, 4.
            int d = (first + k - 1) % 6 + 1, nx, ny;
            if (!lv.Neighbour(x, y, d, nx, ny)) continue;
            int next = lv.CellOf(nx, ny);
            if (owner[next] >= 0) continue;
            owner[next] = owner[cell];
            lv.Cells[next].Terrain = lv.Cells[cell].Terrain;
            lv.Cells[next].Race = lv.Cells[cell].Race;
            queue.push_back(next);
        }
    }
    for (int cell = 0; cell < static_cast<int>(lv.Cells.size()); ++cell)
        if (lv.Cells[cell].Exists) lv.Cells[cell].Province = owner[cell] >= 0 ? owner[cell] : 0;
}

void TGenWorld::MakeRegion(int level, int cell) {
    TGenRegion& r = Levels[level].Cells[cell];
    TRng rng{Seed, stRegion, static_cast<uint64_t>(level), static_cast<uint64_t>(cell)};
    const TTerrainWord& t = Terrains[r.Terrain];
    if (t.Land && t.Peasants > 0 && rng.Percent(8)) {
        int roll = rng.Below(100);
        r.TownType = roll < 55 ? 1 : roll < 85 ? 2 : 3;
        r.Town = MakeTownName(rng);
    }
    if (t.Peasants > 0) {
        static const int townFactor[] = {1, 3, 6, 12};
        // Whole numbers, worked left to right: tundra at 71 percent is 350 * 71 / 100 = 248, and a
        // village then triples it to 744.
        r.Peasants = t.Peasants * rng.Range(70, 130) / 100 * townFactor[r.TownType];
        r.WagesTenths = 110 + rng.Below(40) + r.TownType * 8;
        // Each town step adds 25 to the percentage: a village of 7200 peasants with a draw of 10
        // has 7200 * 55 / 100 = 3960 silver, and MaxWages starts from a fifth of that, 792.
        r.Silver = r.Peasants * (20 + r.TownType * 25 + rng.Below(20)) / 100;
        r.MaxWages = r.Silver / 5 + rng.Below(50);
    }
}

// Surface hexes all join their neighbours; below ground tunnels and chasms close some
// sides, the same side seen from both hexes.
void TGenWorld::MakeExits(int level) {
    TGenLevel& lv = Levels[level];
    for (int cell = 0; cell < static_cast<int>(lv.Cells.size()); ++cell) {
        if (!lv.Cells[cell].Exists) continue;
        int x = lv.XOf(cell), y = lv.YOf(cell);
        // Three directions are enough, since both ends of a side are set together. Going through
        // all six would roll twice for the same side.
        for (int d = 1; d <= 3; ++d) {
            int nx, ny;
            if (!lv.Neighbour(x, y, d, nx, ny)) continue;
            int other = lv.CellOf(nx, ny);
            if (other == cell) continue; // a two-column world meets itself
            bool open = true;
            if (level == lvUnder) {
                int a = lv.Cells[cell].Terrain, b = lv.Cells[other].Terrain;
                bool narrow = a == trTunnels || b == trTunnels || a == trChasm || b == trChasm;
                TRng rng{Seed, stExits, static_cast<uint64_t>(cell), static_cast<uint64_t>(d)};
                open = !narrow || rng.Percent(60);
            }
            if (open) {
                // Bit d - 1 stands for direction d: an open northeast side sets 2 here and 16, for
                // southwest, in the neighbour.
                lv.Cells[cell].Exits |= static_cast<uint8_t>(1u << (d - 1));
                lv.Cells[other].Exits |= static_cast<uint8_t>(1u << (Opposite(d) - 1));
            }
        }
    }
}

void TGenWorld::MakeGates() {
    // Points into Cells, so the levels must not be resized before the numbers are written back.
    std::vector<TGenRegion*> gated;
    for (int level = 0; level < 2; ++level)
        for (TGenRegion& r : Levels[level].Cells) {
            if (!r.Exists || !Terrains[r.Terrain].Land) continue;
            TRng rng{Seed, stGates, static_cast<uint64_t>(&r - Levels[level].Cells.data()),
                     static_cast<uint64_t>(level)};
            if (rng.Percent(2)) gated.push_back(&r);
        }
    GateCount = static_cast<int>(gated.size());
    // The numbers 1 to GateCount are shuffled by swapping from the end, so each gate gets its own
    // number, unrelated to the scan order.
    std::vector<int> numbers(gated.size());
    for (size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = static_cast<int>(i) + 1;
    TRng rng{Seed, stGates};
    for (size_t i = numbers.size(); i > 1; --i)
        std::swap(numbers[i - 1], numbers[rng.Below(static_cast<int>(i))]);
    for (size_t i = 0; i < gated.size(); ++i)
        gated[i]->Gate = numbers[i];
}

void TGenWorld::MakeObjects() {
    for (int level = 0; level < 2; ++level) {
        TGenLevel& lv = Levels[level];
        for (int cell = 0; cell < static_cast<int>(lv.Cells.size()); ++cell) {
            TGenRegion& r = lv.Cells[cell];
            if (!r.Exists) continue;
            TRng rng{Seed, stObjects, static_cast<uint64_t>(level), static_cast<uint64_t>(cell)};
            bool land = Terrains[r.Terrain].Land;
            if (land && rng.Percent(4)) {
                TGenObject o;
                o.Kind = okBuilding;
                o.Type = rng.Pick(BuildingTypes);
                if (rng.Percent(40)) {
                    o.Name = "Building";
                } else {
                    o.Name = MakeWord(rng, 2, 2);
                    o.Name += rng.Percent(50) ? " Hold" : " Hall";
                }
                if (rng.Percent(30)) o.Needs = rng.Range(1, 30);
                if (rng.Percent(35))
                    o.Description = std::string("Built of ") + rng.Pick(Stones) + " stone";
                r.Objects.push_back(o);
            }
            if (land && rng.Percent(2)) {
                TGenObject o;
                o.Kind = okLair;
                o.Type = rng.Pick(LairTypes);
                o.Name = o.Type;
                r.Objects.push_back(o);
            }
            // Ships also turn up on land hexes, at 1 percent against 4 at sea; the underworld gets
            // none, not even on its seas.
            if (level == lvSurface && rng.Percent(land ? 1 : 4)) {
                TGenObject o;
                o.Kind = okShip;
                o.Type = "Longship";
                o.Name = MakeWord(rng, 1, 2);
                o.Name += ' ';
                o.Name += rng.Pick(ShipTails);
                if (rng.Percent(40))
                    o.Description =
                        "Tarred planks and a " + std::string(rng.Pick(Stones)) + " sail";
                r.Objects.push_back(o);
            }
        }
    }
    if (Levels[lvUnder].Present()) {
        TRng rng{Seed, stShafts};
        // For example, 1600 underworld cells give 17 rounds, each adding one shaft above and one
        // below.
        int pairs = static_cast<int>(Levels[lvUnder].Cells.size()) / 100 + 1;
        for (int i = 0; i < pairs; ++i) {
            for (int level = 0; level < 2; ++level) {
                TGenLevel& lv = Levels[level];
                int cell = 0;
                for (int tries = 0; tries < 50; ++tries) {
                    cell = rng.Below(static_cast<int>(lv.Cells.size()));
                    if (lv.Cells[cell].Exists && Terrains[lv.Cells[cell].Terrain].Land) break;
                }
                if (!lv.Cells[cell].Exists) cell = (cell + 1) % static_cast<int>(lv.Cells.size());
                TGenObject o;
                o.Kind = okShaft;
                o.Type = "Shaft";
                o.Name = "Shaft";
                lv.Cells[cell].Objects.push_back(o);
            }
        }
    }
    // Numbering waits until the shafts are in. It restarts in each region, with ships counted
    // apart: a tower, a longship and a shaft get 1, 100 and 2.
    for (int level = 0; level < 2; ++level)
        for (TGenRegion& r : Levels[level].Cells) {
            int next = 1, ships = 100;
            for (TGenObject& o : r.Objects)
                o.Num = o.Kind == okShip ? ships++ : next++;
        }
}

void TGenWorld::MakeNexus() {
    TRng rng{Seed, stNexus};
    const TGenLevel& lv = Levels[lvSurface];
    std::vector<int> towns, land;
    for (int cell = 0; cell < static_cast<int>(lv.Cells.size()); ++cell) {
        const TGenRegion& r = lv.Cells[cell];
        if (r.Exists && r.TownType > 0)
            towns.push_back(cell);
        else if (r.Exists && Terrains[r.Terrain].Land)
            land.push_back(cell);
    }
    for (int d = 1; d <= 6; ++d) {
        // Chosen afresh for each exit: towns while they last, then other land. A pick is removed,
        // so with two towns exits 1 and 2 lead to them and the rest elsewhere. Cell 0 stands in
        // when both lists are empty.
        std::vector<int>& from = !towns.empty() ? towns : land;
        int cell = 0;
        if (!from.empty()) {
            int k = rng.Below(static_cast<int>(from.size()));
            cell = from[k];
            from.erase(from.begin() + k);
        }
        NexusExits.push_back(TPos{lvSurface, cell});
    }
    // Counts on from the size of Units, so MakeUnits has to run before this.
    int num = static_cast<int>(Units.size()) + 1;
    TGenUnit guard;
    guard.Num = num++;
    guard.Faction = 1;
    guard.Kind = ukGuard;
    guard.Name = "Watchmen";
    guard.Flags = ufGuard;
    guard.Items = {{TGenItem::Goods, itLeader, 300},
                   {TGenItem::Goods, itSword, 300},
                   {TGenItem::Goods, itPlateArmor, 300}};
    NexusUnits.push_back(guard);
    // One lord for each faction, numbered from 3: two factions give 3 and 4.
    for (int f = 3; f < 3 + Factions; ++f) {
        TGenUnit u;
        u.Num = num++;
        u.Faction = f;
        u.Kind = ukLord;
        u.Name = "Unit";
        u.Flags = ufBehind | ufRevealFaction;
        u.Items = {{TGenItem::Goods, itLeader, 1}};
        u.Skills = {{skCombat, 1, 30}, {skObservation, 1, 30}};
        u.CanStudy = {skForce, skPattern, skSpirit};
        NexusUnits.push_back(u);
    }
}

// The target is written only on success. Since from is a copy, a caller may pass the same position
// for both, as PositionsAt does.
bool TGenWorld::Step(TPos from, int dir, TPos& to) const {
    const TGenLevel& lv = Levels[from.Level];
    if (!(lv.Cells[from.Cell].Exits & (1u << (dir - 1)))) return false;
    int nx, ny;
    if (!lv.Neighbour(lv.XOf(from.Cell), lv.YOf(from.Cell), dir, nx, ny)) return false;
    to = TPos{from.Level, lv.CellOf(nx, ny)};
    return true;
}

// Returns the direction of the unit's move after this turn, or 0 to stay. The key holds only the
// unit's number and the turn besides the seed and stream, so asking again gives the same answer. A
// direction that is closed or leads to water is not redrawn, so 15 and 35 percent are upper
// limits.
int TGenWorld::MoveAfter(const TGenUnit& unit, TPos at, int turn) const {
    if (unit.InObject || unit.Kind == ukGuard) return 0;
    TRng rng{Seed, stMoves, static_cast<uint64_t>(unit.Num), static_cast<uint64_t>(turn)};
    if (!rng.Percent(unit.Kind == ukMonster ? 15 : 35)) return 0;
    int d = rng.Range(1, 6);
    TPos to;
    if (!Step(at, d, to) || !Terrains[RegionAt(to).Terrain].Land) return 0;
    return d;
}

std::vector<TPos> TGenWorld::PositionsAt(int turn) const {
    std::vector<TPos> pos(Units.size());
    for (size_t i = 0; i < Units.size(); ++i)
        pos[i] = Units[i].Start;
    // Replays the moves from the start: turn 1 returns the starting places, turn 3 applies the
    // moves after turns 1 and 2. Each move depends on where the last one ended, so no turn can be
    // skipped.
    for (int t = 1; t < turn; ++t)
        for (size_t i = 0; i < Units.size(); ++i) {
            int d = MoveAfter(Units[i], pos[i], t);
            if (d != 0) Step(pos[i], d, pos[i]);
        }
    return pos;
}

} // namespace hq::repgen
