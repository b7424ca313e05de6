#include "manager/GameManager.h"

#include "history/GameData.h"
#include "history/MapHistory.h"
#include "manager/ReportReading.h"
#include "model/Game.h"
#include "report/RepRead.h"
#include "settings/Config.h"
#include "text/AtlaDate.h"
#include "text/TextFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;

namespace hq {

TAttitudeColors AttitudeColorsOf(const TAttitudeConfig& config) {
    TAttitudeColors colors;
    colors.Colors = config.Colors;
    colors.OverDefault = config.OverDefault;
    return colors;
}

TGameManager::TGameManager(IManagerPrompts& prompts, std::unique_ptr<TGame>& openGame)
    : prompts_(prompts), game_(openGame) {}

TGameManager::~TGameManager() = default;

const std::vector<std::string>& TGameManager::Games() const { return Config.Manager.Games; }

bool TGameManager::HasSelection() const {
    const int i = Config.Manager.GameIndex;
    return i >= 0 && i < static_cast<int>(Games().size());
}

std::string TGameManager::SelectedGame() const {
    if (!HasSelection())
        return {};
    const std::string& name = Games()[Config.Manager.GameIndex];
    return name.empty() ? "unnamed" : name;
}

std::string TGameManager::SelectedFolder() const { return GameFolder(SelectedGame()); }

void TGameManager::Open() {
    if (HasSelection()) {
        try {
            Config.CurrentGame.Load(SelectedGame());
        } catch (const std::exception& e) {
            prompts_.ShowError(e.what());
        }
    }
    RefreshReportList();
}

bool TGameManager::Close(const std::function<void(int)>& progress) {
    if (!game_) {
        if (!rows_.empty())
            ReadGame(progress);
        else if (!prompts_.AskOkCancel("No game is loaded. Close anyway?"))
            return false;
    }
    SaveSelectedSettings();
    // The settings of another game chosen but not read must not reach the open game's folder.
    if (game_ && game_->Name != SelectedGame()) {
        try {
            Config.CurrentGame.Load(game_->Name);
        } catch (const std::exception& e) {
            prompts_.ShowError(e.what());
        }
    }
    return true;
}

void TGameManager::SaveSelectedSettings() {
    DropArchived();
    if (!HasSelection())
        return;
    try {
        Config.CurrentGame.Save(SelectedGame());
    } catch (const std::exception& e) {
        prompts_.ShowError(e.what());
    }
}

// A game's name is the name of its folder inside the home folder.
bool TGameManager::CheckGameName(const std::string& name) {
    const bool bad = IsBlank(name) || name == "." || name == ".." ||
                     name.find_first_of("/\\") != std::string::npos;
    if (bad)
        prompts_.ShowError("\"" + name + "\" cannot be the name of a game: a game's name is "
                           "the name of its folder, so it may not be empty, \".\" or \"..\", "
                           "nor contain \"/\" or \"\\\". Nothing was created or renamed.");
    return !bad;
}

bool TGameManager::NewGame(const std::optional<std::string>& name) {
    const std::string game = name.value_or(DefaultGameName);
    if (!CheckGameName(game))
        return false;
    const std::string folder = GameFolder(game);
    std::error_code ec;
    if (fs::exists(folder, ec)) {
        prompts_.ShowWarning("Game folder \"" + folder + "\" already exists. Please rename it first.");
        return false;
    }
    Config.Manager.Games.push_back(game);
    fs::create_directories(fs::path(folder) / "orders", ec);
    if (ec) {
        prompts_.ShowError("Cannot create folder \"" + folder + "\". " + ec.message());
    } else {
        try {
            const auto data = LoadFile(ProgramDir + "hexquire.dat");
            if (!data)
                throw EFileError("Cannot open file \"" + ProgramDir + "hexquire.dat\".");
            SaveFile((fs::path(folder) / "game.dat").string(), *data);
        } catch (const std::exception& e) {
            prompts_.ShowError(e.what());
        }
    }
    SelectGame(static_cast<int>(Config.Manager.Games.size()) - 1);
    return true;
}

void TGameManager::SelectGame(int index) {
    if (HasSelection()) {
        try {
            Config.CurrentGame.Save(SelectedGame());
        } catch (const std::exception& e) {
            prompts_.ShowError(e.what());
        }
    }
    Config.Manager.GameIndex = index;
    try {
        Config.CurrentGame.Load(SelectedGame());
    } catch (const std::exception& e) {
        prompts_.ShowError(e.what());
    }
    RefreshReportList();
}

bool TGameManager::Rename(const std::string& newName) {
    if (!HasSelection() || !CheckGameName(newName))
        return false;
    const std::string oldName = SelectedGame();
    const std::string from = GameFolder(oldName), to = GameFolder(newName);
    std::error_code ec;
    // A plain rename would replace an empty folder of that name.
    if (!fs::exists(to, ec))
        fs::rename(from, to, ec);
    else
        ec = std::make_error_code(std::errc::file_exists);
    if (ec) {
        prompts_.ShowError("Cannot rename game folder " + from + ". Possibly folder " + to +
                           " already exists.");
        return false;
    }
    Config.Manager.Games[Config.Manager.GameIndex] = newName;
    if (game_ && game_->Name == oldName)
        game_->Name = newName;
    return true;
}

bool TGameManager::KillGame() {
    if (!HasSelection())
        return false;
    if (!prompts_.AskYesNo("Are you sure want to remove " + SelectedGame() + " from gamelist?"))
        return false;
    auto& games = Config.Manager.Games;
    games.erase(games.begin() + Config.Manager.GameIndex);
    Config.Manager.GameIndex = -1;
    Config.CurrentGame.Clear();
    RefreshReportList();
    return true;
}

void TGameManager::AddReports(const std::vector<std::string>& paths) {
    if (!paths.empty()) {
        Config.Manager.LastDir = fs::path(paths.front()).parent_path().string();
        for (const auto& p : paths)
            AddReportFile(p);
        RefreshReportList();
    }
    CheckReportList();
}

void TGameManager::AddReportFile(std::string path) {
    if (Config.Manager.MoveReps)
        path = MoveReportFile(path);
    Config.CurrentGame.Reports.push_back(ReportEntry(SelectedGame(), path));
}

// Moves a file, also onto another file system; never replaces an existing file.
static bool MoveFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (fs::exists(to, ec))
        return false;
    fs::rename(from, to, ec);
    if (!ec)
        return true;
    if (ec != std::errc::cross_device_link)
        return false;
    if (!fs::copy_file(from, to, fs::copy_options::none, ec))
        return false;
    fs::remove(from, ec);
    return true;
}

