#pragma once

#include "orders/OrderCheck.h"

#include <QObject>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

class QTimer;

namespace hq {

class TGame;
class TMainForm;
struct TComposeOptions;
struct TTurn;
struct TUnit;

// The orders file of the open game: Save Order, Copy Order and View Order; the orders kept in
// the game's "orders" folder a moment after each change and at closing, and read back when a
// game is opened; and the check of the orders, whose problems the unit page and the unit list
// show and Save Order warns of.
class TOrdersDesk : public QObject {
    Q_OBJECT

public:
    explicit TOrdersDesk(TMainForm& form);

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
    std::vector<std::string> ProblemsOf(const TUnit& unit) const;
    bool HasProblems(const TUnit& unit) const;
    // Checks the current orders now.
    void Recheck();

    // How long after the last change the orders are written.
    static constexpr int KeepDelayMs = 700;

private:
    // The orders as the game's settings have them composed, and the game's folder.
    TComposeOptions ComposeOptions() const;
    std::vector<std::string> Composed(const TGame& game) const;
    std::string FolderOf(const TGame& game) const;

    TMainForm& form_;
    QTimer* timer_ = nullptr;
    const TTurn* turn_ = nullptr; // the turn the fingerprints belong to
    std::size_t seen_ = 0;        // the orders at the last tick
    bool dirty_ = false;          // changed since they were last written or read
    TRuleSet rules_ = TRuleSet::Standard;
    std::vector<TOrderProblem> problems_;
    std::map<int, std::vector<std::string>> byUnit_;
};

} // namespace hq
