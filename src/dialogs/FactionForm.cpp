/*
 * Shows the known factions in a grid and lets the player change attitudes, colours and faction
 * points. Attitude changes take effect at once: the order is added first, and only if that
 * succeeds are the model and the grid rows updated. Point changes stay in the sliders until done()
 * compares them with the current turn and adds one order. The flag updating_ marks values set by
 * the program, so that handlers do not take them for the player's choices; limiting_ does the same
 * while the point limit moves other bars.
 */
#include "dialogs/FactionForm.h"

#include "controls/Dialogs.h"
#include "controls/PowerGrid.h"
#include "controls/QtText.h"
#include "dialogs/EditorParts.h"
#include "dialogs/FactionEditing.h"
#include "dialogs/KeepInHistory.h"
#include "model/Game.h"
#include "model/WordTables.h"
#include "orders/OrderGrammar.h"
#include "orders/OrderText.h"
#include "orders/RuleSet.h"
#include "resources/Resources.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace hq {

namespace {

enum class TColumn { Name, Number, Attitude };

// Names start at attitude 1, so a combo index is the attitude minus one; the handlers add the one
// back.
QComboBox* AttitudeCombo(QWidget* parent) {
    auto* c = new QComboBox(parent);
    for (int a = 1; a <= 5; ++a)
        c->addItem(ToQString(AttitudeNames[a]));
    return c;
}

} // namespace

TFactionForm::TFactionForm(TGame& game, QWidget* parent)
    : QDialog(parent), game_(game), rules_(RuleSetOfGame(game, {})) {
    SetUpDialog(*this, "Factions");
    // Held until the controls have their first values: selecting rows does not refresh the fields,
    // and the point limit does not alter the points read from the turn.
    updating_ = true;
    BuildControls();
    FillGrid();
    const TFaction* player = game_.PlayerFaction();
    const TTurn& turn = game_.CurTurn();
    if (player)
        FactionBox->setTitle(" " + ToQString(player->Name) + " (" + QString::number(player->Num) +
                             ") ");
    FactionBox->setAccessibleName(player ? "My faction: " + ToQString(player->Name) : "My faction");
    FactionBox->setEnabled(player != nullptr);
    const TFactionPoints points = TurnFactionPoints(turn, rules_);
    for (size_t b = 0; b < Tracks.size(); ++b) {
        Tracks[b]->setValue(points[b]);
        // Called directly because a slider emits valueChanged only when its value differs. A bar
        // that stays at 0 would otherwise have no label.
        TrackChanged(static_cast<int>(b));
    }
    SetCaptionedValue(Silver, "Unclaimed silver", QString::number(turn.Unclaimed));
    // Index 2 is attitude 3, the same fallback DefaultAttitude uses.
    DefAttCombo->setCurrentIndex(player ? std::clamp(player->Attitude, 1, 5) - 1 : 2);
    updating_ = false;
    // Fills the attitude and colour fields, which the selection handler skipped while updating_
    // was set.
    ShowFaction(SelectedFaction());
}

