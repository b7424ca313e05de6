// The orders editor: its colours, its marks and their margin. OrderEditorCompletion.cpp
// holds the completion list.
#include "orders/OrderEditor.h"

#include "controls/QtText.h"
#include "controls/ReaderNotice.h"
#include "orders/EditorNames.h"
#include "orders/OrderHighlighter.h"
#include "orders/ProblemMargin.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

namespace hq {

TOrderEditor::TOrderEditor(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true); // orders are not indented by hand
    // The highlighter asks this for the unit behind a number while it colours. In unit scope the
    // number is ignored and unit_ answers; in file scope the names look it up, and without names
    // there is none. scope_, unit_ and names_ are read at each call, so they must be set before a
    // rehighlight.
    highlighter_ = new TOrderHighlighter(document(), [this](int num) -> const TUnit* {
        if (scope_ == TEditScope::Unit) return unit_;
        return names_ ? names_->OwnUnit(num) : nullptr;
    });
    margin_ = new TProblemMargin(this);
    setViewportMargins(TProblemMargin::Width, 0, 0, 0);
    connect(this, &QPlainTextEdit::updateRequest, this,
            [this](const QRect& rect, int dy) { UpdateMargin(rect, dy); });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { DescribeCursorLine(); });
    checkTimer_ = new QTimer(this);
    checkTimer_->setSingleShot(true);
    checkTimer_->setInterval(CheckDelayMs);
    connect(checkTimer_, &QTimer::timeout, this, [this] { CheckNow(); });
    // Each change restarts the single-shot timer, so the check runs once, CheckDelayMs after the
    // last change, and not at every key. Without a check the timer is left alone.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (check_) checkTimer_->start();
    });
    CreateCompleter();
}

TOrderEditor::~TOrderEditor() = default;

void TOrderEditor::SetNames(std::shared_ptr<const TEditorNames> names, TEditScope scope,
                            const TUnit* unit) {
    // An open list was worked out from the old names and unit, so it goes before they are
    // replaced.
    HideCompletion();
    names_ = std::move(names);
    scope_ = scope;
    unit_ = unit;
    // The highlighter gets a bare pointer; names_ shares the ownership and keeps the object alive,
    // so the two must be changed together.
    highlighter_->SetNames(names_.get());
    highlighter_->rehighlight();
    // The marks belong to the text they were found in.
    problems_.clear();
    marks_.clear();
    margin_->MarksChanged();
}

// Taking the check away clears the marks at once. A new check does not run here: it waits for the
// next change of the text or a call of CheckNow.
void TOrderEditor::SetCheck(TCheck check) {
    check_ = std::move(check);
    if (!check_) CheckNow();
}

void TOrderEditor::CheckNow() {
    // A pending pause is dropped, or the same text would be checked a second time.
    checkTimer_->stop();
    problems_ = check_ ? check_(ToLatin1(toPlainText())) : std::vector<TOrderProblem>{};
    marks_ = LineMarks(problems_, blockCount());
    margin_->MarksChanged();
    // Lines count from 1, so 0 matches none: the cursor's line counts as newly reached and its
    // problem is spoken even though the cursor did not move.
    describedLine_ = 0;
    DescribeCursorLine();
    emit problemsChanged();
}

const TLineMark* TOrderEditor::MarkOf(int line) const {
    // The binary search relies on marks_ being in ascending order of Line. The pointer returned
    // points into marks_ and lasts only until the next CheckNow or SetNames.
    const auto it = std::lower_bound(marks_.begin(), marks_.end(), line,
                                     [](const TLineMark& m, int l) { return m.Line < l; });
    return it != marks_.end() && it->Line == line ? &*it : nullptr;
}

QString TOrderEditor::MarkText(int line) const {
    const TLineMark* mark = MarkOf(line);
    return mark ? "Line " + QString::number(line) + ": " + ToQString(mark->Text()) : QString();
}

QWidget* TOrderEditor::Margin() const {
    return margin_;
}

QRect TOrderEditor::MarkRect(int line) const {
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    if (!block.isValid() || !block.isVisible()) return {};
    const QRectF r = blockBoundingGeometry(block).translated(contentOffset());
    return QRect(0, static_cast<int>(r.top()), TProblemMargin::Width, static_cast<int>(r.height()));
}

int TOrderEditor::LineAt(int y) const {
    for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
        const QRectF r = blockBoundingGeometry(b).translated(contentOffset());
        if (r.top() > y) break;
        // The bottom edge is excluded, so a height on the border of two lines belongs to the lower
        // one. Below the last line the loop runs out and the answer is 0.
        if (b.isVisible() && y < r.bottom()) return b.blockNumber() + 1;
    }
    return 0;
}

