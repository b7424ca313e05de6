#include "model/WordTables.h"
#include "report/ReportReader.h"

#include <cctype>

namespace hq {

// Other factions' units are marked "- ", or with the player's attitude to them
// ("= " ally, ": " friendly, "% " unfriendly, "! " hostile) when the server shows it.
bool IsForeignUnitMarker(std::string_view line) {
    if (line.empty()) return false;
    if (line[0] == '-') return !StartsWith(line, "--");
    return line.size() > 1 && line[1] == ' ' &&
           (line[0] == '=' || line[0] == ':' || line[0] == '%' || line[0] == '!');
}

// A unit inside an object: "  * ", "  - " and the attitude markers, indented two.
static bool IsObjectUnitLine(std::string_view line) {
    return line.size() > 3 && StartsWith(line, "  ") && line[3] == ' ' &&
           (line[2] == '*' || IsForeignUnitMarker(line.substr(2)));
}

bool IsUnitLine(std::string_view line) {
    const std::string trimmed = TrimLeft(line);
    return !trimmed.empty() && (trimmed[0] == '*' || IsForeignUnitMarker(trimmed));
}

namespace {

// "Name (12)": a faction reference, unlike an item, which carries a "[CODE]".
bool IsFactionRef(std::string_view piece) {
    if (piece.empty() || piece.back() != ')' || Contains(piece, "[")) return false;
    const size_t open = piece.rfind(" (");
    if (open == std::string_view::npos || open + 3 > piece.size() - 1) return false;
    for (size_t i = open + 2; i + 1 < piece.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(piece[i]))) return false;
    return true;
}

// The head of a unit line: "marker name (number)[, on guard][, faction (number)]",
// found from the left, since items such as "unfinished Longship [LONG] (needs 6)"
// carry parentheses too.
// Views into the unit's line.
struct UnitHead {
    std::string_view unitText;
    bool onGuard = false;
    std::string_view faction; // empty: the report does not show it
    std::string_view rest;    // flags, items, sentences and description
    bool itemsFollow = false; // the rest starts with flags and items, not with a sentence
};

UnitHead SplitHead(std::string_view line) {
    UnitHead head;
    std::string_view s = line;
    const size_t space = s.find(' ');
    s = space == std::string_view::npos ? std::string_view() : s.substr(space + 1);
    const size_t close = s.find(')');
    head.unitText = s.substr(0, close == std::string_view::npos ? s.size() : close + 1);
    s = close == std::string_view::npos ? std::string_view() : s.substr(close + 1);
    auto nextPiece = [&]() -> std::string_view {
        if (!StartsWith(s, ", ")) return {};
        const std::string_view after = s.substr(2);
        return after.substr(0, ItemEnd(after));
    };
    auto skipPiece = [&](std::string_view piece) { s = s.substr(2 + piece.size()); };
    if (nextPiece() == "on guard") {
        head.onGuard = true;
        skipPiece("on guard");
    }
    const std::string_view faction = nextPiece();
    if (IsFactionRef(faction)) {
        head.faction = faction;
        skipPiece(faction);
    }
    // What follows the head: ", flags and items..." or ". sentences" or nothing. A unit
    // without flags and items that shows no weight starts its sentences with its skills.
    head.itemsFollow = !StartsWith(s, ".");
    if (StartsWith(s, ", ") || StartsWith(s, ". "))
        s.remove_prefix(2);
    else if (!s.empty() && (s[0] == '.' || s[0] == ','))
        s.remove_prefix(1);
    head.rest = s;
    return head;
}

// "combat [COMB] 2"; the level is 1 when the entry shows none.
TSkillText SplitSkillData(std::string_view text) {
    TLineCursor t(text);
    TSkillText skill;
    skill.Name = t.Before(" [");
    skill.Code = t.Before("]");
    t.Before(" ");
    if (!t.Ends()) skill.Level = Bounded(t.Number(), text);
    return skill;
}

// "combat [COMB] 2 (90)"; the days are 0 when the entry shows none.
TSkillText SplitSkill(std::string_view text) {
    TLineCursor t(text);
    TSkillText skill = SplitSkillData(t.Before(" ("));
    if (!t.Ends()) skill.Days = Bounded(t.Number(), text);
    return skill;
}

// Collects the entries of one skill sentence for ParseList, which empties its list
// first: a repeated sentence replaces the one before.
struct TSkillSink {
    TUnitLine& Line;
    TUnitLine::TSkillKind Kind;
    void clear() {
        std::erase_if(Line.Skills, [&](const auto& s) { return s.first == Kind; });
    }
    void push_back(const TSkillText& s) { Line.Skills.emplace_back(Kind, s); }
};

// Takes a unit line apart; raises ENaN before anything of it is kept.
void SplitUnitLine(std::string_view line, TUnitLine& u) {
    const UnitHead head = SplitHead(line);
    u.Items.clear();
    u.Skills.clear();
    u.NamedFactions.clear();
    u.Flags = {};
    u.Consume = 0;
    u.OnGuard = head.onGuard;

    // The description follows the first ";", without its final period.
    TLineCursor a(head.rest);
    const std::string_view flagsText = a.Before(";");
    u.Description = TrimLeftView(a.Rest());
    const size_t lastPeriod = u.Description.rfind('.');
    if (lastPeriod != std::string_view::npos) u.Description = u.Description.substr(0, lastPeriod);
    a = TLineCursor(flagsText);

    u.FactionNum = -1;
    if (!head.faction.empty()) {
        TLineCursor f(head.faction);
        u.FactionName = f.Before(" (");
        u.FactionNum = Bounded(f.Number(), head.faction);
    }
    TLineCursor name(head.unitText);
    u.Name = name.Before(" (");
    u.Num = Bounded(name.Number(), head.unitText);

    TLineCursor c(head.itemsFollow ? a.Before(".") : std::string_view());
    while (!c.Ends()) {
        const std::string_view t = c.Item();
        // Number 0 names the unknown faction, which a later "Faction" item may still replace.
        const bool unknownFaction =
            u.FactionNum <= 0 && (u.NamedFactions.empty() || u.NamedFactions.back().first == 0);
        if (StartsWith(t, "Faction ") && unknownFaction) {
            TLineCursor n(t.substr(8));
            const int num = Bounded(n.Number(), t);
            if (!n.Ends())
                throw ENaN("Number expected, but not found in \"" + std::string(t) + "\"");
            u.NamedFactions.emplace_back(num, t);
        } else if (Contains(t, "[")) {
            u.Items.push_back(SplitItem(t));
        } else if (Contains(t, "consuming")) {
            for (int n = 1; n <= 2; ++n)
                if (Contains(t, ConsumeNames[n])) u.Consume = static_cast<std::uint8_t>(n);
        } else {
            for (int n = 1; n <= 8; ++n)
                if (t == FlagNames[n]) u.Flags[n] = true;
        }
    }
    u.Flags[FlagOnGuard] = head.onGuard;

    while (!a.Ends()) {
        const std::string_view s = a.Before(".");
        if (Contains(s, "Skills:")) {
            TSkillSink sink{u, TUnitLine::TSkillKind::Skill};
            ParseList(s, sink, SplitSkill);
        } else if (Contains(s, "Combat spell:")) {
            const size_t colon = s.find(':');
            u.Skills.emplace_back(TUnitLine::TSkillKind::CombatSpell,
                                  SplitSkillData(s.substr(std::min(s.size(), colon + 2))));
        } else if (Contains(s, "Can Study:")) {
            TSkillSink sink{u, TUnitLine::TSkillKind::CanStudy};
            ParseList(s, sink, SplitSkill);
        }
    }
}

} // namespace

