/*
 * Walks a game folder twice over for what an interrupted run left: one function deletes temporary
 * files of unfinished saves, the other lists report files missing from the caller's entries. Both
 * judge a file by its name and kind and sort their results, since a directory is read in no set
 * order. A folder that cannot be read ends its walk quietly through the error code.
 * TGameManager::Hold removes leftovers only once it has the folder's lock, as a save still running
 * elsewhere would have such a file too.
 */
#include "manager/GameFolderCheck.h"

#include "text/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace fs = std::filesystem;

namespace hq {

namespace {

// Empty text gives false, so callers that accept an empty part must test for it themselves.
bool AllOf(std::string_view text, std::string_view chars) {
    return !text.empty() && text.find_first_not_of(chars) == std::string_view::npos;
}

constexpr std::string_view Digits = "0123456789";

// "game.dat.tmp1a2B3c": how older versions named a save under way.
bool IsOlderLeftover(const std::string& name) {
    for (const std::string_view file : {"game.dat", "game.map", "game.ini"}) {
        const std::string mark = std::string(file) + ".tmp";
        // The length is compared first, so exactly six characters are left for AllOf:
        // "game.dat.tmp1a2B3c" is 12 + 6 = 18 long.
        if (name.size() == mark.size() + 6 && name.compare(0, mark.size(), mark) == 0 &&
            AllOf(std::string_view(name).substr(mark.size()),
                  "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"))
            return true;
    }
    return false;
}

// "oct_1.rep", "oct_10.json", "oct_1-4.rep" (an ally's), "clipboard.tmp", "clipboard3.tmp".
bool IsProgramReportName(std::string_view name) {
    if (name.starts_with("clipboard") && name.ends_with(".tmp")) {
        // 13 is "clipboard" (9) plus ".tmp" (4): "clipboard3.tmp" leaves "3", "clipboard.tmp"
        // leaves nothing.
        const std::string_view n = name.substr(9, name.size() - 13);
        return n.empty() || AllOf(n, Digits);
    }
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view ext = name.substr(dot);
    std::string_view stem = name.substr(0, dot);
    // The faction is cut off before the month and number are checked: "oct_1-4" becomes "oct_1".
    if (const size_t dash = stem.find('-'); dash != std::string_view::npos) {
        const std::string_view faction = stem.substr(dash + 1);
        if (faction.empty() || !AllOf(faction, Digits)) return false;
        stem = stem.substr(0, dash);
    }
    // The size test comes before stem[3] and guarantees at least one character after the
    // underscore.
    return (ext == ".rep" || ext == ".json") && stem.size() > 4 && stem[3] == '_' &&
           AllOf(stem.substr(0, 3), "abcdefghijklmnopqrstuvwxyz") && AllOf(stem.substr(4), Digits);
}

} // namespace

std::vector<std::string> RemoveLeftovers(const std::string& folder) {
    std::vector<std::string> removed;
    for (const fs::path& dir : {fs::path(folder), fs::path(folder) / "orders"}) {
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            // An error here skips just this entry, because increment sets ec anew.
            if (!it->is_regular_file(ec)) continue;
            if (!IsSaveLeftover(it->path().string()) && !IsOlderLeftover(name)) continue;
            std::error_code removing;
            // A file that could not be removed is not reported, and the walk goes on.
            if (fs::remove(it->path(), removing)) removed.push_back(name);
        }
    }
    std::sort(removed.begin(), removed.end());
    return removed;
}

std::vector<std::string> UnlistedReportFiles(const std::string& folder,
                                             const std::vector<std::string>& entries) {
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsProgramReportName(name) || !it->is_regular_file(ec)) continue;
        // Names are compared exactly, so an entry that carries a path does not cover the file.
        if (std::find(entries.begin(), entries.end(), name) == entries.end()) found.push_back(name);
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace hq
