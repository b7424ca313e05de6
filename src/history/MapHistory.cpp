#include "history/MapHistory.h"

#include "history/HistoryFields.h"
#include "history/HistoryFile.h"
#include "history/HistoryProblems.h"
#include "model/Game.h"
#include "model/Region.h"
#include "model/WordTables.h"
#include "text/TextFile.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

namespace hq {

// ---- writing ----

static void AddNum(std::string& line, int n) {
    // The longest int, "-2147483648", takes 11 characters, so to_chars cannot run out of room and
    // its error code needs no check.
    char buf[16];
    const auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
    line.append(buf, end);
}

static void AddItemList(std::string& line, const char* title, const TItemList& list) {
    line += title;
    bool any = false;
    for (const TItem& item : list) {
        if (!item.Data)
            continue; // a market entry always names its item; nothing to write otherwise
        // The comma goes before every entry but the first, so a skipped item leaves no stray one.
        // Two entries give: Wanted: "5 ABC 60", "2 DEF 30". An empty list gives: Wanted: none.
        if (any) line += ',';
        line += " \"";
        AddNum(line, item.Amount);
        line += ' ';
        line += item.Data->Code;
        line += ' ';
        AddNum(line, item.Price);
        line += '"';
        any = true;
    }
    line += any ? ". " : " none. ";
}

static void AddStructList(std::string& line, const TStructList& list) {
    line += "Structs:";
    bool any = false;
    for (size_t i = 0; i < list.size(); ++i) {
        const TStruct& s = *list[i];
        // Ships move, so they are no part of the history. When the last object
        // of the region is one, the list ends with the comma of the one before.
        if (s.Data && s.Data->Type == stSeaTransport) continue;
        line += " \"";
        line += EscapeText(s.Name, true); // a "[" of its own would start the number
        line += " [";
        AddNum(line, s.Num);
        line += "] : ";
        if (s.Data) line += EscapeText(s.Data->Name);
        line += '"';
        line += i + 1 == list.size() ? ". " : ",";
        any = true;
    }
    if (!any) line += " none. ";
}

static std::string RegionLine(const TRegion& r, int gates) {
    std::string line;
    line.reserve(r.FullInfo ? 256 : 64);
    AddNum(line, r.X);
    line += ", ";
    AddNum(line, r.Y);
    line += r.FullInfo ? ", 1, " : ", 0, ";
    AddNum(line, r.DescribedTurn);
    line += ", ";
    line += QuoteText(r.Terrain ? std::string_view(r.Terrain->Name) : std::string_view());
    line += ", ";
    line += QuoteText(r.Name);
    line += ", ";
    line += QuoteText(r.TownName);
    line += ", ";
    AddNum(line, r.TownType);
    if (!r.FullInfo) return line;
    for (int n : {r.Silver, r.Wages, r.MaxWages, r.Entertainment, r.Gate, gates, r.Peasants}) {
        line += ", ";
        AddNum(line, n);
    }
    line += ", ";
    if (r.Race) line += r.Race->Code;
    // Without any exit this gives ". Exits:. Wanted:", which the reader knows.
    line += ". Exits:";
    for (int d = 1; d <= 6; ++d) {
        const TRegion* e = r.Exits[d];
        if (!e) continue;
        line += " \"";
        line += DirShort[d];
        line += ' ';
        AddNum(line, e->X);
        line += ' ';
        AddNum(line, e->Y);
        line += '"';
        if (d < 6) line += ',';
    }
    line += ". ";
    AddItemList(line, "Wanted:", r.Wanted);
    AddItemList(line, "For Sale:", r.ForSale);
    AddItemList(line, "Products:", r.Products);
    AddStructList(line, r.Structs);
    return line;
}

static void AddMap(TStringList& lines, const char* header, const TMap& map, int gates) {
    lines.emplace_back(header);
    // Rows run from MinY up and hold their regions in ascending x.
    map.ForEachRegion([&](const TRegion* r) { lines.push_back(RegionLine(*r, gates)); });
    // This blank line closes the section for ReadDataSection. Without it the next header would be
    // taken for a region line, and the last section would count as cut short.
    lines.emplace_back();
}

void SaveMapHistory(const TGame& game, const std::string& fileName, std::string_view version) {
    const TTurn& h = game.HistoryTurn();
    TStringList lines;
    lines.push_back("Map file: Version " + std::string(version));
    lines.emplace_back();
    AddMap(lines, "[Overworld]", *h.Overworld, h.Gates);
    AddMap(lines, "[Underworld]", *h.Underworld, h.Gates);
    KeepIncompleteHistory(game, fileName);
    SaveLines(fileName, lines);
}

// ---- reading ----

namespace {

struct TLineItem {
    int Amount = 0;
    std::string Code;
    int Price = 0;
};

struct TLineStruct {
    std::string Name;
    int Num = 0;
    std::string Type;
};

// One region line taken apart, before anything of it enters the model.
struct TRegionLine {
    int X = 0, Y = 0;
    bool FullInfo = false;
    int Turn = 0;
    std::string Terrain, Name, TownName;
    int TownType = 0;
    int Silver = 0, Wages = 0, MaxWages = 0, Entertainment = 0, Gate = 0, Gates = 0, Peasants = 0;
    std::string Race;
    // Neighbour coordinates by direction, 1 to 6 as in the region's own Exits; slot 0 stays empty.
    // An empty optional means no exit that way.
    std::array<std::optional<std::pair<int, int>>, 7> Exits;
    std::vector<TLineItem> Wanted, ForSale, Products;
    std::vector<TLineStruct> Structs;
};

} // namespace

static int IntField(TTrace& t) {
    return StrToInt(t.QuotedItem());
}

// A map refuses coordinates beyond any world; the line is bad before it gets there.
static void CheckCoordinates(int x, int y) {
    if (!IsValidCoordinate(x, y))
        throw EConvertError("the coordinates (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") lie outside any world");
}

static void ReadExits(TTrace& t, TRegionLine& line) {
    // "Exits:" directly followed by "." is a region without exits.
    const std::string_view rest = t.RestView();
    const size_t at = rest.find("Exits:");
    if (at == std::string_view::npos) {
        t.Before("Exits: ");
        return;
    }
    // 6 is the length of "Exits:". The blank after it is optional, because a region without exits
    // has the point there.
    t.StartPos += static_cast<int>(at + 6);
    if (at + 6 < rest.size() && rest[at + 6] == ' ') ++t.StartPos;
    if (StartsWith(t.RestView(), "none")) {
        // Nothing to read up to the lists.
        const size_t wanted = t.RestView().find("Wanted");
        if (wanted != std::string_view::npos) t.StartPos += static_cast<int>(wanted);
        return;
    }
    for (;;) {
        const size_t wanted = t.RestView().find("Wanted");
        // Ends when the title of the first list comes next, or when there is no such title ahead.
        if (wanted == std::string_view::npos || wanted == 0) break;
        TTrace exit(t.QuotedItem());
        for (int d = 1; d <= 6; ++d) {
            // The blank after the short name keeps it from matching the start of a longer one.
            if (!Contains(exit.RestView(), DirShort[d] + ' ')) continue;
            exit.Before(" ");
            const int x = exit.Number();
            exit.Before(" ");
            const int y = exit.Number();
            // ReadRegionLine creates regions at these coordinates, so a bad pair has to fail here,
            // before the model is touched.
            CheckCoordinates(x, y);
            line.Exits[d] = std::pair(x, y);
        }
    }
}

// For "5 ABC 60" this gives Amount 5, Code "ABC" and Price 60. The code ends at the first blank,
// so it cannot hold one itself.
static TLineItem ReadListItem(const std::string& text) {
    TTrace t(text);
    t.Before("\"");
    TLineItem item;
    item.Amount = t.Number();
    t.Before(" ");
    item.Code = t.Before(" ");
    item.Price = t.Number();
    return item;
}

// The inside of an object's quotes: its name, whose own "[" is escaped, up to " [",
// its number and its type.
static TLineStruct ReadListStruct(std::string_view inside) {
    TTrace t(inside);
    TLineStruct s;
    s.Name = UnescapeText(t.BeforeView(" ["));
    s.Num = StrToInt(t.BeforeView("] : "));
    s.Type = UnescapeText(t.RestView());
    return s;
}

// The object list ends the line. Its entries are quoted, and so a "." or ", " inside
// one ends nothing.
static void ReadStructList(std::string_view text, std::vector<TLineStruct>& list) {
    const size_t colon = text.find(':');
    text.remove_prefix(colon == std::string_view::npos ? text.size() : colon + 1);
    for (;;) {
        text = TrimLeftView(text);
        if (text.empty() || text[0] == '.' || StartsWith(text, "none")) return;
        if (text[0] != '"')
            throw EConvertError("the object '" + std::string(text.substr(0, ItemEnd(text))) +
                                "' is not in quotes");
        const size_t close = QuotedTextEnd(text);
        list.push_back(ReadListStruct(text.substr(1, close - 1))); // all of it when unclosed
        text.remove_prefix(close == std::string_view::npos ? text.size() : close + 1);
        if (!StartsWith(text, ",")) return;
        text.remove_prefix(1);
    }
}

static TRegionLine ParseRegionLine(TTrace& t) {
    TRegionLine line;
    line.X = StrToInt(t.Item());
    line.Y = StrToInt(t.Item());
    CheckCoordinates(line.X, line.Y);
    line.FullInfo = StrToBool(t.QuotedItem());
    line.Turn = IntField(t);
    line.Terrain = QuotedField(t);
    line.Name = QuotedField(t);
    line.TownName = QuotedField(t);
    line.TownType = BoundedInt(t.QuotedItem(), 0, 3, "settlement type");
    if (!line.FullInfo) return line;
    line.Silver = IntField(t);
    line.Wages = IntField(t);
    line.MaxWages = IntField(t);
    line.Entertainment = IntField(t);
    line.Gate = IntField(t);
    line.Gates = IntField(t);
    line.Peasants = IntField(t);
    line.Race = t.QuotedItem(); // ends at the "." of ". Exits:"
    ReadExits(t, line);
    ParseList(t.Before("."), line.Wanted, ReadListItem);
    ParseList(t.Before("."), line.ForSale, ReadListItem);
    ParseList(t.Before("."), line.Products, ReadListItem);
    ReadStructList(t.RestView(), line.Structs);
    return line;
}

static void ApplyItems(TTurn& h, TItemList& list, const std::vector<TLineItem>& items) {
    // Clearing first lets a later line for the same region replace its items instead of adding to
    // them.
    list.clear();
    for (const TLineItem& i : items)
        list.push_back(TItem{h.FindOrAddItem(i.Code), i.Amount, i.Price});
}

void ReadRegionLine(TMap& map, TTrace& cursor) {
    const TRegionLine line = ParseRegionLine(cursor);
    TTurn& h = *map.Turn;
    // The file does not keep the flag; the map says it.
    const bool underworld = &map == h.Underworld.get();

    TRegion* r = map.AddRegion(line.X, line.Y);
    r->Underworld = underworld;
    r->FullInfo = line.FullInfo;
    // The record is the history's whatever turn its line names, which is the turn it
    // describes: as TurnNum, a later turn's would make it look like a report's own.
    r->TurnNum = h.Num;
    r->DescribedTurn = line.Turn;
    r->Terrain = line.Terrain.empty() ? nullptr : h.FindOrAddTerrain(line.Terrain);
    r->Name = line.Name;
    r->TownName = line.TownName;
    r->TownType = line.TownType;
    if (!line.FullInfo) return;
    r->Silver = line.Silver;
    r->Wages = line.Wages;
    r->MaxWages = line.MaxWages;
    r->Entertainment = line.Entertainment;
    r->Gate = line.Gate;
    h.Gates = line.Gates;
    r->Peasants = line.Peasants;
    if (!line.Race.empty()) r->Race = h.FindOrAddItem(line.Race);
    for (int d = 1; d <= 6; ++d) {
        if (!line.Exits[d]) continue;
        // An exit to a region without a line of its own yet makes its record.
        TRegion* e = map.AddRegion(line.Exits[d]->first, line.Exits[d]->second);
        e->Underworld = underworld;
        r->Exits[d] = e;
    }
    ApplyItems(h, r->Wanted, line.Wanted);
    ApplyItems(h, r->ForSale, line.ForSale);
    ApplyItems(h, r->Products, line.Products);
    r->Structs.clear();
    for (const TLineStruct& s : line.Structs) {
        auto object = std::make_unique<TStruct>();
        object->Name = s.Name;
        object->Num = s.Num;
        object->Data = s.Type.empty() ? nullptr : h.FindOrAddStruct(s.Type);
        r->Structs.push_back(std::move(object));
    }
}

std::vector<THistoryProblem> LoadMapHistory(TGame& game, const std::string& fileName) {
    TTurn& h = game.HistoryTurn();
    TMap& over = *h.Overworld;
    TMap& under = *h.Underworld;
    // A bad line ends only its own level.
    THistoryFile file(fileName, true);
    file.ReadDataSection("[Overworld]", [&](TTrace& t) { ReadRegionLine(over, t); });
    file.ReadDataSection("[Underworld]", [&](TTrace& t) { ReadRegionLine(under, t); });
    return file.Finish(game);
}

} // namespace hq
