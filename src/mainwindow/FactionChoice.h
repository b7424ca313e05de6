#pragma once

#include "orders/OrderDialog.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;

namespace hq {

class TGame;

// "Whose orders?": asked by Save Order and Copy Order when the player writes the orders of
// more than one faction (his own and allies'), offering the faction of the unit he looks at.
class TFactionChoiceForm : public TDrivenDialog<TFactionChoiceForm> {
    Q_OBJECT

public:
    // factions: number and name, as listed; the entry of preferred is chosen first.
    TFactionChoiceForm(const QString& title,
                       const std::vector<std::pair<int, std::string>>& factions, int preferred,
                       QWidget* parent = nullptr);

    int Chosen() const;
    void Choose(int faction);

    QLabel* PromptLabel = nullptr;
    QComboBox* FactionCombo = nullptr;

    // The chosen faction's number; none when cancelled. Asks nothing (the only one) when
    // there is one faction.
    static std::optional<int> Ask(QWidget* parent, const QString& title, const TGame& game,
                                  int preferred);
};

// The factions whose orders the player writes, with the names the lists give them.
std::vector<std::pair<int, std::string>> OrderFactionNames(const TGame& game);

} // namespace hq
