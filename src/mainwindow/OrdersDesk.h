#pragma once

#include "orders/OrderCheck.h"

#include <QObject>
#include <cstddef>
#include <string>
#include <vector>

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
    // template's, and the player is told (and may go back to the template's orders).
    void GameShown();
    // Writes the kept orders now when they changed since they were last written.
    void Flush();
    // What the timer does: notices a change, checks the orders again, and writes them once
    // they stopped changing.
    void Tick();

    const std::vector<TOrderProblem>& Problems() const { return problems_; }
    // Checks the current orders now.
    void Recheck();

    // How long after the last change the orders are written.
    static constexpr int KeepDelayMs = 700;

private:
    // The orders as the game's settings have them composed.
    TComposeOptions ComposeOptions() const;
    std::vector<std::string> Composed(const TGame& game) const;

    TGameDocument& doc_;
    QWidget* dialogParent_;
    QTimer* timer_ = nullptr;
    const TTurn* turn_ = nullptr; // the turn the fingerprints belong to
    std::size_t seen_ = 0;        // the orders at the last tick
    bool dirty_ = false;          // changed since they were last written or read
    TRuleSet rules_ = TRuleSet::Standard;
    std::vector<TOrderProblem> problems_;
};

} // namespace hq
