#include "manager/GameManager.h"

#include "manager/GameFolderCheck.h"
#include "manager/ReportReading.h"
#include "manager/ReportText.h"
#include "model/Game.h"
#include "report/JsonReportReader.h"
#include "report/RepRead.h"
#include "settings/Config.h"
#include "settings/IniLines.h"
#include "text/AtlaDate.h"
#include "text/FolderLock.h"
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

TGameManager::TGameManager(IManagerPrompts& prompts, TConfig& config, TGame* openGame)
    : prompts_(prompts), config_(config), open_(openGame) {}

TGameManager::~TGameManager() = default;

const std::vector<std::string>& TGameManager::Games() const {
    return config_.Manager.Games;
}

bool TGameManager::HasSelection() const {
    const int i = config_.Manager.GameIndex;
    return i >= 0 && i < static_cast<int>(Games().size());
}

std::string TGameManager::SelectedGame() const {
    if (!HasSelection()) return {};
    const std::string& name = Games()[config_.Manager.GameIndex];
    return name.empty() ? "unnamed" : name;
}

std::string TGameManager::SelectedFolder() const {
    return FolderOf(SelectedGame());
}

std::string TGameManager::FolderOf(const std::string& game) const {
    return GameFolder(config_.Home, game);
}

static std::string OfGame(const std::string& what, const std::string& game) {
    return what + " of game \"" + game + "\"";
}

// A failed write leaves the old file: SaveFile replaces a file only with the whole new one.
static constexpr std::string_view Unchanged = "The file on disk was not changed.";

void TGameManager::LoadSettingsOf(const std::string& game) {
    Attempt(prompts_, OfGame("Reading the settings", game),
            [&] { Tell(prompts_, config_.CurrentGame.Load(FolderOf(game))); });
    NoteSettingsOnDisk(game, config_.CurrentGame);
}

void TGameManager::SaveSettingsOf(const std::string& game, const TCurrentGameConfig& settings) {
    if (Attempt(
            prompts_, OfGame("Saving the settings", game),
            [&] { return settings.Save(FolderOf(game)); }, Unchanged))
        NoteSettingsOnDisk(game, config_.CurrentGame);
}

void TGameManager::NoteSettingsOnDisk(const std::string& game, const TCurrentGameConfig& settings) {
    if (game != SelectedGame()) return;
    loaded_ = settings;
    loadedStamp_ = Stamp((fs::path(FolderOf(game)) / "game.ini").string());
}

bool TGameManager::SettingsChanged() const {
    return config_.CurrentGame != loaded_;
}

void TGameManager::Open() {
    if (HasSelection()) LoadSettingsOf(SelectedGame());
    RefreshReportList();
}

bool TGameManager::Close(const std::function<void(int)>& progress) {
    if (!OpenGame() && !rows_.empty()) ReadAndKeep(progress);
    if (!OpenGame() && !prompts_.AskOkCancel("No game is loaded. Close anyway?")) return false;
    SaveSelectedSettings();
    // The settings of another game chosen but not read must not reach the open game's folder.
    if (const TGame* open = OpenGame(); open && open->Name != SelectedGame())
        LoadSettingsOf(open->Name);
    return true;
}

bool TGameManager::ReadAndKeep(const std::function<void(int)>& progress) {
    std::unique_ptr<TGame> game = ReadGame(progress);
    if (!game) return false;
    read_ = std::move(game);
    return true;
}

void TGameManager::SaveSelectedSettings() {
    DropArchived();
    // Settings no one changed here are left to the process that may be changing them.
    if (!HasSelection() || LookOnly || !Hold(!lock_ && !SettingsChanged())) return;
    SaveSettingsOf(SelectedGame(), config_.CurrentGame);
}

// A game's name is the name of its folder inside the home folder.
bool TGameManager::CheckGameName(const std::string& name) {
    const bool bad = IsBlank(name) || name == "." || name == ".." ||
                     name.find_first_of("/\\") != std::string::npos;
    if (bad)
        prompts_.ShowError("\"" + name +
                           "\" cannot be the name of a game: a game's name is "
                           "the name of its folder, so it may not be empty, \".\" or \"..\", "
                           "nor contain \"/\" or \"\\\". Nothing was created or renamed.");
    return !bad;
}

