/*
 * Loads a history file once, then serves its sections from memory and gathers a message for each
 * thing that goes wrong. The constructor fills lines_, ReadDataSection is called once per section,
 * and Finish comes last, because only then is it known which headers were missing. goesOn_ decides
 * whether later sections are still tried, and endedEarly_ keeps Finish from reporting missing
 * sections that a cut file explains.
 */
#include "history/HistoryFile.h"

#include "history/HistoryProblems.h"
#include "text/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace hq {

static std::string Lines(int n) {
    return n == 1 ? "1 line" : std::to_string(n) + " lines";
}

static std::string LinesBefore(int line) {
    if (line == 1) return "no line came before it";
    if (line == 2) return "the line before it was read";
    return "the " + std::to_string(line - 1) + " lines before it were read";
}

THistoryFile::THistoryFile(std::string path, bool standAlone)
    : path_(std::move(path)), standAlone_(standAlone) {
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) {
        goesOn_ = false; // a game without history yet
        return;
    }
    try {
        text_ = LoadFile(path_);
    } catch (const EFileError&) {
        text_.reset();
    }
    if (!text_) {
        goesOn_ = false;
        Add(0, "The file cannot be read, so the history starts without it.");
        return;
    }
    lines_ = SplitLines(*text_);
    if (lines_.empty()) {
        goesOn_ = false;
        endedEarly_ = true;
        Add(0, "The file is empty, so the history starts without it.");
    }
}

void THistoryFile::Add(int line, std::string message) {
    // The text is passed as null when the file could not be loaded, which is how
    // MakeHistoryProblem tells that case from an empty file.
    problems_.push_back(
        MakeHistoryProblem(path_, text_ ? &*text_ : nullptr, line, std::move(message)));
}

void THistoryFile::ReadDataSection(std::string_view header,
                                   const std::function<void(TTrace&)>& lineReader) {
    if (!goesOn_) return;
    // Only a line of its own is a header: a value may well mention one.
    const auto at = std::find_if(lines_.begin(), lines_.end(),
                                 [&](const std::string& l) { return TrimView(l) == header; });
    if (at == lines_.end()) {
        // A missing header is only noted here and does not stop the reading; the next section is
        // still looked for.
        missing_.emplace_back(header);
        return;
    }
    const int index = static_cast<int>(at - lines_.begin());
    const int count = static_cast<int>(lines_.size());
    for (int i = index + 1;; ++i) {
        if (i >= count) {
            // Every section ends with an empty line: without it the file was cut.
            Add(count, "The file ends after this line, inside the section " + std::string(header) +
                           " (the empty line that closes it is missing): it seems cut short. All " +
                           Lines(count) + " were read.");
            endedEarly_ = true;
            goesOn_ = standAlone_;
            return;
        }
        if (IsBlank(lines_[i])) return;
        // Only EError marks a line as bad; other exceptions pass through to the caller. What
        // lineReader did with earlier lines is not undone.
        try {
            TTrace trace(lines_[i]);
            lineReader(trace);
        } catch (const EError& e) {
            // Messages count lines from 1, the index from 0.
            const int line = i + 1;
            std::string message = std::string("The line cannot be read: ") + e.what() + ". ";
            if (standAlone_)
                message += "The rest of the section " + std::string(header) + " was skipped; " +
                           LinesBefore(line) + ", and the other section was read on its own.";
            else
                message += "The reading stopped at this line; " + LinesBefore(line) + ".";
            if (line == count) {
                message += " The file ends with this line: it seems cut short.";
                // Finish then says nothing of sections not found, as this message already accounts
                // for them.
                endedEarly_ = true;
            }
            Add(line, std::move(message));
            // With standAlone_ the next call searches for its own header; without it, later calls
            // return at once and note no missing header.
            goesOn_ = standAlone_;
            return;
        }
    }
}

std::vector<THistoryProblem> THistoryFile::Finish(TGame& game) {
    // A file cut short lacks its last sections; the problem at its end says so.
    if (!missing_.empty() && !endedEarly_) {
        std::string names;
        // Joins the names as a sentence would: "A", "A and B", "A, B and C".
        for (size_t i = 0; i < missing_.size(); ++i)
            names += (i == 0 ? "" : i + 1 == missing_.size() ? " and " : ", ") + missing_[i];
        Add(0, (missing_.size() == 1 ? "The file has no section " : "The file has no sections ") +
                   names + "; it may have been cut short. The rest of it was read.");
    }
    // The copy into the game must come before the return, which moves problems_ out and leaves
    // nothing to copy.
    game.HistoryProblems.insert(game.HistoryProblems.end(), problems_.begin(), problems_.end());
    return std::move(problems_);
}

} // namespace hq
