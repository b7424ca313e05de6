/*
 * Builds a small game in memory for tests that call the editing functions directly. SetUp fills
 * the history turn and two report turns through the static helpers Item and Skill, which put a
 * record into a turn's store and hand back a plain pointer to it. Tests then edit through the
 * model's functions and check the outcome against those pointers, so they ask which object sits
 * where, not merely whether equal content exists. The game owns the records, and a derived fixture
 * has to run this SetUp before it adds to the turns.
 */
#pragma once

#include "model/Game.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace hq::test {

// A game with the history and two report turns, each knowing some reference records:
//   history: LEAD (men), IRON (material), SWOR, combat 1, the unseen MITH and CAST
//   jan:     HORS, HUMN (men), WOOD (material), combat 3, force 1 (magic), pattern 1
//   feb:     WAGO, mining 1 based on a code no one knows, the player's faction 3 with a unit
class EditingGame : public ::testing::Test {
protected:
    // The listing tests expect records in the order they are added here, so a new or moved line
    // changes their expected lists.
    void SetUp() override {
        game = std::make_unique<TGame>("Editing");
        TTurn& h = game->HistoryTurn();
        lead = Item(h, "LEAD", "leader", "leaders", ItemType::Men);
        iron = Item(h, "IRON", "iron", "iron", ItemType::Materials);
        Item(h, "SWOR", "sword", "swords", ItemType::Weaponry);
        Item(h, "MITH", "mithril", "mithril", ItemType::Materials)->Unseen = true;
        combat1 = Skill(h, "COMB", 1, "combat");
        Skill(h, "CAST", 1, "casting")->Unseen = true;

        jan = &game->AddTurn(1);
        horse = Item(*jan, "HORS", "horse", "horses", ItemType::Horses);
        // Without a plural, the editors' choice text for this race is its code in brackets,
        // "[HUMN]".
        humans = Item(*jan, "HUMN", "human", "", ItemType::Men);
        wood = Item(*jan, "WOOD", "wood", "wood", ItemType::Materials);
        combat3 = Skill(*jan, "COMB", 3, "combat");
        force = Skill(*jan, "FORC", 1, "force");
        force->Magic = true;
        pattern = Skill(*jan, "PATT", 1, "pattern");
        // BasedOn holds a skill code, not a pointer; the parent is found by matching it.
        pattern->BasedOn = "FORC";

        feb = &game->AddTurn(2);
        wagon = Item(*feb, "WAGO", "wagon", "wagons", ItemType::Wagons);
        mining = Skill(*feb, "MINI", 1, "mining");
        mining->BasedOn = "NOPE";
        // Relies on AddTurn giving a new turn at least two factions.
        player = feb->Factions[1].get();
        player->Num = 3;
        player->Name = "Iron Wolves";
        // Looked up with the same number as Num above, so faction and data record belong together.
        player->Data = feb->FindFactionData(3);
        player->Units.push_back(std::make_unique<TUnit>());
        player->Units.back()->Num = 101;
    }

    static TItemData* Item(TTurn& t, const std::string& code, const std::string& name,
                           const std::string& plural, ItemType type) {
        TItemData* d = t.Items.Add(std::make_unique<TItemData>(code));
        d->Name = name;
        d->Plural = plural;
        d->Type = type;
        return d;
    }
    // Each level is a record of its own: COMB 1 and COMB 3 share a code and a name but lie in
    // different turns.
    static TSkillData* Skill(TTurn& t, const std::string& code, int level,
                             const std::string& name) {
        TSkillData* s = t.Skills.Add(std::make_unique<TSkillData>(code, level));
        s->Name = name;
        return s;
    }
    // Compares addresses, so a copy with equal content does not count as held.
    template <class Store, class Record> static bool Holds(const Store& store, const Record* r) {
        for (const Record* x : store)
            if (x == r) return true;
        return false;
    }
    // Needs the player's faction to have a unit: front() on an empty list is undefined, so do not
    // call this after clearing Units.
    std::vector<std::string> Orders() const {
        std::vector<std::string> lines;
        for (const auto& o : player->Units.front()->Orders)
            lines.emplace_back(o.view());
        return lines;
    }

    std::unique_ptr<TGame> game;
    TTurn *jan = nullptr, *feb = nullptr;
    // Not owned, and without a value until SetUp has run. An edit may move a record to another
    // turn's store, but the pointer stays good because the object itself is moved along.
    TItemData *lead, *iron, *horse, *humans, *wood, *wagon;
    TSkillData *combat1, *combat3, *force, *pattern, *mining;
    TFaction* player = nullptr;
};

} // namespace hq::test