TSkillData* TReportReader::SkillRecord(const TSkillText& s) {
    TSkillData* skill = Turn->FindOrAddSkill(std::string(s.Code), s.Level);
    if (skill->Name != s.Name) skill->Name = s.Name;
    skill->Unseen = false;
    return skill;
}

void TReportReader::ReadUnit(TRegion& region, TStruct* object) {
    std::string_view line = TrimLeftView(ReadLongLine(UnitText));
    TUnitLine& u = UnitParts;
    SplitUnitLine(line, u);

    // Nothing below can fail: the line enters the turn whole.
    TFaction* faction = UnitFaction(u.FactionNum, u.FactionName);
    auto owned = std::make_unique<TUnit>();
    TUnit* unit = owned.get();
    unit->Name = u.Name;
    unit->Num = u.Num;
    // The unit stays listed with the unknown faction that made it.
    TFaction& owner = *faction;
    for (const auto& [num, text] : u.NamedFactions) {
        faction = Turn->FindOrAddFaction(num);
        faction->Name = text;
    }
    unit->Items.reserve(u.Items.size());
    for (const TItemText& i : u.Items)
        unit->Items.push_back({ReadItemData(i), i.Amount, i.Price});
    unit->Flags = u.Flags;
    unit->Consume = u.Consume;
    unit->Faction = faction;
    unit->Region = &region;
    unit->Struct = object;
    unit->Description = u.Description;
    for (const auto& [kind, s] : u.Skills) {
        TSkillData* data = SkillRecord(s);
        if (kind == TUnitLine::TSkillKind::CombatSpell)
            unit->CombatSpell = data;
        else
            (kind == TUnitLine::TSkillKind::Skill ? unit->Skills : unit->CanStudy)
                .push_back({data, s.Days});
    }
    AddUnit(owner, std::move(owned));
}

