/*
 * Settles whose orders are meant when a game may hold those of several factions. Ask is the way
 * in: it collects the candidates through OrderFactionNames and opens the dialog only when there is
 * a real choice. The faction number travels as the data of each combo entry, so neither the shown
 * text nor the position is ever interpreted.
 */
#include "mainwindow/FactionChoice.h"

#include "controls/HelpContext.h"
#include "controls/QtText.h"
#include "model/Game.h"
#include "orders/ComposeOrders.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace hq {

std::vector<std::pair<int, std::string>> OrderFactionNames(const TGame& game) {
    std::vector<std::pair<int, std::string>> names;
    // A number for which OrdersFaction finds no faction is skipped, so the result can be shorter
    // than the list from OrderFactions, or empty.
    for (int num : OrderFactions(game))
        if (const TFaction* f = OrdersFaction(game, num))
            names.emplace_back(f->Num, f->Name + " (" + std::to_string(f->Num) + ")");
    return names;
}

TFactionChoiceForm::TFactionChoiceForm(const QString& title,
                                       const std::vector<std::pair<int, std::string>>& factions,
                                       int preferred, QWidget* parent)
    : TDrivenDialog(parent) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    PromptLabel = new QLabel("The orders of:", this);
    FactionCombo = new QComboBox(this);
    FactionCombo->setAccessibleName("Faction whose orders");
    PromptLabel->setBuddy(FactionCombo);
    for (const auto& [num, name] : factions)
        FactionCombo->addItem(ToQString(name), num);
    // The entries must be in place by now, because Choose looks the faction up among them.
    Choose(preferred);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(PromptLabel);
    layout->addWidget(FactionCombo);
    layout->addWidget(buttons);
    SetHelpContext(this, THelpContext::Orders);
}

int TFactionChoiceForm::Chosen() const {
    return FactionCombo->currentData().toInt();
}

void TFactionChoiceForm::Choose(int faction) {
    // findData gives -1 for a faction that is not listed; raising that to 0 selects the first
    // entry instead of clearing the selection.
    FactionCombo->setCurrentIndex(std::max(FactionCombo->findData(faction), 0));
}

std::optional<int> TFactionChoiceForm::Ask(QWidget* parent, const QString& title, const TGame& game,
                                           int preferred) {
    const auto factions = OrderFactionNames(game);
    if (factions.empty()) return std::nullopt;
    // A single candidate is returned without asking, even when preferred names another faction.
    if (factions.size() == 1) return factions.front().first;
    TFactionChoiceForm form(title, factions, preferred, parent);
    // Cancelling gives the same empty result as having no candidates, so callers handle both
    // alike.
    if (form.exec() != QDialog::Accepted) return std::nullopt;
    return form.Chosen();
}

} // namespace hq
