#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace hq {

// A drop-down list as a screen reader reads it, in place of Qt's: its name is its caption
// with the current entry ("Turn: dec 2"), its value the entry, so that a reader says both
// when the list takes the focus and, through the value's change, the new entry when it
// changes. The caption is the list's accessible name, else the label whose buddy it is;
// the label is then no longer told as a relation, which would say the caption twice.
class TComboAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TComboAccessible(QComboBox* combo);
    static QAccessibleInterface* Factory(const QString& className, QObject* object);
    // What a reader hears of the list: its caption and the current entry.
    static QString NameOf(const QComboBox& combo);

    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }

private:
    QComboBox* Combo() const;
};

} // namespace hq
