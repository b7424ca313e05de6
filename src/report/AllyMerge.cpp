#include "report/AllyMerge.h"

#include "model/Region.h"
#include "report/JsonReportReader.h"
#include "report/RepRead.h"
#include "text/AtlaDate.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory_resource>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace hq {

namespace {

constexpr int AllyAttitude = 5;

// The units of a region or object without the one given; whether the list held it.
bool Drop(TUnitList& list, const TUnit* unit) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == unit) {
            list.erase(it);
            return true;
        }
    return false;
}

bool HasUnitsOf(const TRegion& region, const std::function<bool(const TFaction&)>& side) {
    for (const TLocalFaction& lf : region.LocalFactions)
        if (lf.Faction && !lf.Units.empty() && side(*lf.Faction)) return true;
    return false;
}

// Takes a unit out of its region's and object's lists; its owner's list lets it go later.
void TakeOut(TUnit* unit) {
    if (TRegion* r = unit->Region) {
        // A unit is listed under its faction, unless its faction changed since.
        TLocalFaction* own = unit->Faction ? r->FindLocalFaction(unit->Faction->Num) : nullptr;
        if (own && Drop(own->Units, unit)) {
            if (own->Units.empty()) r->LocalFactions.erase(own);
        } else
            for (auto it = r->LocalFactions.begin(); it != r->LocalFactions.end(); ++it) {
                Drop(it->Units, unit);
                if (it->Units.empty()) {
                    r->LocalFactions.erase(it);
                    break;
                }
            }
    }
    if (unit->Struct) Drop(unit->Struct->Units, unit);
}

// The units of a turn by number, with the list that owns each: one probe of one array per
// look-up, as a merge looks up every unit of the ally's report. Holds at most `capacity`.
class TUnitTable {
public:
    struct TEntry {
        int Num = 0;
        TFaction* Owner = nullptr;
        TUnit* Unit = nullptr; // null: a free entry
    };
    explicit TUnitTable(size_t capacity) {
        size_t size = 16;
        while (size < capacity * 2)
            size *= 2;
        entries_.resize(size);
        mask_ = size - 1;
    }
    // The entry of the number, or the free one where it would go.
    TEntry& Slot(int num) {
        size_t i = Hash(num) & mask_;
        while (entries_[i].Unit && entries_[i].Num != num)
            i = (i + 1) & mask_;
        return entries_[i];
    }
    // Keeps the entry a number already has.
    void Add(TFaction* owner, TUnit* unit) {
        TEntry& e = Slot(unit->Num);
        if (!e.Unit) e = {unit->Num, owner, unit};
    }

private:
    static size_t Hash(int num) {
        return static_cast<size_t>(
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(num)) * 0x9E3779B97F4A7C15ull) >>
            32);
    }
    std::vector<TEntry> entries_;
    size_t mask_ = 0;
};

// How much a sighting of a unit tells.
size_t Detail(const TUnit& u) {
    return (u.Faction && u.Faction->Num != 0 ? 1000 : 0) + u.Items.size() + u.Skills.size() +
           u.CanStudy.size() + (u.Description.empty() ? 0 : 1) + u.Orders.size();
}

// The ally's record is retired after the merge: what it tells is moved, not copied.
template <class T, class Empty> void Pick(T& mine, T& other, const Empty& empty, bool wins) {
    if (other == empty) return;
    if (mine == empty || wins) mine = std::move(other);
}

void MergeItems(TItemList& mine, TItemList& other, bool wins) {
    // Most markets both reports tell are the same list.
    const bool same = mine.size() == other.size() &&
                      std::equal(mine.begin(), mine.end(), other.begin(),
                                 [](const TItem& a, const TItem& b) { return a.Data == b.Data; });
    if (same) {
        if (wins) mine = std::move(other);
        return;
    }
    for (const TItem& item : other) {
        auto it = std::find_if(mine.begin(), mine.end(),
                               [&](const TItem& m) { return m.Data == item.Data; });
        if (it == mine.end())
            mine.push_back(item);
        else if (wins)
            *it = item;
    }
}

