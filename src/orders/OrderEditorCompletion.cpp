// The orders editor's completion list: a list a screen reader reads entry by entry, opened by
// Ctrl+Space or by itself after a pause in typing, kept up to date while it is open.
#include "controls/QtText.h"
#include "orders/EditorNames.h"
#include "orders/OrderEditor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTimer>

namespace hq {

namespace {

// Qt::UserRole itself holds the text to insert, so the description takes the next role.
constexpr int DescriptionRole = Qt::UserRole + 1;

// An entry as its text, and after it in grey what the entry is.
class TCandidateDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString about = index.data(DescriptionRole).toString();
        // With the text emptied the style draws only the background, selection and focus; the two
        // texts are then drawn by hand in their own colours.
        o.text.clear();
        QStyle* style = o.widget ? o.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        const bool selected = o.state.testFlag(QStyle::State_Selected);
        const QRect r = o.rect.adjusted(4, 0, -4, 0);
        const QString text = index.data(Qt::DisplayRole).toString();
        p->setPen(o.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text);
        QColor grey =
            o.palette.color(selected ? QPalette::HighlightedText : QPalette::PlaceholderText);
        p->setPen(grey);
        // The description starts three average characters after the text: with a text 60 pixels
        // wide and characters of 7 it begins 81 pixels from the text's left edge. sizeHint must
        // count the same gap.
        const int gap =
            o.fontMetrics.horizontalAdvance(text) + 3 * o.fontMetrics.averageCharWidth();
        p->drawText(r.adjusted(gap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, about);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        const QString about = index.data(DescriptionRole).toString();
        // Room for the description, the gap that paint leaves before it, and the 4 pixels paint
        // keeps free at each side. ShowCompletion takes the list's width from this hint, so a
        // smaller one would cut descriptions off.
        s.rwidth() += option.fontMetrics.horizontalAdvance(about) +
                      3 * option.fontMetrics.averageCharWidth() + 8;
        return s;
    }
};

// Whether the list would offer only what is typed already.
bool OnlyTyped(const TCompletion& c) {
    if (c.Candidates.size() != 1) return false;
    std::string text = c.Candidates.front().Text;
    // An entry that opens with a quote loses its first and last character, so a quoted name
    // compares equal to the same name typed without quotes. For four characters, quotes included,
    // substr(1, 2) leaves the two inside; a lone quote stays as it is.
    if (text.size() >= 2 && text.front() == '"') text = text.substr(1, text.size() - 2);
    return NameKey(text) == NameKey(c.Typed);
}

} // namespace

// Runs once, from the constructor. The popup made here is used without a null check by
// CompletionShown and HideCompletion, so this must come before any call of SetNames.
void TOrderEditor::CreateCompleter() {
    candidates_ = new QStandardItemModel(this);
    completer_ = new QCompleter(candidates_, this);
    completer_->setWidget(this);
    // The editor narrows the list by the grammar; the list shows it as it is.
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setMaxVisibleItems(10);
    completer_->popup()->setAccessibleName("Completions");
    // A view does not own its delegate; the popup as parent makes sure that it is deleted.
    completer_->popup()->setItemDelegate(new TCandidateDelegate(completer_->popup()));
    completer_->popup()->setAccessibleDescription("Enter or Tab takes the entry, Escape closes");
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) { TakeCompletion(index); });
    completeTimer_ = new QTimer(this);
    completeTimer_->setSingleShot(true);
    completeTimer_->setInterval(CompleteDelayMs);
    connect(completeTimer_, &QTimer::timeout, this, [this] { ShowCompletion(false); });
}

bool TOrderEditor::CompletionShown() const {
    return completer_->popup()->isVisible();
}

void TOrderEditor::HideCompletion() {
    // A pause still running would otherwise open the list again right after it was closed.
    completeTimer_->stop();
    completer_->popup()->hide();
}

bool TOrderEditor::Complete() {
    return ShowCompletion(true);
}

// Dereferences names_, so the caller must have made sure that there are names, as ShowCompletion
// does. The line goes in as Latin-1, one byte for each character, so that the cursor's position in
// the block also serves as the index into the string.
TCompletion TOrderEditor::CompletionAtCursor() const {
    const QTextCursor cursor = textCursor();
    return CompleteAt(ToLatin1(cursor.block().text()),
                      static_cast<size_t>(cursor.positionInBlock()), *names_,
                      UnitOf(cursor.block()), scope_);
}

