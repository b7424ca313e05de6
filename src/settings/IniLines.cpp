/*
 * Writes settings as Key=value lines and reads them back by key. A read looks its key up anew from
 * SectionIndex on, puts a cursor behind the "=" and parses from there, so different keys may stand
 * in any order. The lookup also records its line, which ReadSetting needs to report a bad number.
 * FindSection only moves forward, so sections have to be looked for in file order.
 */
#include "settings/IniLines.h"

#include "text/TextFile.h"

#include <algorithm>

namespace hq {

static std::string KeyEq(std::string_view key) {
    return std::string(key) + "=";
}

std::string WriteInt(std::string_view key, int n) {
    return KeyEq(key) + std::to_string(n);
}

std::string WriteFlag(std::string_view key, bool b) {
    return KeyEq(key) + (b ? "1" : "0");
}

std::string WritePoint(std::string_view key, TPoint p) {
    return KeyEq(key) + std::to_string(p.X) + "," + std::to_string(p.Y);
}

std::string WriteStr(std::string_view key, const std::string& s) {
    return KeyEq(key) + QuoteText(s);
}

// {3, 5} gives "Key=3,5". An empty span gives "Key=", which ReadIntList reports as present while
// changing no slot.
std::string WriteIntList(std::string_view key, std::span<const int> values) {
    std::string line = KeyEq(key);
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) line += ',';
        line += std::to_string(values[i]);
    }
    return line;
}

std::string WriteStrList(std::string_view key, const std::vector<std::string>& list) {
    std::string line = KeyEq(key);
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) line += ", ";
        line += QuoteText(list[i]);
    }
    return line;
}

bool TIniReader::FindSection(std::string_view header) {
    // Only a line of its own is a header: a value may well mention one.
    for (int i = std::max(SectionIndex, 0); i < static_cast<int>(Lines.size()); ++i) {
        if (TrimView(Lines[i]) != header) continue;
        SectionIndex = i;
        return true;
    }
    return false;
}

int TIniReader::KeyIndex(std::string_view key) const {
    // A key starts its line, so that "Key=" inside another key's value is no key.
    const std::string k = KeyEq(key);
    for (int i = std::max(SectionIndex, 0); i < static_cast<int>(Lines.size()); ++i) {
        if (IsBlank(Lines[i])) break;
        // The "=" is part of the comparison, so the key "Sort" matches neither "SortBy=2" nor
        // "Sort =2".
        if (StartsWith(TrimLeftView(Lines[i]), k)) return lastKeyLine_ = i;
    }
    return lastKeyLine_ = -1;
}

bool TIniReader::Value(std::string_view key, TTrace& trace) const {
    const int i = KeyIndex(key);
    if (i < 0) return false;
    trace.SetText(Lines[i]);
    trace.Before("=");
    return true;
}

int TIniReader::ReadInt(std::string_view key) const {
    TTrace t;
    if (!Value(key, t) || t.Ends()) return 0;
    return t.Number();
}

bool TIniReader::ReadFlag(std::string_view key) const {
    TTrace t;
    if (!Value(key, t) || t.Ends()) return false;
    return StrToBool(t.Word());
}

TPoint TIniReader::ReadPoint(std::string_view key) const {
    TTrace t;
    if (!Value(key, t) || t.Ends()) return {};
    // Filled locally, so a bad Y throws before the caller gets half a point. "12,7" gives X 12 and
    // Y 7.
    TPoint p;
    p.X = t.Number();
    t.Before(",");
    p.Y = t.Number();
    return p;
}

bool TIniReader::ReadIntList(std::string_view key, std::span<int> values) const {
    TTrace t;
    if (!Value(key, t)) return false;
    for (size_t i = 0; i < values.size() && !t.Ends(); ++i) {
        values[i] = t.Number();
        t.Before(",");
    }
    return true;
}

bool TIniReader::HasKey(std::string_view key) const {
    return KeyIndex(key) >= 0;
}

std::string TIniReader::KeyLine(std::string_view key) const {
    const int i = KeyIndex(key);
    return i < 0 ? std::string() : Lines[i];
}

void TIniReader::ReadStrList(std::string_view key, std::vector<std::string>& list) const {
    // Cleared before the lookup, so a missing key empties the list too; a caller that wants to
    // keep its list asks HasKey first.
    list.clear();
    TTrace t;
    if (!Value(key, t)) return;
    while (!t.Ends())
        list.push_back(QuotedField(t));
}

std::string TIniReader::ReadStr(std::string_view key) const {
    TTrace t;
    if (!Value(key, t) || t.Ends()) return {};
    // The whole rest is the value, also when a hand-made line has a stray quote in it.
    std::string_view value = t.RestView();
    if (StartsWith(value, "\"")) value.remove_prefix(1);
    // A value that is a lone quote is already empty after the line above, and back() needs a
    // character.
    if (!value.empty() && value.back() == '"') value.remove_suffix(1);
    return UnescapeText(value);
}

void ReadSetting(const TIniReader& ini, TIniRead& found, const std::function<bool()>& read) {
    try {
        if (read()) ++found.Settings;
    } catch (const ENaN& e) {
        found.BadLines.push_back({ini.LastKeyLine() + 1, e.what()});
    }
}

} // namespace hq
