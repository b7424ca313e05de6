/*
 * Records why a history file did not read whole, words it for the player and keeps a copy of the
 * file before it is replaced. MakeHistoryProblem works at load time and notes the size and hash of
 * the text. KeepIncompleteHistory works at save time and compares them with the file on disk, to
 * tell whether it is still the one that was read. Both go through the same row of names from
 * BackupName.
 */
#include "history/HistoryProblems.h"

#include "text/TextFile.h"

#include <filesystem>
#include <functional>
#include <system_error>

namespace hq {

namespace fs = std::filesystem;

// No one keeps that many damaged copies; past them the save is refused.
static constexpr int MaxBackups = 1000;

static std::string BackupName(const std::string& path, int n) {
    return path + ".bak" + (n == 0 ? std::string() : std::to_string(n));
}

static std::string FileName(const std::string& path) {
    return fs::path(path).filename().string();
}

// std::hash gives equal results only within one run of the program, so the value serves to compare
// load with save but must not be stored in a file.
static std::size_t TextHash(std::string_view text) {
    return std::hash<std::string_view>{}(text);
}

std::string FreeBackupName(const std::string& path) {
    for (int n = 0; n < MaxBackups; ++n) {
        std::error_code ec;
        const std::string name = BackupName(path, n);
        // A name whose lookup fails counts as taken; only one known to be absent is returned.
        if (!fs::exists(name, ec) && !ec) return name;
    }
    throw EFileError("There are too many copies of \"" + path + "\" beside it already.");
}

THistoryProblem MakeHistoryProblem(const std::string& path, const std::string* text, int line,
                                   std::string message) {
    THistoryProblem p;
    p.File = path;
    p.Line = line;
    p.Message = std::move(message);
    p.Unread = !text;
    if (text) {
        p.Size = text->size();
        p.Hash = TextHash(*text);
    }
    // With Backup left empty, HistoryProblemText omits the sentence about the kept file.
    if (text && text->empty()) return p; // nothing in it to keep
    try {
        p.Backup = FreeBackupName(path);
    } catch (const EFileError&) {
        // The save says so when it comes to it.
    }
    return p;
}

std::string HistoryProblemText(const THistoryProblem& problem) {
    const std::string name = FileName(problem.File);
    std::string text = '"' + name + '"';
    if (problem.Line > 0) text += ", line " + std::to_string(problem.Line);
    text += ": " + problem.Message;
    if (!problem.Backup.empty())
        text +=
            " The file is kept as \"" + FileName(problem.Backup) + "\" when the history is saved.";
    return text;
}

static bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    // equivalent fails when a file does not exist; the normalized paths are compared then.
    if (fs::equivalent(a, b, ec) && !ec) return true;
    return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec) && !ec;
}

void KeepIncompleteHistory(const TGame& game, const std::string& path) {
    const THistoryProblem* problem = nullptr;
    for (const THistoryProblem& p : game.HistoryProblems)
        if (SameFile(p.File, path)) problem = &p;
    std::error_code ec;
    // Unread is tested apart from Size, because a file that could not be read has no measured size
    // and must still be kept.
    if (!problem || (!problem->Unread && problem->Size == 0) || !fs::exists(path, ec)) return;
    const auto text = LoadFile(path);
    if (!text)
        throw EFileError("Cannot keep \"" + path +
                         "\" beside the new history: it cannot be read. It was not replaced.");
    // A file this game wrote since holds all that the history knows.
    if (!problem->Unread && (text->size() != problem->Size || TextHash(*text) != problem->Hash))
        return;
    // If "NAME.bak" holds other text and "NAME.bak1" is free, the copy becomes "NAME.bak1". If
    // "NAME.bak" already holds this text, nothing is copied, so repeated saves do not pile up
    // copies.
    for (int n = 0; n < MaxBackups; ++n) {
        const std::string name = BackupName(path, n);
        if (!fs::exists(name, ec)) {
            // copy_file never overwrites here: a copy made meanwhile moves us on.
            if (fs::copy_file(path, name, fs::copy_options::none, ec)) return;
            if (ec == std::errc::file_exists) continue;
            throw EFileError("Cannot keep \"" + path + "\" as \"" + name + "\": " + ec.message() +
                             ". The file was not replaced.");
        }
        if (LoadFile(name) == text) return; // kept already
    }
    throw EFileError("There are too many copies of \"" + path +
                     "\" beside it already. The file was not replaced.");
}

} // namespace hq
