/*
 * Turns the JSON of a report's regions into flat records collected in R. Region sits at the top:
 * it walks the keys of one region and hands nested markets, exits, units and structures to the
 * other methods, which append to the vectors of R for their kind. A parent holds its lists as
 * TJsonRange values rather than as containers of its own, so the entries of one list must be
 * appended in one run. Keys that no branch names are passed over, and a key that is absent leaves
 * the record's default in place.
 */
#include "model/WordTables.h"
#include "report/JsonWalkParts.h"

namespace hq::jsonwalk {

// Gives the index of the name in DirNames, 1 to 6, so a name equal to DirNames[3] gives 3. The
// match is exact, and 0 means that no direction has this name.
static inline int Direction(std::string_view name) {
    for (int n = 1; n <= 6; ++n)
        if (DirNames[n] == name) return n;
    return 0;
}

// Returns the skill instead of appending it, because a unit's combat spell is kept in the unit
// itself while SkillList puts its skills into R.Skills.
TJsonSkill TJsonWalk::Skill(od::value v) {
    TJsonSkill s;
    Fields(v, [&](TKey key, od::value x) {
        if (key == "name")
            s.Name = Str(x);
        else if (key == "tag")
            s.Tag = Str(x);
        else if (key == "level")
            s.Level = Int(x);
        else if (key == "skill_days")
            s.Days = Int(x);
        else if (key == "description")
            s.Description = Str(x);
    });
    return s;
}

// An item as an object, or as the older servers' text "2 leaders [LEAD]".
TJsonItem TJsonWalk::Item(od::value v) {
    TJsonItem i;
    std::string_view text;
    // get() returns an error code, zero on success, so the negated test is true when the value is
    // a string. The whole text then goes into Entry unparsed, and name, tag and amount keep their
    // defaults.
    if (!v.get_string().get(text)) {
        i.Entry = text;
        return i;
    }
    Fields(v, [&](TKey key, od::value x) {
        if (key == "name")
            i.Name = Str(x);
        else if (key == "plural")
            i.Plural = Str(x);
        else if (key == "tag")
            i.Tag = Str(x);
        else if (key == "amount")
            i.Amount = Amount(x);
        else if (key == "price")
            i.Price = Int(x);
    });
    return i;
}

// An amount may be a word instead of a number: "unlimited" becomes JsonUnlimited, and any other
// string counts as JsonMissing.
std::int64_t TJsonWalk::Amount(od::value v) {
    std::string_view word;
    if (!v.get_string().get(word)) return word == "unlimited" ? JsonUnlimited : JsonMissing;
    return Int(v);
}

TJsonRange TJsonWalk::Items(od::value v) {
    return Collect(R.Items, [&] { Elements(v, [&](od::value i) { R.Items.push_back(Item(i)); }); });
}

void TJsonWalk::Coordinates(od::value v, TJsonRef& ref) {
    Fields(v, [&](TKey key, od::value c) {
        if (key == "x")
            ref.X = Int(c);
        else if (key == "y")
            ref.Y = Int(c);
        else if (key == "z")
            ref.Z = Int(c);
        else if (key == "label")
            ref.Label = Str(c);
    });
}

// A key of a region reference: true when it was one.
bool TJsonWalk::RefField(TKey key, od::value v, TJsonRef& ref) {
    // The result lets Region try these keys first and go on to its own when none fits. Exit
    // ignores it, so other keys inside an exit's region are dropped.
    if (key == "coordinates")
        Coordinates(v, ref);
    else if (key == "terrain")
        ref.Terrain = Str(v);
    else if (key == "province")
        ref.Province = Str(v);
    else if (key == "settlement")
        Fields(v, [&](TKey k, od::value s) {
            if (k == "name")
                ref.Town = Str(s);
            else if (k == "size")
                ref.TownSize = Str(s);
        });
    else
        return false;
    return true;
}

void TJsonWalk::Exit(od::value v) {
    TJsonExit exit;
    Fields(v, [&](TKey key, od::value x) {
        if (key == "direction")
            exit.Dir = Direction(Str(x));
        else if (key == "region")
            Fields(x, [&](TKey k, od::value r) { RefField(k, r, exit.Ref); });
    });
    // An exit whose direction name is unknown is appended too, with Dir 0, so readers of R.Exits
    // must expect that value.
    R.Exits.push_back(exit);
}

// The record is built in a local and appended last, when its nested lists are already in their own
// vectors and their ranges are set.
void TJsonWalk::Region(od::value v) {
    TJsonRegion r;
    Fields(v, [&](TKey key, od::value x) {
        // A key that RefField took is finished here: its value has been consumed and must not be
        // read a second time below.
        if (RefField(key, x, r.Ref)) return;
        if (key == "population")
            Fields(x, [&](TKey k, od::value p) {
                if (k == "amount")
                    r.Peasants = Int(p);
                else if (k == "race")
                    r.Race = Str(p);
            });
        else if (key == "tax")
            r.Silver = Int(x);
        else if (key == "wages")
            Fields(x, [&](TKey k, od::value w) {
                if (k == "amount")
                    r.Wages = Whole(w);
                else if (k == "max")
                    r.MaxWages = Int(w);
            });
        else if (key == "entertainment")
            r.Entertainment = Int(x);
        else if (key == "present")
            r.Present = Bool(x) ? 1 : 0;
        else if (key == "gate")
            Fields(x, [&](TKey k, od::value g) {
                if (k == "number") r.Gate = Int(g);
            });
        else if (key == "markets")
            Fields(x, [&](TKey k, od::value m) {
                if (k == "wanted")
                    r.Wanted = Items(m);
                else if (k == "for_sale")
                    r.ForSale = Items(m);
            });
        else if (key == "products")
            r.Products = Items(x);
        else if (key == "exits")
            r.Exits = Collect(R.Exits, [&] { Elements(x, [&](od::value e) { Exit(e); }); });
        else if (key == "units")
            r.Units = Units(x);
        else if (key == "structures")
            r.Objects = Collect(R.Objects, [&] { Elements(x, [&](od::value o) { Object(o); }); });
    });
    R.Regions.push_back(r);
}

// Serves a region's own units and those inside a structure, both of which land in R.Units. Unit
// never calls back into this method, so one list is complete before another starts and the ranges
// don't interleave.
TJsonRange TJsonWalk::Units(od::value v) {
    return Collect(R.Units, [&] { Elements(v, [&](od::value u) { Unit(u); }); });
}

void TJsonWalk::Object(od::value v) {
    TJsonObject o;
    Fields(v, [&](TKey key, od::value x) {
        if (key == "name")
            o.Name = Str(x);
        else if (key == "number")
            o.Num = Int(x);
        else if (key == "type")
            o.Type = Str(x);
        else if (key == "incomplete")
            o.Needs = Int(x);
        else if (key == "units")
            o.Units = Units(x);
        else if (key == "ships")
            Ships(x, o);
    });
    R.Objects.push_back(o);
}

// A fleet of one ship: the text names it by the ship's type.
void TJsonWalk::Ships(od::value v, TJsonObject& o) {
    // Each entry overwrites name and count, which does no harm since more than one kind is
    // rejected at the end.
    int kinds = 0;
    std::int64_t count = 0;
    std::string_view name;
    Elements(v, [&](od::value ship) {
        ++kinds;
        Fields(ship, [&](TKey key, od::value x) {
            if (key == "name")
                name = Str(x);
            else if (key == "number")
                count = Int(x);
        });
    });
    // One entry with number 1 sets Ship to its name. One entry with number 3, two entries of 1
    // each, or an empty list leave Ship as it was.
    if (kinds == 1 && count == 1) o.Ship = name;
}

void TJsonWalk::Flags(od::value v, TJsonUnit& u) {
    // The numbers are positions in u.Flags; 7 and 8 are filled from "reveal" below, as that key
    // holds a word and not a boolean.
    static constexpr std::pair<std::string_view, int> keys[] = {
        {"taxing", 1}, {"avoid", 2}, {"behind", 3}, {"holding", 4}, {"guard", 5}, {"no_aid", 6}};
    Fields(v, [&](TKey key, od::value x) {
        for (const auto& [name, flag] : keys)
            if (key == name) u.Flags[flag] = Bool(x);
        if (key == "reveal") {
            const std::string_view reveal = Str(x);
            // The two flags exclude each other: "faction" sets 7 and clears 8, "unit" does the
            // reverse, and any other word clears both.
            u.Flags[7] = reveal == "faction";
            u.Flags[8] = reveal == "unit";
        } else if (key == "consume") {
            const std::string_view consume = Str(x);
            u.Consume = consume == "unit" ? 1 : consume == "faction" ? 2 : 0;
        }
    });
}

// Known and studiable skills share R.Skills; the unit tells them apart by the two ranges it keeps.
TJsonRange TJsonWalk::SkillList(od::value v) {
    return Collect(R.Skills,
                   [&] { Elements(v, [&](od::value s) { R.Skills.push_back(Skill(s)); }); });
}

// Orders in the template's order: those an order holds (a form's, a turn's) follow it,
// though the server writes them first.
void TJsonWalk::OrderList(od::value v, std::vector<std::string_view>& out) {
    Elements(v, [&](od::value o) {
        std::string_view order;
        // Nested orders wait here until the whole object is read, since their key may come before
        // the order that holds them.
        std::vector<std::string_view> inner;
        Fields(o, [&](TKey key, od::value x) {
            if (key == "order")
                order = Str(x);
            else if (key == "nested")
                OrderList(x, inner);
        });
        // For an order "turn" with "work" and "study" nested, out receives turn, work, study.
        // Deeper levels are already flattened in the same way by the recursion, so no nesting
        // remains in the result.
        out.push_back(order);
        out.insert(out.end(), inner.begin(), inner.end());
    });
}

void TJsonWalk::Unit(od::value v) {
    TJsonUnit u;
    Fields(v, [&](TKey key, od::value x) {
        if (key == "name")
            u.Name = Str(x);
        else if (key == "number")
            u.Num = Int(x);
        else if (key == "description")
            u.Description = Str(x);
        else if (key == "attitude")
            u.Attitude = static_cast<std::uint8_t>(AttitudeNumber(Str(x)));
        else if (key == "own_unit")
            u.Own = Bool(x);
        else if (key == "faction")
            Fields(x, [&](TKey k, od::value f) {
                if (k == "name")
                    u.FactionName = Str(f);
                else if (k == "number")
                    u.FactionNum = Int(f);
            });
        else if (key == "flags")
            Flags(x, u);
        else if (key == "items")
            u.Items = Items(x);
        else if (key == "combat_spell") {
            // Set by the key's presence, so a spell that is given can be told from one left out
            // even when its fields are blank.
            u.HasCombatSpell = true;
            u.CombatSpell = Skill(x);
        } else if (key == "skills")
            Fields(x, [&](TKey k, od::value s) {
                if (k == "known")
                    u.Skills = SkillList(s);
                else if (k == "can_study")
                    u.CanStudy = SkillList(s);
            });
        else if (key == "orders") {
            // An empty list of orders still sets this, which keeps it distinct from a unit whose
            // orders the report doesn't give.
            u.HasOrders = true;
            u.Orders = Collect(R.Orders, [&] { OrderList(x, R.Orders); });
        }
    });
    R.Units.push_back(u);
}

} // namespace hq::jsonwalk
