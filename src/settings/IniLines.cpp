#include "settings/IniLines.h"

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
    std::string line = KeyEq(key) + '"';
    for (char c : s) {
        line += c;
        if (c == '"') line += '"';
    }
    return line + '"';
}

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
        // List items are read back up to the next double quote, with no escape for one
        // inside; a single quote in its place keeps the rest of the line readable.
        std::string item = list[i];
        std::replace(item.begin(), item.end(), '"', '\'');
        line += '"' + item + '"';
    }
    return line;
}

bool TIniReader::FindSection(std::string_view header) {
    return FindLine(Lines, SectionIndex, header);
}

int TIniReader::KeyIndex(std::string_view key) const {
    const std::string k = KeyEq(key);
    for (int i = std::max(SectionIndex, 0); i < static_cast<int>(Lines.size()); ++i) {
        if (Contains(Lines[i], k)) return lastKeyLine_ = i;
        if (IsBlank(Lines[i])) break;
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
    list.clear();
    TTrace t;
    if (!Value(key, t)) return;
    while (!t.Ends())
        list.push_back(t.QuotedItem());
}

std::string TIniReader::ReadStr(std::string_view key) const {
    TTrace t;
    if (!Value(key, t) || t.Ends()) return {};
    return Unquote(t.Rest(), '"');
}

void ReadSetting(const TIniReader& ini, TIniRead& found, const std::function<bool()>& read) {
    try {
        if (read()) ++found.Settings;
    } catch (const ENaN& e) {
        found.BadLines.push_back({ini.LastKeyLine() + 1, e.what()});
    }
}

} // namespace hq
