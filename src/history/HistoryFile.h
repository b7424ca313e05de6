#pragma once

#include "model/Game.h"
#include "text/MyStrings.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hq {

// One history file as its reader goes through it: its sections one after the
// other, and what went wrong on the way, told as the player reads it.
class THistoryFile {
public:
    // In a file of standAlone sections a bad line ends only its own section (the
    // map's two levels); otherwise it ends the reading of the whole file.
    THistoryFile(std::string path, bool standAlone);

    // Hands every line of the section under the first line that is header to
    // lineReader, up to the first blank line. A line whose reader throws an EError is bad; a
    // file that ends before that blank line seems cut short; a missing header is
    // told at the end, unless the file already seems cut short.
    void ReadDataSection(std::string_view header, const std::function<void(TTrace&)>& lineReader);

    // Adds what was found wrong to the game's history problems and returns it.
    std::vector<THistoryProblem> Finish(TGame& game);

private:
    void Add(int line, std::string message);

    std::string path_;
    bool standAlone_;
    std::optional<std::string> text_;
    TStringList lines_;
    // False once the file is missing or unreadable, or (without standAlone
    // sections) after a bad line or an unclosed section.
    bool goesOn_ = true;
    bool endedEarly_ = false; // a problem already says that the file seems cut short
    std::vector<std::string> missing_;
    std::vector<THistoryProblem> problems_;
};

} // namespace hq
