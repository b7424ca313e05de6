#pragma once

#include "repgen/RepGen.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Every call that the fuzz harnesses make into the core passes through here, so that a
// change of the core's interfaces is an edit of FuzzModel.cpp alone.
namespace hq::fuzz {

// libFuzzer's input as text.
inline std::string_view InputText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A file in this process's scratch folder, which lies on a memory file system where
// there is one and goes away at exit. The settings the harnesses use have it as their home
// folder.
std::string ScratchPath(const std::string& name);
// Writes bytes into a scratch file and returns its path.
std::string WriteScratch(const std::string& name, std::string_view bytes);

// Makes the open game one whose history holds the default data, as a game that the game
// manager created has, with the shipped "hexquire.ini" as the settings. The first call
// reads the shipped "hexquire.dat"; later ones take the same game back to the state
// right after that reading, which costs a small part of reading it again.
void OpenDefaultGame();
// Replaces the open game by one with an empty history.
void OpenEmptyGame();
// Harnesses end with this: the default game goes back to the default data, any other is
// closed. So a run frees what it allocated; libFuzzer checks an input for leaks again,
// slowly, whenever its run allocated more than it freed.
void FinishInput();

// What the game manager reads when it opens a game.
void LoadGameDataFile(const std::string& path);
void LoadMapHistoryFile(const std::string& path);

// Reads reports into the open game as the game manager does: oldest first, the newest
// `keep` staying turns and each older one folded into the history.
void ReadReports(const std::vector<std::string>& paths, int keep);
// The report harnesses' run: up to four reports of the input, split at form feeds, each
// written into a scratch file named with the extension, read into the default game as
// the game manager reads them (keeping one turn); then the maps are laid out as the main
// map shows them and the map history is written as at exit.
void ReadReportsOfInput(std::string_view input, const std::string& extension);
// The sequence harness's run: a small generated game chosen by the input's first bytes,
// its reports added and read in batches (keep N), then all at once into a second game, and
// the first opened and read again; aborts when the files differ or a message is shown.
void ReadSequenceOfInput(std::string_view input);
// Folds the oldest report turn into the history, as reading one more report would.
// Reads the input's first JSON report as it streams in, in small pieces.
void StreamJsonOfInput(std::string_view input);
void FoldOldestTurn();
// Lays out both levels of the open game's current turn as the main map shows them after
// a game was read: the world's size guessed from the newest turn, then each level's area.
void ShowMaps();
// Writes the open game's "game.dat" and "game.map", as the program does at exit.
void SaveGameDataFile(const std::string& path);
void SaveMapHistoryFile(const std::string& path);
void SaveHistory(const std::string& gameData, const std::string& mapHistory);
void SaveHistory(); // both into the scratch folder

// A small generated world with both levels, a few units and a part of it described.
TRepGenOptions SmallWorld(TRepStyle style = TRepStyle::Standard);
// Its first report (with the nexus and battles), the same in every run, as a scratch file.
const std::string& SmallReportPath();

// Reads the text of "game.dat" into a game of its own and writes the game's data again
// into written. False when the reading found something wrong.
bool GameDataRoundTrip(std::string_view text, std::vector<std::string>& written);
// The same for "game.map".
bool MapHistoryRoundTrip(std::string_view text, std::vector<std::string>& written);

// Reads the text of "hexquire.ini" into fresh program settings, with the unit and object
// grids attached as the main window has them, computes the grids' geometry as for
// painting and writes the settings again into written. False when a line could not be read
// (a bad number, which the program reports); written then holds the rest of what was read.
bool ProgramSettingsRoundTrip(std::string_view text, std::vector<std::string>& written);
// The same for a game's "game.ini".
bool GameSettingsRoundTrip(std::string_view text, std::vector<std::string>& written);

} // namespace hq::fuzz
