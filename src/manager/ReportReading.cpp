/*
 * Puts report files in reading order, drops repeated ones and reads the rest into a game, folding
 * older turns into its history. The order matters throughout: DropRepeatedTurns looks for repeats
 * only among neighbours of the same turn, and ReadReportsIntoGame counts on getting the turns from
 * oldest to newest. While reading, a file is known by its index in the list, under which its
 * outcome is returned and passed to onRead.
 */
#include "manager/ReportReading.h"

#include "manager/ReportText.h"
#include "model/Game.h"
#include "report/JsonReportReader.h"
#include "report/RepRead.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <map>

namespace hq {

std::vector<TReportFile> OrderReportsOldestFirst(const std::vector<std::string>& paths) {
    std::vector<TReportFile> files;
    for (const auto& p : paths) {
        int turn = -1;
        try {
            turn = ReportTurn(p);
        } catch (const EError&) {
            // A file whose turn can't be told stays in the list as turn 0. The sort counts -1 as 0
            // too, so turns 5, -1, 3, 0 come out as -1, 0, 3, 5.
            turn = 0;
        }
        files.push_back(
            {p, turn, turn > 0 && IsJsonReportFile(p), turn > 0 ? ReportFaction(p) : 0});
    }
    std::stable_sort(files.begin(), files.end(), [](const TReportFile& a, const TReportFile& b) {
        return std::max(a.Turn, 0) < std::max(b.Turn, 0);
    });
    PutFactionFirst(files);
    return files;
}

void PutFactionFirst(std::vector<TReportFile>& files, int faction) {
    // With no faction given, the first dated file that has a positive faction decides.
    for (size_t i = 0; i < files.size() && faction <= 0; ++i)
        if (files[i].Turn > 0) faction = files[i].Faction;
    std::stable_sort(files.begin(), files.end(), [&](const TReportFile& a, const TReportFile& b) {
        const int ta = std::max(a.Turn, 0), tb = std::max(b.Turn, 0);
        if (ta != tb) return ta < tb;
        // The chosen faction only breaks ties within a turn. For faction 7, the reports 3/5, 3/7,
        // 4/7 (turn/faction) become 3/7, 3/5, 4/7.
        return a.Faction == faction && b.Faction != faction;
    });
}

std::vector<size_t> JsonTwins(const std::vector<TReportFile>& files) {
    std::map<std::pair<int, int>, size_t> json; // by turn and faction
    // Undated files stay out of the map, so an undated text never finds a twin. Of two JSON
    // reports with the same key, the later index stays.
    for (size_t i = 0; i < files.size(); ++i)
        if (files[i].Json && files[i].Turn > 0) json[{files[i].Turn, files[i].Faction}] = i;
    std::vector<size_t> twins(files.size(), std::string::npos);
    for (size_t i = 0; i < files.size(); ++i) {
        const auto it = json.find({files[i].Turn, files[i].Faction});
        if (!files[i].Json && it != json.end()) twins[i] = it->second;
    }
    return twins;
}

// Expects the files grouped by turn, since the search for a later report stops where the turn
// changes. The last report of a turn and faction stays: of 5/7, 5/9, 5/7 (turn/faction) the first
// is skipped with a log line. A text report with a JSON twin goes without one.
void DropRepeatedTurns(std::vector<TReportFile>& files, TStringList& log) {
    const std::vector<size_t> twins = JsonTwins(files);
    std::vector<TReportFile> kept;
    for (size_t i = 0; i < files.size(); ++i) {
        if (twins[i] != std::string::npos) continue;
        // A later file of the same turn and faction, not a text twin.
        size_t next = i + 1;
        while (next < files.size() && files[next].Turn == files[i].Turn &&
               (twins[next] != std::string::npos || files[next].Faction != files[i].Faction))
            ++next;
        const bool repeated = files[i].Turn > 0 && next < files.size() &&
                              files[next].Turn == files[i].Turn &&
                              files[next].Faction == files[i].Faction;
        if (repeated)
            log.push_back("Skipping " + files[i].Path + ": " + files[next].Path +
                          " is of the same turn.");
        else
            kept.push_back(std::move(files[i]));
    }
    files = std::move(kept);
}

static TReadResult ReadOne(TGame& game, const std::string& path, TStringList& log) {
    std::optional<std::string> text;
    std::string leftOut; // why a template beside the report is not the report's
    try {
        text = ReportWithTemplateBeside(path, &leftOut);
    } catch (const EError& e) {
        log.push_back("Reading " + path);
        log.push_back(std::string("    ") + e.what());
        log.push_back("");
        return TReadResult::Failed;
    }
    // Marks where this reading's lines begin. With 10 lines in the log, the reader's first one
    // gets index 10 and the remark goes in at 11; the size test below makes sure that place
    // exists.
    const size_t first = log.size();
    const TReadResult result = text ? ReadAllyReportLines(game, SplitLines(*text), path, log)
                                    : ReadAllyReport(game, path, log);
    // Told under the reading's first line, among the reader's own remarks.
    if (!leftOut.empty() && log.size() > first)
        log.insert(log.begin() + static_cast<std::ptrdiff_t>(first) + 1, "    " + leftOut);
    return result;
}

static bool HasTurn(const TGame& game, const TTurn* turn) {
    // Only addresses are compared; the turn isn't looked into, as it may already be gone from the
    // game.
    return std::any_of(game.Turns.begin(), game.Turns.end(),
                       [&](const auto& t) { return t.get() == turn; });
}

std::vector<TReportOutcome>
ReadReportsIntoGame(TGame& game, const std::vector<TReportFile>& files, int keepReps,
                    TStringList& log, const std::function<void(size_t, TReportOutcome)>& onRead) {
    // At least one turn stays unfolded, even for a keepReps of 0 or less.
    const size_t keep = static_cast<size_t>(std::max(keepReps, 1));
    std::vector<TReportOutcome> outcomes(files.size(), TReportOutcome::Failed);
    // The turns read and not yet folded, oldest first, each with the files that made it.
    std::deque<std::pair<std::vector<size_t>, TTurn*>> kept;
    for (size_t i = 0; i < files.size(); ++i) {
        // The result of a reading doesn't tell which turn it made, so the turns before it are
        // noted and one not among them is taken as new.
        std::vector<const TTurn*> before;
        for (const auto& t : game.Turns)
            before.push_back(t.get());
        const TReadResult result = ReadOne(game, files[i].Path, log);
        TTurn* added = nullptr;
        for (const auto& t : game.Turns)
            if (std::find(before.begin(), before.end(), t.get()) == before.end()) added = t.get();
        // A turn that a later report replaced is no longer there to fold.
        std::erase_if(kept, [&](const auto& k) { return !HasTurn(game, k.second); });
        if (result != TReadResult::Failed && !added && files[i].Turn > 0) {
            // An ally's report merged into the turn of its month.
            for (auto& k : kept)
                if (k.second->Num == files[i].Turn) {
                    // The file joins the turn's list and so is archived along with it. If no kept
                    // turn has this number, the outcome stays Failed.
                    k.first.push_back(i);
                    outcomes[i] =
                        result == TReadResult::Read ? TReportOutcome::Read : TReportOutcome::Errors;
                }
            if (onRead) onRead(i, outcomes[i]);
            continue;
        }
        if (result == TReadResult::Failed || !added) {
            if (onRead) onRead(i, TReportOutcome::Failed);
            continue;
        }
        if (const TFaction* player = game.PlayerFaction())
            game.Colors.DefaultAttitude = player->Attitude;
        game.RepaintFactions();
        outcomes[i] = result == TReadResult::Read ? TReportOutcome::Read : TReportOutcome::Errors;
        kept.emplace_back(std::vector<size_t>{i}, added);
        if (onRead) onRead(i, outcomes[i]);
        while (kept.size() > keep) {
            // The pair is copied because pop_front destroys it. With keepReps 2, turns 3, 4 and 5
            // fold turn 3 once 5 is read, and onRead is called again for its files, now Archived.
            const auto [indices, turn] = kept.front();
            kept.pop_front();
            MergeIntoHistory(turn);
            for (size_t index : indices) {
                outcomes[index] = TReportOutcome::Archived;
                if (onRead) onRead(index, TReportOutcome::Archived);
            }
        }
    }
    // The newest report read is current, whatever a failed one after it left.
    if (!kept.empty())
        for (size_t t = 0; t < game.Turns.size(); ++t)
            if (game.Turns[t].get() == kept.back().second) game.SetCurrent(static_cast<int>(t));
    return outcomes;
}

} // namespace hq
