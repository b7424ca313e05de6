#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>

namespace hq {

// A part of a custom-drawn control that a screen reader sees as an object of its own (a
// cell, a hex): no QObject and no children, the control's interface its parent.
class TAccessibleLeaf : public QAccessibleInterface {
public:
    explicit TAccessibleLeaf(QWidget* owner) : owner_(owner) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QAccessibleInterface* p = parent();
        return p ? p->window() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return owner_ ? QAccessible::queryAccessibleInterface(owner_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {} // read-only

private:
    QPointer<QWidget> owner_;
};

} // namespace hq
