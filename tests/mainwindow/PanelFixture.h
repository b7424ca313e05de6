#pragma once

#include "MainFixture.h"
#include "controls/PowerGrid.h"
#include "mainwindow/MessageView.h"
#include "mainwindow/RegionPanel.h"
#include "mainwindow/UnitListPanel.h"
#include "mainwindow/UnitPanel.h"
#include "model/Region.h"
#include "model/UnitLoad.h"
#include "resources/Resources.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <initializer_list>
#include <tuple>

namespace hq::test {

// The texts of one view column of a grid, top to bottom.
inline std::vector<std::string> Column(const TPowerGrid& g, int col) {
    std::vector<std::string> texts;
    for (int r = g.FixedRows(); r < g.ViewRowCount(); ++r)
        texts.push_back(g.Cells(col, r));
    return texts;
}

// A small game made by hand, as the readers would leave it: the history knows one region,
// the January report another, and the February report (current) two described regions
// and one seen only as an exit.
//
//   (10,10) archive, known only from the history, with a building and a ship
//   (12,10) seen in January: a building and a ship
//   (10,12) "Skottskog", the city Drumcollogher: market, battle, gate, the player's
//           units (one owns the ship "Wolf Wave", one rides in it), a trader's unit and
//           a monster unit; an empty tower
//   (14,12) "Skottskog", no settlement: the trader's scouts
//   (16,12) an exit only
struct PanelWorld {

    TItemData* Item(TTurn& t, const std::string& code, const std::string& name,
                    const std::string& plural, ItemType type, int weight = 0, int capacity = 0,
                    int moveType = 0) {
        TItemData* d = t.FindOrAddItem(code);
        d->Name = name;
        d->Plural = plural;
        d->Type = type;
        d->Weight = weight;
        d->Capacity = capacity;
        d->MoveType = moveType;
        return d;
    }
    static TRegion* Region(TTurn& t, int x, int y, const std::string& terrain,
                           const std::string& name) {
        TRegion* r = t.Overworld->AddRegion(x, y);
        r->Terrain = t.FindOrAddTerrain(terrain);
        r->Name = name;
        r->FullInfo = true;
        return r;
    }
    static TStruct* Object(TTurn& t, TRegion& r, const std::string& type, int typeNum,
                           bool transport, const std::string& name, int num) {
        TStructData* d = t.FindOrAddStruct(type);
        d->Type = typeNum;
        d->Transport = transport;
        d->Capacity = transport ? 150 : 0;
        d->Size = transport ? 0 : 10;
        auto s = std::make_unique<TStruct>();
        s->Data = d;
        s->Name = name;
        s->Num = num;
        r.Structs.push_back(std::move(s));
        return r.Structs.back().get();
    }
    static TUnit* Unit(TRegion& r, TFaction& f, const std::string& name, int num,
                       std::vector<TItem> items, TStruct* in = nullptr) {
        auto u = std::make_unique<TUnit>();
        u->Name = name;
        u->Num = num;
        u->Faction = &f;
        u->Region = &r;
        for (const TItem& i : items)
            u->Items.push_back(i);
        u->Struct = in;
        return PlaceUnit(f, std::move(u));
    }

    std::unique_ptr<TGame> Build() {
        auto game = std::make_unique<TGame>("Panels");
        TTurn& history = game->HistoryTurn();
        TRegion* archive = Region(history, 10, 10, "plain", "Oldmoor");
        Object(history, *archive, "Tower", 0, false, "Keep", 1);
        Object(history, *archive, "Longship", 2, true, "Drifter", 101);

        TTurn& jan = game->AddTurn(1);
        older = Region(jan, 12, 10, "forest", "Greywood");
        Object(jan, *older, "Tower", 0, false, "Lodge", 2);
        Object(jan, *older, "Longship", 2, true, "Old Wave", 102);

        TTurn& feb = game->AddTurn(2);
        humans = Item(feb, "HUMN", "human", "humans", ItemType::Men, 10, 5, 1);
        leader = Item(feb, "LEAD", "leader", "leaders", ItemType::Men, 10, 5, 1);
        horse = Item(feb, "HORS", "horse", "horses", ItemType::Horses, 50, 70, 2);
        wagon = Item(feb, "WAGO", "wagon", "wagons", ItemType::Wagons, 50, 250);
        sword = Item(feb, "SWOR", "sword", "swords", ItemType::Weaponry, 1);
        silver = Item(feb, "SILV", "silver", "silver", ItemType::Silver);
        grain = Item(feb, "GRAI", "grain", "grain", ItemType::Materials, 5);
        wolf = Item(feb, "WOLF", "wolf", "wolves", ItemType::Monsters, 10);

        player = feb.Factions[1].get();
        player->Num = 3;
        player->Name = "Iron Wolves";
        player->Data = feb.FindFactionData(3);
        trader = feb.FindOrAddFaction(4);
        trader->Name = "Sea Traders";
        monsters = feb.Factions[0].get();
        monsters->Name = "Monsters";

        city = Region(feb, 10, 12, "plain", "Skottskog");
        city->TownName = "Drumcollogher";
        city->TownType = 3;
        city->Race = humans;
        city->Peasants = 3000;
        city->Silver = 1500;
        city->Wages = 12;
        city->MaxWages = 475;
        city->Entertainment = 40;
        city->Gate = 7;
        city->WeatherLast = feb.FindOrAddWeather("clear");
        city->WeatherLast->LastText = "It";
        city->WeatherLast->NextText = "it";
        city->WeatherNext = city->WeatherLast;
        city->Wanted = {{sword, 1, 60}, {grain, 5, 20}};
        city->ForSale = {{humans, -1, 40}};
        city->Products = {{grain, 18, 0}};
        city->Battle = std::make_unique<TStringList>(TStringList{
            "Iron Wolves (3) attacks Wolves (999) in plain (10,12)!", "", "Iron Wolves win."});
        ship = Object(feb, *city, "Longship", 2, true, "Wolf Wave", 331);
        tower = Object(feb, *city, "Tower", 0, false, "Empty Tower", 3);
        captain = Unit(*city, *player, "Captain", 101, {{leader, 1}, {sword, 2}}, ship);
        rider = Unit(*city, *player, "Riders", 102,
                     {{humans, 10}, {horse, 2}, {wagon, 3}, {grain, 20}}, ship);
        caravan = Unit(*city, *player, "Caravan", 103, {{humans, 10}, {horse, 2}, {wagon, 3}});
        stranger = Unit(*city, *trader, "Merchant", 201, {{humans, 1}, {sword, 1}});
        beasts = Unit(*city, *monsters, "Wolves", 999, {{wolf, 5}});

        plainRegion = Region(feb, 14, 12, "forest", "Skottskog");
        scouts = Unit(*plainRegion, *trader, "Scouts", 202, {{humans, 1}});
        TRegion* exit = feb.Overworld->AddRegion(16, 12);
        exit->Terrain = feb.FindOrAddTerrain("plain");

        return game;
    }

