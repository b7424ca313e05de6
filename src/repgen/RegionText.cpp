/*
 * Writes the region part of the text report. Region and Nexus print a block from top to bottom:
 * the header, weather, wages, market, exits, and then the units and objects. The market is not
 * stored in the world but worked out on demand from the seed, the turn and the place, so asking
 * again with the same options gives the same offers. The helpers return strings, and Out receives
 * them in the order in which they are to appear.
 */
#include "repgen/ReportWriter.h"
#include "repgen/Rng.h"
#include "repgen/Vocab.h"

#include <cstdlib>
#include <iterator>

namespace hq::repgen {

namespace {

enum TStream : uint64_t { stMarket = 41 };

const char* const Dashes = "------------------------------------------------------------";

const int WantedGoods[] = {itGrain, itLivestock, itFish,    itSword, itCrossbow, itPick,
                           itWine,  itSpice,     itJewelry, itIvory, itSilk,     itAxe};
const int CityGoods[] = {itIron,       itWood,  itStone,    itFur,     itHerb,
                         itHorse,      itSword, itCrossbow, itLongbow, itChainArmor,
                         itPlateArmor, itWagon, itPick,     itSpear,   itAxe};

// Latitude in percent from the equator (0) to the poles (100).
int Latitude(int y, int height) {
    // Doubling y keeps the distance from the middle in whole numbers. With height 16, row 0 gives
    // 15 * 100 / 16 = 93 and row 7 gives 6; a single row counts as equator.
    return height > 1 ? std::abs(2 * y - (height - 1)) * 100 / height : 0;
}

// Months run from 0 to 11, so the winter tests wrap round the end of the year. Between the two
// latitude limits winter covers months 11, 0 and 1.
std::string WeatherOf(int level, int latitude, int month) {
    if (level == lvUnder) return "clear";
    if (latitude > 70) return month >= 9 || month <= 3 ? "winter" : "clear";
    if (latitude < 20) return month >= 4 && month <= 8 ? "monsoon season" : "clear";
    return month == 11 || month <= 1 ? "winter" : "clear";
}

} // namespace

// Gives text like "plain (3,5) in" and the province name, with a third coordinate for the
// underworld. There is no final period, since callers put the reference inside longer sentences.
std::string TReportWriter::RegionRef(TPos p, bool withTown) const {
    const TGenLevel& lv = W.Levels[p.Level];
    const TGenRegion& r = lv.Cells[p.Cell];
    std::string s(Terrains[r.Terrain].Name);
    s += " (" + std::to_string(lv.XOf(p.Cell)) + "," + std::to_string(lv.YOf(p.Cell));
    s += p.Level == lvUnder ? ",underworld) in " : ") in ";
    s += W.ProvinceNames[r.Province];
    if (withTown && r.TownType > 0)
        s += ", contains " + r.Town + " [" + std::string(TownWords[r.TownType]) + "]";
    return s;
}

std::string TReportWriter::RegionHeader(TPos p) const {
    const TGenRegion& r = W.RegionAt(p);
    std::string s = RegionRef(p, true);
    if (r.Peasants > 0)
        s += ", " + std::to_string(r.Peasants) + " peasants (" + std::string(Races[r.Race].Plural) +
             "), $" + std::to_string(r.Silver);
    return s + ".";
}

std::string TReportWriter::Weather(TPos p) const {
    const TGenLevel& lv = W.Levels[p.Level];
    int lat = Latitude(lv.YOf(p.Cell), lv.Height);
    // Adding 11 rather than subtracting 1 keeps the remainder from going negative: month 0 gives
    // 11.
    std::string last = WeatherOf(p.Level, lat, (Month + 11) % 12);
    std::string next = WeatherOf(p.Level, lat, (Month + 1) % 12);
    std::string s = last == "clear" ? "The weather was clear" : "It was " + last;
    return s + " last month; it will be " + next + " next month.";
}

// The market of a region changes from turn to turn; the products less so.
TGenMarket TReportWriter::Market(TPos p) const {
    const TGenRegion& r = W.RegionAt(p);
    // The turn is part of the seed, so wanted goods and goods for sale are drawn afresh each turn.
    TRng rng{W.Seed, stMarket, static_cast<uint64_t>(O.Turn), static_cast<uint64_t>(p.Level),
             static_cast<uint64_t>(p.Cell)};
    TGenMarket m;
    // Generic because races and items are different types that share the Name, Plural and Code
    // fields.
    auto offer = [](const auto& w, int amount, int price) {
        return TGenOffer{w.Name, w.Plural, w.Code, amount, price};
    };
    if (r.TownType > 0) {
        int n = r.TownType * 2 + rng.Below(3);
        // The wanted goods are a run from a random start, wrapping at the end of the table, so
        // none appears twice: from 10, four goods take entries 10, 11, 0 and 1.
        int first = rng.Below(static_cast<int>(std::size(WantedGoods)));
        for (int i = 0; i < n && i < static_cast<int>(std::size(WantedGoods)); ++i) {
            const TItemWord& w = Items[WantedGoods[(first + i) % std::size(WantedGoods)]];
            int amount = rng.Range(5, 60 * r.TownType);
            // The price is 80% to 130% of the base price, cut to a whole number. It is drawn after
            // the amount in a separate statement to fix the order.
            int price = w.Price * rng.Range(80, 130) / 100;
            m.Wanted.push_back(offer(w, amount, price));
        }
    }
    if (r.Peasants > 0) {
        const TRaceWord& race = Races[r.Race];
        // 1000 peasants offer 40 recruits and 8 leaders; small populations still offer at least 2
        // and 1. With WagesTenths at 125, a recruit costs 50 to 69 and a leader 100 to 139.
        int recruits = r.Peasants / 25 > 2 ? r.Peasants / 25 : 2;
        m.ForSale.push_back(offer(race, recruits, r.WagesTenths * 4 / 10 + rng.Below(20)));
        int leaders = r.Peasants / 125 > 1 ? r.Peasants / 125 : 1;
        const TItemWord& lead = Items[itLeader];
        m.ForSale.push_back(offer(lead, leaders, r.WagesTenths * 8 / 10 + rng.Below(40)));
        if (r.TownType == 3 && O.Style == TRepStyle::Standard && rng.Percent(40)) {
            // An amount of -1 stands for an unlimited supply, which OffersText puts into words.
            for (int id : CityGoods)
                m.ForSale.push_back(offer(Items[id], -1, Items[id].Price * 3 / 2));
        } else if (r.TownType > 0) {
            for (int i = rng.Range(1, 3); i > 0; --i) {
                const TItemWord& w = Items[rng.Pick(CityGoods)];
                int amount = rng.Range(5, 90);
                int price = w.Price * rng.Range(90, 140) / 100;
                m.ForSale.push_back(offer(w, amount, price));
            }
        }
    }
    for (int id : Terrains[r.Terrain].Products) {
        if (id < 0) continue;
        // This generator is seeded without the turn, so a product's amount stays the same through
        // the game. The price of -1 keeps OffersText from printing one.
        TRng prod{W.Seed, stMarket, static_cast<uint64_t>(p.Level), static_cast<uint64_t>(p.Cell),
                  static_cast<uint64_t>(id)};
        m.Products.push_back(offer(Items[id], 5 * prod.Range(1, 8), -1));
    }
    return m;
}

// "2 swords [SWOR] at $50", ..., or "none".
static std::string OffersText(const std::vector<TGenOffer>& offers) {
    std::string list;
    for (const TGenOffer& o : offers) {
        if (!list.empty()) list += ", ";
        if (o.Amount < 0)
            list += "unlimited " + std::string(o.Plural) + " [" + std::string(o.Code) + "]";
        else
            list += ItemText(o.Name, o.Plural, o.Code, o.Amount);
        if (o.Price >= 0) list += " at $" + std::to_string(o.Price);
    }
    return list.empty() ? "none" : list;
}

// The weather appears only in the standard style. Market is called once and its three lists are
// printed in separate places, with the entertainment line between them where peasants live.
void TReportWriter::Region(const TBlock& b) {
    const TGenRegion& r = W.RegionAt(b.Pos);
    Out.Wrapped(RegionHeader(b.Pos), 0);
    Out.Line(Dashes);
    if (O.Style == TRepStyle::Standard) Out.Wrapped(Weather(b.Pos), 2);
    if (r.Peasants > 0)
        Out.Line("  Wages: " + Money10(r.WagesTenths) + " (Max: $" + std::to_string(r.MaxWages) +
                 ").");
    else
        Out.Line("  Wages: $0.");
    const TGenMarket m = Market(b.Pos);
    Out.Wrapped("Wanted: " + OffersText(m.Wanted) + ".", 2);
    Out.Wrapped("For Sale: " + OffersText(m.ForSale) + ".", 2);
    if (r.Peasants > 0)
        Out.Line("  Entertainment available: $" + std::to_string(Entertainment(r)) + ".");
    Out.Wrapped("Products: " + OffersText(m.Products) + ".", 2);
    Out.Blank();
    Exits(b.Pos);
    Out.Blank();
    if (r.Gate > 0) {
        std::string gate = "There is a Gate here (Gate " + std::to_string(r.Gate);
        // Only the standard style tells the total number of gates.
        if (O.Style == TRepStyle::Standard) gate += " of " + std::to_string(W.GateCount);
        Out.Line(gate + ").");
        Out.Blank();
    }
    UnitsAndObjects(b);
    Out.Blank();
    Out.Blank();
}

void TReportWriter::Nexus(const TBlock& b) {
    Out.Line("nexus (0,0,nexus) in The Void.");
    Out.Line(Dashes);
    if (O.Style == TRepStyle::Standard)
        Out.Line("  The weather was clear last month; it will be clear next month.");
    Out.Line("  ");
    Out.Wrapped(NexusDescription, 2);
    Out.Line("  ");
    Out.Line("  Wages: $0.");
    Out.Line("  Wanted: none.");
    Out.Line("  For Sale: none.");
    Out.Line("  Products: none.");
    Out.Blank();
    Out.Line("Exits:");
    // Directions count from 1 to match DirWords, while NexusExits counts from 0.
    for (int d = 1; d <= 6; ++d)
        Out.Wrapped(std::string(DirWords[d]) + " : " + RegionRef(W.NexusExits[d - 1], true) + ".",
                    2);
    Out.Blank();
    UnitsAndObjects(b);
    Out.Blank();
    Out.Blank();
}

void TReportWriter::Exits(TPos p) {
    Out.Line("Exits:");
    bool any = false;
    for (int d = 1; d <= 6; ++d) {
        TPos to;
        // Step returns false where there is no neighbour in that direction, and "none" is printed
        // only if all six fail.
        if (!W.Step(p, d, to)) continue;
        any = true;
        Out.Wrapped(std::string(DirWords[d]) + " : " + RegionRef(to, true) + ".", 2);
    }
    if (!any) Out.Line("  none");
}

void TReportWriter::UnitsAndObjects(const TBlock& b) {
    auto unitLine = [&](const TGenUnit& u, int indent) {
        if (u.Faction == O.PlayerFaction)
            Out.Wrapped("* " + OwnLine(u), indent);
        else
            Out.Wrapped(std::string(1, AttitudeMarks[Mark(u)]) + " " + OtherLine(u), indent);
    };
    // The indexes in Free refer to NexusUnits for the nexus block and to Units for the others, so
    // the two must not be mixed.
    for (int i : b.Free)
        unitLine(b.Nexus ? W.NexusUnits[i] : W.Units[i], 0);
    if (b.Nexus) return;
    const TGenRegion& r = W.RegionAt(b.Pos);
    for (const TGenObject& o : r.Objects) {
        Out.Blank();
        std::string s = "+ " + o.Name + " [" + std::to_string(o.Num) + "] : " + o.Type;
        bool ours = false;
        // One unit of the player's faction inside is enough, and it opens the ship details below.
        for (int i : o.Units)
            ours = ours || W.Units[i].Faction == O.PlayerFaction;
        // The first matching case wins. The player's own unfinished ship falls through to the
        // "needs" text, and a finished ship without the player's units gets no addition.
        if (o.Kind == okShaft)
            s += ", contains an inner location";
        else if (o.Kind == okLair)
            s += ", closed to player units";
        else if (o.Kind == okShip && ours && o.Needs == 0) {
            // Only race items count as crew, so leaders and goods are left out. Units of 3 and 4
            // men give 7, printed as a load of 70 and 7 sailors.
            int crew = 0;
            for (int i : o.Units)
                for (const TGenItem& it : W.Units[i].Items)
                    crew += it.Kind == TGenItem::Race ? it.Amount : 0;
            s += "; 0% damaged; Load: " + std::to_string(crew * 10) +
                 "/150; Sailors: " + std::to_string(crew) + "/4; MaxSpeed: 4";
        } else if (o.Needs > 0)
            s += ", needs " + std::to_string(o.Needs);
        if (!o.Description.empty() && o.Kind != okShaft && o.Kind != okLair)
            s += "; " + o.Description;
        Out.Wrapped(s + ".", 0);
        for (int i : o.Units)
            unitLine(W.Units[i], 2);
    }
}

} // namespace hq::repgen
