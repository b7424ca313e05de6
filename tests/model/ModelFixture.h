#pragma once

#include "model/Game.h"
#include "model/Region.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace hq::test {

// A fresh game per test.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { NewGame(); }

    // Replaces the test's game by a new one.
    TGame& NewGame() {
        owned_ = std::make_unique<TGame>("test");
        game = owned_.get();
        return *game;
    }
    TTurn& History() { return game->HistoryTurn(); }
    TTurn& AddTurn(int num) { return game->AddTurn(num); }
    TTurn& TurnNum(int num) {
        for (auto& t : game->Turns)
            if (t->Num == num) return *t;
        throw std::out_of_range("no turn " + std::to_string(num));
    }
    // A region of the turn's surface map with its terrain set.
    static TRegion* Region(TTurn& turn, int x, int y, const std::string& terrain = "plain",
                           bool underworld = false) {
        TRegion* r = turn.Map(underworld).AddRegion(x, y);
        r->Terrain = turn.FindOrAddTerrain(terrain);
        r->Name = terrain + " " + std::to_string(turn.Num);
        r->Underworld = underworld;
        return r;
    }

    TGame* game = nullptr;

private:
    std::unique_ptr<TGame> owned_;
};

} // namespace hq::test
