/*
 * Passes the mouse, tooltip and paint events of a narrow strip on to the order editor, which holds
 * the marks and knows which line lies at which height. For screen readers the strip is a list
 * whose children stand for the marked lines; they ask the editor for text and place at each call,
 * so no copy of the marks can go stale here. MarginFactory joins the two when Qt wants an
 * interface for the widget. MarksChanged has to follow a change of the marks, or the picture and
 * the spoken count stay old.
 */
#include "orders/ProblemMargin.h"

#include "controls/AccessibleLeaf.h"
#include "controls/Accessibles.h"
#include "orders/OrderEditor.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace hq {

namespace {

// One mark, by its line: what it says is read from the editor while the line has a mark.
class TMarkAccessible : public TAccessibleLeaf {
public:
    TMarkAccessible(TProblemMargin* margin, int line)
        : TAccessibleLeaf(margin), margin_(margin), line_(line) {}

    // A client may hold this object after its mark or the whole margin is gone. The QPointer turns
    // null with the widget, and a line without a mark fails the second test; text and rect then
    // come back empty.
    bool isValid() const override { return margin_ && margin_->Editor()->MarkOf(line_); }
    QString text(QAccessible::Text t) const override {
        return isValid() && (t == QAccessible::Name || t == QAccessible::Description)
                   ? margin_->Editor()->MarkText(line_)
                   : QString();
    }
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = margin_->Editor()->MarkRect(line_);
        // Accessibility clients expect screen coordinates, so the corner is mapped from the
        // margin's own; the size needs no change.
        return QRect(margin_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invalid = !isValid();
        s.readOnly = true;
        return s;
    }
    int Line() const { return line_; }

private:
    QPointer<TProblemMargin> margin_;
    int line_;
};

class TMarginAccessible : public QAccessibleWidget {
public:
    explicit TMarginAccessible(TProblemMargin* margin)
        : QAccessibleWidget(margin, QAccessible::List) {}
    ~TMarginAccessible() override {
        // Registered interfaces stay in Qt's cache until they are deleted by id, and these have no
        // widget whose end would remove them. The lookup skips ids that the cache has already
        // dropped.
        for (QAccessible::Id id : std::as_const(marks_))
            if (QAccessible::accessibleInterface(id)) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const size_t n = Editor()->Marks().size();
        // Gives "none" for 0 marks, "1 line" for 1 and "3 lines" for 3.
        return "Problems beside the lines: " +
               (n == 0 ? QString("none") : QString::number(n) + (n == 1 ? " line" : " lines"));
    }
    int childCount() const override { return static_cast<int>(Editor()->Marks().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        const int line = Marks()[static_cast<size_t>(index)];
        // Children are kept by line, not by index, so a line keeps its object when marks above it
        // come or go. An unknown line yields id 0 and a new interface; so does an id the cache no
        // longer knows, and its entry is then replaced.
        if (const QAccessible::Id id = marks_.value(line))
            if (QAccessibleInterface* found = QAccessible::accessibleInterface(id)) return found;
        auto* made = new TMarkAccessible(Margin(), line);
        marks_.insert(line, QAccessible::registerAccessibleInterface(made));
        return made;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* mark = dynamic_cast<const TMarkAccessible*>(child);
        if (!mark) return -1;
        const std::vector<int> lines = Marks();
        // The index is searched in the present marks, so a child whose line has lost its mark
        // gives -1.
        const auto it = std::find(lines.begin(), lines.end(), mark->Line());
        return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = Margin()->mapFromGlobal(QPoint(x, y));
        // Only the height picks the child; a point beside an unmarked line gives null.
        const int line = Editor()->LineAt(p.y());
        const std::vector<int> lines = Marks();
        const auto it = std::find(lines.begin(), lines.end(), line);
        return it == lines.end() ? nullptr : child(static_cast<int>(it - lines.begin()));
    }

private:
    TProblemMargin* Margin() const { return static_cast<TProblemMargin*>(widget()); }
    TOrderEditor* Editor() const { return Margin()->Editor(); }
    std::vector<int> Marks() const {
        std::vector<int> lines;
        for (const TLineMark& m : Editor()->Marks())
            lines.push_back(m.Line);
        return lines;
    }

    mutable QHash<int, QAccessible::Id> marks_;
};

QAccessibleInterface* MarginFactory(const QString& className, QObject* object) {
    // Qt passes the class name with its namespace, as the meta-object has it. Null for other
    // classes lets Qt go on to its other factories.
    if (className == QLatin1String("hq::TProblemMargin") && object && object->isWidgetType())
        return new TMarginAccessible(static_cast<TProblemMargin*>(object));
    return nullptr;
}

} // namespace

TProblemMargin::TProblemMargin(TOrderEditor* editor) : QWidget(editor), editor_(editor) {
    InstallAccessibleFactory(MarginFactory);
    setAccessibleName("Problems beside the lines");
    setCursor(Qt::PointingHandCursor);
}

void TProblemMargin::MarksChanged() {
    update();
    // The count of marks is part of the list's name, hence a name change is what gets announced.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

bool TProblemMargin::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int line = editor_->LineAt(help->pos().y());
        if (editor_->MarkOf(line))
            QToolTip::showText(help->globalPos(), editor_->MarkText(line), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void TProblemMargin::paintEvent(QPaintEvent* event) {
    editor_->PaintMargin(event);
}

void TProblemMargin::mousePressEvent(QMouseEvent* event) {
    if (const int line = editor_->LineAt(event->position().toPoint().y())) {
        editor_->GoToLine(line);
        editor_->setFocus(Qt::MouseFocusReason);
    }
}

} // namespace hq
