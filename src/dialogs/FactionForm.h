#pragma once

#include "controls/HelpContext.h"
#include "rules/RuleBook.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

namespace hq {

class TColorSwatch;
class TGame;
class TPowerGrid;
struct TFaction;

// The factions dialog: every faction seen, the player's attitude towards each and his
// default attitude (each change also adds its "declare" order), a faction's own colour,
// and the faction points of the rule set's faction types (the current turn's: war, trade
// and magic, or martial and magic), whose "faction" order is added when the dialog closes.
class TFactionForm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int HelpContext READ HelpContext CONSTANT)

public:
    explicit TFactionForm(TGame& game, QWidget* parent = nullptr);

    int HelpContext() const { return static_cast<int>(THelpContext::Factions); }
    void done(int result) override;
    // Makes the row of a faction current.
    bool SelectFaction(int num);
    TFaction* SelectedFaction() const;
    // Sets a bar as the player moves it: the point limit applies.
    void MoveBar(int bar, int points);

    TPowerGrid* FactionGrid = nullptr;
    QComboBox* AttCombo = nullptr;
    TColorSwatch* Image1 = nullptr;
    QGroupBox* FactionBox = nullptr;
    QLabel* Silver = nullptr;
    QComboBox* DefAttCombo = nullptr;
    std::vector<QSlider*> Tracks; // one a faction type, as FactionTypeWords
    std::vector<QLabel*> TrackNums;
    QPushButton* CloseBtn = nullptr;

private:
    void BuildControls();
    void FillGrid();
    void ShowFaction(TFaction* faction);
    void AttComboChange(int index);
    void DefAttComboChange(int index);
    void ColorClick();
    void TrackChanged(int bar);
    void UpdateRow(const TFaction& faction);
    // Adds a faction-wide order; false (and the player told) when it has nowhere to go.
    bool AddOrder(const std::string& order);

    std::vector<int> Points() const;

    TGame& game_;
    TRuleSet rules_;
    bool updating_ = false;
    bool limiting_ = false;
    bool closed_ = false;
};

} // namespace hq
