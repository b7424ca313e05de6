#pragma once

#include "text/MyStrings.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hq {

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Writers of one «Key=value» line each, without blanks around "="; texts are quoted as
// QuoteText (text/TextFile.h) quotes them.
std::string WriteInt(std::string_view key, int n);
std::string WriteFlag(std::string_view key, bool b);
std::string WritePoint(std::string_view key, TPoint p);
std::string WriteStr(std::string_view key, const std::string& s);
std::string WriteIntList(std::string_view key, std::span<const int> values);
std::string WriteStrList(std::string_view key, const std::vector<std::string>& list);

// Reads the keys of one section of an ini file. A key is the first line at or after
// SectionIndex that starts with Key + "=" (blanks before it aside), before the first
// blank line; a missing key or an empty value gives the reader's default. Numbers that
// are not numbers raise ENaN.
// LastKeyLine tells which line that was.
class TIniReader {
public:
    const TStringList& Lines;
    int SectionIndex = 0;

    explicit TIniReader(const TStringList& lines, int sectionIndex = 0)
        : Lines(lines), SectionIndex(sectionIndex) {}
    // The reader keeps a reference to the lines.
    TIniReader(TStringList&&, int = 0) = delete;

    // Moves SectionIndex to the first line from it on that is the header (blanks around
    // it aside); when there is none, SectionIndex stays and the result is false.
    bool FindSection(std::string_view header);

    int ReadInt(std::string_view key) const;
    bool ReadFlag(std::string_view key) const;
    TPoint ReadPoint(std::string_view key) const;
    // Fills values from the front while numbers last; the other slots keep their values.
    // False when the key is missing.
    bool ReadIntList(std::string_view key, std::span<int> values) const;
    bool HasKey(std::string_view key) const;
    // The key's whole line; empty when the key is missing.
    std::string KeyLine(std::string_view key) const;
    void ReadStrList(std::string_view key, std::vector<std::string>& list) const;
    std::string ReadStr(std::string_view key) const;
    // The index of the line of the key last looked for; -1 when it was missing.
    int LastKeyLine() const { return lastKeyLine_; }

private:
    // The index of the key's line; -1 when the key is missing.
    int KeyIndex(std::string_view key) const;
    // The cursor after the "=" of the key's line; false when the key is missing.
    bool Value(std::string_view key, TTrace& trace) const;

    mutable int lastKeyLine_ = -1;
};

// A line of a settings file that could not be read: its number from 1, and why.
struct TBadLine {
    int Line = 0;
    std::string Message;
    friend bool operator==(const TBadLine&, const TBadLine&) = default;
};

// What reading the lines of a settings file found: how many settings they gave, and the
// lines that could not be read.
struct TIniRead {
    int Settings = 0;
    std::vector<TBadLine> BadLines;
};

// Reads one setting with read, which tells whether the lines hold it. A number that is no
// number makes its line a bad one: the setting keeps the value it had, and the reading
// goes on with the next.
void ReadSetting(const TIniReader& ini, TIniRead& found, const std::function<bool()>& read);

} // namespace hq
