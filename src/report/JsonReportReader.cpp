/*
 * Builds a turn of the game from a JSON report, leaving the placing and recording to the text
 * reader's own machinery, held in Text. The document is first walked into Rep, and its sections
 * are then copied over in a fixed order, because later ones lean on earlier ones: the header
 * starts the turn, the regions bring the units, and errors and events find those units by number.
 * Numbers are range-checked while still 64 bits wide, before they are narrowed. The free functions
 * at the end recognise a JSON report, choose between reading it whole and streaming it, and peek
 * at single header fields.
 */
#include "report/JsonReportReader.h"

#include "report/JsonTurnReader.h"
#include "text/TextFile.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>

namespace hq {

using namespace jsonread;

TReadResult TJsonReportReader::Read(std::string_view json, const std::string& name) {
    TReadResult result = TReadResult::Read;
    Text.LogLine("Reading " + name);
    TJsonParse parse;
    auto step = [&](const std::function<void()>& body) { Text.Step(result, body); };
    // Rep keeps views into what parse holds, so parse has to outlive ReadRest below.
    step([&] { parse.Walk(json, Rep); });
    // The header comes before the other sections, as it starts the turn they write into.
    step([&] { ReadHeader(); });
    step([&] { ReadSkillReports(); });
    step([&] { CheckAttitudes(); });
    step([&] { ReadUnclaimed(); });
    step([&] { ReadRegions(); });
    ReadRest(result);
    return Text.Finish(result);
}

// Reads what has to wait until the regions are in: the count of own units without orders is
// complete only then, and errors and events are handed to units that must already exist.
void TJsonReportReader::ReadRest(TReadResult& result) {
    auto step = [&](const std::function<void()>& body) { Text.Step(result, body); };
    step([&] {
        if (Rep.HasPassword) Text.Game.Password = Rep.Password;
        // Thrown after the password is stored, as the throw ends this step's body.
        if (OwnWithoutOrders > 0)
            throw ENaN("Warning! Orders of " + std::to_string(OwnWithoutOrders) +
                       " own unit(s) not found!");
    });
    step([&] {
        // ReadMessages does a binary search in UnitsByNum, so the index is made first, and before
        // the early return, since the events need it even in a report without errors.
        Text.IndexUnits();
        if (Rep.Errors.empty()) return;
        Text.LogLine("..Errors");
        ReadMessages(Rep.Errors, &TTurn::Errors, &TUnit::Errors);
    });
    step([&] {
        if (Rep.Battles.empty()) return;
        Text.LogLine("..Battles section");
        ReadBattles();
    });
    step([&] {
        if (Rep.Events.empty()) return;
        Text.LogLine("..Events");
        ReadMessages(Rep.Events, &TTurn::Events, &TUnit::Events);
        ReadEventRefs();
    });
    step([&] { ReadStatistics(); });
}

void TJsonReportReader::ReadSkillReports() {
    if (Rep.SkillReports.empty()) return;
    Text.LogLine("..Skill reports");
    for (const TJsonSkill& s : Rep.SkillReports)
        Skill(s)->Description = s.Description;
}

void TJsonReportReader::CheckAttitudes() {
    // Only an absent key ends here: the walk sets HasAttitudes for an empty list of attitudes too.
    if (!Rep.HasAttitudes) throw ENaN("Warning! Attitudes not found!");
    Text.LogLine("..Attitudes");
    ReadAttitudes();
}

void TJsonReportReader::ReadUnclaimed() {
    if (Rep.Unclaimed == JsonMissing) throw ENaN("Warning! Unclaimed silver not found!");
    Text.LogLine("..Unclaimed silver");
    Text.Turn->Unclaimed = Count(Rep.Unclaimed, "the unclaimed silver");
}

void TJsonReportReader::ReadHeader() {
    ReadHeaderStart();
    ReadPoints();
}

void TJsonReportReader::ReadHeaderStart() {
    Text.LogLine("..Report header");
    Text.StartTurn(DateTurn(Rep.Month, Rep.Year));
    if (!Rep.Engine.empty() || !Rep.RuleSet.empty())
        Text.LogLine(
            "..Engine " + std::string(Rep.Engine) + ", " + std::string(Rep.RuleSet) + " " +
            std::string(Rep.RuleSetVersion) + ", JSON format " +
            (Rep.Format.empty() ? std::string("of the older servers") : std::string(Rep.Format)));
    TFaction* player = Text.Player;
    player->Name = Rep.Name;
    // Set before the next line, which looks the faction's data up by this number.
    player->Num = Count(Rep.Num, "the faction's number");
    player->Data = Text.Turn->FindFactionData(player->Num);
}

void TJsonReportReader::ReadPoints() {
    TTurn& turn = *Text.Turn;
    turn.RuleSet = Rep.RuleSet;
    turn.WarPoints = Count(Rep.War, "the war points");
    turn.TradePoints = Count(Rep.Trade, "the trade points");
    turn.MagicPoints = Count(Rep.Magic, "the magic points");
    turn.MartialPoints = Count(Rep.Martial, "the martial points");
}

void TJsonReportReader::ReadAttitudes() {
    TGame& game = Text.Game;
    // Compares without regard to case, over unsigned char because tolower is undefined for
    // negative values other than EOF. A default that matches none of the five names leaves the
    // player's attitude as it was.
    for (int n = 1; n <= 5; ++n)
        if (Rep.DefaultAttitude.size() == AttitudeNames[n].size() &&
            std::equal(Rep.DefaultAttitude.begin(), Rep.DefaultAttitude.end(),
                       AttitudeNames[n].begin(), [](unsigned char a, unsigned char b) {
                           return std::tolower(a) == std::tolower(b);
                       }))
            Text.Player->SetAttitude(n, game.Colors);
    // The text lists the attitudes from hostile up, and the factions come in that order.
    std::stable_sort(Rep.Attitudes.begin(), Rep.Attitudes.end(),
                     [](const auto& a, const auto& b) { return a.Attitude < b.Attitude; });
    for (const TJsonFactionRef& f : Rep.Attitudes) {
        TFaction* faction = Text.Turn->FindOrAddFaction(Count(f.Num, "an attitude's faction"));
        faction->Name = f.Name;
        faction->SetAttitude(f.Attitude, game.Colors);
    }
}

// Finds or adds the record for a tag and brings it up to date. An empty form leaves the stored
// name alone, so a report that tells only the plural cannot wipe the singular.
TItemData* TJsonReportReader::Item(const TJsonItem& j) {
    TItemData* item = Text.ItemsByCode.Get(
        j.Tag, [&](std::string_view code) { return Text.Turn->FindOrAddItem(std::string(code)); });
    // Unlike the text, which shows one of them, the JSON tells both forms.
    if (!j.Name.empty() && item->Name != j.Name) item->Name = j.Name;
    if (!j.Plural.empty() && item->Plural != j.Plural) item->Plural = j.Plural;
    item->Unseen = false;
    return item;
}

TSkillData* TJsonReportReader::Skill(const TJsonSkill& j) {
    return Text.SkillRecord({j.Name, j.Tag, Count(j.Level, "a skill's level"), 0});
}

// Turns a JSON reference into the parts the text reader's PlaceRegion takes, for blocks and exits
// alike. Z 0 or 1 gives Underworld false and 2 or more gives true, so Z 3 labelled "underdeep"
// lands in the underworld, while a reference without Z goes by its label alone.
TRegion* TJsonReportReader::PlaceRegion(const TJsonRef& ref, TRegionRef kind) {
    TTerrainData* terrain = Text.TerrainRecord(ref.Terrain);
    TRegionRefParts parts;
    parts.Terrain = ref.Terrain;
    if (ref.X == JsonMissing || ref.Y == JsonMissing)
        throw ENaN("Coordinates expected, but not found in a region of \"" +
                   std::string(ref.Province) + "\"");
    // An exception type apart from the one above: ReadRegion catches EOutOfRange around an exit
    // and leaves out just that exit.
    if (!IsValidCoordinate(ref.X, ref.Y))
        throw EOutOfRange("Coordinates outside any world in a region of \"" +
                          std::string(ref.Province) + "\"");
    parts.X = static_cast<int>(ref.X);
    parts.Y = static_cast<int>(ref.Y);
    // The number decides where the server gives one: a label may name a level below the
    // first underworld ("underdeep"), which counts as it. Without one the label does.
    parts.Underworld = ref.Z != JsonMissing ? ref.Z >= 2 : ref.Label == "underworld";
    parts.Name = ref.Province;
    parts.Settled = !ref.Town.empty();
    parts.TownName = ref.Town;
    for (int n = 1; n <= 3; ++n)
        if (ref.TownSize == TownTypeNames[n]) parts.TownType = n;
    // A missing Z is the lowest 64-bit number and fails the test below, so the record keeps the
    // level it had; the upper bound keeps the narrowing to eight bits exact.
    TRegion* r = Text.PlaceRegion(parts, terrain, kind);
    // Only a record of this turn learns it: an exit may lead into another turn's.
    if (ref.Z >= 0 && ref.Z <= INT8_MAX && Text.Turn->Map(parts.Underworld).Owns(r))
        r->Z = static_cast<std::int8_t>(ref.Z);
    return r;
}

void TJsonReportReader::ReadRegions() {
    if (!Rep.HasRegions) Text.LogLine("..No regions");
    int count = 0;
    for (const TJsonRegion& r : Rep.Regions) {
        // Each region is tried alone, so an ENaN costs only the rest of that region: it is logged,
        // not counted, and the loop goes on. Of three regions with one such failure the log tells
        // "..Found 2 Regions".
        try {
            ReadRegion(r);
            ++count;
        } catch (const ENaN& e) {
            Text.LogError(e.what());
        }
    }
    if (count > 0)
        Text.LogLine("..Found " + std::to_string(count) + (count == 1 ? " Region" : " Regions"));
}

void TJsonReportReader::ReadItems(TItemList& list, TJsonRange range) {
    // Amounts and prices are all checked in a first pass, so a bad one raises while the old list
    // is still whole, and the second pass can cast without a check. JsonUnlimited is -1 and is let
    // through as it stands.
    const auto items = Part(Rep.Items, range);
    for (const TJsonItem& i : items) {
        if (i.Amount != JsonUnlimited) Count(i.Amount, "an item's amount");
        Count(i.Price, "an item's price");
    }
    list.clear();
    list.reserve(items.size());
    for (const TJsonItem& i : items)
        list.push_back({Item(i), static_cast<int>(i.Amount), static_cast<int>(i.Price)});
}

void TJsonReportReader::ReadMarkets(TRegion& r, const TJsonRegion& j) {
    ReadItems(r.Wanted, j.Wanted);
    // The race is looked for among the goods on sale, so this list is filled before the search.
    ReadItems(r.ForSale, j.ForSale);
    if (j.Peasants != JsonMissing) {
        // The population names its race as the plural of an item on sale, as in the text.
        const std::string_view word = j.Race.empty() ? std::string_view("men") : j.Race;
        TItemData* race = nullptr;
        // An exact plural wins, the last one if several match.
        for (const TItem& i : r.ForSale)
            if (i.Data->Plural == word) race = i.Data;
        // Without an exact match the first item sharing the opening three letters is taken:
        // "vikings" finds "viking" through "vik". If that fails too, the region keeps the race it
        // had.
        for (const TItem& i : r.ForSale)
            if (!race && i.Data->Name.substr(0, 3) == word.substr(0, 3)) race = i.Data;
        if (race) r.Race = race;
    }
}

// Places the region, fills it, and calls CarryOver once all else is in. Missing peasants, wages or
// entertainment leave their fields untouched. The pointer r is still used after the exits have
// placed further regions, so placing a region must not move the existing records.
void TJsonReportReader::ReadRegion(const TJsonRegion& j) {
    const std::string where = "the region of \"" + std::string(j.Ref.Province) + "\"";
    TRegion* r = PlaceRegion(j.Ref, TRegionRef::Block);
    r->Present = j.Present;
    if (j.Peasants != JsonMissing) {
        r->Peasants = Count(j.Peasants, where);
        r->Silver = Count(j.Silver, where);
    }
    if (j.Wages != JsonMissing) {
        r->Wages = Count(j.Wages, where);
        r->MaxWages = Count(j.MaxWages, where);
    }
    ReadMarkets(*r, j);
    if (j.Entertainment != JsonMissing) r->Entertainment = Count(j.Entertainment, where);
    ReadItems(r->Products, j.Products);
    for (const TJsonExit& e : Part(Rep.Exits, j.Exits)) {
        // Exits is indexed by direction, 1 to 6, so no other number may reach the assignment.
        if (e.Dir < 1 || e.Dir > 6) continue;
        // An exit beyond any world is left out; the region goes on.
        try {
            r->Exits[e.Dir] = PlaceRegion(e.Ref, TRegionRef::Exit);
        } catch (const EOutOfRange& x) {
            Text.LogError(x.what());
        }
    }
    if (j.Gate != 0) r->Gate = Count(j.Gate, where);
    // Units outside any object come first, with a null object; those inside one follow through
    // ReadObject.
    for (const TJsonUnit& u : Part(Rep.Units, j.Units))
        ReadUnit(*r, nullptr, u);
    for (const TJsonObject& o : Part(Rep.Objects, j.Objects))
        ReadObject(*r, o);
    Text.CarryOver(*r);
}

void TJsonReportReader::ReadObject(TRegion& r, const TJsonObject& j) {
    const std::string what = "the object \"" + std::string(j.Name) + "\"";
    // Both numbers are checked before AddObject, so a bad one raises without leaving a half-read
    // object in the region.
    const int num = Count(j.Num, what);
    const int needs = Count(j.Needs, what);
    TStructData* type = Text.ObjectType(std::string(j.Ship.empty() ? j.Type : j.Ship));
    TStruct* object = Text.AddObject(r, j.Name, num, type, needs);
    for (const TJsonUnit& u : Part(Rep.Units, j.Units))
        ReadUnit(r, object, u);
}

// Raises before anything of the unit enters the turn.
void TJsonReportReader::CheckUnit(const TJsonUnit& j) const {
    // ReadUnit casts the unit's and faction's numbers, the amounts and the days without a further
    // check, so a number added there needs its check here. A missing faction number is allowed,
    // since the report may not show it.
    const std::string what = UnitName(j.Num);
    Count(j.Num, what);
    if (j.FactionNum != JsonMissing) Count(j.FactionNum, what);
    for (const TJsonItem& i : Part(Rep.Items, j.Items))
        Count(i.Amount, what);
    for (const TJsonSkill& s : Part(Rep.Skills, j.Skills)) {
        Count(s.Level, what);
        Count(s.Days, what);
    }
    for (const TJsonSkill& s : Part(Rep.Skills, j.CanStudy))
        Count(s.Level, what);
    if (j.HasCombatSpell) Count(j.CombatSpell.Level, what);
}

void TJsonReportReader::ReadUnit(TRegion& region, TStruct* object, const TJsonUnit& j) {
    // Comes first because Item below already writes to the turn's records, which a later throw
    // would not undo.
    CheckUnit(j);
    TFaction* faction = Text.UnitFaction(
        j.FactionNum == JsonMissing ? -1 : static_cast<int>(j.FactionNum), j.FactionName);
    // Owned here until AddUnit takes it over, so a throw on the way frees the half-built unit.
    auto unit = std::make_unique<TUnit>();
    unit->Name = j.Name;
    unit->Num = static_cast<int>(j.Num);
    const auto items = Part(Rep.Items, j.Items);
    unit->Items.reserve(items.size());
    for (const TJsonItem& i : items)
        unit->Items.push_back({Item(i), static_cast<int>(i.Amount), 0});
    unit->Flags = j.Flags;
    unit->Consume = j.Consume;
    unit->Faction = faction;
    unit->Region = &region;
    unit->Struct = object;
    unit->Description = j.Description;
    unit->Attitude = j.Attitude;
    for (const TJsonSkill& s : Part(Rep.Skills, j.Skills))
        unit->Skills.push_back({Skill(s), static_cast<int>(s.Days)});
    if (j.HasCombatSpell) unit->CombatSpell = Skill(j.CombatSpell);
    for (const TJsonSkill& s : Part(Rep.Skills, j.CanStudy))
        unit->CanStudy.push_back({Skill(s), 0});
    // Only the player's own units keep orders. HasOrders, not an empty range, decides the count
    // that ReadRest reports. Lines that are blank once their comment is stripped are dropped; the
    // others keep their comment and lose just the blanks in front.
    if (faction == Text.Player) {
        if (!j.HasOrders) ++OwnWithoutOrders;
        for (std::string_view order : Part(Rep.Orders, j.Orders))
            if (!IsBlank(StripComment(order))) unit->Orders.push_back(TrimLeftView(order));
    }
    Text.AddUnit(*faction, std::move(unit));
}

// The two member pointers choose between errors and events, so one body serves both. A message
// that names a unit goes to the unit and not to the turn, and one whose number no unit bears is
// added nowhere. UnitsByNum must be sorted by number for the search.
void TJsonReportReader::ReadMessages(const std::vector<TJsonMessage>& list,
                                     TStringList TTurn::*turnList, TMessageList TUnit::*unitList) {
    const auto& byNum = Text.UnitsByNum;
    for (const TJsonMessage& m : list) {
        if (m.Unit == JsonMissing) {
            (Text.Turn->*turnList).emplace_back(m.Text);
            continue;
        }
        const TShortText message(m.Text);
        auto it =
            std::lower_bound(byNum.begin(), byNum.end(), m.Unit,
                             [](const auto& entry, std::int64_t n) { return entry.first < n; });
        // A number may stand in the index more than once; each of its units gets the message.
        for (; it != byNum.end() && it->first == m.Unit; ++it)
            (it->second->*unitList).push_back(message);
    }
}

void TJsonReportReader::ReadEventRefs() {
    auto& refs = Text.Turn->EventRefs;
    refs.reserve(Rep.Events.size());
    for (const TJsonMessage& m : Rep.Events) {
        // The entry is added before any test can skip on, so an event without unit or region still
        // has one, and the entries follow the document's order. Units' events are covered too,
        // unlike in the turn's Events.
        TEventRef& e = refs.emplace_back();
        e.Category = TShortText(m.Category);
        if (m.Unit != JsonMissing && m.Unit > 0 && m.Unit <= MaxReportNumber)
            e.Unit = static_cast<int>(m.Unit);
        const TJsonRef& r = m.Region;
        // Tested on the 64-bit value, before the cast to int; a missing coordinate fails as a
        // negative number. X and Y are set together or not at all.
        const auto inRange = [](std::int64_t n) { return n >= 0 && n <= MaxReportNumber; };
        if (!inRange(r.X) || !inRange(r.Y) ||
            !IsValidCoordinate(static_cast<int>(r.X), static_cast<int>(r.Y)))
            continue;
        e.X = static_cast<int>(r.X);
        e.Y = static_cast<int>(r.Y);
        if (r.Z >= 0 && r.Z <= INT8_MAX) e.Z = static_cast<int>(r.Z);
    }
}

void TJsonReportReader::ReadBattles() {
    for (const TJsonRange& b : Rep.Battles) {
        const auto lines = Part(Rep.BattleLines, b);
        if (lines.empty()) continue;
        // The first line tells where the battle was; without a region reference in it the battle
        // is skipped.
        const auto ref = BattleRegionRef(std::string(lines.front()));
        if (!ref) continue;
        // A battle beyond any world is left out with its lines.
        TRegion* region = nullptr;
        try {
            region = Text.ReadRegionHeader(*ref, TRegionRef::Battle);
        } catch (const EOutOfRange& e) {
            Text.LogError(e.what());
        }
        if (!region) continue;
        // The first battle this reader meets for a region replaces the stored list, and later ones
        // are appended: battles of 40 and 25 lines leave 65, with nothing from an earlier reading.
        if (!Text.BattlesRead.count(region) || !region->Battle) {
            region->Battle = std::make_unique<TStringList>();
            Text.BattlesRead.insert(region);
        }
        region->Battle->insert(region->Battle->end(), lines.begin(), lines.end());
    }
}

void TJsonReportReader::ReadStatistics() {
    // The faction's treasury names its items, in the older servers' format as text.
    for (const TJsonItem& s : Rep.Statistics) {
        if (s.Entry.empty()) {
            // Called for what it records, the names and that the item is seen; the amount is not
            // used.
            if (!s.Tag.empty()) Item(s);
            continue;
        }
        try {
            Text.ReadItemData(SplitItem(s.Entry));
        } catch (const ENaN& e) {
            Text.LogError(e.what());
        }
    }
}

// Looks past a byte order mark and leading blanks for an opening brace, without parsing. Empty or
// all-blank text gives false.
static bool OpensObject(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{';
}

bool IsJsonReport(std::string_view text) {
    return OpensObject(text) && text.find("\"date\"") != std::string_view::npos;
}

bool IsJsonReportFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The date is not asked for here, as it may lie beyond these 4096 bytes. A file that cannot be
    // opened reads as zero bytes and gives false.
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    return OpensObject(head);
}

TReadResult ReadJsonReport(TGame& game, std::string_view text, const std::string& name,
                           TStringList& log) {
    if (text.size() <= JsonStreamPiece) return TJsonReportReader(game, log).Read(text, name);
    return ReadJsonReportInPieces(game, text, name, log, JsonStreamPiece);
}

TReadResult ReadJsonReportInPieces(TGame& game, std::string_view text, const std::string& name,
                                   TStringList& log, size_t piece) {
    size_t at = 0;
    // Plays the part of a file: each call hands out the next bytes, up to room, and returns 0 once
    // the text is used up.
    const auto read = [&](char* into, size_t room) {
        const size_t n = std::min(room, text.size() - at);
        std::copy_n(text.data() + at, n, into);
        at += n;
        return n;
    };
    // When the stream yields no result the text is read whole by a new reader, whose Rep and count
    // of units without orders start afresh.
    if (const auto result = TJsonReportReader(game, log).ReadStream(read, name, piece))
        return *result;
    return TJsonReportReader(game, log).Read(text, name);
}

TReadResult ReadJsonReportFile(TGame& game, const std::string& path, TStringList& log) {
    std::error_code ec;
    // On failure file_size gives the largest value and sets ec, so a file of unknown size goes to
    // the stream.
    if (std::filesystem::file_size(path, ec) <= JsonStreamPiece && !ec) {
        // Owns the bytes the view points into, so it stays in scope for the whole read. A file
        // that fails to load is read as empty text, which Walk rejects.
        const std::optional<TFileBytes> text = LoadFileBytes(path);
        return ReadJsonReport(game, text ? text->view() : std::string_view(), path, log);
    }
    std::ifstream in(path, std::ios::binary);
    const auto read = [&](char* into, size_t room) {
        // The last read comes up short and fails the stream; gcount still tells how much arrived,
        // and later calls return 0.
        in.read(into, static_cast<std::streamsize>(room));
        return static_cast<size_t>(in.gcount());
    };
    if (const auto result = TJsonReportReader(game, log).ReadStream(read, path)) return *result;
    const std::optional<TFileBytes> text = LoadFileBytes(path);
    return TJsonReportReader(game, log).Read(text ? text->view() : std::string_view(), path);
}

std::optional<int> JsonReportTurn(std::string_view head, bool whole) {
    TJsonParse parse;
    TJsonReport report;
    // True means the date was read, false that the object ended without one, nothing that the walk
    // broke off first. Only the last depends on whole: a cut head may hold the date further on,
    // while a whole text counts as 0.
    const std::optional<bool> found = parse.WalkTo(head, "date", report);
    if (!found) return whole ? std::optional<int>(0) : std::nullopt;
    if (!*found) return 0;
    return DateTurn(report.Month, report.Year);
}

std::optional<int> JsonReportFaction(std::string_view head, bool whole) {
    TJsonParse parse;
    TJsonReport report;
    const std::optional<bool> found = parse.WalkTo(head, "number", report);
    if (!found) return whole ? std::optional<int>(0) : std::nullopt;
    if (!*found || report.Num == JsonMissing) return 0;
    return report.Num;
}

std::optional<std::string> JsonReportRuleSet(std::string_view head) {
    TJsonParse parse;
    TJsonReport report;
    const std::optional<bool> found = parse.WalkTo(head, "engine", report);
    if (!found) return std::nullopt;
    // Copied out, because the view must not outlive parse.
    return std::string(report.RuleSet);
}

} // namespace hq
