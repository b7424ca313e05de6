/*
 * Reads and writes the two history files of a game folder, and turns the problems met while
 * reading into log lines or a message. Loading puts the problems of game.dat before those of
 * game.map, and the headings in the log build on that grouping.
 */
#include "manager/HistoryLoading.h"

#include "history/GameData.h"
#include "history/HistoryProblems.h"
#include "history/MapHistory.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace hq {

std::vector<THistoryProblem> LoadHistoryFiles(TGame& game, const std::string& folder) {
    std::vector<THistoryProblem> problems =
        LoadGameData(game, (fs::path(folder) / "game.dat").string());
    for (THistoryProblem& p : LoadMapHistory(game, (fs::path(folder) / "game.map").string()))
        problems.push_back(std::move(p));
    return problems;
}

TResult<> SaveHistoryFiles(const TGame& game, const std::string& folder, std::string_view version) {
    // Both writes run in one Catching call, so a throw from the first leaves game.map unwritten.
    return Catching([&] {
        SaveGameData(game, (fs::path(folder) / "game.dat").string(), version);
        SaveMapHistory(game, (fs::path(folder) / "game.map").string(), version);
    });
}

void LogHistoryProblems(const std::vector<THistoryProblem>& problems, TStringList& log) {
    std::string file;
    for (const THistoryProblem& p : problems) {
        // A heading is written where the file name changes: two problems of game.dat and one of
        // game.map give two headings and three indented lines.
        if (p.File != file) {
            file = p.File;
            log.push_back("Reading " + file);
        }
        log.push_back("    " + HistoryProblemText(p));
    }
    if (!problems.empty()) log.push_back("");
}

std::string HistoryProblemsMessage(const std::string& gameName,
                                   const std::vector<THistoryProblem>& problems) {
    std::string text = "The history of game \"" + gameName +
                       "\" was not read completely; what came before each bad line is kept.\n";
    for (const THistoryProblem& p : problems)
        text += "\n" + HistoryProblemText(p);
    return text;
}

} // namespace hq