void TFactionForm::BuildControls() {
    auto* outer = new QHBoxLayout(this);
    FactionGrid = new TPowerGrid(this);
    SetUpListGrid(*FactionGrid, "Factions",
                  {{"Faction", 135, false}, {"Number", 60, true}, {"Attitude", 70, false}});
    FactionGrid->SetOptions(TPowerGridOption::Lines | TPowerGridOption::SortOnClick |
                            TPowerGridOption::RowSelect);
    FactionGrid->SetColor(clBlack);
    FactionGrid->OnSelectCell = [this](int, int row, bool&) {
        if (!updating_)
            ShowFaction(FactionGrid->Rows(row) ? FactionGrid->Rows(row)->DataAs<TFaction>()
                                               : nullptr);
    };
    FactionGrid->setMinimumSize(270, 300);
    outer->addWidget(FactionGrid, 1);

    auto* right = new QVBoxLayout;
    QFormLayout* form = nullptr;
    right->addWidget(FormGroup("Faction", form, this));
    AttCombo = AttitudeCombo(this);
    AddField(form, "Attitude:", AttCombo);
    Image1 = new TColorSwatch("Faction", 33, 16, true, this);
    AddField(form, "Color:", Image1);
    // The signal `activated` comes only from a choice by the user, so setting the index in
    // ShowFaction adds no order.
    connect(AttCombo, &QComboBox::activated, this, [this](int i) { AttComboChange(i); });
    connect(Image1, &QToolButton::clicked, this, [this] { ColorClick(); });

    FactionBox = new QGroupBox("My Faction", this);
    auto* grid = new QGridLayout(FactionBox);
    grid->addWidget(new QLabel("Unclaimed silver:", FactionBox), 0, 0);
    Silver = new QLabel(FactionBox);
    grid->addWidget(Silver, 0, 1, 1, 2);
    auto* defCaption = new QLabel("Default Attitude:", FactionBox);
    DefAttCombo = AttitudeCombo(FactionBox);
    DefAttCombo->setAccessibleName("Default Attitude");
    defCaption->setBuddy(DefAttCombo);
    grid->addWidget(defCaption, 1, 0);
    grid->addWidget(DefAttCombo, 1, 1, 1, 2);
    connect(DefAttCombo, &QComboBox::activated, this, [this](int i) { DefAttComboChange(i); });
    // Tracks and TrackNums grow together, so b is the index of a bar in both, in the point vectors
    // and in PointCaption. The lambda captures b by value because the loop variable is gone when
    // the signal arrives.
    for (int b = 0; b < static_cast<int>(FactionTypeWords(rules_).size()); ++b) {
        const QString name = ToQString(PointCaption(rules_, b));
        auto* caption = new QLabel(name, FactionBox);
        QSlider* track = Tracks.emplace_back(new QSlider(Qt::Horizontal, FactionBox));
        track->setRange(0, FactionPointLimit);
        track->setTickPosition(QSlider::TicksBelow);
        track->setTickInterval(1);
        track->setPageStep(2);
        track->setMinimumWidth(90);
        track->setAccessibleName(name + " points");
        caption->setBuddy(track);
        QLabel* number = TrackNums.emplace_back(new QLabel(FactionBox));
        number->setMinimumWidth(70);
        grid->addWidget(caption, 2 + b, 0);
        grid->addWidget(track, 2 + b, 1);
        grid->addWidget(number, 2 + b, 2);
        connect(track, &QSlider::valueChanged, this, [this, b] { TrackChanged(b); });
    }
    right->addWidget(FactionBox);
    right->addStretch(1);
    CloseBtn = AddCloseButton(right, this);
    outer->addLayout(right);
}

void TFactionForm::FillGrid() {
    for (TFaction* f : FactionRows(game_)) {
        TPowerGridRow& row = FactionGrid->AddRow();
        row.Texts = {f->Name, std::to_string(f->Num), AttitudeText(game_, *f)};
        // The row keeps the faction's address; SelectedFaction returns it and UpdateRow finds the
        // row by it.
        row.Data = f;
        row.Color = f->EffectiveColor(game_.Colors);
    }
    FactionGrid->RefreshRows();
}

TFaction* TFactionForm::SelectedFaction() const {
    return static_cast<TFaction*>(FactionGrid->CurrentData());
}

// Looks only through the rows in the current view and returns false, with the selection unchanged,
// when none has the number.
bool TFactionForm::SelectFaction(int num) {
    for (int r = FactionGrid->FixedRows(); r < FactionGrid->ViewRowCount(); ++r)
        if (const auto* f = FactionGrid->Rows(r)->DataAs<TFaction>(); f && f->Num == num) {
            FactionGrid->SelectCell(0, r);
            return true;
        }
    return false;
}

void TFactionForm::ShowFaction(TFaction* faction) {
    // The old flag is restored instead of cleared, so a call made during a longer update does not
    // end that update early.
    const bool was = updating_;
    updating_ = true;
    Image1->setEnabled(faction && faction->Data);
    Image1->SetColor(faction && faction->Data ? faction->Data->Color : 0);
    const bool declarable = faction && CanDeclare(game_, *faction);
    AttCombo->setEnabled(declarable);
    // Index -1 leaves the combo blank for no selection, the player's own faction and faction 0.
    AttCombo->setCurrentIndex(declarable ? ShownAttitude(game_, *faction) - 1 : -1);
    updating_ = was;
}

bool TFactionForm::AddOrder(const std::string& order) {
    if (AddFactionOrder(game_, order)) return true;
    TMessageBox::Warning(this, ToQString(NoFactionUnitMessage));
    return false;
}

void TFactionForm::UpdateRow(const TFaction& faction) {
    // Goes through AllRows, not the view rows SelectFaction uses, and matches the record's
    // address, not its number.
    for (int r = FactionGrid->FixedRows(); r < FactionGrid->RowCount(); ++r)
        if (TPowerGridRow* row = FactionGrid->AllRows(r); row && row->Data == &faction) {
            row->Texts[Col(TColumn::Attitude)] = AttitudeText(game_, faction);
            row->Color = faction.EffectiveColor(game_.Colors);
        }
}