    TItemData *humans, *leader, *horse, *wagon, *sword, *silver, *grain, *wolf;
    TFaction *player, *trader, *monsters;
    TRegion *older, *city, *plainRegion;
    TStruct *ship, *tower;
    TUnit *captain, *rider, *caravan, *stranger, *beasts, *scouts;
};

// The world above in a main window, the city selected.
class PanelTest : public MainWindowTest, public PanelWorld {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Form(); // reads the settings file before the selection is set
        settings.CurrentGame.Selected = {10, 12};
        Form().Document().SetGame(Build());
    }

    // Selects a hex by its game coordinates, as a click on the map does.
    void SelectHex(int x, int y) {
        const QPoint hex = Form().Document().GameToHex(x, y);
        Form().HexMap()->SetSelected(hex.x(), hex.y());
    }
    // Chooses a combo entry as the player does.
    static void Choose(QComboBox* combo, const QString& text) {
        const int i = combo->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    // The units listed, as their numbers in view order.
    std::vector<int> Listed() const {
        std::vector<int> nums;
        const TPowerGrid& g = *form->UnitGrid();
        for (int r = g.FixedRows(); r < g.ViewRowCount(); ++r)
            nums.push_back(static_cast<const TUnit*>(g.Rows(r)->Data)->Num);
        return nums;
    }
    // Makes the grid row of a unit current, as a click does.
    void SelectUnit(const TUnit* unit) {
        TPowerGrid& g = *Form().UnitGrid();
        for (int r = g.FixedRows(); r < g.ViewRowCount(); ++r)
            if (g.Rows(r)->Data == unit) {
                g.SelectCell(0, r);
                return;
            }
        ADD_FAILURE() << "unit " << unit->Num << " is not listed";
    }
    static QString AccessibleName(QObject* o) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
        return a ? a->text(QAccessible::Name) : QString();
    }
    // What a screen reader says of a control: the label that names it, then its name.
    static QString Heard(QObject* o) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
        if (!a) return {};
        QStringList said;
        for (const auto& [label, relation] : a->relations(QAccessible::Label))
            said << label->text(QAccessible::Name);
        said << a->text(QAccessible::Name);
        return said.join(": ");
    }

    // Events of a unit as a JSON report leaves them: the texts with the unit, their
    // categories (and the region named, x -1 none) in the turn's references.
    void GiveEvents(TUnit* unit,
                    std::initializer_list<std::tuple<const char*, const char*, int, int>> events) {
        TTurn& turn = Form().Game()->CurTurn();
        for (const auto& [text, category, x, y] : events) {
            unit->Events.push_back(text);
            TEventRef& ref = turn.EventRefs.emplace_back();
            ref.Category = category;
            ref.Unit = unit->Num;
            ref.X = x;
            ref.Y = y;
        }
    }
    // The texts the messages' list shows, top to bottom.
    static std::vector<std::string> Shown(const TMessageView& view) {
        return Column(*view.Grid, 1);
    }

    TRegionPanel& Region() { return *Form().RegionPanel(); }
    TUnitPanel& UnitPage() { return *Form().UnitPanel(); }
    TUnitListPanel& List() { return *Form().UnitList(); }
};

} // namespace hq::test