bool TGameManager::NewGame(const std::optional<std::string>& name) {
    if (!name) return false;
    const std::string& game = *name;
    if (!CheckGameName(game)) return false;
    const std::string folder = FolderOf(game);
    std::error_code ec;
    if (fs::exists(folder, ec)) {
        prompts_.ShowWarning("Game folder \"" + folder +
                             "\" already exists. Please rename it first.");
        return false;
    }
    config_.Manager.Games.push_back(game);
    fs::create_directories(fs::path(folder) / "orders", ec);
    if (ec) {
        prompts_.ShowError("Cannot create folder \"" + folder + "\". " + ec.message());
    } else {
        Attempt(
            prompts_, "Creating game \"" + game + "\"",
            [&] {
                const auto data = LoadFile(config_.Home + "hexquire.dat");
                if (!data)
                    throw EFileError("Cannot open file \"" + config_.Home + "hexquire.dat\".");
                SaveFile((fs::path(folder) / "game.dat").string(), *data);
            },
            "The game was made without its data file.");
    }
    SelectGame(static_cast<int>(config_.Manager.Games.size()) - 1);
    return true;
}

std::string TGameManager::LockRefusal(const std::string& game, const std::string& why) {
    return DoingText(OfGame("Opening the files", game), why, "Nothing was changed.");
}

bool TGameManager::Hold(bool quiet) {
    if (LookOnly) return true;
    if (!HasSelection()) return false;
    if (lock_) return true;
    const std::string game = SelectedGame();
    TResult<std::shared_ptr<TFolderLock>> lock = LockFolder(FolderOf(game));
    if (!lock) {
        if (!quiet) prompts_.ShowError(LockRefusal(game, lock.Error()));
        return false;
    }
    lock_ = *lock;
    // Changed on disk meanwhile: what another process wrote is the game's now.
    const std::optional<TKnownFile> now = Stamp((fs::path(FolderOf(game)) / "game.ini").string());
    const bool same =
        now.has_value() == loadedStamp_.has_value() &&
        (!now || (now->Size == loadedStamp_->Size && now->Time == loadedStamp_->Time));
    if (!same) {
        LoadSettingsOf(game);
        RefreshReportList();
    }
    // No other process works here now: what a stopped one left is found.
    RemoveLeftovers(FolderOf(game));
    if (!quiet) OfferUnlistedReports();
    return true;
}

void TGameManager::OfferUnlistedReports() {
    const std::string game = SelectedGame(), folder = FolderOf(game);
    const std::vector<std::string> files = UnlistedReportFiles(folder, config_.CurrentGame.Reports);
    if (files.empty()) return;
    // Reports folded into the history stay in the folder unlisted unless deleted, and
    // folding takes the oldest: only a report newer than the oldest one listed, of a turn
    // not listed by its faction, can be one that an add did not list.
    // A month is told by each faction's report of it: turn and faction.
    std::vector<std::pair<int, int>> listed;
    for (const auto& entry : config_.CurrentGame.Reports) {
        const std::string path = ReportPath(config_.Home, game, entry);
        if (const int turn = IdentifyReport(path); turn > 0)
            listed.emplace_back(turn, IdentifyFaction(path));
    }
    std::error_code ec;
    if (listed.empty() && fs::exists(fs::path(folder) / "game.map", ec)) return;
    const int oldest = listed.empty() ? 0 : std::min_element(listed.begin(), listed.end())->first;
    std::vector<std::string> newer;
    std::string names;
    auto& leftOut = config_.CurrentGame.LeftOut;
    for (const auto& file : files) {
        if (std::find(leftOut.begin(), leftOut.end(), file) != leftOut.end()) continue;
        const std::string path = (fs::path(folder) / file).string();
        const int turn = IdentifyReport(path);
        if (turn < oldest || std::find(listed.begin(), listed.end(),
                                       std::pair(turn, IdentifyFaction(path))) != listed.end())
            continue;
        newer.push_back(file);
        names += (names.empty() ? "" : ", ") + file;
    }
    if (newer.empty()) return;
    if (!prompts_.AskYesNo("The folder of game \"" + game +
                           "\" holds reports that its list does not name: " + names +
                           ". An add that was stopped halfway, or a disk that was full, may "
                           "have left them there. Add them to the list?")) {
        // Asked once: a No stands until the player adds them himself.
        leftOut.insert(leftOut.end(), newer.begin(), newer.end());
        SaveReportList();
        return;
    }
    for (const auto& file : newer)
        config_.CurrentGame.Reports.push_back(file);
    RefreshReportList();
    SaveReportList();
}

