#pragma once

#include "map/MapLevel.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hq {

class TFolderLock;
class TGame;
class TMap;
struct TConfig;
struct TRegion;
struct TUnit;

// What clicks on the map and on the unit list mean at the moment.
enum class TMapMode {
    Normal,     // a click selects
    GiveTarget, // a click on a unit's row names the receiver of a give order
    Route,      // clicks on the map plan a route
};

// The open game and what the player looks at in it: the turn, the level, the selected place
// and unit, what clicks mean, and what the check found in the orders. Every view takes the
// document, listens to its signals and changes these only through it, so that no view calls
// another.
//
// gameChanged, turnChanged and levelChanged each mean "everything shown may be stale": the
// level's layout and the selection are already set when they come, and no regionChanged
// follows them.
class TGameDocument : public QObject {
    Q_OBJECT

public:
    explicit TGameDocument(TConfig& settings, QObject* parent = nullptr);
    ~TGameDocument() override;

    TConfig& Settings() const { return settings_; }

    // The open game; none until the game manager reads one.
    TGame* Game() const { return game_.get(); }
    // Puts a game in place of the open one (none closes it): its current turn shown on the
    // surface, the world's size guessed unless the game's settings fix it.
    // The lock of its folder stays held while it is open, so that no other process
    // changes the game meanwhile.
    void SetGame(std::unique_ptr<TGame> game, std::shared_ptr<TFolderLock> lock = {});
    // Hands the open game over and closes it (the game manager reads the next one); the
    // lock of its folder goes with it.
    std::unique_ptr<TGame> TakeGame(std::shared_ptr<TFolderLock>* lock = nullptr);
    // The open game's folder; empty without a game.
    std::string GameFolder() const;

    // Makes a turn of the game current (an index into its Turns).
    void SetTurn(int index);

    // The level shown, with the part of it the map shows.
    TLevel Level() const { return shown_.Level; }
    void SetLevel(TLevel level);
    const TMapLevel& Shown() const { return shown_; }
    TMap* ShownMap() const;
    // The world's size as a level is shown: the level's own guess, or the game's settings
    // when the map is fixed or nothing was guessed.
    TWorldSize WorldOf(TLevel level) const;
    // Guesses the size of the world and of each level again from the newest turn, unless the
    // game's settings fix it; the shown level is laid out anew.
    void DetectWorldSize();

    // Game coordinates of a hex of the shown level and back.
    QPoint HexToGame(int hx, int hy) const;
    QPoint GameToHex(int x, int y) const;
    // The region at a hex of the shown level, or none.
    TRegion* RegionAtHex(int hx, int hy) const;
    // What the map says of a hex: the region's title, or the coordinates of an empty hex.
    QString HexDescription(int hx, int hy) const;

    // The selected place (game coordinates on the shown level), remembered in the game's
    // settings, and the current turn's region there.
    QPoint Selected() const;
    TRegion* SelectedRegion() const;
    // Selects a place; regionChanged follows even when it was selected already, as a click
    // on the selected hex shows it afresh. With centre the map brings it into its middle.
    void Select(int x, int y, bool centre = false);
    // A click on a place of the map: a selection, or a step of the route being planned.
    void ClickPlace(int x, int y);

    // The unit the unit page shows and the order commands work on.
    TUnit* CurrentUnit() const { return unit_; }
    void SetCurrentUnit(TUnit* unit);

    TMapMode MapMode() const { return mode_; }
    void SetMapMode(TMapMode mode);
    // "Move", "Sail" or "Advance" for the current unit: route mode takes it from here.
    void StartRoute(const std::string& word);
    // In give mode, the row of the unit that is to receive.
    void ChooseGiveTarget(TUnit& target);

    // Appends an order to a unit, with the repeat mark in front of a repeatable order while
    // "Repeating Orders" is on.
    void AddOrder(TUnit& unit, const std::string& text, bool repeatable);
    // A view changed a unit's orders itself (the orders box, the flags, a name).
    void OrdersEdited(TUnit& unit);
    bool RepeatingOrders() const;
    void SetRepeatingOrders(bool on);

    // The problems the check found in the orders of the current turn, by unit number.
    void SetOrderProblems(std::map<int, std::vector<std::string>> byUnit);
    std::vector<std::string> ProblemsOf(const TUnit& unit) const;
    bool HasProblems(const TUnit& unit) const;

    // Names, descriptions, reference data, attitudes or avatars changed: lists show anew.
    void UnitsEdited();
    // What the map draws changed (reference data, attitudes, the world's size).
    void MapEdited();
    // Shows the selected place and its units afresh.
    void Reselect();

signals:
    void gameChanged();
    void turnChanged();
    void levelChanged();
    void regionChanged();
    void centreRequested();
    void unitChanged();
    void unitsChanged();
    void ordersChanged(TUnit* unit);
    void repeatingOrdersChanged(bool on);
    void problemsChanged();
    void mapChanged();
    void mapModeChanged(TMapMode mode);
    void routeRequested(const QString& word);
    void routeClicked(int x, int y);
    void giveTargetChosen(TUnit* target);

private:
    // Lays out the level and selects the remembered place, or a start place when the
    // remembered one is no known region there.
    void LayOut(TLevel level);
    QPoint StartPlace(TLevel level) const;

    TConfig& settings_;
    std::unique_ptr<TGame> game_;
    std::shared_ptr<TFolderLock> lock_; // of the open game's folder
    TMapLevel shown_;
    std::array<TWorldSize, 2> levelSizes_{}; // guessed per level; (0, 0) none
    TUnit* unit_ = nullptr;
    TMapMode mode_ = TMapMode::Normal;
    std::map<int, std::vector<std::string>> problems_;
};

} // namespace hq