// With a default of 3, index 4 is attitude 5: the order names it and the model stores 5. Index 2
// is the default itself: the order carries only the number and the model stores 0.
void TFactionForm::AttComboChange(int index) {
    TFaction* f = SelectedFaction();
    if (updating_ || !f || !CanDeclare(game_, *f)) return;
    const int attitude = index + 1;
    // An order that cannot be sent would leave the model saying what the server never heard.
    if (!AddOrder(DeclareOrder(game_, *f, attitude))) {
        // Puts the combo back to the attitude the model still holds.
        ShowFaction(f);
        return;
    }
    Declare(game_, *f, attitude);
    UpdateRow(*f);
    FactionGrid->RefreshRows();
    // The faction is found again by number, so the selection does not depend on the row keeping
    // its place after the refresh.
    SelectFaction(f->Num);
}

void TFactionForm::DefAttComboChange(int index) {
    TFaction* player = game_.PlayerFaction();
    if (updating_ || !player) return;
    const int attitude = index + 1;
    if (!AddOrder(DeclareDefaultOrder(attitude))) {
        const QSignalBlocker block(DefAttCombo);
        // The model was not touched, so the player's attitude still holds the previous default to
        // return to.
        DefAttCombo->setCurrentIndex(std::clamp(player->Attitude, 1, 5) - 1);
        return;
    }
    const TFaction* current = SelectedFaction();
    DeclareDefault(game_, attitude);
    // Every row is rewritten because the text of each undeclared faction is derived from the
    // default, although its own record did not change.
    for (int r = FactionGrid->FixedRows(); r < FactionGrid->RowCount(); ++r)
        if (TPowerGridRow* row = FactionGrid->AllRows(r); row && row->Data)
            UpdateRow(*row->DataAs<TFaction>());
    FactionGrid->RefreshRows();
    if (current) SelectFaction(current->Num);
}

void TFactionForm::ColorClick() {
    TFaction* f = SelectedFaction();
    // Choose() comes last in the test, so the colour dialog opens only for a faction with a data
    // record, and a cancelled choice changes nothing.
    if (!f || !f->Data || !Image1->Choose()) return;
    f->Data->Color = Image1->Color();
    f->SetAttitude(f->Attitude, game_.Colors);
    KeepFactionData(game_, *f);
    // Every turn's faction of that number shares the record; the current one shows it.
    game_.RepaintFactions();
    UpdateRow(*f);
    FactionGrid->RefreshRows();
    SelectFaction(f->Num);
}

std::vector<int> TFactionForm::Points() const {
    std::vector<int> points;
    for (const QSlider* t : Tracks)
        points.push_back(t->value());
    return points;
}

// Runs for a bar moved by the player, by MoveBar or by the limit itself. Setting another bar emits
// valueChanged and enters this method again for that bar; with limiting_ set, the inner call only
// renews that bar's label. If {2, 2, 1} becomes {4, 2, 1} under a limit of 5, the bars end at {4,
// 1, 0} and each changed bar has its new label.
void TFactionForm::TrackChanged(int bar) {
    if (!limiting_ && !updating_) {
        TFactionPoints points = Points();
        ApplyPointLimit(points, bar);
        limiting_ = true; // lowering another bar does not start the rule again
        for (size_t b = 0; b < Tracks.size(); ++b)
            Tracks[b]->setValue(points[b]);
        limiting_ = false;
    }
    const QString label = ToQString(PointLabel(rules_, bar, Tracks[bar]->value()));
    TrackNums[bar]->setText(label);
    TrackNums[bar]->setAccessibleName(ToQString(PointCaption(rules_, bar)) + ": " + label);
    Tracks[bar]->setAccessibleDescription(label);
}

// Goes through the slider's own signal, so TrackChanged applies the limit; the slider's range cuts
// values outside 0..FactionPointLimit.
void TFactionForm::MoveBar(int bar, int points) {
    Tracks[bar]->setValue(points);
}

// QDialog brings accept, reject and closing the window here, so the points are handled whichever
// way the dialog ends. closed_ keeps a second call from adding the order twice.
void TFactionForm::done(int result) {
    if (!closed_) {
        closed_ = true;
        TTurn& turn = game_.CurTurn();
        const TFactionPoints points = Points();
        // Unchanged points add no order: both sides are within 0..FactionPointLimit, so untouched
        // bars compare equal. AddOrder stands last because it has an effect; if it fails the turn
        // keeps its old points, and the dialog closes all the same.
        if (game_.PlayerFaction() && points != TurnFactionPoints(turn, rules_) &&
            AddOrder(FactionPointsOrder(rules_, points)))
            SetTurnFactionPoints(turn, rules_, points);
    }
    QDialog::done(result);
}

} // namespace hq
