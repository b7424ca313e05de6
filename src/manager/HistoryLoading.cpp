#include "manager/HistoryLoading.h"

#include "history/GameData.h"
#include "history/MapHistory.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace hq {

std::vector<THistoryNote> LoadHistoryFiles(TGame& game, const std::string& folder) {
    std::vector<THistoryNote> notes;
    // SEAM (history problems): LoadGameData and LoadMapHistory are to return what they
    // could not read, as a list of THistoryProblem { File, Line, Message }. Once they
    // do, append each of them to notes here; everything after this works already.
    LoadGameData(game, (fs::path(folder) / "game.dat").string());
    LoadMapHistory(game, (fs::path(folder) / "game.map").string());
    return notes;
}

void LogHistoryNotes(const std::vector<THistoryNote>& notes, TStringList& log) {
    std::string file;
    for (const THistoryNote& n : notes) {
        if (n.File != file) {
            file = n.File;
            log.push_back("Reading " + file);
        }
        log.push_back("    line " + std::to_string(n.Line) + ": " + n.Message);
    }
    if (!notes.empty())
        log.push_back("");
}

std::string HistoryNotesMessage(const std::string& gameName,
                                const std::vector<THistoryNote>& notes) {
    std::string text = "The history of game \"" + gameName +
                       "\" was not read completely; what came before each bad line is kept.\n";
    for (const THistoryNote& n : notes)
        text += "\n" + fs::path(n.File).filename().string() + ", line " + std::to_string(n.Line) +
                ": " + n.Message;
    return text;
}

} // namespace hq
