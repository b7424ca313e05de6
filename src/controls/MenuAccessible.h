#pragma once

#include <QAccessible>
#include <QAction>
#include <QPointer>

class QMenu;
class QPoint;
class QWidget;

namespace hq {

// A menu item as a screen reader reads it, in place of Qt's: an item that could be checked
// and is not says so in its name ("Repeating Orders, not checked"), as Qt's desktop bridge
// hands on no such state and a reader says "checked" only; the shortcut comes as the
// accelerator, which a reader speaks after the name ("Save Order, Control+S").
class TMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit TMenuItemAccessible(QAction* action) : action_(action) {}
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

private:
    // The menu or menu bar that shows the item now.
    QWidget* Owner() const;
    QPointer<QAction> action_;
};

// Opens a menu with an item active, so that a reader follows into it: its checked item,
// else its first enabled one.
void PopupWithItemActive(QMenu* menu, const QPoint& global);

} // namespace hq