// Folds what the ally's record tells into the turn's record of the same hex.
void MergeRegion(TRegion& mine, TRegion& other, bool otherWins) {
    if (!other.FullInfo) {
        // Only an exit of the ally's report named it.
        Pick(mine.Terrain, other.Terrain, nullptr, false);
        Pick(mine.Name, other.Name, std::string(), false);
        if (mine.TownName.empty() && !other.TownName.empty()) {
            mine.TownName = std::move(other.TownName);
            mine.TownType = other.TownType;
        }
        return;
    }
    const bool wins = otherWins || !mine.FullInfo;
    if (!mine.FullInfo) {
        mine.FullInfo = true;
        mine.TurnNum = other.TurnNum;
    }
    if (other.Underworld) mine.Underworld = true;
    Pick(mine.Z, other.Z, std::int8_t(-1), wins);
    Pick(mine.Present, other.Present, std::int8_t(-1), wins);
    Pick(mine.Terrain, other.Terrain, nullptr, wins);
    Pick(mine.Name, other.Name, std::string(), wins);
    Pick(mine.TownName, other.TownName, std::string(), wins);
    Pick(mine.TownType, other.TownType, 0, wins);
    Pick(mine.Race, other.Race, nullptr, wins);
    Pick(mine.Peasants, other.Peasants, 0, wins);
    Pick(mine.Silver, other.Silver, 0, wins);
    Pick(mine.WeatherLast, other.WeatherLast, nullptr, wins);
    Pick(mine.WeatherNext, other.WeatherNext, nullptr, wins);
    Pick(mine.Wages, other.Wages, 0, wins);
    Pick(mine.MaxWages, other.MaxWages, 0, wins);
    Pick(mine.Entertainment, other.Entertainment, 0, wins);
    Pick(mine.Gate, other.Gate, 0, wins);
    for (size_t d = 1; d < mine.Exits.size(); ++d)
        Pick(mine.Exits[d], other.Exits[d], nullptr, wins);
    MergeItems(mine.Wanted, other.Wanted, wins);
    MergeItems(mine.ForSale, other.ForSale, wins);
    MergeItems(mine.Products, other.Products, wins);
    for (auto& s : other.Structs) {
        auto it = std::find_if(mine.Structs.begin(), mine.Structs.end(),
                               [&](const auto& m) { return m->Num == s->Num; });
        if (it == mine.Structs.end()) {
            s->Units.clear(); // its units are placed anew
            mine.Structs.push_back(std::move(s));
        } else if (wins) {
            (*it)->Data = s->Data ? s->Data : (*it)->Data;
            if (!s->Name.empty()) (*it)->Name = std::move(s->Name);
            (*it)->Needs = s->Needs;
        }
    }
    std::erase(other.Structs, nullptr);
    if (other.Battle) {
        if (!mine.Battle)
            mine.Battle = std::move(other.Battle);
        else if (*mine.Battle != *other.Battle)
            mine.Battle->insert(mine.Battle->end(), other.Battle->begin(), other.Battle->end());
    }
}

TStruct* StructOf(TRegion& region, int num) {
    for (auto& s : region.Structs)
        if (s->Num == num) return s.get();
    return nullptr;
}

} // namespace

int PlayerAttitude(const TTurn& turn, const TFaction& faction) {
    if (faction.OwnSide) return AllyAttitude;
    if (faction.Attitude != 0) return faction.Attitude;
    const TFaction* player = turn.PlayerFaction();
    return player ? player->Attitude : 0;
}

