#pragma once

#include "model/Messages.h"

#include <QWidget>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QRect;

namespace hq {

class TPowerGrid;
class TResForm;

// The messages of the unit page and of the region page: above the list a choice of the
// events' category ("All" first), and in the list each message with its picture, wrapped at
// the list's width. The choice shows only for a turn whose events have categories (a JSON
// report's). Enter or a double click on a message follows it.
class TMessageView : public QWidget {
    Q_OBJECT

public:
    TMessageView(const TResForm& res, QWidget* parent);

    // Lists the messages that pass the category chosen, out of the categories offered (the
    // turn's). A category the player chose stays chosen while moving between units and
    // turns; where the offer lacks it "All" shows until an offer holds it again.
    void Show(TMessages messages, const std::vector<std::string>& categories);
    // No messages, and no choice (it stays the player's, for the next messages).
    void Clear();
    // The category shown; empty for all.
    std::string Category() const;
    // A choice of whose messages are shown, above the categories, for a turn of several
    // factions' reports (number and name, the player's first); hidden for fewer than two.
    // The faction chosen stays while the offer holds it, the first otherwise.
    void OfferFactions(const std::vector<std::pair<int, std::string>>& factions);
    // The number of the faction chosen; 0 without a choice.
    int Faction() const;
    // The message of a view row of the list; none for a row of no message.
    const TMessage* MessageAt(int row) const;

    QLabel* FactionLabel = nullptr;
    QComboBox* FactionCombo = nullptr;
    QLabel* CategoryLabel = nullptr;
    QComboBox* CategoryCombo = nullptr;
    TPowerGrid* Grid = nullptr;

signals:
    void followed(const TMessage& message);
    // The player chose another faction's messages.
    void factionChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OfferCategories(const std::vector<std::string>& categories);
    void Fill();
    void Follow(int row);
    // The message column fills the list's width; its rows are as high as their wrapped text.
    int MessageWidth() const;
    int MessageHeight(const std::string& text) const;
    static QRect MessageRect(const QRect& cell);
    void WrapMessages();

    const TResForm& res_;
    QObject* viewport_ = nullptr; // the grid's, whose resizes wrap the messages
    TMessages messages_;
    std::vector<std::string> offered_;
    std::string chosen_; // the player's choice; empty for all
};

} // namespace hq
