/*
 * Shows a list of messages in a two-column grid, a picture and the wrapped text, narrowed to one
 * category, and emits a signal when the player follows one. Show stores the messages, offers the
 * categories and then has Fill build a grid row for each message that passes. The rows hold
 * pointers into messages_, so the stored messages and the rows must be replaced together. The
 * grid's draw callback paints the cells, and an event filter on the grid and its viewport catches
 * resizes, which wrap the text again, and the Enter key.
 */
#include "mainwindow/MessageView.h"

#include "controls/PowerGrid.h"
#include "model/Turn.h"
#include "resources/Resources.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

namespace hq {

namespace {

// Measuring and drawing share these flags; if they differed, the text could wrap into more lines
// than its row has room for.
constexpr int MessageFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

// An empty category lets every message through. A message without a Ref has no category, so it
// shows only under "All".
bool Passes(const TMessage& m, const std::string& category) {
    return category.empty() || (m.Ref && m.Ref->Category == category);
}

} // namespace

TMessageView::TMessageView(const TResForm& res, QWidget* parent) : QWidget(parent), res_(res) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    auto* whose = new QHBoxLayout;
    whose->setContentsMargins(2, 2, 0, 0);
    FactionCombo = new QComboBox(this);
    FactionCombo->setAccessibleName("Messages of faction");
    FactionCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FactionLabel = new QLabel("Of:", this);
    FactionLabel->setBuddy(FactionCombo);
    whose->addWidget(FactionLabel);
    whose->addWidget(FactionCombo, 1);
    v->addLayout(whose);
    FactionLabel->hide();
    FactionCombo->hide();
    // Qt emits activated only for a choice made by the user, so refilling the combo in
    // OfferFactions does not send factionChosen.
    connect(FactionCombo, &QComboBox::activated, this, [this] { emit factionChosen(); });
    auto* choice = new QHBoxLayout;
    choice->setContentsMargins(2, 2, 0, 0);
    CategoryCombo = new QComboBox(this);
    CategoryCombo->setAccessibleName("Message category");
    CategoryCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    CategoryLabel = new QLabel("Show:", this);
    CategoryLabel->setBuddy(CategoryCombo);
    choice->addWidget(CategoryLabel);
    choice->addWidget(CategoryCombo, 1);
    v->addLayout(choice);
    // Only the player's own choice reaches chosen_. OfferCategories may select "All" for want of
    // the category without forgetting what was chosen.
    connect(CategoryCombo, &QComboBox::activated, this, [this] {
        chosen_ = CategoryCombo->currentData().toString().toStdString();
        Fill();
    });

    Grid = new TPowerGrid(this);
    Grid->setAccessibleName("Messages");
    Grid->SetFixedRows(0);
    Grid->SetColCount(2);
    Grid->SetSorted(false);
    Grid->SetOptions(TPowerGridOption::ColSizing | TPowerGridOption::ColMoving |
                     TPowerGridOption::RowSelect);
    Grid->AllCols(0)->SetWidth(20);
    Grid->AllCols(1)->SetWidth(MessageWidth());
    Grid->OnDrawCell = [this](QPainter& p, int col, int row, QRect& txt, TGridDrawState) {
        const TPowerGridRow* r = Grid->Rows(row);
        if (!r || r->Texts.empty()) return;
        // The columns can be moved, so the column's own Index, not the place it is drawn at, tells
        // the picture from the text. Text 0 is the message's kind as a decimal number, put there
        // by Fill.
        if (Grid->Cols(col)->Index() == 0) {
            res_.BtnImages.Draw(p, txt.left() + 2, txt.top() + 1,
                                MessagePicture(std::atoi(r->Text(0).c_str())));
        } else {
            p.save();
            p.setClipRect(txt, Qt::IntersectClip);
            p.drawText(MessageRect(txt), MessageFlags, QString::fromLatin1(r->Text(1)));
            p.restore();
        }
        txt.setLeft(txt.right() + 1); // the grid writes no text of its own here
    };
    Grid->OnDblClick = [this](int, int row) { Follow(row); };
    // Messages wrap at the list's width, and again when it changes.
    viewport_ = Grid->viewport();
    viewport_->installEventFilter(this);
    Grid->installEventFilter(this);
    v->addWidget(Grid, 1);
    // Puts "All" into the combo and hides it, so that Category has an entry to read before the
    // first Show.
    OfferCategories({});
}

void TMessageView::OfferFactions(const std::vector<std::pair<int, std::string>>& factions) {
    // Read before clear, which empties the combo and would lose the choice.
    const int chosen = Faction();
    FactionCombo->clear();
    for (const auto& [num, name] : factions)
        FactionCombo->addItem(QString::fromLatin1(name), num);
    // findData gives -1 for a faction no longer offered, and max turns that into the first entry.
    // With an empty offer the index stays -1 and Faction returns 0.
    FactionCombo->setCurrentIndex(std::max(FactionCombo->findData(chosen), 0));
    const bool several = factions.size() > 1;
    FactionLabel->setVisible(several);
    FactionCombo->setVisible(several);
}

