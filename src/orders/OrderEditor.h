#pragma once

#include "orders/EditorProblems.h"
#include "orders/OrderSyntax.h"

#include <QPlainTextEdit>
#include <functional>
#include <memory>

class QCompleter;
class QStandardItemModel;
class QTimer;

namespace hq {

class TEditorNames;
class TOrderHighlighter;
class TProblemMargin;

// The editor of orders, in the orders window and on the unit page: order words, skills,
// items, the region's units and directions in colours of their own; completion (Ctrl+Space,
// or by itself after a pause in typing) from what the order takes at the cursor; and after
// each pause the check's problems as marks beside their lines, each with its message as tool
// tip and for screen readers. Tab leaves it but while the completion list is open; Enter or
// Tab takes the entry, Escape closes the list.
class TOrderEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TOrderEditor(QWidget* parent = nullptr);
    ~TOrderEditor() override;

    // What the lines are read by: none leaves them plain. In a file each line belongs to the
    // unit of the unit line above it; a unit's orders all belong to that unit.
    void SetNames(std::shared_ptr<const TEditorNames> names, TEditScope scope,
                  const TUnit* unit = nullptr);
    // How the text is checked after a pause: its problems by its lines. None: no marks.
    using TCheck = std::function<std::vector<TOrderProblem>(const std::string& text)>;
    void SetCheck(TCheck check);
    // Checks at once, without waiting for the pause.
    void CheckNow();
    const std::vector<TOrderProblem>& Problems() const { return problems_; }
    const std::vector<TLineMark>& Marks() const { return marks_; }
    // The mark beside a line (from 1); nullptr for none.
    const TLineMark* MarkOf(int line) const;
    // "Line 3: error: ..." as the margin tells it.
    QString MarkText(int line) const;
    QWidget* Margin() const;
    // Where the mark of a line stands in the margin, in its coordinates.
    QRect MarkRect(int line) const;
    // The line (from 1) at a height of the margin or the text; 0 for none.
    int LineAt(int y) const;
    void GoToLine(int line);

    // Opens the completion list at the cursor, as Ctrl+Space does; false when nothing fits.
    bool Complete();
    bool CompletionShown() const;
    QCompleter* Completer() const { return completer_; }

    // The pauses after typing: before the check, and before the list opens by itself.
    static constexpr int CheckDelayMs = 700;
    static constexpr int CompleteDelayMs = 400;

    // What the margin paints; the margin asks.
    void PaintMargin(QPaintEvent* event);

signals:
    void problemsChanged();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void CreateCompleter();
    void HideCompletion();
    // The unit whose orders hold a line.
    const TUnit* UnitOf(const QTextBlock& block) const;
    TCompletion CompletionAtCursor() const;
    // Fills the list; opens it only when it offers something beyond what is typed.
    bool ShowCompletion(bool forced);
    void TakeCompletion(const QModelIndex& index);
    void TypedAfter(const QString& text);
    void UpdateMargin(const QRect& rect, int dy);
    void DescribeCursorLine();

    std::shared_ptr<const TEditorNames> names_;
    TEditScope scope_ = TEditScope::File;
    const TUnit* unit_ = nullptr;
    TOrderHighlighter* highlighter_ = nullptr;
    TProblemMargin* margin_ = nullptr;
    QCompleter* completer_ = nullptr;
    QStandardItemModel* candidates_ = nullptr;
    TCompletion shown_;   // what the list offers, and the word it replaces
    int shownBlock_ = -1; // the line it belongs to
    QTimer* completeTimer_ = nullptr;
    QTimer* checkTimer_ = nullptr;
    TCheck check_;
    std::vector<TOrderProblem> problems_;
    std::vector<TLineMark> marks_;
    QString description_;     // the owner's, without the cursor line's problems
    QString lastDescription_; // what the editor made of it
    int describedLine_ = 0;
    bool describing_ = false;
};

} // namespace hq
