#include "manager/ReportReading.h"

#include "model/Game.h"
#include "report/RepRead.h"

#include <algorithm>

namespace hq {

std::vector<TReportFile> OrderReportsOldestFirst(const std::vector<std::string>& paths) {
    std::vector<TReportFile> files;
    for (const auto& p : paths) {
        int turn = -1;
        try {
            turn = ReportTurn(p);
        } catch (const std::exception&) {
            turn = 0;
        }
        files.push_back({p, turn});
    }
    std::stable_sort(files.begin(), files.end(),
                     [](const TReportFile& a, const TReportFile& b) {
                         return std::max(a.Turn, 0) < std::max(b.Turn, 0);
                     });
    return files;
}

std::vector<TReportOutcome> ReadReportsIntoGame(
    TGame& game, const std::vector<TReportFile>& files, int keepReps, TStringList& log,
    const std::function<void(size_t, TReportOutcome)>& onRead) {
    const auto readable = std::count_if(files.begin(), files.end(),
                                        [](const TReportFile& f) { return f.Turn > 0; });
    const long limit = static_cast<long>(readable) - std::max(keepReps, 1);
    long read = 0;
    std::vector<TReportOutcome> outcomes;
    for (size_t i = 0; i < files.size(); ++i) {
        const int result = ReadReport(game, files[i].Path, log);
        TReportOutcome outcome = result == rrRead     ? TReportOutcome::Read
                                 : result == rrErrors ? TReportOutcome::Errors
                                                      : TReportOutcome::Failed;
        if (result != rrFailed) {
            if (const TFaction* player = game.PlayerFaction())
                game.Colors.DefaultAttitude = player->Attitude;
            game.RepaintFactions();
            ++read;
            if (read <= limit && game.Turns.size() > 1) {
                MergeIntoHistory(game.Turns[1].get());
                outcome = TReportOutcome::Archived;
            }
        }
        outcomes.push_back(outcome);
        if (onRead)
            onRead(i, outcome);
    }
    return outcomes;
}

} // namespace hq