std::string TGameManager::MoveReportFile(const std::string& path) {
    int turn = 0;
    try {
        turn = ReportTurn(path);
    } catch (const std::exception& e) {
        prompts_.ShowError(e.what());
    }
    std::string base = "unknown";
    if (turn > 0) {
        base = TurnToShortDate(turn);
        base[3] = '_';
    }
    const fs::path folder = SelectedFolder();
    // Already moved in under its name: adding it again leaves it there.
    const fs::path source = fs::absolute(path);
    for (const std::string suffix : {"", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
        const fs::path target = folder / (base + suffix + ".rep");
        std::error_code ec;
        if (fs::equivalent(source, target, ec))
            return target.string();
    }
    for (const std::string suffix : {"", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
        const fs::path target = folder / (base + suffix + ".rep");
        if (MoveFile(source, target))
            return target.string();
    }
    prompts_.ShowError("Cannot move file \"" + path + "\" to \"" +
                       (folder / (base + ".rep")).string() + "\"");
    return path;
}

bool TGameManager::CanPaste(const std::string& clipboardText) {
    return Contains(std::string_view(clipboardText).substr(0, 255), "Atlantis Report");
}

void TGameManager::PasteReport(const std::string& text) {
    if (!HasSelection())
        return;
    const std::string file = (fs::path(SelectedFolder()) / "clipboard.tmp").string();
    try {
        SaveLines(file, SplitLines(std::string_view(text).substr(0, MaxPasteLength)));
    } catch (const std::exception& e) {
        prompts_.ShowError(e.what());
        return;
    }
    AddReportFile(file);
    RefreshReportList();
}

void TGameManager::RemoveEntry(const std::string& entry) {
    auto& reports = Config.CurrentGame.Reports;
    auto it = std::find(reports.begin(), reports.end(), entry);
    if (it != reports.end())
        reports.erase(it);
}

void TGameManager::DelReport(const std::string& entry) {
    RemoveEntry(entry);
    RefreshReportList();
}

void TGameManager::DropArchived() {
    for (const auto& row : rows_)
        if (row.Status == "archive")
            RemoveEntry(row.File);
}

void TGameManager::RefreshReportList() {
    DropArchived();
    rows_.clear();
    if (!HasSelection())
        return;
    const std::string game = SelectedGame();
    for (const auto& entry : Config.CurrentGame.Reports) {
        TReportRow row;
        row.File = entry;
        try {
            row.Turn = ReportTurn(ReportPath(game, entry));
        } catch (const std::exception& e) {
            prompts_.ShowError(e.what());
            row.Turn = 0;
        }
        if (row.Turn <= 0)
            row.Status = "failed";
        else
            row.Date = TurnToShortDate(row.Turn);
        rows_.push_back(row);
    }
}

std::vector<size_t> TGameManager::ShownOrder() const {
    std::vector<size_t> order(rows_.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int ta = std::max(rows_[a].Turn, 0), tb = std::max(rows_[b].Turn, 0);
        if ((ta == 0) != (tb == 0))
            return tb == 0;
        return ta > tb;
    });
    return order;
}

void TGameManager::CheckReportList() {
    const bool failed = std::any_of(rows_.begin(), rows_.end(),
                                    [](const TReportRow& r) { return r.Status == "failed"; });
    if (failed && Config.Manager.PromptRemWrong &&
        prompts_.AskYesNo("Some files not recognised as reports or failed to load. Do you want "
                          "to remove them from list?")) {
        auto& reports = Config.CurrentGame.Reports;
        for (const auto& row : rows_)
            if (row.Status == "failed")
                reports.erase(std::remove(reports.begin(), reports.end(), row.File), reports.end());
        RefreshReportList();
    }
    // Of several reports of one turn the one listed last stays.
    bool removed = false;
    for (size_t j = 0; j < rows_.size(); ++j) {
        for (size_t k = j + 1; k < rows_.size() && !rows_[j].Date.empty(); ++k) {
            if (rows_[k].Date != rows_[j].Date)
                continue;
            rows_[j].Date.clear();
            RemoveEntry(rows_[j].File);
            removed = true;
        }
    }
    if (removed) {
        RefreshReportList();
        if (Config.Manager.WarnRemDup)
            prompts_.ShowWarning(
                "Found multiple reports for same turn. Duplicates was removed from the list.");
    }
}

void TGameManager::ReadGame(const std::function<void(int)>& progress) {
    game_.reset();
    const std::string game = SelectedGame();
    game_ = std::make_unique<TGame>(game);
    game_->Colors = AttitudeColorsOf(Config.Attitudes);
    RefreshReportList();
    const fs::path folder = GameFolder(game);
    LoadGameData(*game_, (folder / "game.dat").string());
    LoadMapHistory(*game_, (folder / "game.map").string());

    const std::vector<size_t> shown = ShownOrder();
    const size_t n = shown.size();
    std::vector<TReportFile> files;
    std::vector<size_t> rowOf;
    for (size_t i = n; i-- > 0;) {
        const TReportRow& row = rows_[shown[i]];
        files.push_back({ReportPath(game, row.File), row.Turn});
        rowOf.push_back(shown[i]);
    }
    Log.clear();
    if (progress)
        progress(static_cast<int>(std::lround(100.0 / (n + 1))));
    ReadReportsIntoGame(*game_, files, Config.Manager.KeepReps, Log, [&](size_t i, TReportOutcome outcome) {
        TReportRow& row = rows_[rowOf[i]];
        switch (outcome) {
        case TReportOutcome::Read: row.Status = "ok"; break;
        case TReportOutcome::Errors: row.Status = "errors"; break;
        case TReportOutcome::Failed: row.Status = "failed"; break;
        case TReportOutcome::Archived:
            row.Status = "archive";
            if (Config.Manager.DelOldReps) {
                std::error_code ec;
                fs::remove(files[i].Path, ec);
            }
            break;
        }
        if (progress)
            progress(static_cast<int>(std::lround((i + 2) * 100.0 / (n + 1))));
    });
}

} // namespace hq