void MergeAllyTurn(TTurn& turn, TTurn& ally, const std::string& allyPassword, bool hasTemplate) {
    TFaction* player = turn.PlayerFaction();
    TFaction* allyOwn = ally.PlayerFaction();
    const int playerNum = player ? player->Num : 0;
    const int allyNum = allyOwn ? allyOwn->Num : 0;

    // Its faction joins the player's side with what its report told of it.
    TFaction* joined = turn.FindOrAddFaction(allyNum);
    joined->OwnSide = true;
    joined->Name = allyOwn->Name;
    auto report = std::make_unique<TFactionReport>();
    report->Password = allyPassword;
    report->HasTemplate = hasTemplate;
    report->WarPoints = ally.WarPoints;
    report->TradePoints = ally.TradePoints;
    report->MagicPoints = ally.MagicPoints;
    report->MartialPoints = ally.MartialPoints;
    report->Unclaimed = ally.Unclaimed;
    report->DefaultAttitude = allyOwn->Attitude;
    report->Errors = std::move(ally.Errors);
    report->Events = std::move(ally.Events);
    for (const auto& f : ally.Factions)
        if (f.get() != allyOwn && f->Num != 0 && f->Attitude != 0)
            report->Attitudes.emplace_back(f->Num, f->Attitude);
    joined->Report = std::move(report);

    // Its factions by number; names the player's report lacks come from the ally's.
    std::unordered_map<const TFaction*, TFaction*> factionOf;
    for (const auto& f : ally.Factions) {
        TFaction* mine = f->Num == 0 ? turn.Factions[0].get() : turn.FindOrAddFaction(f->Num);
        if (mine->Name.empty()) mine->Name = f->Name;
        factionOf[f.get()] = mine;
    }

    // Which side saw each region: the winner of a field both tell.
    auto ownSide = [](const TFaction& f) { return f.OwnSide; };
    auto allyUnits = [&](const TRegion& r) {
        const TLocalFaction* lf = r.FindLocalFaction(allyNum);
        return lf && !lf->Units.empty();
    };
    auto merge = [&](TRegion& mine, TRegion& other) {
        const bool otherSees = allyUnits(other) && !HasUnitsOf(mine, ownSide);
        const bool described = mine.FullInfo && mine.TurnNum == turn.Num;
        if (described && mine.DescribingFactions.empty())
            mine.DescribingFactions.push_back(playerNum);
        MergeRegion(mine, other, otherSees);
        if (other.FullInfo && other.TurnNum == ally.Num) mine.DescribingFactions.push_back(allyNum);
    };
    // Every region of the turn described by its first report says so before the ally's join.
    for (TMap* map : {turn.Overworld.get(), turn.Underworld.get()})
        map->ForEachOwnRegion([&](TRegion* r) {
            if (r->FullInfo && r->TurnNum == turn.Num && r->DescribingFactions.empty()) {
                r->DescribingFactions.reserve(2);
                r->DescribingFactions.push_back(playerNum);
            }
        });
    // The maps, lists and sets below live only for the merge: their nodes come from one
    // buffer that goes at once.
    std::pmr::monotonic_buffer_resource scratch;
    std::pmr::unordered_map<TRegion*, TRegion*> folded(&scratch);
    size_t allyRegions = 0;
    for (const TMap* map : {ally.Overworld.get(), ally.Underworld.get()})
        map->ForEachOwnRegion([&](TRegion*) { ++allyRegions; });
    folded.reserve(allyRegions);
    std::vector<TRegion*> adopted;
    // Folded records go when the merge ends: the ally's units lead to them until placed.
    std::vector<TMap::TFolded> retired;
    retired.reserve(allyRegions);
    for (bool under : {false, true}) {
        TMap& mine = turn.Map(under);
        TMap& other = ally.Map(under);
        std::vector<TRegion*> taken;
        other.ForEachOwnRegion([&](TRegion* r) { taken.push_back(r); });
        for (TMap::TFolded& f : mine.Absorb(other, merge)) {
            folded.emplace(f.Record.get(), f.Into);
            retired.push_back(std::move(f));
        }
        for (TRegion* r : taken)
            if (!folded.count(r)) {
                adopted.push_back(r);
                if (r->FullInfo && r->TurnNum == ally.Num) r->DescribingFactions = {allyNum};
            }
    }
    auto current = [&](TRegion* r) {
        auto it = folded.find(r);
        return it == folded.end() ? r : it->second;
    };
    // Exits of the ally's records lead to the turn's records of their hexes (a folded record
    // is no map's own).
    for (TMap* map : {turn.Overworld.get(), turn.Underworld.get()})
        map->ForEachOwnRegion([&](TRegion* r) {
            for (TRegion*& e : r->Exits) {
                if (!e || e->Owner == map) continue; // the turn's own record
                e = current(e);
                // An older turn's record where this turn now has its own.
                TMap& level = turn.Map(e->Underworld);
                TRegion* listed = level.FindRegion(e->X, e->Y);
                if (listed && listed != e && level.Owns(listed) && !level.Owns(e) &&
                    !listed->IsNexus() && !e->IsNexus())
                    e = listed;
            }
        });
    // The ally's regions' unit lists point at its factions: the units are placed anew.
    for (TRegion* r : adopted) {
        r->LocalFactions.clear();
        for (auto& s : r->Structs)
            s->Units.clear();
    }

    // The turn's units by number, with the list that owns each.
    size_t count = 0;
    for (const TTurn* t : {&turn, &ally})
        for (const auto& f : t->Factions)
            count += f->Units.size();
    TUnitTable units(count);
    std::pmr::unordered_set<const TUnit*> gone(&scratch); // replaced by the ally's sightings
    std::vector<TFaction*> losing;                        // the owners of those
    for (const auto& f : turn.Factions)
        for (const auto& u : f->Units)
            units.Add(f.get(), u.get());
    for (const auto& f : ally.Factions) {
        TFaction* owner = factionOf[f.get()];
        for (auto& unit : f->Units) {
            TUnit* u = unit.get();
            const bool allys = u->Faction == allyOwn;
            TUnitTable::TEntry& entry = units.Slot(u->Num);
            if (entry.Unit) {
                TUnit* seen = entry.Unit;
                const bool keep = !allys && (seen->Faction->OwnSide || Detail(*seen) >= Detail(*u));
                if (keep) continue;
                TakeOut(seen);
                gone.insert(seen);
                if (std::find(losing.begin(), losing.end(), entry.Owner) == losing.end())
                    losing.push_back(entry.Owner);
            }
            TRegion* region = current(u->Region);
            TStruct* object = u->Struct ? StructOf(*region, u->Struct->Num) : nullptr;
            auto moved = std::move(unit);
            // A unit's faction is mostly the one whose list holds it.
            moved->Faction = u->Faction == f.get() ? owner : factionOf[u->Faction];
            moved->Region = region;
            moved->Struct = object;
            if (moved->Attitude != 0)
                moved->Attitude = static_cast<std::uint8_t>(PlayerAttitude(turn, *moved->Faction));
            // The ally's sighting takes the entry of the one it replaces.
            entry = {u->Num, owner, PlaceUnit(*owner, std::move(moved))};
        }
        f->Units.clear();
    }
    for (TFaction* f : losing)
        std::erase_if(f->Units, [&](const auto& u) { return gone.count(u.get()) != 0; });
    // The player's JSON report told its attitude to its ally's units; they are its side now.
    for (const auto& f : turn.Factions)
        if (f->OwnSide && f.get() != player)
            for (const auto& u : f->Units)
                if (u->Attitude != 0) u->Attitude = AllyAttitude;

    // Records the ally's report made join the turn's.
    for (auto& d : ally.FactionData)
        turn.FactionData.push_back(std::move(d));
    ally.FactionData.clear();
    for (auto& r : ally.Items.TakeAll())
        turn.Items.Add(std::move(r));
    for (auto& r : ally.Skills.TakeAll())
        turn.Skills.Add(std::move(r));
    for (auto& r : ally.Structs.TakeAll())
        turn.Structs.Add(std::move(r));
    for (auto& r : ally.Terrains.TakeAll())
        turn.Terrains.Add(std::move(r));
    for (auto& r : ally.Weathers.TakeAll())
        turn.Weathers.Add(std::move(r));
    if (turn.RuleSet.empty()) turn.RuleSet = ally.RuleSet;
}

