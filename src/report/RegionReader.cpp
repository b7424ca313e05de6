#include "model/WordTables.h"
#include "report/RepRead.h"
#include "report/ReportReader.h"

#include <array>

namespace hq {

static constexpr std::string_view RegionDashes = "-------------";

// The text before delim, and the rest after it; all of it when delim is missing.
static std::string_view CutBefore(std::string_view& rest, std::string_view delim) {
    const size_t p = rest.find(delim);
    const std::string_view head = rest.substr(0, p);
    rest = p == std::string_view::npos ? std::string_view() : rest.substr(p + delim.size());
    return head;
}

TItemData* TReportReader::ReadItemData(std::string_view text, int amount) {
    const std::string_view name = CutBefore(text, " [");
    const std::string_view code = CutBefore(text, "]");
    TItemData* item = Turn->FindOrAddItem(std::string(code));
    std::string& known = amount == 1 ? item->Name : item->Plural;
    if (known != name)
        known = name;
    item->Unseen = false;
    return item;
}

TItem TReportReader::ReadItem(std::string_view text) {
    TItem item;
    std::string_view entry = text;
    bool counted = false;
    if (!entry.empty() && entry[0] >= '0' && entry[0] <= '9') {
        item.Amount = Bounded(TakeNumber(entry, text), text);
        counted = true;
    } else if (StartsWith(entry, "unlimited")) {
        item.Amount = -1;
        counted = true;
    } else {
        item.Amount = 1;
    }
    // "1 horse" would otherwise keep the blank in front of its name.
    if (counted)
        CutBefore(entry, " ");
    if (Contains(entry, "at $")) {
        item.Data = ReadItemData(CutBefore(entry, " at $"), item.Amount);
        item.Price = Bounded(TakeNumber(entry, text), text);
    } else {
        item.Data = ReadItemData(entry, item.Amount);
    }
    return item;
}

TRegion* TReportReader::DetachedRegion(TMap& map, bool underworld, int x, int y, bool nexus) {
    TRegion*& r = Detached[{underworld, x, y, nexus}];
    if (!r)
        r = map.AddDetachedRegion(x, y);
    return r;
}

// The record of this turn that a region reference writes into. A block always
// gets its own; an exit or battle naming a region of another turn gets a copy
// of it (an exit only when it tells something new), so that no reference ever
// writes into a record its turn does not own.
TRegion* TReportReader::ReadRegionHeader(std::string_view text, TRegionRef ref) {
    TLineCursor t(text);
    const std::string terrainName(t.Before(" ("));
    TTerrainData* terrain = Turn->FindOrAddTerrain(terrainName);
    terrain->Unseen = false;
    const int x = t.Number();
    t.Before(",");
    const int y = t.Number();
    if (!IsValidCoordinate(x, y))
        throw EOutOfRange("Coordinates outside any world in \"" + std::string(text) + "\"");
    const bool underworld = Contains(t.Before("in "), "underworld");
    const std::string_view name = t.Item();
    bool settled = false; // a settlement cut off by a wrapped line must not empty a known name
    std::string_view townName;
    int townType = 0;
    if (Contains(t.Rest(), "contains")) {
        t.Before("contains ");
        if (Contains(t.Rest(), " [")) {
            settled = true;
            townName = t.Before(" [");
            const std::string_view type = t.Before("]");
            for (int n = 1; n <= 3; ++n)
                if (type == TownTypeNames[n])
                    townType = n;
        }
    }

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
        if (ref == TRegionRef::Exit && r->FullInfo && !news)
            return r;
        const TRegion* older = r;
        r = map.AddRegion(x, y);
        r->CopyKnowledge(*older);
        if (older->FullInfo) r->TurnNum = older->TurnNum; // still what that turn saw
    }
    if (full && Described.insert(r).second) {
        // Whatever exits of this report put into the record, the block tells anew.
        r->Clear();
        r->TurnNum = Turn->Num;
        r->FullInfo = true;
    }
    if (underworld)
        r->Underworld = true;
    r->Terrain = terrain;
    r->Name = name;
    if (settled) {
        r->TownName = townName;
        if (townType)
            r->TownType = townType;
    }
    return r;
}

int TReportReader::FindDashedLine(int from) const {
    for (int i = std::max(from, 0); i < TemplateIndex; ++i)
        if (Contains(RepLines[i], RegionDashes))
            return i;
    return TemplateIndex;
}

