/*
 * Describes a drop-down list to screen readers through Qt's accessibility interfaces. Qt calls
 * Factory for an object, and the interface made there reads its answers from the live combo box,
 * keeping no copy of entry or index. A change of the current index goes the other way: the
 * constructor's connection sends a name event and then a value event through TReaderEvents.
 * setCurrentValue acts on the combo box itself, so a reader's change is announced like the
 * player's.
 */
#include "controls/ComboAccessible.h"

#include "controls/ReaderEvents.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace hq {

namespace {

// The label whose buddy the list is, without its access letter and colon.
QString BuddyCaption(const QComboBox& combo) {
    const QWidget* parent = combo.parentWidget();
    if (!parent) return {};
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() != &combo) continue;
        QString caption = label->text();
        // An ampersand goes unless another follows it: "&Turn" becomes "Turn", and "R&&D" keeps
        // one as "R&D".
        caption.remove(QRegularExpression("&(?!&)"));
        if (caption.endsWith(':')) caption.chop(1);
        return caption.trimmed();
    }
    return {};
}

} // namespace

TComboAccessible::TComboAccessible(QComboBox* combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox) {
    // The value a reader speaks on a change comes with the name it reads it by.
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo] {
        // The lambda holds the combo box, not this interface, and the combo box is also its
        // context, so the connection ends with the combo box and does not depend on how long the
        // interface lives.
        QAccessibleEvent name(combo, QAccessible::NameChanged);
        TReaderEvents::Tell(name);
        QAccessibleValueChangeEvent value(combo, combo->currentIndex());
        TReaderEvents::Tell(value);
    });
}

QAccessibleInterface* TComboAccessible::Factory(const QString& className, QObject* object) {
    // Qt also asks with the names of an object's base classes, so a subclass of QComboBox can
    // arrive here under this name.
    if (className != QLatin1String("QComboBox")) return nullptr;
    return new TComboAccessible(static_cast<QComboBox*>(object));
}

QComboBox* TComboAccessible::Combo() const {
    return static_cast<QComboBox*>(object());
}

QString TComboAccessible::NameOf(const QComboBox& combo) {
    QString caption = combo.accessibleName();
    if (caption.isEmpty()) caption = BuddyCaption(combo);
    const QString entry = combo.currentText();
    // A missing part takes the colon with it, so neither ": dec 2" nor "Turn: " is spoken.
    if (caption.isEmpty()) return entry;
    return entry.isEmpty() ? caption : caption + ": " + entry;
}

// The drop-down list, and the edit of an editable one, as Qt's own has them.
QAccessibleInterface* TComboAccessible::child(int index) const {
    // The indexes must agree with childCount and indexOfChild: 0 is the list, 1 the edit, which
    // exists only while the combo box is editable.
    if (index == 0) return QAccessible::queryAccessibleInterface(Combo()->view());
    if (index == 1 && Combo()->lineEdit())
        return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
    return nullptr;
}

int TComboAccessible::childCount() const {
    return Combo()->lineEdit() ? 2 : 1;
}

int TComboAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    if (child->object() == Combo()->view()) return 0;
    if (Combo()->lineEdit() && child->object() == Combo()->lineEdit()) return 1;
    return -1;
}

QString TComboAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return NameOf(*Combo());
    case QAccessible::Value:
        return Combo()->currentText();
    case QAccessible::Accelerator:
        return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
    default:
        return QAccessibleWidget::text(t);
    }
}

QVector<QPair<QAccessibleInterface*, QAccessible::Relation>>
TComboAccessible::relations(QAccessible::Relation match) const {
    auto all = QAccessibleWidget::relations(match);
    all.removeIf([](const auto& r) { return r.second & QAccessible::Label; });
    return all;
}

QAccessible::State TComboAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = Combo()->view()->isVisible();
    s.collapsed = !s.expanded;
    s.editable = Combo()->isEditable();
    return s;
}

void* TComboAccessible::interface_cast(QAccessible::InterfaceType t) {
    // The caller gets a bare void pointer, so the cast must select the value base first: with two
    // bases its address differs from that of the object.
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QStringList TComboAccessible::actionNames() const {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void TComboAccessible::doAction(const QString& name) {
    if (name == showMenuAction() || name == pressAction()) {
        if (Combo()->view()->isVisible())
            Combo()->hidePopup();
        else
            Combo()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(name);
}

QVariant TComboAccessible::currentValue() const {
    return Combo()->currentIndex();
}

void TComboAccessible::setCurrentValue(const QVariant& value) {
    Combo()->setCurrentIndex(value.toInt());
}

QVariant TComboAccessible::maximumValue() const {
    // An empty list would give -1, below the minimum of 0; five entries give 4.
    return std::max(Combo()->count() - 1, 0);
}

QVariant TComboAccessible::minimumValue() const {
    return 0;
}

} // namespace hq
