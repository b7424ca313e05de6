/*
 * Turns the skill reports, attitudes, messages and battles of a report into records of the current
 * turn. The section readers advance one shared line index and leave it on the line that ended
 * their section, so the next reader can start there. Skill and faction entries go through small
 * parsers that find or add the record and overwrite its name. Messages reach their units through a
 * sorted index, which has to be built after the units are in the turn.
 */
#include "model/WordTables.h"
#include "report/RepRead.h"
#include "report/ReportReader.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace hq {

// Takes "combat [COMB] 2" apart into name, code and level; with nothing after the "]" the level is
// 1. Code and level together pick the record.
TSkillData* TReportReader::ReadSkillData(std::string_view text) {
    TLineCursor t(text);
    const std::string_view name = t.Before(" [");
    const std::string code(t.Before("]"));
    t.Before(" ");
    const int level = t.Ends() ? 1 : Bounded(t.Number(), text);
    TSkillData* skill = Turn->FindOrAddSkill(code, level);
    if (skill->Name != name) skill->Name = name;
    skill->Unseen = false;
    return skill;
}

TSkill TReportReader::ReadSkill(std::string_view text) {
    TLineCursor t(text);
    TSkill skill;
    skill.Data = ReadSkillData(t.Before(" ("));
    if (!t.Ends()) skill.Days = Bounded(t.Number(), text);
    return skill;
}

// Expects "Name (12)"; the number finds the faction, and the name given here replaces the one it
// had.
TFaction* TReportReader::ReadFaction(std::string_view text) {
    TLineCursor t(text);
    const std::string_view name = t.Before(" (");
    TFaction* faction = Turn->FindOrAddFaction(Bounded(t.Number(), text));
    faction->Name = name;
    return faction;
}

void TReportReader::ReadSkillReports() {
    while (LinesRemain()) {
        const std::string_view line = GetLine();
        if (IsBlank(line)) {
            NextLine();
            continue;
        }
        // A skill report starts with a lower-case letter; any other line is left unread for the
        // next section.
        if (line[0] < 'a' || line[0] > 'z') break;
        const std::string text = ReadLongLine();
        const size_t colon = text.find(": ");
        // Without a colon the whole line is the skill entry, and the description stays as it was.
        TSkill skill = ReadSkill(text.substr(0, colon));
        if (colon != std::string::npos) skill.Data->Description = text.substr(colon + 2);
    }
}

void TReportReader::ReadAttitudes() {
    TTrace head(GetLine());
    head.Before("default ");
    // The heading carries the default attitude between "default " and ")".
    const std::string word = head.Before(")");
    for (int n = 1; n <= 5; ++n)
        if (word == AttitudeNames[n]) Player->SetAttitude(n, Game.Colors);
    NextLine();
    // The five lines come in the order of the attitudes, whatever their labels say.
    for (int n = 1; n <= 5; ++n) {
        const std::string line = ReadLongLine();
        const size_t colon = line.find(':');
        // The min keeps substr in range when the line ends right at its colon.
        TTrace t(colon == std::string::npos ? std::string()
                                            : line.substr(std::min(line.size(), colon + 2)));
        while (!t.Ends()) {
            // Before drops the ")" that ReadFaction's entry needs, so it is put back below; the
            // next call skips the comma and space between entries.
            const std::string entry = t.Before(")");
            t.Before(" ");
            if (entry != "none.") ReadFaction(entry + ")")->SetAttitude(n, Game.Colors);
        }
    }
}

// The index holds plain pointers, so it must be rebuilt once units are added or removed. The
// stable sort keeps units that share a number in faction order.
void TReportReader::IndexUnits() {
    UnitsByNum.clear();
    size_t count = 0;
    for (auto& f : Turn->Factions)
        count += f->Units.size();
    UnitsByNum.reserve(count);
    for (auto& f : Turn->Factions)
        for (auto& u : f->Units)
            UnitsByNum.emplace_back(u->Num, u.get());
    std::stable_sort(UnitsByNum.begin(), UnitsByNum.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

void TReportReader::ReadMessages(TStringList TTurn::*turnList, TMessageList TUnit::*unitList) {
    std::string buffer;
    while (!IsBlank(GetLine())) {
        const std::string_view text = ReadLongLine(buffer);
        // Text without "): " names no unit and goes to the turn's own list.
        if (!Contains(text, "): ")) {
            (Turn->*turnList).emplace_back(text);
            continue;
        }
        TLineCursor t(text);
        t.Before("(");
        const int num = t.Number();
        t.Before("): ");
        const TShortText message(t.Rest());
        auto it = std::lower_bound(UnitsByNum.begin(), UnitsByNum.end(), num,
                                   [](const auto& entry, int n) { return entry.first < n; });
        // Every unit with the number gets the message; if none has it, the message is dropped.
        for (; it != UnitsByNum.end() && it->first == num; ++it)
            (it->second->*unitList).push_back(message);
    }
}

// The region a battle's opening line names: "terrain (x,y[,level]) in Province"
// between the last " in " before its coordinates and the closing "!".
std::optional<std::string> BattleRegionRef(const std::string& line) {
    if (line.empty() || line.back() != '!') return std::nullopt;
    size_t coords = std::string::npos;
    // Searches from the right for a "(" followed by digits and a comma: in "A (12) attacks B (34)
    // in plain (5,7) in Province!" it stops at "(5,7" and gives "plain (5,7) in Province".
    for (size_t p = line.rfind('('); p != std::string::npos && p > 0; p = line.rfind('(', p - 1)) {
        size_t i = p + 1;
        if (i < line.size() && line[i] == '-') ++i;
        const size_t digits = i;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])))
            ++i;
        if (i > digits && i < line.size() && line[i] == ',') {
            coords = p;
            break;
        }
    }
    // Also keeps the subtraction below from wrapping around.
    if (coords == std::string::npos || coords < 2) return std::nullopt;
    const size_t in = line.rfind(" in ", coords - 2);
    if (in == std::string::npos) return std::nullopt;
    return line.substr(in + 4, line.size() - 1 - (in + 4));
}

void TReportReader::ReadBattles() {
    static const std::string_view ends[] = {
        "Errors during turn:", "Events during turn:", "Skill reports:", "Declared Attitudes"};
    auto endsSection = [&](std::string_view line) {
        for (auto e : ends)
            if (Contains(line, e)) return true;
        return false;
    };
    // Each battle opens, after a blank line, with a line that names its region.
    TStringList* battle = nullptr;
    bool afterBlank = true;
    while (!endsSection(GetLine())) {
        const std::string text = ReadLongLine();
        if (afterBlank) {
            if (auto ref = BattleRegionRef(text)) {
                // A battle beyond any world is left out with its lines.
                TRegion* region = nullptr;
                try {
                    region = ReadRegionHeader(*ref, TRegionRef::Battle);
                } catch (const EOutOfRange& e) {
                    LogError(e.what());
                }
                // The first battle of a region in this report replaces any list the region already
                // had; later ones are appended to it.
                if (region && (!BattlesRead.count(region) || !region->Battle)) {
                    region->Battle = std::make_unique<TStringList>();
                    BattlesRead.insert(region);
                }
                battle = region ? region->Battle.get() : nullptr;
            }
        }
        // Lines ahead of the first named region have no list and are skipped.
        if (battle) battle->push_back(text);
        afterBlank = IsBlank(text);
    }
}

} // namespace hq