int TMessageView::Faction() const {
    return FactionCombo->currentIndex() < 0 ? 0 : FactionCombo->currentData().toInt();
}

void TMessageView::Show(TMessages messages, const std::vector<std::string>& categories) {
    // The rows of the last Fill still point at the messages replaced here, so nothing may follow a
    // row until Fill has run below.
    messages_ = std::move(messages);
    OfferCategories(categories);
    Fill();
}

void TMessageView::Clear() {
    Show({}, {});
}

std::string TMessageView::Category() const {
    return CategoryCombo->currentData().toString().toStdString();
}

const TMessage* TMessageView::MessageAt(int row) const {
    const TPowerGridRow* r = Grid->Rows(row);
    return r ? r->DataAs<TMessage>() : nullptr;
}

void TMessageView::OfferCategories(const std::vector<std::string>& categories) {
    // The same offer leaves the list alone: a reader would hear it built anew.
    if (categories == offered_ && CategoryCombo->count() > 0) return;
    // The count test above matters for the constructor's call: the empty offer equals the initial
    // offered_, and without that test "All" would never be added.
    offered_ = categories;
    CategoryCombo->clear();
    CategoryCombo->addItem("All", QString());
    for (const std::string& c : categories) {
        QString shown = QString::fromStdString(c);
        shown.replace('_', ' '); // "combat_preparation"
        CategoryCombo->addItem(shown, QString::fromStdString(c));
    }
    // chosen_ is left alone when the offer lacks it: findData gives -1, "All" at 0 is shown, and a
    // later offer that holds the category selects it again.
    CategoryCombo->setCurrentIndex(
        std::max(0, CategoryCombo->findData(QString::fromStdString(chosen_))));
    CategoryLabel->setVisible(!categories.empty());
    CategoryCombo->setVisible(!categories.empty());
}

void TMessageView::Fill() {
    const std::string category = Category();
    // Drops the old message rows first, as AddRow only appends.
    Grid->SetRowCount(Grid->FixedRows());
    for (const TMessage& m : messages_) {
        if (!Passes(m, category)) continue;
        TPowerGridRow& row = Grid->AddRow();
        row.Texts = {std::to_string(m.Kind), m.Text};
        row.Height = MessageHeight(m.Text);
        // The row's Data takes a pointer to non-const; MessageAt hands it out as const again, so
        // the message is not changed through it.
        row.Data = const_cast<TMessage*>(&m);
    }
    Grid->RefreshRows();
}

void TMessageView::Follow(int row) {
    if (const TMessage* m = MessageAt(row)) emit followed(*m);
}

int TMessageView::MessageWidth() const {
    // What the picture column leaves of the viewport, but at least 60 pixels: a viewport of 300
    // with a picture column of 20 gives 280, one of 50 gives 60.
    return std::max(60, Grid->viewport()->width() - Grid->AllCols(0)->Width());
}

QRect TMessageView::MessageRect(const QRect& cell) {
    return cell.adjusted(2, 2, -2, 0);
}

int TMessageView::MessageHeight(const std::string& text) const {
    // The cell is over a million pixels high, so that only the width limits the text and its full
    // height is measured.
    const QRect cell(0, 0, MessageWidth(), 1 << 20);
    // The 4 is the 2 pixels MessageRect leaves above the text and 2 more below: text 30 pixels
    // high makes a row of 34.
    return 4 + Grid->fontMetrics()
                   .boundingRect(MessageRect(cell), MessageFlags, QString::fromLatin1(text))
                   .height();
}

void TMessageView::WrapMessages() {
    // A resize that leaves the column's width right, such as one of the height alone, needs no new
    // measuring of the rows.
    if (Grid->AllCols(1)->Width() == MessageWidth()) return;
    Grid->AllCols(1)->SetWidth(MessageWidth());
    for (int r = Grid->FixedRows(); r < Grid->ViewRowCount(); ++r)
        Grid->Rows(r)->Height = MessageHeight(Grid->Rows(r)->Text(1));
    Grid->RefreshRows();
}

bool TMessageView::eventFilter(QObject* watched, QEvent* event) {
    // Compared by the pointer kept: the grid may be half destroyed when its viewport goes.
    if (watched == viewport_ && event->type() == QEvent::Resize) {
        // The event still goes on to the base class and the viewport, as only the Enter keys are
        // swallowed here.
        WrapMessages();
    } else if (watched == Grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Follow(Grid->Row());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace hq