void TOrderEditor::GoToLine(int line) {
    // Zero and negative numbers go to the first line; a number past the end leaves the cursor
    // where it is.
    const QTextBlock block = document()->findBlockByNumber(std::max(line, 1) - 1);
    if (!block.isValid()) return;
    setTextCursor(QTextCursor(block));
    ensureCursorVisible();
}

void TOrderEditor::PaintMargin(QPaintEvent* event) {
    QPainter p(margin_);
    p.fillRect(event->rect(), palette().color(QPalette::Window));
    p.setRenderHint(QPainter::Antialiasing);
    const int bottom = event->rect().bottom();
    for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
        const QRect r = MarkRect(b.blockNumber() + 1);
        // Blocks come from top to bottom, so nothing after this one can touch the area to be
        // painted.
        if (r.top() > bottom) break;
        const TLineMark* mark = MarkOf(b.blockNumber() + 1);
        if (!mark || r.isEmpty()) continue;
        const int size = std::min(TProblemMargin::Width - 4, r.height() - 2);
        const QRectF box(2, r.top() + (r.height() - size) / 2.0, size, size);
        const bool error = mark->Kind == TProblemKind::Error;
        QPainterPath shape;
        if (error) {
            shape.addEllipse(box);
        } else {
            shape.moveTo(box.center().x(), box.top());
            shape.lineTo(box.bottomRight());
            shape.lineTo(box.bottomLeft());
            shape.closeSubpath();
        }
        p.fillPath(shape, error ? QColor(200, 0, 0) : QColor(230, 160, 0));
        p.setPen(error ? Qt::white : Qt::black);
        QFont f = font();
        f.setBold(true);
        // A mark of 14 pixels gets a font of 11; the floor of 6 keeps the size positive on very
        // low lines.
        f.setPixelSize(std::max(size - 3, 6));
        p.setFont(f);
        p.drawText(box, Qt::AlignCenter, "!");
    }
}

// A dy other than zero means that the text scrolled, so the margin's pixels move by as much;
// otherwise only the strip beside the changed area is repainted.
void TOrderEditor::UpdateMargin(const QRect& rect, int dy) {
    if (dy)
        margin_->scroll(0, dy);
    else
        margin_->update(0, rect.y(), margin_->width(), rect.height());
}

void TOrderEditor::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    const QRect cr = contentsRect();
    // The margin widget fills the strip that setViewportMargins kept free, and no layout moves it,
    // so it is placed anew at each resize.
    margin_->setGeometry(QRect(cr.left(), cr.top(), TProblemMargin::Width, cr.height()));
}

bool TOrderEditor::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Only the height counts, so the tip appears anywhere along a marked line, not just over
        // its mark.
        const int line = LineAt(help->pos().y());
        if (MarkOf(line))
            QToolTip::showText(help->globalPos(), MarkText(line), viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QPlainTextEdit::viewportEvent(event);
}

// A screen reader finds the problems of the cursor's line in the editor's description, and
// hears them when the cursor comes to the line.
void TOrderEditor::DescribeCursorLine() {
    // Setting the description or speaking could lead back here; the guard ends such a nested call
    // before it takes a half-updated description for the owner's.
    if (describing_) return;
    describing_ = true;
    const QString now = accessibleDescription();
    if (now != lastDescription_) description_ = now; // the owner gave a description of its own
    const int line = textCursor().blockNumber() + 1;
    QString text = description_;
    if (MarkOf(line)) text += (text.isEmpty() ? "" : ". ") + MarkText(line);
    lastDescription_ = text;
    if (text != now) setAccessibleDescription(text);
    // Spoken only on arrival at a line and with the focus here, so typing within a marked line
    // does not repeat the message.
    if (line != describedLine_ && MarkOf(line) && hasFocus())
        TReaderNotice::Say(this, MarkText(line));
    describedLine_ = line;
    describing_ = false;
}

const TUnit* TOrderEditor::UnitOf(const QTextBlock& block) const {
    if (scope_ == TEditScope::Unit || !names_) return unit_;
    // The search starts at the line itself and goes up to the nearest unit line. A line starting
    // with "#" that is not a unit line ends it, so orders below such a line do not fall to a unit
    // above it.
    for (QTextBlock b = block; b.isValid(); b = b.previous()) {
        const std::string line = ToLatin1(b.text());
        if (const std::optional<int> num = UnitLineNumber(line)) return names_->OwnUnit(*num);
        if (line.starts_with("#")) break;
    }
    return nullptr;
}

} // namespace hq
