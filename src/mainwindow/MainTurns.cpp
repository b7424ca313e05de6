// Switching between the kept turns of the open game. The turn box and the "Turns" menu list
// the report turns newest first; entry i is turn number count - i - 1 of CurGame->Turns.
#include "mainwindow/MainForm.h"
#include "model/Game.h"
#include "settings/Config.h"
#include "text/AtlaDate.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QMenu>

namespace hq {

namespace {

int TurnCount() { return CurGame ? static_cast<int>(CurGame->Turns.size()) : 0; }

} // namespace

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
        const int num = CurGame->Turns[i]->Num;
        TurnCombo->addItem(QString::fromStdString(TurnToShortDate(num)));
        auto* item = new QAction(QString::fromStdString(TurnToDate(num)), TurnsMenu);
        item->setCheckable(true);
        item->setData(count - i - 1);
        item->setChecked(i == CurGame->CurIndex);
        turnGroup_->addAction(item);
        TurnsMenu->addAction(item);
    }
    if (CurGame)
        TurnCombo->setCurrentIndex(count - CurGame->CurIndex - 1);
}

void TMainForm::TurnMenuClick(QAction* item) {
    TurnCombo->setCurrentIndex(item->data().toInt());
    TurnComboChange();
}

void TMainForm::TurnComboChange() {
    const int index = TurnCombo->currentIndex();
    if (!CurGame || index < 0)
        return;
    const int t = TurnCount() - index - 1;
    if (t != CurGame->CurIndex) {
        CurGame->SetCurrent(t);
        SetMapLevel(Config.Map.Level);
        const QPoint hex = GameToHex(Config.CurrentGame.Selected.X, Config.CurrentGame.Selected.Y);
        HexMap->SetSelected(hex.x(), hex.y());
    }
    // The menu's check mark follows the turn shown, however it was chosen.
    const QList<QAction*> items = turnGroup_->actions();
    if (index < items.size())
        items[index]->setChecked(true);
    UpdateTurnButtons();
    ShowTitle();
}

void TMainForm::UpdateTurnButtons() {
    const int index = TurnCombo->currentIndex();
    const bool open = CurGame && TurnCombo->isEnabled();
    NextTurnAction->setEnabled(open && index > 0);
    PrevTurnAction->setEnabled(open && index >= 0 && index < TurnCombo->count() - 1);
}

void TMainForm::PrevTurn() {
    if (!CurGame || CurGame->CurIndex <= 1)
        return;
    TurnCombo->setCurrentIndex(TurnCount() - CurGame->CurIndex);
    TurnComboChange();
}

void TMainForm::NextTurn() {
    if (!CurGame || CurGame->CurIndex >= TurnCount() - 1)
        return;
    TurnCombo->setCurrentIndex(TurnCount() - CurGame->CurIndex - 2);
    TurnComboChange();
}

} // namespace hq
