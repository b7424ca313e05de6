#include "report/ReportReader.h"

#include "model/WordTables.h"

#include <cctype>

namespace hq {

// Other factions' units are marked "- ", or with the player's attitude to them
// ("= " ally, ": " friendly, "% " unfriendly, "! " hostile) when the server shows it.
bool IsForeignUnitMarker(std::string_view line) {
    if (line.empty())
        return false;
    if (line[0] == '-')
        return !StartsWith(line, "--");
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

TUnit* TReportReader::NewUnit(std::string_view text, TFaction* faction) {
    TLineCursor t(text);
    auto unit = std::make_unique<TUnit>();
    unit->Name = t.Before(" (");
    unit->Num = Bounded(t.Number(), text);
    TUnit* raw = unit.get();
    faction->Units.push_back(std::move(unit));
    return raw;
}

namespace {

// A piece of a unit line up to the next ", ", "." or ";".
size_t PieceEnd(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '.' || text[i] == ';' || (text[i] == ',' && (i + 1 == text.size() || text[i + 1] == ' ')))
            return i;
    return text.size();
}

// "Name (12)": a faction reference, unlike an item, which carries a "[CODE]".
bool IsFactionRef(std::string_view piece) {
    if (piece.empty() || piece.back() != ')' || Contains(piece, "["))
        return false;
    const size_t open = piece.rfind(" (");
    if (open == std::string_view::npos || open + 3 > piece.size() - 1)
        return false;
    for (size_t i = open + 2; i + 1 < piece.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(piece[i])))
            return false;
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
        if (!StartsWith(s, ", "))
            return {};
        const std::string_view after = s.substr(2);
        return after.substr(0, PieceEnd(after));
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
    // What follows the head: ", flags and items..." or ". sentences" or nothing.
    if (StartsWith(s, ", ") || StartsWith(s, ". "))
        s.remove_prefix(2);
    else if (!s.empty() && (s[0] == '.' || s[0] == ','))
        s.remove_prefix(1);
    head.rest = s;
    return head;
}

} // namespace

void TReportReader::ReadUnit(TRegion& region, TStruct* object) {
    std::string buffer;
    std::string_view line = ReadLongLine(buffer);
    line.remove_prefix(line.size() - TrimLeftView(line).size());
    const UnitHead head = SplitHead(line);

    // The description follows the first ";", without its final period.
    TLineCursor a(head.rest);
    const std::string_view flagsText = a.Before(";");
    std::string_view description = TrimLeftView(a.Rest());
    const size_t lastPeriod = description.rfind('.');
    if (lastPeriod != std::string_view::npos)
        description = description.substr(0, lastPeriod);
    a = TLineCursor(flagsText);

    TFaction* faction =
        head.faction.empty() ? Turn->Factions[0].get() : ReadFaction(head.faction);
    TUnit* unit = NewUnit(head.unitText, faction);

    TLineCursor c(a.Before("."));
    while (!c.Ends()) {
        const std::string_view t = c.Item();
        if (StartsWith(t, "Faction ") && faction == Turn->Factions[0].get()) {
            TLineCursor n(t.substr(8));
            const int num = Bounded(n.Number(), t);
            if (!n.Ends())
                throw ENaN("Number expected, but not found in \"" + std::string(t) + "\"");
            faction = Turn->FindOrAddFaction(num);
            faction->Name = t;
        } else if (Contains(t, "[")) {
            unit->Items.push_back(ReadItem(t));
        } else if (Contains(t, "consuming")) {
            for (int n = 1; n <= 2; ++n)
                if (Contains(t, ConsumeNames[n]))
                    unit->Consume = n;
        } else {
            for (int n = 1; n <= 8; ++n)
                if (t == FlagNames[n])
                    unit->Flags[n] = true;
        }
    }
    unit->Faction = faction;
    unit->Region = &region;
    unit->Struct = object;
    unit->Description = description;
    unit->Flags[FlagOnGuard] = head.onGuard;

    auto readSkill = [&](std::string_view s) { return ReadSkill(s); };
    while (!a.Ends()) {
        const std::string_view s = a.Before(".");
        if (Contains(s, "Skills:")) {
            ParseList(s, unit->Skills, readSkill);
        } else if (Contains(s, "Combat spell:")) {
            const size_t colon = s.find(':');
            unit->CombatSpell = ReadSkillData(s.substr(std::min(s.size(), colon + 2)));
        } else if (Contains(s, "Can Study:")) {
            ParseList(s, unit->CanStudy, readSkill);
        }
    }
    // A skill the unit knows is studied at its next level.
    for (TSkill& e : unit->CanStudy) {
        for (const TSkill& known : unit->Skills) {
            if (known.Data->Code != e.Data->Code)
                continue;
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
    region.LocalFaction(*faction)->Units.push_back(unit);
    if (object)
        object->Units.push_back(unit);
}

void TReportReader::ReadObject(TRegion& region) {
    std::string text(GetLine());
    NextLine();
    while (LinesRemain()) {
        const std::string_view line = GetLine();
        if (IsBlank(line) || IsObjectUnitLine(line))
            break;
        text += line;
        NextLine();
    }
    TTrace t(text);
    t.Before(" ");
    auto object = std::make_unique<TStruct>();
    object->Name = t.Before(" [");
    object->Num = Bounded(t.Number(), t.Text);
    t.Before(": ");
    object->Data = Turn->FindOrAddStruct(t.Item());
    object->Data->Unseen = false;
    t.Before("needs ");
    if (!t.Ends())
        object->Needs = Bounded(t.Number(), t.Text);
    TStruct* raw = object.get();
    region.Structs.push_back(std::move(object));
    // The units inside, up to the blank line after them.
    while (LinesRemain() && IsUnitLine(GetLine()))
        ReadUnit(region, raw);
}

} // namespace hq