void TGameManager::SelectGame(int index) {
    if (HasSelection() && !LookOnly && (lock_ || SettingsChanged()) && Hold())
        SaveSettingsOf(SelectedGame(), config_.CurrentGame);
    lock_.reset();
    config_.Manager.GameIndex = index;
    LoadSettingsOf(SelectedGame());
    SaveGameList();
    RefreshReportList();
}

// Only the game list's two keys change on disk: whatever the player answers at exit about
// the other settings, no game made or renamed is lost from the list.
void TGameManager::SaveGameList() {
    if (LookOnly) return;
    const std::string path = config_.Home + "hexquire.ini";
    Attempt(
        prompts_, "Saving the game list", [&] { return SaveGameListInto(path); }, Unchanged);
}

TResult<> TGameManager::SaveGameListInto(const std::string& path) {
    std::optional<TStringList> lines = LoadLines(path);
    int header = -1;
    if (lines) {
        TIniReader ini(*lines);
        if (ini.FindSection(TManagerConfig::Header)) header = ini.SectionIndex;
    }
    // Without a file, or a section to put them in, all the settings are written; so are they
    // over a file they could not be read from, which Save then refuses.
    if (header < 0 || !config_.Unread.empty()) return config_.Save();
    TStringList& l = *lines;
    const size_t start = static_cast<size_t>(header) + 1;
    size_t end = start;
    while (end < l.size() && !IsBlank(l[end]))
        ++end;
    const auto put = [&](const std::string& key, const std::string& line) {
        for (size_t i = start; i < end; ++i)
            if (Contains(l[i], key + "=")) {
                l[i] = line;
                return;
            }
        l.insert(l.begin() + static_cast<std::ptrdiff_t>(end++), line);
    };
    put("GameIndex", WriteInt("GameIndex", config_.Manager.GameIndex));
    put("Games", WriteStrList("Games", config_.Manager.Games));
    return Catching([&] { SaveLines(path, l); });
}

void TGameManager::SaveReportList() {
    if (LookOnly || !HasSelection()) return;
    TCurrentGameConfig settings = config_.CurrentGame;
    settings.Reports = ReportsWithoutArchived();
    SaveSettingsOf(SelectedGame(), settings);
}

bool TGameManager::Rename(const std::string& newName) {
    if (!HasSelection() || !CheckGameName(newName) || !Hold()) return false;
    const std::string oldName = SelectedGame();
    const std::string from = FolderOf(oldName), to = FolderOf(newName);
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
    MoveFolderLock(from, to);
    config_.Manager.Games[config_.Manager.GameIndex] = newName;
    if (open_ && open_->Name == oldName) open_->Name = newName;
    if (read_ && read_->Name == oldName) read_->Name = newName;
    known_.clear(); // its reports' paths changed
    SaveGameList();
    return true;
}

bool TGameManager::KillGame() {
    if (!HasSelection()) return false;
    if (!prompts_.AskYesNo("Are you sure want to remove " + SelectedGame() + " from gamelist?"))
        return false;
    auto& games = config_.Manager.Games;
    games.erase(games.begin() + config_.Manager.GameIndex);
    config_.Manager.GameIndex = -1;
    lock_.reset();
    config_.CurrentGame.Clear();
    SaveGameList();
    RefreshReportList();
    return true;
}

void TGameManager::AddReports(const std::vector<std::string>& paths) {
    if (HasSelection() && !Hold()) return;
    if (!paths.empty()) {
        config_.Manager.LastDir = fs::path(paths.front()).parent_path().string();
        for (const auto& p : paths)
            AddReportFile(p);
        RefreshReportList();
    }
    CheckReportList();
    SaveReportList();
}

