/*
 * Builds small in-memory games for tests of orders, without report files or a user. A world starts
 * with one turn and two factions; a test then adds regions, joins them by exits and puts units
 * with items in them. Regions come first, since units and exits hold plain pointers to them. The
 * helpers return the new objects so that a test can change further fields itself.
 */
#pragma once

#include "manager/GameManager.h"
#include "model/Game.h"
#include "model/Region.h"

#include <memory>
#include <string>

namespace hq::test {

// The game manager's questions answered No, its messages dropped.
struct TQuietPrompts : IManagerPrompts {
    bool AskYesNo(const std::string&) override { return false; }
    // OK/Cancel prompts are accepted; only the yes/no questions are declined.
    bool AskOkCancel(const std::string&) override { return true; }
    void ShowError(const std::string&) override {}
    void ShowWarning(const std::string&) override {}
};

// A small turn to give orders in: faction 27 is the player's, faction 5 another's.
struct TOrdersWorld {
    TGame Game{"test"};
    TTurn* Turn = nullptr;
    TFaction* Own = nullptr;
    TFaction* Other = nullptr;

    explicit TOrdersWorld(int turn = 6) {
        Turn = &Game.AddTurn(turn);
        Own = Turn->PlayerFaction(); // the report header numbers it
        Own->Num = 27;
        Own->Name = "Ogres";
        Other = Turn->FindOrAddFaction(5);
        Game.Password = "secret";
    }

    TRegion* Region(int x, int y, const std::string& terrain = "plain", bool under = false,
                    double moveRate = 1) {
        TRegion* r = Turn->Map(under).AddRegion(x, y);
        r->Terrain = Turn->FindOrAddTerrain(terrain);
        // The terrain record is shared by name: a second call with the same terrain and another
        // rate changes the rate of the earlier regions too.
        r->Terrain->MoveRate = moveRate;
        r->Underworld = under;
        r->TurnNum = Turn->Num;
        r->FullInfo = true;
        r->Name = "Skottskog";
        return r;
    }
    // One way only; the way back takes a second call.
    static void Exit(TRegion* from, int dir, TRegion* to) { from->Exits[dir] = to; }

    TUnit* Unit(TFaction* f, TRegion* r, int num, const std::string& name = "Unit") {
        auto u = std::make_unique<TUnit>();
        u->Num = num;
        u->Name = name;
        u->Faction = f;
        u->Region = r;
        // The faction and region are set before ownership passes on; the caller gets a pointer it
        // must not delete.
        return PlaceUnit(*f, std::move(u));
    }

    TItemData* Item(const std::string& code, const std::string& name, const std::string& plural,
                    ItemType type = ItemType::Unknown, int weight = 1) {
        TItemData* d = Turn->FindOrAddItem(code);
        d->Name = name;
        d->Plural = plural;
        d->Type = type;
        d->Weight = weight;
        return d;
    }
    static void Give(TUnit* u, TItemData* d, int amount) { u->Items.push_back({d, amount, 0}); }
};

} // namespace hq::test
