/*
 * Saves the reference data of the history turn, together with the avatar filters, as a text file
 * of bracketed sections, and loads it again. Each kind of record has a line writer and a line
 * reader that must agree on the order and quoting of the fields, so a change to one needs the same
 * change in the other. Loading merges into the history turn: records are found by their key or
 * added, then overwritten. Records refer to each other by code, and a reference to a record not
 * yet read creates it, to be filled in when its own line comes.
 */
#include "history/GameData.h"

#include "history/HistoryFields.h"
#include "history/HistoryFile.h"
#include "history/HistoryProblems.h"
#include "model/Game.h"
#include "text/TextFile.h"

#include <optional>
#include <utility>

namespace hq {

// ---- writing ----

static std::string Num(int n) {
    return std::to_string(n);
}

static std::string Flag(bool b) {
    return b ? "1" : "0";
}

// Code and level with a space between, such as "COMB 3" for level 3 of COMB, which ParseSkillRef
// splits again. No skill gives an empty text, which ParseOptSkillRef reads as no reference.
static std::string SkillRef(const TSkillData* skill) {
    return skill ? skill->Code + ' ' + Num(skill->Level) : std::string();
}

static std::string CodeOf(const TItemData* item) {
    // No item gives an empty field, which ApplyCode takes as nothing to link.
    return item ? item->Code : std::string();
}

static std::string AvatarLine(const TAvFilter& f) {
    // Pack and picture share one quoted field. The reader splits it at the first slash, so a
    // picture name may contain a slash but a pack key may not.
    return QuoteText(f.PackKey + "/" + f.AvatarName) + ", " + QuoteText(f.NameMask) + ", " +
           QuoteText(f.FactionMask) + ", " + QuoteText(f.ParamsMask);
}

static std::string FactionLine(const TFaction& f) {
    // The colour is kept in the faction's data, which may be absent; 0 is written then so that the
    // line still has all its fields.
    return Num(f.Num) + ", " + QuoteText(f.Name) + ", " + Num(f.Attitude) + ", " +
           Num(f.Data ? f.Data->Color : 0);
}

static std::string ItemLine(const TItemData& r) {
    return r.Code + ", " + QuoteText(r.Name) + ", " + QuoteText(r.Plural) + ", " +
           Num(ItemTypeNumber(r.Type)) + ", " + Num(r.Weight) + ", " + Num(r.Capacity) + ", " +
           Num(r.MoveType) + ", " + QuoteText(SkillRef(r.ProduceSkill)) + ", " + Flag(r.Resource) +
           ", " + CodeOf(r.Material) + ", " + Flag(r.Unseen);
}

static std::string SkillLine(const TSkillData& r) {
    // BasedOn is written bare, like the codes, and read back with QuotedItem. The specialists come
    // last because their number varies and the reader takes the whole rest of the line for them.
    std::string line = r.Code + ", " + Num(r.Level) + ", " + QuoteText(r.Name) + ", " +
                       QuoteText(r.Description) + ", " + Flag(r.Common) + ", " + Flag(r.Magic) +
                       ", " + Flag(r.Unseen) + ", " + r.BasedOn + ", Specs:";
    if (r.Specialists.empty()) return line + " none.";
    for (size_t i = 0; i < r.Specialists.size(); ++i) {
        line += ' ' + CodeOf(r.Specialists[i]);
        // Commas separate the codes and a full stop ends the list, so LEAD and HUMN give "Specs:
        // LEAD, HUMN.".
        line += i + 1 < r.Specialists.size() ? ',' : '.';
    }
    return line;
}

static std::string StructLine(const TStructData& r) {
    // The three item links and the skill link keep their places even when empty, since the reader
    // knows the fields only by position.
    return QuoteText(r.Name) + ", " + Num(r.Type) + ", " + Flag(r.CanEnter) + ", " +
           Flag(r.Transport) + ", " + Num(r.Capacity) + ", " + Num(r.Sailors) + ", " + Num(r.Size) +
           ", " + Flag(r.Unseen) + ", " + CodeOf(r.ItemLink1) + ", " +
           (r.SkillLink ? QuoteText(SkillRef(r.SkillLink)) : std::string()) + ", " +
           CodeOf(r.ItemLink2) + ", " + CodeOf(r.ItemLink3);
}

static std::string TerrainLine(const TTerrainData& r) {
    return QuoteText(r.Name) + ", " + Num(r.ImageIndex) + ", " + FormatReal(r.MoveRate) + ", " +
           Flag(r.Unseen);
}

static std::string WeatherLine(const TWeatherData& r) {
    return QuoteText(r.Name) + ", " + QuoteText(r.LastText) + ", " + QuoteText(r.NextText) + ", " +
           Num(r.Icon) + ", " + FormatReal(r.MoveRate) + ", " + Flag(r.Unseen);
}

template <class List, class Writer>
static void AddSection(TStringList& lines, const char* header, const List& list, Writer write) {
    // The header and the closing blank line are written for an empty list too, so every section is
    // present in the file.
    lines.emplace_back(header);
    for (const auto& record : list)
        lines.push_back(write(*record));
    lines.emplace_back();
}

void SaveGameData(const TGame& game, const std::string& fileName, std::string_view version) {
    // Only the history turn is saved, so a change to another turn's record reaches the file only
    // if it was moved there first.
    const TTurn& h = game.HistoryTurn();
    TStringList lines;
    lines.push_back("Data file: Version " + std::string(version));
    lines.emplace_back();
    AddSection(lines, "[Avatars]", game.AvFilters, AvatarLine);
    AddSection(lines, "[Factions]", h.Factions, FactionLine);
    AddSection(lines, "[Items]", h.Items, ItemLine);
    AddSection(lines, "[Skills]", h.Skills, SkillLine);
    AddSection(lines, "[Structs]", h.Structs, StructLine);
    AddSection(lines, "[Terrain]", h.Terrains, TerrainLine);
    AddSection(lines, "[Weather]", h.Weathers, WeatherLine);
    // Has to come before SaveLines, which replaces the contents of the same file.
    KeepIncompleteHistory(game, fileName);
    SaveLines(fileName, lines);
}

// ---- reading ----
// Each line reader takes the whole line apart before it touches the model, so a
// line that fails half-way leaves no half-filled record behind. Free texts are read
// as QuoteText wrote them, and so are skill references; codes, numbers and flags hold
// no escapes, and no line break.

static std::pair<std::string, int> ParseSkillRef(const std::string& text) {
    TTrace trace(text);
    // "COMB 3" gives the code COMB and the level 3.
    std::string code = trace.Before(" ");
    // Codes are written as they are: a line break would split the skill's own line.
    if (code.find_first_of("\r\n") != std::string::npos)
        throw EConvertError("the skill code '" + code + "' holds a line break");
    const int level = trace.Number();
    // Checked before any caller looks the skill up, so a level out of range never creates a
    // record.
    CheckBounds(level, 0, MaxSkillLevel, "skill level");
    return {std::move(code), level};
}

TSkillData* ReadSkillRef(TTurn& history, const std::string& text) {
    // Parses and applies in one go. The line readers keep the two steps apart instead, because a
    // later field of their line may still fail.
    auto [code, level] = ParseSkillRef(text);
    return history.FindOrAddSkill(code, level);
}

using TOptSkillRef = std::optional<std::pair<std::string, int>>;

static TOptSkillRef ParseOptSkillRef(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return ParseSkillRef(text);
}

static TSkillData* ApplySkillRef(TTurn& h, const TOptSkillRef& ref, TSkillData* old) {
    // An empty reference keeps the link the record already had, so loading can set or replace a
    // link but not remove one.
    return ref ? h.FindOrAddSkill(ref->first, ref->second) : old;
}

static TItemData* ApplyCode(TTurn& h, const std::string& code, TItemData* old) {
    // Same rule as for skills: an empty code leaves the old link, and an unknown code adds an item
    // that has only its code so far.
    return code.empty() ? old : h.FindOrAddItem(code);
}

static int IntField(TTrace& t) {
    return StrToInt(t.QuotedItem());
}
static int IntField(TTrace& t, int min, int max, std::string_view what) {
    return BoundedInt(t.QuotedItem(), min, max, what);
}
static bool FlagField(TTrace& t) {
    return StrToBool(t.QuotedItem());
}

static void ReadAvatarLine(TGame& game, TTrace& t) {
    const std::string picture = QuotedField(t);
    // The filter is owned here until the end, so a field that fails to read discards it and leaves
    // the game's list as it was.
    auto filter = std::make_unique<TAvFilter>();
    filter->NameMask = QuotedField(t);
    filter->FactionMask = QuotedField(t);
    filter->ParamsMask = QuotedField(t);
    // "hero/knight" becomes pack hero and picture knight. Without a slash the whole text is the
    // picture and the pack stays empty.
    const size_t slash = picture.find('/');
    if (slash == std::string::npos) {
        filter->AvatarName = picture;
    } else {
        filter->PackKey = picture.substr(0, slash);
        filter->AvatarName = picture.substr(slash + 1);
    }
    // Files of older versions named only a picture of the built-in pack.
    const size_t bmp = filter->AvatarName.find(".bmp");
    // "knight.bmp" without a pack becomes hero and knight. A name that comes with a pack keeps its
    // ending.
    if (filter->PackKey.empty() && bmp != std::string::npos) {
        filter->PackKey = "hero";
        filter->AvatarName.erase(bmp);
    }
    // Filters have no key to be found by, so each line appends one, and their order in the file
    // becomes their order in the list.
    game.AvFilters.push_back(std::move(filter));
}

static void ReadFactionLine(TTurn& h, TTrace& t) {
    const int num = IntField(t);
    std::string name = QuotedField(t);
    const int attitude = IntField(t, 0, 5, "attitude");
    const int color = IntField(t);

    TFaction* f = h.FindOrAddFaction(num);
    f->Name = std::move(name);
    // The markers are painted when a turn is made current.
    f->Attitude = attitude;
    // The colour belongs to the data record, so the faction must be linked to it before the colour
    // is set.
    f->Data = h.FindFactionData(num);
    f->Data->Color = color;
}

static void ReadItemLine(TTurn& h, TTrace& t) {
    const std::string code = t.QuotedItem();
    std::string name = QuotedField(t);
    std::string plural = QuotedField(t);
    // The bounds keep a number without a matching type from reaching ItemTypeOf below.
    const int type = IntField(t, 0, 8, "item type");
    const int weight = IntField(t);
    const int capacity = IntField(t);
    const int moveType = IntField(t, 0, 3, "movement type");
    // Only parsed here. Looking the skill up may add it to the turn, which has to wait until the
    // flags and the material have been read as well.
    const TOptSkillRef skill = ParseOptSkillRef(QuotedField(t));
    const bool resource = FlagField(t);
    const std::string material = t.QuotedItem();
    const bool unseen = FlagField(t);

    // The item may already exist because an earlier line named it as its material; this fills in
    // that same record, so links made to it stay good.
    TItemData* r = h.FindOrAddItem(code);
    r->Name = std::move(name);
    r->Plural = std::move(plural);
    r->Type = ItemTypeOf(type);
    r->Weight = weight;
    r->Capacity = capacity;
    r->MoveType = moveType;
    r->ProduceSkill = ApplySkillRef(h, skill, r->ProduceSkill);
    r->Resource = resource;
    // This may add another item while r is in use. The turn's lists hold pointers, so r stays
    // valid when they grow.
    r->Material = ApplyCode(h, material, r->Material);
    r->Unseen = unseen;
}

static void ReadSkillLine(TTurn& h, TTrace& t) {
    const std::string code = t.QuotedItem();
    const int level = IntField(t, 0, MaxSkillLevel, "skill level");
    std::string name = QuotedField(t);
    std::string description = QuotedField(t);
    const bool common = FlagField(t);
    const bool magic = FlagField(t);
    const bool unseen = FlagField(t);
    std::string basedOn = t.QuotedItem();
    TStringList specialists;
    // The codes are collected as plain text first; turning them into items at this point could add
    // items for a line that then fails.
    ParseList(t.Rest(), specialists, [](const std::string& s) { return s; });

    // Code and level together are the key, so each level of a skill has its own line and record.
    TSkillData* r = h.FindOrAddSkill(code, level);
    r->Name = std::move(name);
    r->Description = std::move(description);
    r->Common = common;
    r->Magic = magic;
    r->Unseen = unseen;
    r->BasedOn = std::move(basedOn);
    // Unlike the single links, the list is replaced as a whole, so a line without specialists does
    // empty it.
    r->Specialists.clear();
    for (const auto& s : specialists)
        r->Specialists.push_back(h.FindOrAddItem(s));
}

static void ReadStructLine(TTurn& h, TTrace& t) {
    const std::string name = QuotedField(t);
    // Numbers 0 to 3 are accepted; the type is later used as an index for names and pictures.
    const int type = IntField(t, 0, 3, "object type");
    const bool canEnter = FlagField(t);
    const bool transport = FlagField(t);
    const int capacity = IntField(t);
    const int sailors = IntField(t);
    const int size = IntField(t);
    const bool unseen = FlagField(t);
    const std::string link1 = t.QuotedItem();
    const TOptSkillRef skill = ParseOptSkillRef(QuotedField(t));
    const std::string link2 = t.QuotedItem();
    const std::string link3 = t.QuotedItem();

    // Object types have no code and are found by name, so a changed name in the file adds a new
    // record beside the old one.
    TStructData* r = h.FindOrAddStruct(name);
    r->Type = type;
    r->CanEnter = canEnter;
    r->Transport = transport;
    r->Capacity = capacity;
    r->Sailors = sailors;
    r->Size = size;
    r->Unseen = unseen;
    // The links are resolved last, once every field has been read, as each of them may add an item
    // or a skill level to the turn.
    r->ItemLink1 = ApplyCode(h, link1, r->ItemLink1);
    r->SkillLink = ApplySkillRef(h, skill, r->SkillLink);
    r->ItemLink2 = ApplyCode(h, link2, r->ItemLink2);
    r->ItemLink3 = ApplyCode(h, link3, r->ItemLink3);
}

// A real is taken up to ", ", since a plain field would end at its ".".
static double MoveRateField(TTrace& t) {
    // This needs a ", " after the number, so a move rate cannot be the last field of a line; both
    // writers put the unseen flag behind it.
    return MoveRateValue(t.Before(", "));
}

static void ReadTerrainLine(TTurn& h, TTrace& t) {
    const std::string name = QuotedField(t);
    // A number beyond the known pictures fails the line before the terrain is looked up or added.
    const int imageIndex = IntField(t, 0, MaxPictureIndex, "picture number");
    const double moveRate = MoveRateField(t);
    const bool unseen = FlagField(t);

    TTerrainData* r = h.FindOrAddTerrain(name);
    r->ImageIndex = imageIndex;
    r->MoveRate = moveRate;
    r->Unseen = unseen;
}

static void ReadWeatherLine(TTurn& h, TTrace& t) {
    const std::string name = QuotedField(t);
    std::string lastText = QuotedField(t);
    std::string nextText = QuotedField(t);
    const int icon = IntField(t, 0, MaxPictureIndex, "picture number");
    const double moveRate = MoveRateField(t);
    const bool unseen = FlagField(t);

    // Weather is keyed by its name, as terrain is, and a second line with the same name overwrites
    // the first.
    TWeatherData* r = h.FindOrAddWeather(name);
    r->LastText = std::move(lastText);
    r->NextText = std::move(nextText);
    r->Icon = icon;
    r->MoveRate = moveRate;
    r->Unseen = unseen;
}

std::vector<THistoryProblem> LoadGameData(TGame& game, const std::string& fileName) {
    TTurn& h = game.HistoryTurn();
    // Binds a reader to the history turn, giving ReadDataSection a function that takes only the
    // line. The reader is captured by value because the parameter is gone once this returns.
    auto in = [&h](void (*reader)(TTurn&, TTrace&)) {
        return [&h, reader](TTrace& t) { reader(h, t); };
    };
    THistoryFile file(fileName, false);
    // Items come first: they create the skill levels that the skills fill in.
    file.ReadDataSection("[Avatars]", [&game](TTrace& t) { ReadAvatarLine(game, t); });
    file.ReadDataSection("[Factions]", in(ReadFactionLine));
    file.ReadDataSection("[Items]", in(ReadItemLine));
    file.ReadDataSection("[Skills]", in(ReadSkillLine));
    // Objects link to items and skills, so by now most of these links can find records that are
    // already filled in.
    file.ReadDataSection("[Structs]", in(ReadStructLine));
    file.ReadDataSection("[Terrain]", in(ReadTerrainLine));
    file.ReadDataSection("[Weather]", in(ReadWeatherLine));
    // Called after the last section, as its result is the list of problems handed to the caller.
    return file.Finish(game);
}

} // namespace hq