void TReportReader::ReadRegions() {
    const int start = RepIndex;
    TemplateIndex = FindFromHere("Orders Template") ? RepIndex : LineCount();
    RepIndex = start;
    int count = 0;
    int lowest = start; // a header never starts above the previous block
    int next = FindDashedLine(RepIndex);
    for (;;) {
        // Each block ends where the next one's dashes stand; most searches start right there.
        const int dashed = next >= RepIndex ? next : FindDashedLine(RepIndex);
        if (dashed >= TemplateIndex)
            break;
        ++count;
        if (count == 1)
            LogLine("..Found 1 Region");
        else
            Log.back() = "..Found " + std::to_string(count) + " Regions";
        int header = dashed - 1;
        while (header > lowest && !IsBlank(RepLines[header]))
            --header;
        if (header >= 0 && IsBlank(RepLines[header]))
            ++header;
        RepIndex = std::max(header, 0);
        next = FindDashedLine(dashed + 1);
        const size_t logged = Log.size();
        try {
            ReadRegion(next);
        } catch (const ENaN& e) {
            LogError(e.what());
        }
        // The running count must not overwrite an error logged by the block.
        if (Log.size() != logged)
            count = 0;
        // A block abandoned on its header would otherwise be found again.
        RepIndex = std::max(RepIndex, dashed + 1);
        lowest = dashed + 1;
    }
    RepIndex = std::min(RepIndex, TemplateIndex);
}

void TReportReader::ReadWeather(TRegion& r) {
    TTrace t(TrimLeft(ReadLongLine()));
    const std::string lastText = t.Before(" was ");
    TWeatherData* last = Turn->FindOrAddWeather(t.Before(" last month; "));
    last->Unseen = false;
    last->LastText = lastText;
    r.WeatherLast = last;
    const std::string nextText = t.Before(" will be ");
    TWeatherData* next = Turn->FindOrAddWeather(t.Before(" next"));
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
        for (int n = 1; n <= 6; ++n) {
            if (!Contains(line, keys[n]))
                continue;
            TLineCursor t(line);
            t.Before(": ");
            std::string_view ref = t.Item();
            if (Contains(t.Rest(), "contains")) {
                joined.assign(ref);
                joined += ", ";
                joined += t.Item();
                ref = joined;
            }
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
    if (Game.CurIndex < 1)
        return;
    const TTurn& before = *Game.Turns[Game.CurIndex - 1];
    const TRegion* old = before.Map(r.Underworld).FindRegion(r.X, r.Y);
    if (!old || old == &r)
        return;
    if (old->Gate != 0)
        r.Gate = old->Gate;
    for (const TItem& p : old->Products) {
        bool present = false;
        for (const TItem& q : r.Products)
            present = present || q.Data->Code == p.Data->Code;
        if (!present)
            r.Products.push_back({Turn->FindOrAddItem(p.Data->Code), p.Amount, 0});
    }
}

void TReportReader::ReadRegion(int blockEnd) {
    // Header: terrain, coordinates, province, settlement, peasants, silver.
    TTrace t(ReadLongLine());
    std::string ref = t.Item();
    if (Contains(t.RestView(), "contains"))
        ref += ", " + t.Item();
    TRegion* r = ReadRegionHeader(ref, TRegionRef::Block);
    // The block's own dashes would end its unit lines at once.
    if (LinesRemain() && Contains(GetLine(), RegionDashes))
        NextLine();
    std::string raceWord; // matched against the market below
    if (Contains(t.RestView(), "peasants")) {
        r->Peasants = Bounded(t.Number(), t.Text);
        t.Before("peasants");
        raceWord = "men";
        if (Contains(t.RestView(), "(")) {
            t.Before("(");
            raceWord = t.Before(")");
        }
        t.Before("$");
        r->Silver = Bounded(t.Number(), t.Text);
    }

    // The searches stay inside the block: a line of the next block is not this region's.
    if (FindFromHere("last month", blockEnd))
        ReadWeather(*r);
    if (FindFromHere("Wages:", blockEnd)) {
        TTrace w(GetLine());
        w.Before("Wages: $");
        r->Wages = Bounded(w.Number(), w.Text);
        if (Contains(w.RestView(), "Max")) {
            w.Before("Max: $");
            r->MaxWages = Bounded(w.Number(), w.Text);
        } else {
            r->MaxWages = 0;
        }
    }
    auto readList = [&](std::string_view key, TItemList& list) {
        if (FindFromHere(key, blockEnd))
            ParseList(ReadLongLine(), list, [&](std::string_view s) { return ReadItem(s); });
    };
    readList("Wanted:", r->Wanted);
    readList("For Sale:", r->ForSale);
    if (!raceWord.empty()) {
        TItemData* race = nullptr;
        for (const TItem& i : r->ForSale)
            if (i.Data->Plural == raceWord)
                race = i.Data;
        for (const TItem& i : r->ForSale)
            if (!race && i.Data->Name.substr(0, 3) == raceWord.substr(0, 3))
                race = i.Data;
        if (race)
            r->Race = race;
    }
    if (LinesRemain() && Contains(GetLine(), "Entertainment")) {
        TTrace e(GetLine());
        e.Before("$");
        r->Entertainment = Bounded(e.Number(), e.Text);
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
            if (!g.Ends())
                Turn->Gates = Bounded(g.Number(), g.Text);
        }
    }

    // Units and objects.
    while (LinesRemain()) {
        const std::string_view line = GetLine();
        if (Contains(line, "Orders Template"))
            break;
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
