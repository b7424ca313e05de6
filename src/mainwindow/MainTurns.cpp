// Switching between the kept turns of the open game. The turn box and the "Turns" menu list
// the report turns newest first; entry i is turn number count - i - 1 of the game's Turns.
#include "mainwindow/GameDocument.h"
#include "mainwindow/MainForm.h"
#include "model/Game.h"
#include "settings/Config.h"
#include "text/AtlaDate.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QMenu>

namespace hq {

int TMainForm::TurnCount() const {
    return Game() ? static_cast<int>(Game()->Turns.size()) : 0;
}

void TMainForm::RebuildTurnList() {
    turnCombo_->clear();
    for (QAction* item : turnGroup_->actions()) {
        turnGroup_->removeAction(item);
        delete item;
    }
    turnsMenu_->clear();
    const int count = TurnCount();
    // The history turn (index 0) is no turn of its own to look at.
    for (int i = count - 1; i >= 1; --i) {
        const int num = Game()->Turns[i]->Num;
        turnCombo_->addItem(QString::fromStdString(TurnToShortDate(num)));
        auto* item = new QAction(QString::fromStdString(TurnToDate(num)), turnsMenu_);
        item->setCheckable(true);
        item->setData(count - i - 1);
        item->setChecked(i == Game()->CurIndex);
        turnGroup_->addAction(item);
        turnsMenu_->addAction(item);
    }
    if (Game()) turnCombo_->setCurrentIndex(count - Game()->CurIndex - 1);
}

void TMainForm::TurnMenuClick(QAction* item) {
    turnCombo_->setCurrentIndex(item->data().toInt());
    TurnComboChange();
}

void TMainForm::TurnComboChange() {
    const int index = turnCombo_->currentIndex();
    if (!Game() || index < 0) return;
    doc_->SetTurn(TurnCount() - index - 1);
}

void TMainForm::TurnShown() {
    if (!Game()) return;
    const int index = TurnCount() - Game()->CurIndex - 1;
    turnCombo_->setCurrentIndex(index);
    // The menu's check mark follows the turn shown, however it was chosen.
    const QList<QAction*> items = turnGroup_->actions();
    if (index >= 0 && index < items.size()) items[index]->setChecked(true);
    UpdateTurnButtons();
    ShowTitle();
}

void TMainForm::UpdateTurnButtons() {
    const int index = turnCombo_->currentIndex();
    const bool open = Game() && turnCombo_->isEnabled();
    nextTurnAction_->setEnabled(open && index > 0);
    prevTurnAction_->setEnabled(open && index >= 0 && index < turnCombo_->count() - 1);
}

void TMainForm::PrevTurn() {
    if (!Game() || Game()->CurIndex <= 1) return;
    turnCombo_->setCurrentIndex(TurnCount() - Game()->CurIndex);
    TurnComboChange();
}

void TMainForm::NextTurn() {
    if (!Game() || Game()->CurIndex >= TurnCount() - 1) return;
    turnCombo_->setCurrentIndex(TurnCount() - Game()->CurIndex - 2);
    TurnComboChange();
}

} // namespace hq
