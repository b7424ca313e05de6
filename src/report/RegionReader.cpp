#include "model/WordTables.h"
#include "report/RepRead.h"
#include "report/ReportReader.h"

#include <array>

namespace hq {

static constexpr std::string_view RegionDashes = "-------------";

// The text before delim, and the rest after it; all of it when delim is missing.
static std::string_view CutBefore(std::string_view& rest, std::string_view delim) {
    const size_t p = FindPart(rest, delim);
    const std::string_view head = rest.substr(0, p);
    rest = p == std::string_view::npos ? std::string_view() : rest.substr(p + delim.size());
    return head;
}

TItemData* TReportReader::ReadItemData(const TItemText& entry) {
    // A report names the same few items tens of thousands of times; within one report
    // a code always finds the same record.
    TItemData* item = ItemsByCode.Get(
        entry.Code, [&](std::string_view code) { return Turn->FindOrAddItem(std::string(code)); });
    std::string& known = entry.Amount == 1 ? item->Name : item->Plural;
    if (known != entry.Name) known = entry.Name;
    item->Unseen = false;
    return item;
}

// Where text has "before" followed by "mark" (a character items rarely hold), npos when
// nowhere; any when the mark follows "before" without its first character.
static size_t FindBeforeMark(std::string_view text, std::string_view before, char mark,
                             bool* any = nullptr) {
    const std::string_view tail = before.substr(1);
    for (size_t p = text.find(mark); p != std::string_view::npos; p = text.find(mark, p + 1)) {
        if (p < tail.size() || text.compare(p - tail.size(), tail.size(), tail) != 0) continue;
        if (any) *any = true;
        if (p >= before.size() && text[p - before.size()] == before[0]) return p - before.size();
    }
    return std::string_view::npos;
}

TItemText SplitItem(std::string_view text) {
    TItemText item;
    std::string_view entry = text;
    bool counted = false;
    if (!entry.empty() && entry[0] >= '0' && entry[0] <= '9') {
        item.Amount = Bounded(TakeNumber(entry, text), text);
        counted = true;
    } else if (StartsWith(entry, "unlimited")) {
        item.Amount = -1;
        counted = true;
    }
    // "1 horse" would otherwise keep the blank in front of its name.
    if (counted) CutBefore(entry, " ");
    // "name [CODE] at $price": found by their rare characters "$" and "[".
    std::string_view data = entry;
    bool priced = false;
    const size_t at = FindBeforeMark(entry, " at ", '$', &priced);
    if (priced) {
        data = entry.substr(0, at);
        entry = at == std::string_view::npos ? std::string_view() : entry.substr(at + 5);
        item.Price = Bounded(TakeNumber(entry, text), text);
    }
    const size_t open = FindBeforeMark(data, " ", '[');
    item.Name = data.substr(0, open);
    std::string_view code =
        open == std::string_view::npos ? std::string_view() : data.substr(open + 2);
    item.Code = CutBefore(code, "]");
    return item;
}

TItem TReportReader::ReadItem(std::string_view text) {
    const TItemText parts = SplitItem(text);
    return {ReadItemData(parts), parts.Amount, parts.Price};
}

TRegion* TReportReader::DetachedRegion(TMap& map, bool underworld, int x, int y, bool nexus) {
    TRegion*& r = Detached[{underworld, x, y, nexus}];
    if (!r) r = map.AddDetachedRegion(x, y);
    return r;
}

TTerrainData* TReportReader::TerrainRecord(std::string_view name) {
    // As with items: a few terrains, named by every exit.
    TTerrainData* terrain = TerrainsByName.Get(
        name, [&](std::string_view n) { return Turn->FindOrAddTerrain(std::string(n)); });
    terrain->Unseen = false;
    return terrain;
}

TRegion* TReportReader::ReadRegionHeader(std::string_view text, TRegionRef ref) {
    TLineCursor t(text);
    TRegionRefParts parts;
    parts.Terrain = t.Before(" (");
    TTerrainData* terrain = TerrainRecord(parts.Terrain);
    parts.X = t.Number();
    t.Before(",");
    parts.Y = t.Number();
    if (!IsValidCoordinate(parts.X, parts.Y))
        throw EOutOfRange("Coordinates outside any world in \"" + std::string(text) + "\"");
    parts.Underworld = Contains(t.Before("in "), "underworld");
    parts.Name = t.Item();
    if (Contains(t.Rest(), "contains")) {
        t.Before("contains ");
        if (Contains(t.Rest(), " [")) {
            parts.Settled = true;
            parts.TownName = t.Before(" [");
            const std::string_view type = t.Before("]");
            for (int n = 1; n <= 3; ++n)
                if (type == TownTypeNames[n]) parts.TownType = n;
        }
    }
    return PlaceRegion(parts, terrain, ref);
}

// The record of this turn that a region reference writes into. A block always
// gets its own; an exit or battle naming a region of another turn gets a copy
// of it (an exit only when it tells something new), so that no reference ever
// writes into a record its turn does not own.
TRegion* TReportReader::PlaceRegion(const TRegionRefParts& parts, TTerrainData* terrain,
                                    TRegionRef ref) {
    const auto [terrainName, x, y, underworld, name, settled, townName, townType] = parts;
    TMap& map = Turn->Map(underworld);
    const bool full = ref == TRegionRef::Block;
    const bool nexus = terrainName == NexusTerrain;
    TRegion* r = map.FindRegion(x, y);
    if (nexus) {
        // The nexus borrows the coordinates of a real hex; it has a record of its
        // own, in the row only while no other record stands there.
        if (r && !(r->IsNexus() && map.Owns(r)))
            r = DetachedRegion(map, underworld, x, y, true);
        else if (!r)
            r = map.AddRegion(x, y);
    } else if (r && r->IsNexus() && map.Owns(r)) {
        // References to the hex the nexus took neither reuse nor rewrite the nexus.
        if (full) {
            map.DetachRegion(r);
            r = map.AddRegion(x, y);
        } else {
            r = DetachedRegion(map, underworld, x, y, false);
        }
    } else if (!r || (full && !map.Owns(r))) {
        r = map.AddRegion(x, y);
    } else if (!map.Owns(r)) {
        const bool news =
            (r->Terrain != terrain && (!r->Terrain || r->Terrain->Name != terrainName)) ||
            r->Name != name || (underworld && !r->Underworld) ||
            (settled && (r->TownName != townName || (townType && r->TownType != townType)));
        // An exit that tells nothing new about a described region leads to it as it is.
        if (ref == TRegionRef::Exit && r->FullInfo && !news) return r;
        const TRegion* older = r;
        r = map.AddRegion(x, y);
        r->CopyKnowledge(*older);
        if (older->FullInfo) r->TurnNum = older->TurnNum; // still what that turn saw
    }
    if (full && Described.Insert(r)) {
        // Whatever exits of this report put into the record, the block tells anew.
        r->Clear();
        r->TurnNum = Turn->Num;
        r->FullInfo = true;
    }
    if (underworld) r->Underworld = true;
    r->Terrain = terrain;
    r->Name = name;
    if (settled) {
        r->TownName = townName;
        if (townType) r->TownType = townType;
    }
    return r;
}

// A region reference and its settlement, "region, contains town": the piece of the line
// when the line parts them by ", " as the reference does, else joined in storage.
static std::string_view JoinRef(std::string_view region, std::string_view town,
                                std::string& storage) {
    if (region.data() && town.data() == region.data() + region.size() + 2) {
        const char* const after = region.data() + region.size();
        if (after[0] == ',' && after[1] == ' ')
            return {region.data(), region.size() + 2 + town.size()};
    }
    storage.assign(region);
    storage += ", ";
    storage += town;
    return storage;
}

// A run of thirteen dashes covers one of every thirteen places of its line: lines
// without a dash there are passed over without a search.
static bool MayHoldDashes(std::string_view line) {
    for (size_t i = RegionDashes.size() - 1; i < line.size(); i += RegionDashes.size())
        if (line[i] == '-') return true;
    return false;
}

int TReportReader::FindDashedLine(int from) const {
    for (int i = std::max(from, 0); i < TemplateIndex; ++i)
        if (MayHoldDashes(RepLines[i]) && Contains(RepLines[i], RegionDashes)) return i;
    return TemplateIndex;
}

void TReportReader::ReadRegions() {
    const int start = RepIndex;
    RegionsStart = std::max(start, 0);
    TemplateIndex = FindFromHere("Orders Template") ? RepIndex : LineCount();
    RepIndex = start;
    int count = 0;
    int lowest = start; // a header never starts above the previous block
    int next = FindDashedLine(RepIndex);
    for (;;) {
        // Each block ends where the next one's dashes stand; most searches start right there.
        const int dashed = next >= RepIndex ? next : FindDashedLine(RepIndex);
        if (dashed >= TemplateIndex) break;
        ++count;
        if (count == 1) {
            LogLine("..Found 1 Region");
        } else { // rewritten in place: this runs for every region
            std::string& line = Log.back();
            line.assign("..Found ");
            line += std::to_string(count);
            line += " Regions";
        }
        int header = dashed - 1;
        while (header > lowest && !IsBlank(RepLines[header]))
            --header;
        if (header >= 0 && IsBlank(RepLines[header])) ++header;
        RepIndex = std::max(header, 0);
        next = FindDashedLine(dashed + 1);
        const size_t logged = Log.size();
        try {
            ReadRegion(next);
        } catch (const ENaN& e) {
            LogError(e.what());
        }
        // The running count must not overwrite an error logged by the block.
        if (Log.size() != logged) count = 0;
        // A block abandoned on its header would otherwise be found again.
        RepIndex = std::max(RepIndex, dashed + 1);
        lowest = dashed + 1;
    }
    RepIndex = std::min(RepIndex, TemplateIndex);
}

// As with items: every block names two of a few weathers.
TWeatherData* TReportReader::WeatherRecord(std::string_view name) {
    return WeathersByName.Get(
        name, [&](std::string_view n) { return Turn->FindOrAddWeather(std::string(n)); });
}

void TReportReader::ReadWeather(TRegion& r) {
    TLineCursor t(TrimLeftView(ReadLongLine(ListText)));
    const std::string_view lastText = t.Before(" was ");
    TWeatherData* last = WeatherRecord(t.Before(" last month; "));
    last->Unseen = false;
    last->LastText = lastText;
    r.WeatherLast = last;
    const std::string_view nextText = t.Before(" will be ");
    TWeatherData* next = WeatherRecord(t.Before(" next"));
    next->Unseen = false;
    next->NextText = nextText;
    r.WeatherNext = next;
}

void TReportReader::ReadExits(TRegion& r) {
    static const std::array<std::string, 7> keys = [] {
        std::array<std::string, 7> k;
        for (int n = 1; n <= 6; ++n)
            k[n] = DirNames[n] + " :";
        return k;
    }();
    NextLine();
    std::string buffer, joined;
    while (!IsBlank(GetLine())) {
        const std::string_view line = ReadLongLine(buffer);
        // The directions whose key the line contains, found from each " :" in one pass.
        std::array<bool, 7> named{};
        for (size_t q = FindPart(line, " :"); q != std::string_view::npos;
             q = FindPart(line, " :", q + 1))
            for (int n = 1; n <= 6; ++n) {
                const std::string& dir = DirNames[n];
                // The first and last letters rule out all but one name before comparing.
                named[n] = named[n] || (q >= dir.size() && line[q - 1] == dir.back() &&
                                        line[q - dir.size()] == dir[0] &&
                                        line.compare(q - dir.size(), dir.size(), dir) == 0);
            }
        for (int n = 1; n <= 6; ++n) {
            if (!named[n]) continue;
            TLineCursor t(line);
            t.Before(": ");
            std::string_view ref = t.Item();
            if (Contains(t.Rest(), "contains")) ref = JoinRef(ref, t.Item(), joined);
            // An exit beyond any world is left out; the block goes on.
            try {
                r.Exits[n] = ReadRegionHeader(ref, TRegionRef::Exit);
            } catch (const EOutOfRange& e) {
                LogError(e.what());
            }
        }
    }
}

void TReportReader::CarryOver(TRegion& r) {
    if (Game.CurIndex < 1) return;
    const TTurn& before = *Game.Turns[Game.CurIndex - 1];
    const TRegion* old = before.Map(r.Underworld).FindRegion(r.X, r.Y);
    if (!old || old == &r) return;
    if (old->Gate != 0) r.Gate = old->Gate;
    for (const TItem& p : old->Products) {
        bool present = false;
        for (const TItem& q : r.Products)
            present = present || q.Data->Code == p.Data->Code;
        if (!present) r.Products.push_back({Turn->FindOrAddItem(p.Data->Code), p.Amount, 0});
    }
}

void TReportReader::ReadRegion(int blockEnd) {
    // Header: terrain, coordinates, province, settlement, peasants, silver.
    const std::string_view header = ReadLongLine(HeaderText);
    TLineCursor t(header);
    std::string_view ref = t.Item();
    if (Contains(t.Rest(), "contains")) ref = JoinRef(ref, t.Item(), RegionRef);
    TRegion* r = ReadRegionHeader(ref, TRegionRef::Block);
    // The block's own dashes would end its unit lines at once.
    if (LinesRemain() && Contains(GetLine(), RegionDashes)) NextLine();
    std::string_view raceWord; // matched against the market below
    if (Contains(t.Rest(), "peasants")) {
        r->Peasants = Bounded(t.Number(), header);
        t.Before("peasants");
        raceWord = "men";
        if (Contains(t.Rest(), "(")) {
            t.Before("(");
            raceWord = t.Before(")");
        }
        t.Before("$");
        r->Silver = Bounded(t.Number(), header);
    }

    // The searches stay inside the block: a line of the next block is not this region's.
    if (FindFromHere("last month", blockEnd)) ReadWeather(*r);
    if (FindFromHere("Wages:", blockEnd)) {
        const std::string_view wages = GetLine();
        TLineCursor w(wages);
        w.Before("Wages: $");
        r->Wages = Bounded(w.Number(), wages);
        if (Contains(w.Rest(), "Max")) {
            w.Before("Max: $");
            r->MaxWages = Bounded(w.Number(), wages);
        } else {
            r->MaxWages = 0;
        }
    }
    auto readList = [&](std::string_view key, TItemList& list) {
        if (FindFromHere(key, blockEnd))
            ParseList(ReadLongLine(ListText), list,
                      [&](std::string_view s) { return ReadItem(s); });
    };
    readList("Wanted:", r->Wanted);
    readList("For Sale:", r->ForSale);
    if (!raceWord.empty()) {
        TItemData* race = nullptr;
        for (const TItem& i : r->ForSale)
            if (i.Data->Plural == raceWord) race = i.Data;
        for (const TItem& i : r->ForSale)
            if (!race && i.Data->Name.substr(0, 3) == raceWord.substr(0, 3)) race = i.Data;
        if (race) r->Race = race;
    }
    if (LinesRemain() && Contains(GetLine(), "Entertainment")) {
        const std::string_view line = GetLine();
        TLineCursor e(line);
        e.Before("$");
        r->Entertainment = Bounded(e.Number(), line);
    }
    readList("Products:", r->Products);
    if (FindFromHere("Exits:", blockEnd)) {
        ReadExits(*r);
        NextLine();
        if (LinesRemain() && Contains(GetLine(), "There is a Gate here")) {
            TTrace g(GetLine());
            g.Before("(Gate ");
            r->Gate = Bounded(g.Number(), g.Text);
            g.Before("of ");
            // Newer servers print no total: "(Gate 74)."
            if (!g.Ends()) Turn->Gates = Bounded(g.Number(), g.Text);
        }
    }

    // Units and objects.
    while (LinesRemain()) {
        const std::string_view line = GetLine();
        // The heading's search found no line of the blocks above it naming it.
        const bool searched = RepIndex >= RegionsStart && RepIndex < TemplateIndex;
        if (!searched && Contains(line, "Orders Template")) break;
        if (IsBlank(line)) {
            NextLine();
        } else if (StartsWith(line, "--")) {
            break;
        } else if (line[0] == '*' || IsForeignUnitMarker(line)) {
            ReadUnit(*r, nullptr);
        } else if (line[0] == '+') {
            ReadObject(*r);
        } else {
            NextLine();
        }
    }
    CarryOver(*r);
}

} // namespace hq