void TGameManager::AddReportFile(std::string path) {
    if (config_.Manager.MoveReps) path = MoveReportFile(path);
    const std::string entry = ReportEntry(config_.Home, SelectedGame(), path);
    config_.CurrentGame.Reports.push_back(entry);
    auto& leftOut = config_.CurrentGame.LeftOut;
    leftOut.erase(std::remove(leftOut.begin(), leftOut.end(), entry), leftOut.end());
}

// Writes a new file (the caller saw that none has its name); what fails leaves nothing.
static TResult<> WriteNewFile(const fs::path& to, const std::string& text) {
    return Catching([&] { SaveFile(to.string(), text); });
}

// Moves a file into a name that no file has, also onto another file system: there the
// copy is whole and on disk before the file it came from goes, and a failed copy leaves
// nothing behind.
static TResult<> MoveFile(const fs::path& from, const fs::path& to) {
    return Catching([&] {
        try {
            RenameFile(from.string(), to.string());
        } catch (const EFileFailed& e) {
            if (e.Errno != EXDEV) throw;
            CopyToNewFile(from.string(), to.string());
            std::error_code ec;
            fs::remove(from, ec);
        }
    });
}

std::string TGameManager::MoveReportFile(const std::string& path) {
    // Only a report is named after its turn; anything else stays where it lies.
    const int turn = IdentifyReport(path);
    if (turn <= 0) return path;
    std::string base = TurnToShortDate(turn);
    base[3] = '_';
    // The name keeps the report's kind: a turn may come as text and as JSON; an ally's
    // report of the month is told apart by its faction ("dec_2-4.rep").
    const int faction = IdentifyFaction(path), player = ListedPlayerFaction();
    const std::string extension =
        (faction > 0 && player > 0 && faction != player ? "-" + std::to_string(faction) : "") +
        (KnownAsJson(path) ? ".json" : ".rep");
    const fs::path folder = SelectedFolder();
    // Already moved in under its name: adding it again leaves it there.
    const fs::path source = fs::absolute(path);
    for (const std::string suffix : {"", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
        const fs::path target = folder / (base + suffix + extension);
        std::error_code ec;
        if (fs::equivalent(source, target, ec)) return target.string();
    }
    // A template written beside the report moves in with it, appended: one file per turn.
    std::optional<std::string> withTemplate;
    Attempt(
        prompts_, "Reading the template beside \"" + path + "\"",
        [&] { withTemplate = ReportWithTemplateBeside(source.string()); },
        "The report is added without it.");
    for (const std::string suffix : {"", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
        const fs::path target = folder / (base + suffix + extension);
        std::error_code ec;
        if (fs::exists(target, ec) || ec) continue;
        const TResult<> moved =
            withTemplate ? WriteNewFile(target, *withTemplate) : MoveFile(source, target);
        // A disk that is full now is full for the next name too.
        if (!moved) {
            prompts_.ShowError(DoingText("Adding \"" + path + "\"", moved.Error(),
                                         "The report stays where it was."));
            return path;
        }
        if (withTemplate) {
            const std::optional<std::string> beside = TemplateBeside(source.string());
            fs::remove(source, ec);
            if (beside) fs::remove(*beside, ec);
        }
        RememberTurn(target.string(), turn);
        return target.string();
    }
    prompts_.ShowError("Cannot move file \"" + path + "\" to \"" +
                       (folder / (base + extension)).string() + "\"");
    return path;
}

bool TGameManager::CanPaste(const std::string& clipboardText) {
    return Contains(std::string_view(clipboardText).substr(0, 255), "Atlantis Report") ||
           IsJsonReport(clipboardText);
}

void TGameManager::PasteReport(const std::string& text) {
    if (!HasSelection() || !Hold()) return;
    // Each paste gets a file of its own: an earlier paste may still be listed.
    std::string file;
    for (int n = 0;; ++n) {
        file = (fs::path(SelectedFolder()) /
                ("clipboard" + (n == 0 ? std::string() : std::to_string(n)) + ".tmp"))
                   .string();
        std::error_code ec;
        if (!fs::exists(file, ec)) break;
    }
    // A report cut short would read wrong or not at all.
    if (text.size() > PasteLimit) {
        prompts_.ShowError(DoingText(
            "Pasting the report",
            "the text is " + std::to_string(text.size()) + " characters long, more than the " +
                std::to_string(PasteLimit) + " a pasted report may have.",
            "Nothing was added: save the report as a file and add that file."));
        return;
    }
    if (!Attempt(
            prompts_, "Pasting the report", [&] { SaveLines(file, SplitLines(text)); },
            "It was not added."))
        return;
    AddReportFile(file);
    RefreshReportList();
    CheckReportList();
    SaveReportList();
}

void TGameManager::RemoveEntry(const std::string& entry) {
    auto& reports = config_.CurrentGame.Reports;
    auto it = std::find(reports.begin(), reports.end(), entry);
    if (it != reports.end()) reports.erase(it);
}

void TGameManager::DelReport(const std::string& entry) {
    if (HasSelection() && !Hold()) return;
    RemoveEntry(entry);
    // Taken off on purpose: the file stays, and is not offered back as one an add left.
    auto& leftOut = config_.CurrentGame.LeftOut;
    if (std::find(leftOut.begin(), leftOut.end(), entry) == leftOut.end()) leftOut.push_back(entry);
    RefreshReportList();
    SaveReportList();
}

// An archived report may leave the list only when the history holding it was saved; Unsaved keeps
// it listed.
static bool Dropped(const TReportRow& row) {
    return row.Status == "archive" && !row.Unsaved;
}

std::vector<std::string> TGameManager::ReportsWithoutArchived() const {
    std::vector<std::string> reports = config_.CurrentGame.Reports;
    for (const auto& row : rows_) {
        if (!Dropped(row)) continue;
        const auto it = std::find(reports.begin(), reports.end(), row.File);
        if (it != reports.end()) reports.erase(it);
    }
    return reports;
}

void TGameManager::DropArchived() {
    config_.CurrentGame.Reports = ReportsWithoutArchived();
    std::erase_if(rows_, Dropped);
}

// A file's size and time, which tell whether it changed; nothing when it cannot be seen.
std::optional<TGameManager::TKnownFile> TGameManager::Stamp(const std::string& path) {
    std::error_code ec;
    TKnownFile known;
    known.Size = fs::file_size(path, ec);
    if (!ec) known.Time = fs::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return known;
}

int TGameManager::IdentifyReport(const std::string& path) {
    const std::string key = fs::path(path).lexically_normal().string();
    const auto it = known_.find(key);
    if (it != known_.end()) {
        const std::optional<TKnownFile> now = Stamp(key);
        if (now && now->Size == it->second.Size && now->Time == it->second.Time)
            return it->second.Turn;
    }
    int turn = 0, faction = -2;
    bool json = false;
    Attempt(prompts_, "Reading \"" + path + "\"",
            [&] { turn = ReportTurn(path, &json, &faction); });
    Remember(key, turn, json, turn > 0 ? faction : -2);
    return turn;
}

int TGameManager::IdentifyFaction(const std::string& path) {
    const std::string key = fs::path(path).lexically_normal().string();
    const auto it = known_.find(key);
    if (it == known_.end()) return ReportFaction(path);
    if (it->second.Faction == -2) it->second.Faction = ReportFaction(path);
    return it->second.Faction;
}

int TGameManager::ListedPlayerFaction() {
    if (config_.CurrentGame.PlayerFaction > 0) return config_.CurrentGame.PlayerFaction;
    // The list itself, not its rows: an add names the reports moved in before it shows them.
    for (const auto& entry : config_.CurrentGame.Reports)
        if (const int faction = IdentifyFaction(ReportPath(config_.Home, SelectedGame(), entry));
            faction > 0)
            return faction;
    return 0;
}

void TGameManager::RememberTurn(const std::string& path, int turn) {
    const std::string key = fs::path(path).lexically_normal().string();
    Remember(key, turn, turn > 0 && IsJsonReportFile(key));
}

void TGameManager::Remember(const std::string& key, int turn, bool json, int faction) {
    if (std::optional<TKnownFile> known = Stamp(key)) {
        known->Turn = turn;
        known->Json = turn > 0 && json;
        known->Faction = faction;
        known_[key] = *known;
    } else {
        known_.erase(key);
    }
}

bool TGameManager::KnownAsJson(const std::string& path) const {
    const auto it = known_.find(fs::path(path).lexically_normal().string());
    return it != known_.end() ? it->second.Json : IsJsonReportFile(path);
}

void TGameManager::RefreshReportList() {
    DropArchived();
    rows_.clear();
    if (!HasSelection()) return;
    const std::string game = SelectedGame();
    for (const auto& entry : config_.CurrentGame.Reports) {
        TReportRow row;
        row.File = entry;
        const std::string path = ReportPath(config_.Home, game, entry);
        row.Turn = IdentifyReport(path);
        if (row.Turn <= 0)
            row.Status = "failed";
        else
            row.Date = TurnToShortDate(row.Turn);
        row.Json = row.Turn > 0 && KnownAsJson(path);
        row.Faction = row.Turn > 0 ? std::max(IdentifyFaction(path), 0) : 0;
        rows_.push_back(row);
    }
    // Once allies' reports join, the faction the game was made of is kept as the player's.
    const int player = ListedPlayerFaction();
    const bool allies = std::any_of(rows_.begin(), rows_.end(), [&](const TReportRow& r) {
        return r.Faction > 0 && r.Faction != player;
    });
    if (allies && config_.CurrentGame.PlayerFaction == 0)
        config_.CurrentGame.PlayerFaction = player;
}

// Gives row indexes with the newest turn first and the rows without a turn last; equal turns keep
// their listed order. Rows with turns 0, 5, 0, 7 give 3, 1, 0, 2.
std::vector<size_t> TGameManager::ShownOrder() const {
    std::vector<size_t> order(rows_.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int ta = std::max(rows_[a].Turn, 0), tb = std::max(rows_[b].Turn, 0);
        if ((ta == 0) != (tb == 0)) return tb == 0;
        return ta > tb;
    });
    return order;
}

void TGameManager::CheckReportList() {
    const bool failed = std::any_of(rows_.begin(), rows_.end(),
                                    [](const TReportRow& r) { return r.Status == "failed"; });
    if (failed && config_.Manager.PromptRemWrong &&
        prompts_.AskYesNo("Some files not recognised as reports or failed to load. Do you want "
                          "to remove them from list?")) {
        auto& reports = config_.CurrentGame.Reports;
        for (const auto& row : rows_)
            if (row.Status == "failed")
                reports.erase(std::remove(reports.begin(), reports.end(), row.File), reports.end());
        RefreshReportList();
    }
    // Of several reports of one turn the one listed last stays.
    bool removed = false;
    for (size_t j = 0; j < rows_.size(); ++j) {
        for (size_t k = j + 1; k < rows_.size() && !rows_[j].Date.empty(); ++k) {
            // A text report and a JSON report of one turn are twins, not duplicates.
            if (rows_[k].Date != rows_[j].Date || rows_[k].Json != rows_[j].Json ||
                rows_[k].Faction != rows_[j].Faction)
                continue;
            rows_[j].Date.clear();
            RemoveEntry(rows_[j].File);
            removed = true;
        }
    }
    if (removed) {
        RefreshReportList();
        SaveReportList();
        if (config_.Manager.WarnRemDup)
            prompts_.ShowWarning(
                "Found multiple reports for same turn. Duplicates was removed from the list.");
    }
}

// Takes the text twins of JSON reports out of the files to read, with their rows; returns
// for each file left the rows of its twins, which share its outcome.
static std::vector<std::vector<size_t>> SetTwinsAside(std::vector<TReportFile>& files,
                                                      std::vector<size_t>& rowOf) {
    const std::vector<size_t> twins = JsonTwins(files);
    std::vector<size_t> newIndex(files.size());
    std::vector<TReportFile> read;
    std::vector<size_t> readRows;
    for (size_t i = 0; i < files.size(); ++i) {
        if (twins[i] != std::string::npos) continue;
        newIndex[i] = read.size();
        read.push_back(std::move(files[i]));
        readRows.push_back(rowOf[i]);
    }
    std::vector<std::vector<size_t>> twinRows(read.size());
    for (size_t i = 0; i < twins.size(); ++i)
        if (twins[i] != std::string::npos) twinRows[newIndex[twins[i]]].push_back(rowOf[i]);
    files = std::move(read);
    rowOf = std::move(readRows);
    return twinRows;
}

std::unique_ptr<TGame> TGameManager::ReadGame(const std::function<void(int)>& progress) {
    if (!HasSelection() || !Hold()) return nullptr;
    // The open game goes only when the new one has a report turn to show.
    const std::string name = SelectedGame();
    auto game = std::make_unique<TGame>(name);
    game->Colors = AttitudeColorsOf(config_.Attitudes);
    RefreshReportList();
    Log.clear();
    HistoryProblems = LoadHistory(*game, FolderOf(name));
    LogHistoryProblems(HistoryProblems, Log);

    const std::vector<size_t> shown = ShownOrder();
    const size_t n = shown.size();
    std::vector<TReportFile> files;
    std::vector<size_t> rowOf;
    for (size_t i = n; i-- > 0;) {
        const TReportRow& row = rows_[shown[i]];
        files.push_back(
            {ReportPath(config_.Home, name, row.File), row.Turn, row.Json, row.Faction});
        rowOf.push_back(shown[i]);
    }
    {
        // The player's reports make the turns, its allies' are merged in.
        std::vector<size_t> order(files.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        const int player = ListedPlayerFaction();
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const int ta = std::max(files[a].Turn, 0), tb = std::max(files[b].Turn, 0);
            if (ta != tb) return ta < tb;
            return files[a].Faction == player && files[b].Faction != player;
        });
        std::vector<TReportFile> sorted;
        std::vector<size_t> sortedRows;
        for (size_t i : order) {
            sorted.push_back(files[i]);
            sortedRows.push_back(rowOf[i]);
        }
        files = std::move(sorted);
        rowOf = std::move(sortedRows);
    }
    const std::vector<std::vector<size_t>> twinRows = SetTwinsAside(files, rowOf);
    if (progress) progress(static_cast<int>(std::lround(100.0 / (n + 1))));
    bool read = false, folded = false;
    ReadReportsIntoGame(*game, files, config_.Manager.KeepReps, Log,
                        [&](size_t i, TReportOutcome outcome) {
                            TReportRow& row = rows_[rowOf[i]];
                            switch (outcome) {
                            case TReportOutcome::Read:
                                row.Status = "ok";
                                break;
                            case TReportOutcome::Errors:
                                row.Status = "errors";
                                break;
                            case TReportOutcome::Failed:
                                row.Status = "failed";
                                break;
                            case TReportOutcome::Archived:
                                row.Status = "archive";
                                break;
                            }
                            for (size_t twin : twinRows[i])
                                rows_[twin].Status = row.Status;
                            read = read || outcome != TReportOutcome::Failed;
                            folded = folded || outcome == TReportOutcome::Archived;
                            if (outcome != TReportOutcome::Archived && progress)
                                progress(static_cast<int>(std::lround((i + 2) * 100.0 / (n + 1))));
                        });
    if (!HistoryProblems.empty())
        prompts_.ShowWarning(HistoryProblemsMessage(name, HistoryProblems));
    if (!read) {
        Log.push_back(OpenGame() ? "No report could be read: the open game stays open."
                                 : "No report could be read.");
        return nullptr;
    }
    if (!folded || LookOnly) return game;
    // The folded reports' files go only once the history that holds them is on disk.
    if (!SaveFoldedHistory(*game)) {
        for (auto& row : rows_)
            row.Unsaved = row.Status == "archive";
        return game;
    }
    if (config_.Manager.DelOldReps) {
        for (const auto& row : rows_) {
            if (row.Status != "archive") continue;
            const std::string path = ReportPath(config_.Home, name, row.File);
            std::error_code ec;
            if (!fs::remove(path, ec) && ec)
                Log.push_back("Cannot delete " + path + ": " + ec.message());
        }
    }
    SaveReportList();
    return game;
}

bool TGameManager::SaveFoldedHistory(const TGame& game) {
    return Attempt(
        prompts_, "Cannot save the history of game \"" + game.Name + "\"",
        [&] { return SaveHistoryFiles(game, FolderOf(game.Name), config_.Version); },
        std::string("The reports folded into it stay listed") +
            (config_.Manager.DelOldReps ? ", and their files were not deleted." : "."));
}

} // namespace hq