namespace {

// The faction and turn of a report's text, text or JSON.
std::optional<TReportHeader> HeaderOfText(std::string_view text) {
    if (IsJsonReport(text)) {
        try {
            const std::optional<int> turn = JsonReportTurn(text, true);
            const std::optional<int> faction = JsonReportFaction(text, true);
            if (!turn || !faction || *turn <= 0) return std::nullopt;
            return TReportHeader{*faction, *turn};
        } catch (const EError&) {
            return std::nullopt;
        }
    }
    return ReadReportHeader(text);
}

TTurn* TurnOfMonth(const TGame& game, int month) {
    for (const auto& t : game.Turns)
        if (t->Num == month && month > 0) return t.get();
    return nullptr;
}

TReadResult ReadBeside(TGame& game, const std::optional<TReportHeader>& header,
                       const std::function<TReadResult()>& read) {
    TTurn* turn = header ? TurnOfMonth(game, header->Turn) : nullptr;
    const TFaction* player = turn ? turn->PlayerFaction() : nullptr;
    const bool merged = [&] {
        if (!turn) return false;
        for (const auto& f : turn->Factions)
            if (f->Num == header->Faction && f->Report) return true;
        return false;
    }();
    // One faction's report of a month is read once: the reader refuses it again.
    if (!turn || !player || player->Num == header->Faction || merged) return read();

    const std::string password = game.Password;
    const TTurn* before = &game.CurTurn();
    game.Password = DefaultPassword;
    game.AllyMonth = turn;
    TReadResult result = TReadResult::Failed;
    try {
        result = read();
    } catch (...) {
        game.AllyMonth = nullptr;
        game.Password = password;
        throw;
    }
    game.AllyMonth = nullptr;
    const std::string allyPassword = game.Password;
    game.Password = password;
    TTurn* ally = nullptr;
    for (const auto& t : game.Turns)
        if (t->Num == turn->Num && t.get() != turn) ally = t.get();
    if (result == TReadResult::Failed || !ally) return result;

    bool orders = allyPassword != DefaultPassword;
    if (const TFaction* own = ally->PlayerFaction())
        for (const auto& u : own->Units)
            orders = orders || !u->Orders.empty();
    MergeAllyTurn(*turn, *ally, allyPassword, orders);
    std::erase_if(game.Turns, [&](const auto& t) { return t.get() == ally; });
    // The turn current before stays so.
    for (size_t i = 0; i < game.Turns.size(); ++i)
        if (game.Turns[i].get() == before) game.SetCurrent(static_cast<int>(i));
    return result;
}

} // namespace

TReadResult ReadAllyReport(TGame& game, const std::string& fileName, TStringList& log) {
    const int faction = ReportFaction(fileName);
    std::optional<TReportHeader> header;
    try {
        const int month = ReportTurn(fileName);
        if (faction > 0 && month > 0) header = TReportHeader{faction, month};
    } catch (const EError&) {
    }
    return ReadBeside(game, header, [&] { return ReadReport(game, fileName, log); });
}

TReadResult ReadAllyReportLines(TGame& game, TStringList lines, const std::string& name,
                                TStringList& log) {
    std::string text;
    for (const auto& l : lines)
        text.append(l).push_back('\n');
    const std::optional<TReportHeader> header = HeaderOfText(text);
    text = std::string();
    return ReadBeside(game, header,
                      [&] { return ReadReportLines(game, std::move(lines), name, log); });
}

} // namespace hq
