// Switching between the kept turns of the open game. The turn box and the "Turns" menu list
// the report turns newest first; entry i is turn number count - i - 1 of the game's Turns.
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
    return game_ ? static_cast<int>(game_->Turns.size()) : 0;
}

void TMainForm::RebuildTurnList() {
    TurnCombo->clear();
    for (QAction* item : turnGroup_->actions()) {
        turnGroup_->removeAction(item);
        delete item;
    }
    TurnsMenu->clear();
    const int count = TurnCount();
    // The history turn (index 0) is no turn of its own to look at.
    for (int i = count - 1; i >= 1; --i) {
        const int num = game_->Turns[i]->Num;
        TurnCombo->addItem(QString::fromStdString(TurnToShortDate(num)));
        auto* item = new QAction(QString::fromStdString(TurnToDate(num)), TurnsMenu);
        item->setCheckable(true);
        item->setData(count - i - 1);
        item->setChecked(i == game_->CurIndex);
        turnGroup_->addAction(item);
        TurnsMenu->addAction(item);
    }
    if (game_) TurnCombo->setCurrentIndex(count - game_->CurIndex - 1);
}

void TMainForm::TurnMenuClick(QAction* item) {
    TurnCombo->setCurrentIndex(item->data().toInt());
    TurnComboChange();
}

void TMainForm::TurnComboChange() {
    const int index = TurnCombo->currentIndex();
    if (!game_ || index < 0) return;
    const int t = TurnCount() - index - 1;
    if (t != game_->CurIndex) {
        game_->SetCurrent(t);
        SetMapLevel(settings_.Map.Level);
        const QPoint hex =
            GameToHex(settings_.CurrentGame.Selected.X, settings_.CurrentGame.Selected.Y);
        HexMap->SetSelected(hex.x(), hex.y());
    }
    // The menu's check mark follows the turn shown, however it was chosen.
    const QList<QAction*> items = turnGroup_->actions();
    if (index < items.size()) items[index]->setChecked(true);
    UpdateTurnButtons();
    ShowTitle();
}

void TMainForm::UpdateTurnButtons() {
    const int index = TurnCombo->currentIndex();
    const bool open = game_ && TurnCombo->isEnabled();
    NextTurnAction->setEnabled(open && index > 0);
    PrevTurnAction->setEnabled(open && index >= 0 && index < TurnCombo->count() - 1);
}

void TMainForm::PrevTurn() {
    if (!game_ || game_->CurIndex <= 1) return;
    TurnCombo->setCurrentIndex(TurnCount() - game_->CurIndex);
    TurnComboChange();
}

void TMainForm::NextTurn() {
    if (!game_ || game_->CurIndex >= TurnCount() - 1) return;
    TurnCombo->setCurrentIndex(TurnCount() - game_->CurIndex - 2);
    TurnComboChange();
}

} // namespace hq
