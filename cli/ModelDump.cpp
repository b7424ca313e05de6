/*
 * Writes a game's current turn as one JSON object, straight to the stream in the order the fields
 * appear. DumpCurrentTurn writes the turn, its factions and the record tables, then goes through
 * the regions of both levels; WriteRegion writes each region and calls WriteUnit for the units in
 * it. The helpers share one TJsonWriter, so each must close what it opens and follow each key with
 * exactly one value. The fromJson flag is handed down to add the fields that only a JSON report
 * fills.
 */
#include "ModelDump.h"

#include "JsonWriter.h"
#include "model/Game.h"
#include "model/Region.h"
#include "model/WordTables.h"
#include "text/AtlaDate.h"

#include <span>

namespace hq {

namespace {

// The price key is left out altogether where prices mean nothing, as for a unit's items. Each item
// must have its Data set, since the code is read through it unchecked.
void WriteItems(TJsonWriter& j, const char* key, std::span<const TItem> items, bool withPrice) {
    j.Key(key).BeginArray();
    for (const TItem& i : items) {
        j.BeginObject().Field("code", i.Data->Code).Field("amount", i.Amount);
        if (withPrice) j.Field("price", i.Price);
        j.EndObject();
    }
    j.EndArray();
}

// Days are written for skills a unit has, but not for those it can study, where the key is left
// out. Data must be set here too.
void WriteSkills(TJsonWriter& j, const char* key, std::span<const TSkill> skills, bool withDays) {
    j.Key(key).BeginArray();
    for (const TSkill& s : skills) {
        j.BeginObject().Field("code", s.Data->Code).Field("level", s.Data->Level);
        if (withDays) j.Field("days", s.Days);
        j.EndObject();
    }
    j.EndArray();
}

// Lines of the turn, the region or a unit: any list of strings.
template <class Lines> void WriteStringArray(TJsonWriter& j, const Lines& lines) {
    j.BeginArray();
    for (const auto& l : lines)
        j.Value(std::string_view(l));
    j.EndArray();
}

template <class Lines> void WriteStrings(TJsonWriter& j, const char* key, const Lines& lines) {
    j.Key(key);
    WriteStringArray(j, lines);
}

// A number only a JSON report tells, null where it is unknown.
void WriteKnown(TJsonWriter& j, const char* key, int value, int unknown) {
    // The caller names the value that stands for unknown, as it differs by field: 0 for an
    // attitude or an event's unit, -1 for a region's z.
    j.Key(key);
    if (value == unknown)
        j.Null();
    else
        j.Value(value);
}

void WriteUnit(TJsonWriter& j, const TUnit& u, bool fromJson) {
    j.BeginObject();
    // A unit whose faction is not known gets faction number 0, so the field is always a number.
    j.Field("num", u.Num).Field("name", u.Name).Field("faction", u.Faction ? u.Faction->Num : 0);
    if (fromJson) WriteKnown(j, "attitude", u.Attitude, 0);
    j.Field("description", u.Description);
    j.Key("flags").BeginArray();
    // Flags are numbered from 1, and only the numbers of those set are written: with flags 1 and 3
    // set the array is [1,3].
    for (int n = 1; n <= 8; ++n)
        if (u.Flags[n]) j.Value(n);
    j.EndArray();
    j.Field("consume", u.Consume);
    j.Key("object");
    // The structure is given by its number alone, null for a unit outside any; the number matches
    // "num" in the region's "objects".
    if (u.Struct)
        j.Value(u.Struct->Num);
    else
        j.Null();
    WriteItems(j, "items", u.Items, false);
    WriteSkills(j, "skills", u.Skills, true);
    WriteSkills(j, "canStudy", u.CanStudy, false);
    j.Key("combatSpell");
    if (u.CombatSpell)
        j.BeginObject()
            .Field("code", u.CombatSpell->Code)
            .Field("level", u.CombatSpell->Level)
            .EndObject();
    else
        j.Null();
    WriteStrings(j, "orders", u.Orders);
    WriteStrings(j, "errors", u.Errors);
    WriteStrings(j, "events", u.Events);
    j.EndObject();
}

void WriteRegion(TJsonWriter& j, int level, const TRegion& r, bool fromJson) {
    j.BeginObject();
    j.Field("level", level)
        .Field("x", r.X)
        .Field("y", r.Y)
        .Field("full", r.FullInfo)
        .Field("turn", r.TurnNum);
    // The key is missing, not an empty array, when no faction is recorded as describing the
    // region.
    if (!r.DescribingFactions.empty()) {
        j.Key("describedBy").BeginArray();
        for (int f : r.DescribingFactions)
            j.Value(f);
        j.EndArray();
    }
    if (fromJson) {
        WriteKnown(j, "z", r.Z, -1);
        j.Key("present");
        // Present has three states: below 0 is unknown and gives null, 1 gives true, and 0 gives
        // false.
        if (r.Present < 0)
            j.Null();
        else
            j.Value(r.Present == 1);
    }
    // An unknown terrain becomes an empty string, while an unknown race or weather below becomes
    // null.
    j.Field("terrain", r.Terrain ? r.Terrain->Name : std::string());
    j.Field("name", r.Name).Field("town", r.TownName).Field("townType", r.TownType);
    j.Field("peasants", r.Peasants);
    j.Key("race");
    if (r.Race)
        j.Value(r.Race->Code);
    else
        j.Null();
    j.Field("silver", r.Silver).Field("wages", r.Wages).Field("maxWages", r.MaxWages);
    j.Field("entertainment", r.Entertainment).Field("gate", r.Gate);
    auto weather = [&](const char* key, const TWeatherData* w) {
        j.Key(key);
        if (w)
            j.Value(w->Name);
        else
            j.Null();
    };
    weather("weatherLast", r.WeatherLast);
    weather("weatherNext", r.WeatherNext);
    j.Key("exits").BeginObject();
    // Directions run from 1 to 6 and index both Exits and DirShort. A direction without an exit is
    // left out, and an exit is written as the neighbour's [x,y] without its level.
    for (int d = 1; d <= 6; ++d)
        if (const TRegion* e = r.Exits[d])
            j.Key(DirShort[d]).BeginArray().Value(e->X).Value(e->Y).EndArray();
    j.EndObject();
    WriteItems(j, "wanted", r.Wanted, true);
    WriteItems(j, "forSale", r.ForSale, true);
    WriteItems(j, "products", r.Products, true);
    j.Key("objects").BeginArray();
    for (const auto& s : r.Structs) {
        j.BeginObject().Field("num", s->Num).Field("name", s->Name);
        j.Field("type", s->Data ? s->Data->Name : std::string()).Field("needs", s->Needs);
        j.Key("units").BeginArray();
        // Only unit numbers go here; the units themselves are written in full in the region's
        // "units" array.
        for (const TUnit* u : s->Units)
            j.Value(u->Num);
        j.EndArray().EndObject();
    }
    j.EndArray();
    j.Key("battle");
    if (r.Battle)
        WriteStringArray(j, *r.Battle);
    else
        j.Null();
    j.Key("units").BeginArray();
    // Units are held by faction but written as one flat list, so a reader has to tell their owners
    // by each unit's "faction" field.
    for (const auto& lf : r.LocalFactions)
        for (const TUnit* u : lf.Units)
            WriteUnit(j, *u, fromJson);
    j.EndArray();
    j.EndObject();
}

// Writes one kind of record from all the game's turns, not just the current one, in the order of
// game.Turns. The member pointer picks which store of a turn to walk, and write gets each record
// that is not marked Unseen. Nothing is merged here: a record standing in the stores of two turns
// would be written twice.
template <class Store, class F>
void WriteRecords(TJsonWriter& j, const TGame& game, const char* key, Store TTurn::*store,
                  F&& write) {
    j.Key(key).BeginArray();
    for (const auto& t : game.Turns)
        for (const auto* r : (*t).*store)
            if (!r->Unseen) write(*r);
    j.EndArray();
}

void WriteEventRefs(TJsonWriter& j, const std::vector<TEventRef>& refs) {
    j.Key("eventRefs").BeginArray();
    for (const TEventRef& e : refs) {
        j.BeginObject().Field("category", e.Category);
        WriteKnown(j, "unit", e.Unit, 0);
        j.Key("region");
        // A negative X means the event has no place, giving null. A place whose level is unknown
        // keeps its coordinates: X 5, Y 7, Z -1 gives [5,7,null].
        if (e.X < 0)
            j.Null();
        else {
            j.BeginArray().Value(e.X).Value(e.Y);
            if (e.Z < 0)
                j.Null();
            else
                j.Value(e.Z);
            j.EndArray();
        }
        j.EndObject();
    }
    j.EndArray();
}

} // namespace

void DumpCurrentTurn(std::ostream& out, const TGame& game, TReadResult result, bool fromJson) {
    const TTurn& turn = game.CurTurn();
    const TFaction* player = game.PlayerFaction();
    TJsonWriter j(out);
    j.BeginObject();
    j.Field("turn", turn.Num)
        .Field("date", TurnToDate(turn.Num))
        .Field("result", static_cast<int>(result));
    j.Key("faction").BeginObject();
    // Without a player faction the key stays and holds an empty object.
    if (player) {
        j.Field("num", player->Num).Field("name", player->Name);
        j.Field("war", turn.WarPoints).Field("trade", turn.TradePoints);
        j.Field("magic", turn.MagicPoints).Field("martial", turn.MartialPoints);
        j.Field("attitude", player->Attitude);
    }
    j.EndObject();
    j.Field("password", game.Password).Field("unclaimed", turn.Unclaimed);
    j.Key("factions").BeginArray();
    for (const auto& f : turn.Factions) {
        j.BeginObject().Field("num", f->Num).Field("name", f->Name).Field("attitude", f->Attitude);
        // Only a faction whose report was merged into the turn (an ally's) has these.
        if (const TFactionReport* r = f->Report.get()) {
            j.Key("report").BeginObject();
            j.Field("password", r->Password).Field("template", r->HasTemplate);
            j.Field("war", r->WarPoints).Field("trade", r->TradePoints);
            j.Field("magic", r->MagicPoints).Field("martial", r->MartialPoints);
            j.Field("unclaimed", r->Unclaimed).Field("attitude", r->DefaultAttitude);
            j.Key("attitudes").BeginArray();
            // Each attitude is a pair of faction number and attitude, so the array keeps the order
            // of the report's list.
            for (const auto& [num, attitude] : r->Attitudes)
                j.BeginArray().Value(num).Value(attitude).EndArray();
            j.EndArray();
            WriteStrings(j, "errors", r->Errors);
            WriteStrings(j, "events", r->Events);
            j.EndObject();
        }
        j.EndObject();
    }
    j.EndArray();
    WriteRecords(j, game, "items", &TTurn::Items, [&](const TItemData& i) {
        j.BeginObject().Field("code", i.Code).Field("name", i.Name).Field("plural", i.Plural);
        j.Field("type", ItemTypeNumber(i.Type)).EndObject();
    });
    WriteRecords(j, game, "skills", &TTurn::Skills, [&](const TSkillData& s) {
        j.BeginObject().Field("code", s.Code).Field("level", s.Level).Field("name", s.Name);
        j.Field("description", s.Description).EndObject();
    });
    WriteRecords(j, game, "objectTypes", &TTurn::Structs,
                 [&](const TStructData& s) { j.Value(s.Name); });
    WriteRecords(j, game, "terrains", &TTurn::Terrains,
                 [&](const TTerrainData& t) { j.Value(t.Name); });
    WriteRecords(j, game, "weathers", &TTurn::Weathers,
                 [&](const TWeatherData& w) { j.Value(w.Name); });
    WriteStrings(j, "errors", turn.Errors);
    WriteStrings(j, "events", turn.Events);
    if (fromJson) WriteEventRefs(j, turn.EventRefs);
    j.Key("regions").BeginArray();
    // Level 0 is written in full before level 1, and the number is repeated in each region because
    // both levels share one array.
    for (int level = 0; level < 2; ++level)
        turn.Map(level == 1).ForEachRegion([&](const TRegion* r) {
            WriteRegion(j, level, *r, fromJson);
        });
    j.EndArray();
    j.EndObject();
    out << '\n';
}

} // namespace hq
