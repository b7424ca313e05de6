#pragma once

#include "orders/OrderDialog.h"
#include "orders/OrderEditor.h"
#include "rules/RuleBook.h"
#include "text/MyStrings.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QTreeWidget;

namespace hq {

class TGame;

// The orders window: the orders file of the current turn (of one faction) in the orders editor, and
// below it the list of the problems the check finds as the player types, each of which takes him to
// its line (Enter or a double click). Closing it reads the text back into the units; a unit
// line without a number is shown to the player and keeps the window open.
class TOrderForm : public TDrivenDialog<TOrderForm> {
    Q_OBJECT

public:
    // The orders are read by the rule set of the game's current turn, until SetRuleSet.
    TOrderForm(TGame& game, QWidget* parent = nullptr);

    void SetRuleSet(TRuleSet rules);
    void SetLines(const TStringList& lines);
    // With the orders of several factions to write, a choice above the text: choosing another
    // faction reads the text back into the game and shows that faction's, as compose makes
    // them. factions: number and name, the player's first; current is shown.
    using TComposer = std::function<TStringList(int faction)>;
    void SetFactions(const std::vector<std::pair<int, std::string>>& factions, int current,
                     TComposer compose);
    // The number of the faction whose orders are shown; 0 the player's.
    int Faction() const { return faction_; }
    void ChooseFaction(int faction);
    QString Text() const;
    // Reads the text back into the game; false (with the message shown) when a unit line
    // had no number.
    bool ReadBack();

    QComboBox* FactionCombo = nullptr; // shown with several factions' orders
    TOrderEditor* OrderMemo = nullptr;
    QTreeWidget* ProblemList = nullptr;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillProblems();
    void ShowProblemLine();

    TGame& game_;
    TRuleSet rules_;
    int faction_ = 0;
    TComposer compose_;
    QLabel* factionCaption_ = nullptr;
};

} // namespace hq
