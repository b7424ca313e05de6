#pragma once

#include "TempDir.h"
#include "model/Game.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace hq::test {

// A fresh game in a temporary folder, as the game manager makes one before it
// reads the history files.
class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override { NewGame(); }

    // Replaces the test's game by a new one.
    TGame& NewGame() {
        game = std::make_unique<TGame>("test");
        return *game;
    }
    TTurn& H() const { return game->HistoryTurn(); }
    std::string Path(const std::string& name) const { return dir.file(name); }
    static std::string Text(const std::string& path) { return LoadFile(path).value_or(""); }
    static void Write(const std::string& path, const std::string& text) { SaveFile(path, text); }
    // The file's lines; a test line is found by its start.
    static std::string LineStarting(const std::string& path, const std::string& start) {
        for (const auto& l : LoadLines(path).value_or(TStringList{}))
            if (l.rfind(start, 0) == 0) return l;
        return "(no line starting with " + start + ")";
    }

    TempDir dir;
    std::unique_ptr<TGame> game;
};

} // namespace hq::test
