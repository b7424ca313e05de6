#pragma once

#include "orders/KeptOrders.h"
#include "orders/OrderCheck.h"

#include <QObject>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

class QAction;
class QTimer;
class QWidget;

namespace hq {

class TGame;
class TGameDocument;
struct TComposeOptions;
struct TTurn;
struct TUnit;

// The orders file of the open game: Save Order, Copy Order and View Order; the orders kept in
// the game's "orders" folder a moment after each change and at closing, and read back when a
// game is opened; and the check of the orders, whose problems it hands to the document for
// the unit page and the unit list, and Save Order warns of.
class TOrdersDesk : public QObject {
    Q_OBJECT

public:
    // Its questions and windows open over dialogParent.
    TOrdersDesk(TGameDocument& document, QWidget* dialogParent);

    void SaveOrder();
    void CopyOrder();
    void ViewOrder();

    // A game was opened or read again: the kept orders of its newest turn replace the
    // template's, and the player is told so (with nothing to answer).
    void GameShown();
    // "Go Back to the Template's Orders" while the kept orders are in the units, and then
    // "Use Your Kept Orders Again": either way the other orders are one click away.
    QAction* TemplateAction() const { return templateAction_; }
    void SwapTemplateOrders();
    // Writes the kept orders now when they changed since they were last written.
    void Flush();
    // What the timer does: notices a change, checks the orders again, and writes them once
    // they stopped changing.
    void Tick();

    // What the check found in the player's orders, and in a faction's (0 the player's).
    const std::vector<TOrderProblem>& Problems() const { return problems_; }
    std::vector<TOrderProblem> Problems(int faction) const;
    // The faction the order commands offer first: the current unit's when the player writes
    // its orders, else his own (0).
    int PreferredFaction() const;
    // Checks the current orders now.
    void Recheck();

    // How long after the last change the orders are written.
    static constexpr int KeepDelayMs = 700;

signals:
    // What the player should know, for the status bar.
    void message(const QString& text);

private:
    // The orders of a faction (0 the player's) as the game's settings have them composed.
    TComposeOptions ComposeOptions(int faction = 0) const;
    std::vector<std::string> Composed(const TGame& game, int faction = 0) const;

    TGameDocument& doc_;
    QWidget* dialogParent_;
    QTimer* timer_ = nullptr;
    const TTurn* turn_ = nullptr; // the turn the fingerprints belong to
    std::size_t seen_ = 0;        // the orders at the last tick
    bool dirty_ = false;          // changed since they were last written or read
    TRuleSet rules_ = TRuleSet::Standard;
    std::vector<TOrderProblem> problems_;              // the player's
    std::map<int, std::vector<TOrderProblem>> allies_; // each ally's whose orders he writes
    QAction* templateAction_ = nullptr;
    // The orders not in the units: the template's while the kept ones are in, and back.
    TOrdersSnapshot other_;
    const TTurn* otherTurn_ = nullptr; // the turn whose units they belong to
    bool templateIn_ = false;          // the units hold the template's orders
    // Offers the swap while other_ belongs to the current turn.
    void UpdateTemplateAction();
};

} // namespace hq
