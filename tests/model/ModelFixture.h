#pragma once

#include "model/Game.h"
#include "model/Region.h"
#include "settings/Config.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace hq::test {

// A fresh open game per test; puts back the settings and globals the model reads.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedAttitudes_ = Config.Attitudes;
        savedScouts_ = Config.Map.Scouts;
        savedDefault_ = DefaultAttitude;
        game = &NewGame("test");
    }
    void TearDown() override {
        CloseGame();
        Config.Attitudes = savedAttitudes_;
        Config.Map.Scouts = savedScouts_;
        DefaultAttitude = savedDefault_;
    }

    TTurn& History() { return *game->Turns[0]; }
    TTurn& AddTurn(int num) {
        game->AddTurn(num);
        return *CurTurn;
    }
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
    TAttitudeConfig savedAttitudes_;
    int savedScouts_ = 0;
    int savedDefault_ = 3;
};

} // namespace hq::test