TFaction* TReportReader::UnitFaction(int num, std::string_view name) {
    if (num < 0) return Turn->Factions[0].get();
    TFaction* faction = Turn->FindOrAddFaction(num);
    faction->Name = name;
    return faction;
}

TUnit* TReportReader::AddUnit(TFaction& owner, std::unique_ptr<TUnit> unit) {
    // A skill the unit knows is studied at its next level.
    for (TSkill& e : unit->CanStudy) {
        for (const TSkill& known : unit->Skills) {
            if (known.Data->Code != e.Data->Code) continue;
            const std::string name = e.Data->Name;
            e.Data = Turn->FindOrAddSkill(e.Data->Code, known.Data->Level + 1);
            e.Data->Name = name;
            break;
        }
    }
    // Kept turns hold tens of thousands of units: no spare capacity.
    unit->Items.shrink_to_fit();
    unit->Skills.shrink_to_fit();
    unit->CanStudy.shrink_to_fit();
    unit->Orders.shrink_to_fit();
    return PlaceUnit(owner, std::move(unit));
}

TStructData* TReportReader::ObjectType(const std::string& name) {
    TStructData* type = Turn->FindOrAddStruct(name);
    type->Unseen = false;
    return type;
}

TStruct* TReportReader::AddObject(TRegion& region, std::string_view name, int num,
                                  TStructData* type, int needs) {
    auto object = std::make_unique<TStruct>();
    object->Name = name;
    object->Num = num;
    object->Data = type;
    object->Needs = needs;
    region.Structs.push_back(std::move(object));
    return region.Structs.back().get();
}

void TReportReader::ReadObject(TRegion& region) {
    std::string text(GetLine());
    NextLine();
    while (LinesRemain()) {
        const std::string_view line = GetLine();
        if (IsBlank(line) || IsObjectUnitLine(line)) break;
        AppendWrapped(text, line);
        NextLine();
    }
    TTrace t(text);
    t.Before(" ");
    const std::string name = t.Before(" [");
    const int num = Bounded(t.Number(), t.Text);
    t.Before(": ");
    TStructData* type = ObjectType(t.Item());
    t.Before("needs ");
    const int needs = t.Ends() ? 0 : Bounded(t.Number(), t.Text);
    TStruct* raw = AddObject(region, name, num, type, needs);
    // The units inside, up to the blank line after them.
    while (LinesRemain() && IsUnitLine(GetLine()))
        ReadUnit(region, raw);
}

} // namespace hq
