// The game manager's report list: a game of 100 reports of 2 MB each, identified by
// their dates as the list is shown.
#include "manager/GameManager.h"
#include "model/Game.h"
#include "repgen/RepGen.h"
#include "settings/Config.h"
#include "text/AtlaDate.h"
#include "text/TextFile.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace fs = std::filesystem;
using namespace hq;

namespace {

constexpr int ReportCount = 100;
constexpr size_t ReportSize = 2'000'000;

class TSilentPrompts : public IManagerPrompts {
public:
    bool AskYesNo(const std::string&) override { return false; }
    bool AskOkCancel(const std::string&) override { return true; }
    void ShowError(const std::string&) override {}
    void ShowWarning(const std::string&) override {}
};

std::string ReportName(int k) {
    return "turn" + std::to_string(k + 1) + ".rep";
}

// Settings of a home folder with the game "bench" selected; its reports are written once per
// run.
TConfig PrepareGame() {
    const fs::path home = fs::temp_directory_path() / "hexquire-bench-manager";
    static const bool written = [&home] {
        fs::create_directories(home / "bench");
        TRepGenOptions o;
        o.Seed = 11;
        o.Width = 64;
        o.Height = 64;
        std::string text = GenerateReport(o);
        while (text.size() < ReportSize)
            text += text.substr(text.find("\n\n") + 2);
        text.resize(text.rfind('\n', ReportSize) + 1);
        const size_t date = text.find(TurnToDate(1));
        for (int k = 0; k < ReportCount; ++k) {
            const fs::path file = home / "bench" / ReportName(k);
            if (!fs::exists(file) || fs::file_size(file) < ReportSize - 1000) {
                std::string report = text;
                report.replace(date, TurnToDate(1).size(), TurnToDate(k + 1));
                SaveFile(file.string(), report);
            }
        }
        return true;
    }();
    (void)written;
    TConfig c;
    c.Home = home.string() + "/";
    c.Manager.Games = {"bench"};
    c.Manager.GameIndex = 0;
    for (int k = 0; k < ReportCount; ++k)
        c.CurrentGame.Reports.push_back(ReportName(k));
    return c;
}

void CheckListed(benchmark::State& state, const TGameManager& manager) {
    if (manager.Rows().size() != ReportCount || manager.Rows().back().Date.empty())
        state.SkipWithError("the reports were not identified");
}

// The list as the dialog shows it when it opens: every file identified by its date.
void BM_ListReports(benchmark::State& state) {
    TConfig config = PrepareGame();
    TSilentPrompts prompts;
    for (auto _ : state) {
        TGameManager manager(prompts, config);
        manager.RefreshReportList();
        CheckListed(state, manager);
    }
    state.counters["reports"] = ReportCount;
}
BENCHMARK(BM_ListReports)->Unit(benchmark::kMillisecond);

// Every later refresh (after Add, Del, Read List) of the same dialog.
void BM_ListReportsAgain(benchmark::State& state) {
    TConfig config = PrepareGame();
    TSilentPrompts prompts;
    TGameManager manager(prompts, config);
    manager.RefreshReportList();
    for (auto _ : state) {
        manager.RefreshReportList();
        CheckListed(state, manager);
    }
}
BENCHMARK(BM_ListReportsAgain)->Unit(benchmark::kMillisecond);

} // namespace
