#pragma once

#include "TempDir.h"
#include "manager/GameManager.h"
#include "model/Game.h"
#include "settings/Config.h"
#include "text/AtlaDate.h"
#include "text/TextFile.h"

#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace hq::test {

// A data file with every section and nothing in them, as a new game copies it.
inline const std::string EmptyGameData =
    "Data file: Version 2.3.2\r\n\r\n[Avatars]\r\n\r\n[Factions]\r\n\r\n[Items]\r\n\r\n"
    "[Skills]\r\n\r\n[Structs]\r\n\r\n[Terrain]\r\n\r\n[Weather]\r\n\r\n";

// A problem a history loader reports, for loaders that tests put in its place.
inline THistoryProblem Problem(const std::string& file, int line, const std::string& message) {
    THistoryProblem p;
    p.File = file;
    p.Line = line;
    p.Message = message;
    return p;
}

// Answers the manager's questions from a queue and records every text shown.
class FakePrompts : public IManagerPrompts {
public:
    bool AskYesNo(const std::string& q) override { return Answer(q); }
    bool AskOkCancel(const std::string& q) override { return Answer(q); }
    void ShowError(const std::string& m) override { errors.push_back(m); }
    void ShowWarning(const std::string& m) override { warnings.push_back(m); }

    std::deque<bool> answers; // when empty, every question is answered No
    std::vector<std::string> questions, errors, warnings;

private:
    bool Answer(const std::string& q) {
        questions.push_back(q);
        if (answers.empty()) return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
};

// A small valid report of one region for the given turn.
inline std::string SmallReport(int turn, int x = 1, int y = 1) {
    const std::string date =
        MonthNames[(turn - 1) % 12 + 1] + ", Year " + std::to_string((turn - 1) / 12 + 1);
    const std::string region =
        "plain (" + std::to_string(x) + "," + std::to_string(y) + ") in Hopewell";
    return "Atlantis Report For:\nWanderers (27) (War 1, Trade 1, Magic 1)\n" + date +
           "\n\nDeclared Attitudes (default Neutral):\nHostile : none.\nUnfriendly : none.\n"
           "Neutral : none.\nFriendly : none.\nAlly : none.\n\nUnclaimed silver: 50.\n\n" +
           region +
           ", 100 peasants (men), $200.\n"
           "------------------------------------------------------------\n"
           "  Wages: $15 (Max: $150).\n  Wanted: none.\n  For Sale: 20 men [MAN] at $40.\n"
           "  Entertainment available: $10.\n  Products: 10 grain [GRAI].\n\nExits:\n"
           "  North : ocean (" +
           std::to_string(x) + "," + std::to_string(y - 2) +
           ") in Deep Sea.\n\n"
           "* Scout (101), Wanderers (27), leader [LEAD].\n\n\n"
           "Orders Template (Long Format):\n\n#atlantis 27\n\nunit 101\nwork\n\n#end\n";
}

// A report that fails after its header: its battles run to the end of the file.
inline std::string CutShortReport(int turn) {
    const std::string full = SmallReport(turn);
    size_t end = 0;
    for (int line = 0; line < 3; ++line) // the key line, the faction and the date
        end = full.find('\n', end) + 1;
    return full.substr(0, end) +
           "\nBattles during turn:\nA (1) attacks B (2) in plain (1,1) in X!\n";
}

// A home folder of its own with the empty default data, and fresh settings in it, for every
// test; reports arrive in a mail folder.
class ManagerHomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        config.Home = home.path().string() + "/";
        config.Manager.GameIndex = -1;
        config.Manager.KeepReps = 1;
        SaveFile(config.Home + "hexquire.dat", EmptyGameData);
    }

    std::string WriteReport(const std::string& name, int turn) {
        const std::string path = mail.file(name);
        SaveFile(path, SmallReport(turn));
        return path;
    }
    std::string Folder(const std::string& game) const { return GameFolder(config.Home, game); }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    TempDir home;
    TempDir mail;                // where the player's reports arrive
    TConfig config;              // the program's settings
    std::unique_ptr<TGame> game; // the open game, as the main window holds it
};

// The game manager in such a home, its questions answered by the test.
class ManagerTest : public ManagerHomeTest {
protected:
    FakePrompts prompts;
    TGameManager manager{prompts, config};

    // What the dialog and the window do with the manager: reading or closing it, and
    // taking the game it read as the one open.
    void Read(const std::function<void(int)>& progress = {}) {
        manager.ReadAndKeep(progress);
        TakeRead();
    }
    bool Close() {
        const bool closed = manager.Close();
        TakeRead();
        return closed;
    }
    void Open(std::unique_ptr<TGame> open) {
        game = std::move(open);
        manager.SetOpenGame(game.get());
    }
    void TakeRead() {
        if (std::unique_ptr<TGame> read = manager.TakeGame()) game = std::move(read);
        manager.SetOpenGame(game.get());
    }
};

} // namespace hq::test
