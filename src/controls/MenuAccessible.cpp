/*
 * Describes a QAction in a menu or menu bar to screen readers and lets them press it or open its
 * submenu. Qt reaches it through Factory, and from then on the answers are worked out afresh from
 * the action and the menu or bar that Owner() finds, so a change of text or check mark needs no
 * notice here. A reader may hold the object longer than the action lives, hence the tests of
 * action_. PopupWithItemActive stands apart: it opens a menu and puts the reader on a useful item.
 */
#include "controls/MenuAccessible.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace hq {

namespace {

// Removing one '&' moves the next character into its place, and the loop then steps past it:
// "&File" gives "File", "A && B" gives "A & B".
QString StripAmpersands(QString text) {
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == '&') text.remove(i, 1); // "&&" keeps one
    return text;
}

QRect ActionGeometry(QWidget* owner, QAction* action) {
    if (auto* menu = qobject_cast<QMenu*>(owner)) return menu->actionGeometry(action);
    if (auto* bar = qobject_cast<QMenuBar*>(owner)) return bar->actionGeometry(action);
    return {};
}

QAction* ActiveAction(QWidget* owner) {
    if (auto* menu = qobject_cast<QMenu*>(owner)) return menu->activeAction();
    if (auto* bar = qobject_cast<QMenuBar*>(owner)) return bar->activeAction();
    return nullptr;
}

} // namespace

// Qt tries an object's class names from its own up through its base classes, so a subclass of
// QAction arrives here as "QAction" too.
QAccessibleInterface* TMenuItemAccessible::Factory(const QString& className, QObject* object) {
    if (className != QLatin1String("QAction")) return nullptr;
    return new TMenuItemAccessible(static_cast<QAction*>(object));
}

QWidget* TMenuItemAccessible::Owner() const {
    if (!action_) return nullptr;
    // An action can sit in several menus or bars at once. The first visible one wins; with none
    // visible, the first one found still gives the item a parent.
    QWidget* found = nullptr;
    for (QObject* o : action_->associatedObjects()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!qobject_cast<QMenu*>(w) && !qobject_cast<QMenuBar*>(w)) continue;
        if (w->isVisible()) return w;
        if (!found) found = w;
    }
    return found;
}

bool TMenuItemAccessible::isValid() const {
    return action_ && Owner();
}

QObject* TMenuItemAccessible::object() const {
    return action_;
}

QWindow* TMenuItemAccessible::window() const {
    QWidget* owner = Owner();
    return owner ? owner->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TMenuItemAccessible::parent() const {
    QWidget* owner = Owner();
    return owner ? QAccessible::queryAccessibleInterface(owner) : nullptr;
}

QAccessibleInterface* TMenuItemAccessible::child(int index) const {
    return index == 0 && action_ && action_->menu()
               ? QAccessible::queryAccessibleInterface(action_->menu())
               : nullptr;
}

int TMenuItemAccessible::childCount() const {
    return action_ && action_->menu() ? 1 : 0;
}

int TMenuItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child && action_ && child->object() == action_->menu() ? 0 : -1;
}

QString TMenuItemAccessible::text(QAccessible::Text t) const {
    if (!action_) return {};
    if (t == QAccessible::Accelerator) return action_->shortcut().toString();
    if (t != QAccessible::Name) return {};
    QString name = StripAmpersands(action_->text());
    // A reader says "checked" of a checked item by its state, and nothing of an unchecked one.
    if (action_->isCheckable() && !action_->isChecked()) name += ", not checked";
    return name;
}

QRect TMenuItemAccessible::rect() const {
    QWidget* owner = Owner();
    if (!owner || !action_) return {};
    const QRect r = ActionGeometry(owner, action_);
    return QRect(owner->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::Role TMenuItemAccessible::role() const {
    return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State TMenuItemAccessible::state() const {
    QAccessible::State s;
    QWidget* owner = Owner();
    if (!action_ || !owner) {
        s.invalid = true;
        return s;
    }
    s.invisible = !owner->isVisible() || !action_->isVisible();
    // Items are not widgets and have no keyboard focus of their own, so the owner's active item
    // counts as focused.
    s.focused = ActiveAction(owner) == action_;
    s.focusable = true;
    s.disabled = action_->isSeparator() || !action_->isEnabled();
    s.checkable = action_->isCheckable();
    s.checked = action_->isChecked();
    s.hasPopup = action_->menu() != nullptr;
    return s;
}

void* TMenuItemAccessible::interface_cast(QAccessible::InterfaceType t) {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                             : nullptr;
}

QStringList TMenuItemAccessible::actionNames() const {
    if (!action_ || !action_->isEnabled() || action_->isSeparator()) return {};
    return {action_->menu() ? showMenuAction() : pressAction()};
}

void TMenuItemAccessible::doAction(const QString& name) {
    // A name that actionNames() does not offer now is ignored, so a disabled item or a separator
    // is not triggered from here.
    if (!actionNames().contains(name)) return;
    if (name == pressAction()) {
        action_->trigger();
        return;
    }
    // The name passed the check and is not the press action, so the item has a submenu and menu()
    // is not null. Asking again while the submenu is open closes it.
    QWidget* owner = Owner();
    if (action_->menu()->isVisible())
        action_->menu()->hide();
    else if (auto* menu = qobject_cast<QMenu*>(owner))
        menu->setActiveAction(action_);
    else if (auto* bar = qobject_cast<QMenuBar*>(owner))
        bar->setActiveAction(action_);
}

// Readers take a binding as "mnemonic;key path;shortcut". A disabled item has no action
// and is asked for the binding of none: it names its keys all the same.
QStringList TMenuItemAccessible::keyBindingsForAction(const QString& name) const {
    if (!action_ || action_->isSeparator()) return {};
    if (!name.isEmpty() && name != pressAction() && name != showMenuAction()) return {};
    // "&Save" gives Alt+S, a text without '&' an empty sequence. With the shortcut Ctrl+S the
    // result is "Alt+S", "", "Ctrl+S".
    const QKeySequence mnemonic = QKeySequence::mnemonic(action_->text());
    const QString shortcut = action_->shortcut().toString();
    if (mnemonic.isEmpty() && shortcut.isEmpty()) return {};
    return {mnemonic.toString(), QString(), shortcut};
}

void PopupWithItemActive(QMenu* menu, const QPoint& global) {
    menu->popup(global); // fills a menu built as it opens (aboutToShow) first
    // A checked item ends the search, the first usable one is merely remembered: with A, a
    // disabled B and a checked C, C becomes active; with C unchecked it is A.
    QAction* first = nullptr;
    for (QAction* a : menu->actions()) {
        if (!a->isEnabled() || a->isSeparator() || !a->isVisible()) continue;
        if (a->isChecked()) {
            first = a;
            break;
        }
        if (!first) first = a;
    }
    if (first) menu->setActiveAction(first);
}

} // namespace hq
