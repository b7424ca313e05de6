// The report as the server's JSON: the regions, their objects and units.
#include "repgen/ReportWriter.h"
#include "repgen/Vocab.h"

#include <cctype>
#include <string>

namespace hq::repgen {

namespace {

// "13.5" from tenths.
std::string Tenths(int tenths) {
    // 135 gives "13.5" and 7 gives "0.7". The value must not be negative, as the remainder would
    // bring a second minus sign.
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// The JSON names an unfinished ship by the ship's own name.
std::string_view Finished(std::string_view name) {
    constexpr std::string_view prefix = "unfinished ";
    // The result is a view into the given text, which therefore has to outlive it.
    return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

} // namespace

void TReportWriter::JsonCoordinates(TPos p, bool nexus) {
    // The level is looked up before the nexus test, so the position needs a valid level even for
    // the nexus, whose label and zero coordinates ignore it.
    const TGenLevel& lv = W.Levels[p.Level];
    J.Key("coordinates").Object();
    J.Field("label", nexus ? "nexus" : p.Level == lvUnder ? "underworld" : "surface");
    J.Field("x", nexus ? 0 : lv.XOf(p.Cell)).Field("y", nexus ? 0 : lv.YOf(p.Cell));
    J.Field("z", nexus ? 0 : p.Level == lvUnder ? 2 : 1);
    J.End();
}

void TReportWriter::JsonSettlement(const TGenRegion& r) {
    // Town type 0 means no settlement, and the key is then left out altogether.
    if (r.TownType > 0)
        J.Key("settlement")
            .Object()
            .Field("name", r.Town)
            .Field("size", TownWords[r.TownType])
            .End();
}

// Writes a whole object as a value, so the caller has to write its key first. The position is
// taken as an ordinary one, never as the nexus.
void TReportWriter::JsonRegionRef(TPos p, bool withTown) {
    const TGenRegion& r = W.RegionAt(p);
    J.Object();
    JsonCoordinates(p, false);
    J.Field("province", W.ProvinceNames[r.Province]);
    if (withTown) JsonSettlement(r);
    J.Field("terrain", Terrains[r.Terrain].Name);
    J.End();
}

void TReportWriter::JsonOffers(std::string_view key, const std::vector<TGenOffer>& offers) {
    J.Key(key).Array();
    for (const TGenOffer& o : offers) {
        J.Object().Key("amount");
        // A negative amount stands for no limit and becomes a word in place of a number. A
        // negative price leaves the price out, while a price of 0 is written.
        if (o.Amount < 0)
            J.Value("unlimited");
        else
            J.Value(o.Amount);
        J.Field("name", o.Name).Field("plural", o.Plural);
        if (o.Price >= 0) J.Field("price", o.Price);
        J.Field("tag", o.Code).End();
    }
    J.End();
}

// Writes one block as an object, its keys in alphabetical order, which is why the calls below may
// not be regrouped by subject. The nexus takes a branch of its own, as it has no region record or
// market to draw on.
void TReportWriter::JsonRegion(const TBlock& b) {
    bool present = false;
    // Blocks are compared by address, so the argument has to be the element of Blocks itself; a
    // copy would never count as present.
    for (const TOwn& own : Own)
        present = present || &Blocks[static_cast<size_t>(own.Block)] == &b;
    J.Object();
    if (b.Nexus) {
        JsonCoordinates(b.Pos, true);
        J.Field("description", NexusDescription).Field("entertainment", 0);
        J.Key("exits").Array();
        for (int d = 1; d <= 6; ++d) {
            J.Object().Field("direction", DirWords[d]).Key("region");
            // Directions count from 1 and the exits from 0, so direction 1 leads to NexusExits[0].
            JsonRegionRef(W.NexusExits[d - 1], true);
            J.End();
        }
        J.End();
        J.Key("markets").Object().Key("for_sale").Array().End().Key("wanted").Array().End().End();
        J.Field("present", present).Key("products").Array().End();
        J.Field("province", "The Void").Field("terrain", "nexus");
        JsonUnits(b.Free, true);
        J.Key("wages").Object().Key("amount").Number("0.0").Field("max", 0).End();
        J.End();
        return;
    }
    const TGenRegion& r = W.RegionAt(b.Pos);
    const TGenMarket m = Market(b.Pos);
    JsonCoordinates(b.Pos, false);
    // A region without peasants still reports entertainment and wages, as zeros, but its
    // population and tax keys are left out.
    J.Field("entertainment", r.Peasants > 0 ? Entertainment(r) : 0);
    J.Key("exits").Array();
    for (int d = 1; d <= 6; ++d) {
        TPos to;
        // Where no step is possible the direction is skipped, so a region may list fewer than six
        // exits.
        if (!W.Step(b.Pos, d, to)) continue;
        J.Object().Field("direction", DirWords[d]).Key("region");
        JsonRegionRef(to, true);
        J.End();
    }
    J.End();
    if (r.Gate > 0) J.Key("gate").Object().Field("number", r.Gate).End();
    J.Key("markets").Object();
    JsonOffers("for_sale", m.ForSale);
    JsonOffers("wanted", m.Wanted);
    J.End();
    if (r.Peasants > 0)
        J.Key("population")
            .Object()
            .Field("amount", r.Peasants)
            .Field("race", Races[r.Race].Plural)
            .End();
    J.Field("present", present);
    JsonOffers("products", m.Products);
    J.Field("province", W.ProvinceNames[r.Province]);
    JsonSettlement(r);
    if (!r.Objects.empty()) {
        J.Key("structures").Array();
        for (const TGenObject& o : r.Objects)
            JsonObject(o);
        J.End();
    }
    if (r.Peasants > 0) J.Field("tax", r.Silver);
    J.Field("terrain", Terrains[r.Terrain].Name);
    JsonUnits(b.Free, false);
    // The amount is passed as ready text to keep its tenth: 130 is written as 13.0.
    J.Key("wages").Object().Key("amount").Number(r.Peasants > 0 ? Tenths(r.WagesTenths) : "0.0");
    J.Field("max", r.Peasants > 0 ? r.MaxWages : 0).End();
    J.End();
}

// The indices point into one of two lists, and the flag has to match their source: block units of
// the nexus index NexusUnits, those of a region or an object index Units.
void TReportWriter::JsonUnits(const std::vector<int>& units, bool nexus) {
    J.Key("units").Array();
    for (int i : units)
        JsonUnit(nexus ? W.NexusUnits[static_cast<size_t>(i)] : W.Units[static_cast<size_t>(i)]);
    J.End();
}

// Writes a structure or ship with its units, keys in alphabetical order. The optional keys are
// therefore tested one by one at their places, and the same condition comes up several times.
void TReportWriter::JsonObject(const TGenObject& o) {
    bool ours = false;
    int crew = 0;
    // Counts the men of all units inside, whatever their faction, while one unit of the player's
    // is enough to make the object ours.
    for (int i : o.Units) {
        ours = ours || W.Units[i].Faction == O.PlayerFaction;
        for (const TGenItem& it : W.Units[i].Items)
            crew += it.Kind == TGenItem::Race ? it.Amount : 0;
    }
    const bool ship = o.Kind == okShip;
    // Load, speed and crew figures appear only for a finished ship with a unit of the player's
    // aboard.
    const bool sailing = ship && ours && o.Needs == 0;
    J.Object();
    if (sailing) J.Field("capacity", 150);
    if (o.Kind == okLair) J.Field("closed", true);
    if (sailing) J.Field("damage_percent", 0);
    if (!o.Description.empty() && o.Kind != okShaft && o.Kind != okLair)
        J.Field("description", o.Description);
    if (ship) J.Field("fleet", true);
    if (sailing) J.Field("fleet_size", 1);
    if (o.Needs > 0) J.Field("incomplete", o.Needs);
    if (o.Kind == okShaft) J.Field("inner_location", true);
    // Each man weighs 10 here: a crew of 12 gives a load of 120 and, further down, 12 sailors.
    if (sailing) J.Field("load", crew * 10).Field("max_speed", 4);
    J.Field("name", o.Name).Field("number", o.Num);
    if (sailing) J.Field("sailors", crew);
    if (ship) {
        // A fleet of one ship, which the text names by the ship's type.
        J.Key("ships").Array().Object().Field("name", o.Type).Field("number", 1);
        J.Field("plural", o.Type + "s").End().End();
    }
    J.Field("type", ship ? std::string("Fleet") : o.Type);
    J.Key("units");
    if (o.Units.empty()) {
        // An object without units gets null, whereas a region without free units gets an empty
        // array from JsonUnits.
        J.Null();
    } else {
        J.Array();
        for (int i : o.Units)
            JsonUnit(W.Units[static_cast<size_t>(i)]);
        J.End();
    }
    J.End();
}

void TReportWriter::JsonItems(const TGenUnit& u) {
    J.Key("items").Array();
    for (const TGenItem& it : u.Items) {
        std::string_view name, plural, code;
        // The kind chooses the table and Id is the index in it, so the same Id means different
        // things under different kinds.
        switch (it.Kind) {
        case TGenItem::Goods:
            name = Items[it.Id].Name, plural = Items[it.Id].Plural, code = Items[it.Id].Code;
            break;
        case TGenItem::Race:
            name = Races[it.Id].Name, plural = Races[it.Id].Plural, code = Races[it.Id].Code;
            break;
        case TGenItem::Monster:
            name = Monsters[it.Id].Name, plural = Monsters[it.Id].Plural,
            code = Monsters[it.Id].Code;
            break;
        }
        // The prefix is cut from the name and the plural because the "needs" and "unfinished" keys
        // tell the state instead.
        J.Object().Field("amount", it.Amount).Field("name", Finished(name));
        if (it.Needs > 0) J.Field("needs", it.Needs);
        J.Field("plural", Finished(plural)).Field("tag", code);
        if (it.Needs > 0) J.Field("unfinished", true);
        J.End();
    }
    J.End();
}

void TReportWriter::JsonFlags(const TGenUnit& u) {
    static constexpr std::string_view consume[] = {"", "unit", "faction"};
    const uint32_t f = u.Flags;
    J.Key("flags").Object();
    J.Field("avoid", (f & ufAvoid) != 0).Field("behind", (f & ufBehind) != 0);
    // Consume 0 leaves the key out, 1 gives "unit" and 2 gives "faction"; the table ends there, so
    // no higher value may reach it.
    if (u.Consume > 0) J.Field("consume", consume[u.Consume]);
    J.Field("guard", (f & ufGuard) != 0).Field("holding", (f & ufHolding) != 0);
    J.Field("no_aid", (f & ufNoAid) != 0).Field("no_cross_water", (f & ufNoCross) != 0);
    // When both reveal bits are set, the unit one wins.
    J.Field("reveal", f & ufRevealUnit ? "unit" : f & ufRevealFaction ? "faction" : "none");
    J.Field("sharing", (f & ufSharing) != 0).Field("spoils", "all");
    J.Field("taxing", (f & ufTaxing) != 0).End();
}

// Writes a unit in one of two shapes. One of another faction gets a short form and returns early,
// so figures such as capacity, skills and orders stay out of it; the player's own unit gets the
// full set.
void TReportWriter::JsonUnit(const TGenUnit& u) {
    const bool own = u.Faction == O.PlayerFaction;
    J.Object();
    if (!own) {
        // Another faction's unit shows its head, "behind", its items and its description.
        const int a = Attitude[static_cast<size_t>(u.Faction)];
        // Attitude 0 means that none was declared for the faction, and word 3 takes its place.
        // Only the first letter needs lowering.
        std::string word(AttitudeWords[a > 0 ? a : 3]);
        word[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
        J.Field("attitude", word);
        if (!u.Description.empty()) J.Field("description", u.Description);
        // The faction is named only for a unit that shows it; otherwise the key is absent.
        if (u.ShowFaction)
            J.Key("faction")
                .Object()
                .Field("name", W.FactionNames[u.Faction])
                .Field("number", u.Faction)
                .End();
        J.Key("flags").Object().Field("behind", (u.Flags & ufBehind) != 0);
        J.Field("guard", (u.Flags & ufGuard) != 0).End();
        JsonItems(u);
        J.Field("name", u.Name).Field("number", u.Num).End();
        return;
    }
    int weight = 0, walk = 0, ride = 0;
    // Fills all three numbers by reference. They are worked out together up here, although the
    // weight is written last, because the capacity comes first among the keys.
    UnitLoad(u, weight, walk, ride);
    J.Key("capacity").Object().Field("flying", 0).Field("riding", ride);
    J.Field("swimming", 0).Field("walking", walk).End();
    // Skill 0 is a valid index, so a negative number marks a unit without a combat spell.
    if (u.CombatSpell >= 0)
        J.Key("combat_spell")
            .Object()
            .Field("name", Skills[u.CombatSpell].Name)
            .Field("tag", Skills[u.CombatSpell].Code)
            .End();
    if (!u.Description.empty()) J.Field("description", u.Description);
    J.Key("faction")
        .Object()
        .Field("name", W.FactionNames[u.Faction])
        .Field("number", u.Faction)
        .End();
    JsonFlags(u);
    JsonItems(u);
    J.Field("name", u.Name).Field("number", u.Num);
    J.Key("orders").Array();
    // The unit is matched by address, so it has to be the very object that Own points to. Without
    // a match the orders array stays empty.
    for (const TOwn& o : Own)
        if (o.Unit == &u)
            for (const std::string& order : Orders(o))
                J.Object().Field("order", order).End();
    J.End();
    J.Field("own_unit", true);
    J.Key("skills").Object();
    // This list is left out when empty, while "known" below is written even without entries.
    if (!u.CanStudy.empty()) {
        J.Key("can_study").Array();
        for (int id : u.CanStudy)
            J.Object().Field("name", Skills[id].Name).Field("tag", Skills[id].Code).End();
        J.End();
    }
    J.Key("known").Array();
    for (const TGenSkill& k : u.Skills)
        J.Object()
            .Field("level", k.Level)
            .Field("name", Skills[k.Id].Name)
            .Field("skill_days", k.Days)
            .Field("tag", Skills[k.Id].Code)
            .End();
    // The first End closes the "known" array, the second the "skills" object.
    J.End().End();
    J.Field("weight", weight).End();
}

} // namespace hq::repgen