bool TOrderEditor::ShowCompletion(bool forced) {
    completeTimer_->stop();
    TCompletion c = names_ && !isReadOnly() ? CompletionAtCursor() : TCompletion{};
    // An unforced call does not open a list whose sole entry is already typed, but it leaves an
    // open one up. Ctrl+Space shows even that entry. With no candidates the list closes in either
    // case.
    if (c.Candidates.empty() || (!forced && !CompletionShown() && OnlyTyped(c))) {
        completer_->popup()->hide();
        return false;
    }
    candidates_->clear();
    for (const TCandidate& k : c.Candidates) {
        const QString text = ToQString(k.Text);
        const QString about = ToQString(k.Description);
        auto* item = new QStandardItem(text);
        item->setData(text, Qt::UserRole);
        item->setData(about, DescriptionRole);
        // A screen reader gets the entry and its description as one phrase, separated by a comma,
        // since the grey text exists only as painting.
        item->setData(about.isEmpty() ? text : text + ", " + about, Qt::AccessibleTextRole);
        candidates_->appendRow(item);
    }
    // The range to replace and its line are kept for TakeCompletion, which works from them and not
    // from the cursor. The candidates have been copied into the model by now; c is not read after
    // the move.
    shown_ = std::move(c);
    shownBlock_ = textCursor().blockNumber();
    QTextCursor start = textCursor();
    // The list hangs at the start of the word, not at the cursor, so it stays put while the word
    // grows. In a block starting at 120, a Start of 5 gives position 125.
    start.setPosition(start.block().position() + static_cast<int>(shown_.Start));
    QRect at = cursorRect(start);
    QAbstractItemView* popup = completer_->popup();
    at.setWidth(popup->sizeHintForColumn(0) + popup->verticalScrollBar()->sizeHint().width() + 8);
    // cursorRect counts from the viewport, the completer from the whole editor, which is wider by
    // the problem margin on the left.
    at.translate(viewportMargins().left(), 0);
    completer_->complete(at);
    // The first entry is made current, so Enter takes it without an arrow key first.
    popup->setCurrentIndex(completer_->completionModel()->index(0, 0));
    return true;
}

void TOrderEditor::TakeCompletion(const QModelIndex& index) {
    // Both the entry and the line may be gone by now; then the list just closes and the text stays
    // as it is.
    const QTextBlock block = document()->findBlockByNumber(shownBlock_);
    completer_->popup()->hide();
    if (!index.isValid() || !block.isValid()) return;
    QTextCursor c(block);
    c.setPosition(block.position() + static_cast<int>(shown_.Start));
    // Selects from Start to End, so insertText replaces the typed word: in a block at 120 with
    // Start 5 and End 8, positions 125 to 128. The cursor ends up behind the inserted text.
    c.setPosition(block.position() + static_cast<int>(shown_.End), QTextCursor::KeepAnchor);
    c.insertText(index.data(Qt::UserRole).toString());
    setTextCursor(c);
}

// The base class would use Tab to move the focus before keyPressEvent saw it, so the key is caught
// here. Accepting a ShortcutOverride makes Qt deliver the key as an ordinary press instead of
// running a shortcut, which brings Escape and Ctrl+Space to keyPressEvent.
bool TOrderEditor::event(QEvent* event) {
    // Tab takes the open list's entry instead of leaving; Ctrl+Space is the editor's.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && CompletionShown()) {
            keyPressEvent(key);
            return true;
        }
    } else if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool completes =
            key->key() == Qt::Key_Space && key->modifiers().testFlag(Qt::ControlModifier);
        if (completes || (CompletionShown() && key->key() == Qt::Key_Escape)) {
            event->accept();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

// An open list has first claim on its keys: they choose, close or move and never reach the text.
// Other keys fall through to the editor, and TypedAfter then brings the list up to date.
void TOrderEditor::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (CompletionShown()) {
        QAbstractItemView* popup = completer_->popup();
        switch (key) {
        case Qt::Key_Enter:
        case Qt::Key_Return:
        case Qt::Key_Tab: {
            const QModelIndex current = popup->currentIndex();
            TakeCompletion(current.isValid() ? current
                                             : completer_->completionModel()->index(0, 0));
            event->accept();
            return;
        }
        case Qt::Key_Escape:
        case Qt::Key_Backtab:
            HideCompletion();
            event->accept();
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The selection belongs to the popup while the focus stays with the editor, so the
            // movement keys are handed on.
            QApplication::sendEvent(popup, event);
            return;
        default:
            break;
        }
    }
    if (key == Qt::Key_Space && event->modifiers().testFlag(Qt::ControlModifier)) {
        Complete();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
    // Comes after the base class, so that the completion is worked out from the text and cursor as
    // the key left them.
    TypedAfter(event->text());
}

// A printable character starts the pause afresh, so the list opens CompleteDelayMs after the last
// one. Keys such as Backspace or the arrows cancel a pending pause instead, but they do update a
// list already open.
void TOrderEditor::TypedAfter(const QString& text) {
    if (isReadOnly()) return;
    // An open list follows the word as it grows or shrinks, and the cursor to another.
    if (CompletionShown())
        ShowCompletion(false);
    else if (!text.isEmpty() && text.at(0).isPrint())
        completeTimer_->start();
    else
        completeTimer_->stop();
}

} // namespace hq
