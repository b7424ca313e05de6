#pragma once

#include "manager/HistoryLoading.h"
#include "manager/ManagerPrompts.h"
#include "model/Faction.h"
#include "settings/Config.h"
#include "text/MyStrings.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hq {

// One line of a game's report list.
struct TReportRow {
    std::string Status; // "", "ok", "failed", "archive" or "errors"
    std::string Date;   // the turn as a short date; empty when the file has none
    std::string File;   // the entry of the game's report list
    int Turn = 0;
    int Faction = 0;   // the faction whose report it is; 0 when not known
    bool Json = false; // the server's JSON report; a text report of its turn is its twin
    // Folded into a history that could not be saved: it stays listed, to be read again.
    bool Unsaved = false;
};

class TFolderLock;
class TGame;
struct TAttitudeConfig;
struct TConfig;
struct TCurrentGameConfig;

// The colours of the attitude settings, for a game's factions.
TAttitudeColors AttitudeColorsOf(const TAttitudeConfig& config);

// The game manager without its dialog: the list of games, the selected game's
// reports, and the reading of a game. It works on the settings it is given (their
// Manager and CurrentGame sections, in their Home). It is told which game the player has
// open (it renames it with its folder); a game it reads it keeps until its owner takes it.
class TGameManager {
public:
    TGameManager(IManagerPrompts& prompts, TConfig& config, TGame* openGame = nullptr);
    ~TGameManager();

    // What the dialog does when it opens: load the selected game's settings.
    void Open();
    // What closing does; false when the player chose to stay in the dialog. Closing
    // without an open game reads the selected one (ReadAndKeep), telling progress.
    bool Close(const std::function<void(int percent)>& progress = {});
    // Drops the archived reports and saves the selected game's settings.
    void SaveSelectedSettings();

    const std::vector<std::string>& Games() const;
    std::string SelectedGame() const; // empty when none is selected
    bool HasSelection() const;
    std::string SelectedFolder() const;
    TConfig& Settings() const { return config_; }

    // A cancelled name dialog passes nothing, and nothing is made.
    bool NewGame(const std::optional<std::string>& name);
    void SelectGame(int index);
    bool Rename(const std::string& newName);
    // Removes the selected game from the list after the player confirms; its folder stays.
    bool KillGame();

    void AddReports(const std::vector<std::string>& paths);
    void AddReportFile(std::string path);
    std::string MoveReportFile(const std::string& path);
    void PasteReport(const std::string& text);
    void DelReport(const std::string& entry);
    static bool CanPaste(const std::string& clipboardText);

    void RefreshReportList();
    void DropArchived();
    void CheckReportList();
    // Reads the selected game and returns it; none when no report could be read, and the
    // open game stays. Progress gets percentages as the reports are read. When turns were
    // folded, the history files are saved, and only then are the folded reports' files
    // deleted (with DelOldReps).
    std::unique_ptr<TGame> ReadGame(const std::function<void(int percent)>& progress = {});
    // Reads the selected game and keeps it as the game the player has open, in place of
    // the one before; false when nothing could be read.
    bool ReadAndKeep(const std::function<void(int percent)>& progress = {});
    // The game read and kept, handed over; none when nothing was read.
    std::unique_ptr<TGame> TakeGame() { return std::move(read_); }
    // The game the player has open now: the one read, else the one given.
    const TGame* OpenGame() const { return read_ ? read_.get() : open_; }
    // The game the player has open (not owned; none when none is).
    void SetOpenGame(TGame* game) { open_ = game; }

    // Takes the lock of the selected game's folder unless it is held (see LockFolder): one
    // process at a time changes a game. Every operation that writes into the folder takes
    // it first; when another process holds it, the refusal is shown and nothing is done.
    // The game's settings are read again once it is taken when another process changed
    // them on disk since they were read; the program's temporary files that a stopped
    // process left are removed, and reports it moved in but did not list are offered
    // (unless quiet).
    bool Hold(bool quiet = false);
    // The lock held on the selected game's folder; none before an operation took it. The
    // owner of a game read keeps it while the game is open.
    std::shared_ptr<TFolderLock> Lock() const { return lock_; }
    // What the player is told when another process holds the game.
    static std::string LockRefusal(const std::string& game, const std::string& why);

    // In the order of the game's report list.
    const std::vector<TReportRow>& Rows() const { return rows_; }
    // Row indices newest first, rows without a date last: the order the list
    // shows and, backwards, the order the reports are read in.
    std::vector<size_t> ShownOrder() const;
    TStringList Log;
    // What the last ReadGame found wrong in the history files.
    std::vector<THistoryProblem> HistoryProblems;
    // How ReadGame loads the history files; tests put problems in here.
    std::function<std::vector<THistoryProblem>(TGame&, const std::string& folder)> LoadHistory =
        LoadHistoryFiles;
    // Reads without writing or deleting any file (a look at a game from outside).
    bool LookOnly = false;

    static inline const std::string DefaultGameName = "new game";
    // A pasted report longer than this is refused whole, never cut: a real report of a big
    // faction runs to 41 MB.
    static inline const size_t MaxPasteLength = size_t{64} << 20;
    size_t PasteLimit = MaxPasteLength; // tests make it small

private:
    std::string FolderOf(const std::string& game) const;
    bool CheckGameName(const std::string& name);
    void RemoveEntry(const std::string& entry);
    std::vector<std::string> ReportsWithoutArchived() const;
    // The game list on disk, and the selected game's report list, as soon as they change.
    void SaveGameList();
    TResult<> SaveGameListInto(const std::string& path);
    void SaveReportList();
    // The game's settings, read from or written to its folder; what fails is shown.
    void LoadSettingsOf(const std::string& game);
    void SaveSettingsOf(const std::string& game, const TCurrentGameConfig& settings);
    // ReportTurn of a file, read again only when the file changed since.
    int IdentifyReport(const std::string& path);
    // ReportFaction of a file identified by IdentifyReport, read once while it stays.
    int IdentifyFaction(const std::string& path);
    // The player's faction of the game whose reports are listed: the stored one, else the
    // faction of the first listed report with one.
    int ListedPlayerFaction();
    void RememberTurn(const std::string& path, int turn);
    // faction -2: not read yet.
    void Remember(const std::string& key, int turn, bool json, int faction = -2);
    // Whether the report identified last is a JSON one, without opening it again.
    bool KnownAsJson(const std::string& path) const;
    bool SaveFoldedHistory(const TGame& game);

    struct TKnownFile {
        std::uintmax_t Size = 0;
        std::filesystem::file_time_type Time;
        int Turn = 0;
        bool Json = false;
        int Faction = -2; // -2: not read yet
    };
    static std::optional<TKnownFile> Stamp(const std::string& path);

    IManagerPrompts& prompts_;
    TConfig& config_;
    TGame* open_;                 // the game the player had open, not owned
    std::unique_ptr<TGame> read_; // a game read here, until it is taken
    std::vector<TReportRow> rows_;
    std::map<std::string, TKnownFile> known_; // by path
    std::shared_ptr<TFolderLock> lock_;       // of the selected game, once taken
    // The selected game's settings as last read or written, and their file then.
    TCurrentGameConfig loaded_;
    std::optional<TKnownFile> loadedStamp_;
    // Whether the selected game's settings were changed since; they are saved only then or
    // with the lock held.
    bool SettingsChanged() const;
    // Asks whether reports in the folder that the list misses should be listed.
    void OfferUnlistedReports();
    void NoteSettingsOnDisk(const std::string& game, const TCurrentGameConfig& settings);
};

} // namespace hq
