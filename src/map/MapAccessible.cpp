/*
 * Presents the map widget to assistive tools as a graphic with one child, the hex selected at the
 * moment. InstallMapAccessibility registers a factory through which Qt obtains the map's
 * interface, and that interface reads name, selection and hex text from the widget at each query.
 * Hex objects are made when first asked for, registered with Qt and remembered by id, so the map's
 * destructor can delete them.
 */
#include "map/MapAccessible.h"

#include "controls/AccessibleLeaf.h"
#include "map/CylinderMap.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPair>
#include <QPointer>

namespace hq {

namespace {

// One hex, as the map's child while it is the selected one. Each hex has an object of its
// own, so that a reader hears a step as focus moving to something new.
class THexAccessible : public TAccessibleLeaf {
public:
    THexAccessible(TCylinderMap* map, TMapPoint hex) : TAccessibleLeaf(map), map_(map), hex_(hex) {}

    // The QPointer turns null once the widget is destroyed, and the grid may shrink after this
    // object was made, so the other queries test this before using map_.
    bool isValid() const override {
        return map_ && hex_.X < map_->ColCount() && map_->Geometry().RowInGrid(hex_.Y);
    }
    QString text(QAccessible::Text t) const override {
        return isValid() && t == QAccessible::Name ? map_->HexText(hex_.X, hex_.Y) : QString();
    }
    QRect rect() const override {
        if (!isValid()) return {};
        const TCylinderGeometry& g = map_->Geometry();
        const TMapPoint c = g.HexToClient(g.ShownCol(hex_.X), hex_.Y);
        // The extra 1 counts the centre pixel: with Half() 24 the box runs from c.X - 24 to c.X +
        // 24, 49 wide.
        const QRect r(c.X - g.Half(), c.Y - g.HalfHeight(), 2 * g.Half() + 1,
                      2 * g.HalfHeight() + 1);
        return QRect(map_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        // Compared with the live selection, so the object of a hex left behind stays valid but
        // stops reporting selection and focus.
        const bool selected = map_->Selected() == hex_;
        s.selectable = true;
        s.focusable = true;
        s.selected = selected;
        s.focused = selected && map_->hasFocus();
        s.readOnly = true;
        return s;
    }

    TMapPoint Hex() const { return hex_; }

private:
    QPointer<TCylinderMap> map_;
    TMapPoint hex_;
};

// The map is one picture to a screen reader; what matters is the hex the keys and clicks
// have selected, so that is what its description tells, and its one child is that hex.
class TMapAccessible : public QAccessibleWidget {
public:
    explicit TMapAccessible(TCylinderMap* map) : QAccessibleWidget(map, QAccessible::Graphic) {}
    ~TMapAccessible() override {
        // Qt owns registered interfaces; an id whose interface is already gone is skipped.
        for (QAccessible::Id id : std::as_const(hexes_))
            if (QAccessible::accessibleInterface(id)) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return Map()->accessibleName().isEmpty() ? QStringLiteral("Map")
                                                     : Map()->accessibleName();
        case QAccessible::Description: {
            const TMapPoint s = Map()->Selected();
            const QString hex = Map()->HexText(s.X, s.Y);
            return hex.isEmpty() ? Map()->accessibleDescription() : hex;
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? HexInterface(Map()->Selected()) : nullptr;
    }
    // Must agree with child(): an object of a formerly selected hex gets -1, as does null or
    // another kind of interface, for which the cast gives null.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* hex = dynamic_cast<const THexAccessible*>(child);
        return hex && hex->Hex() == Map()->Selected() && hex->parent() == this ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    TCylinderMap* Map() const { return static_cast<TCylinderMap*>(widget()); }

    QAccessibleInterface* HexInterface(TMapPoint hex) const {
        const QPair<int, int> key(hex.X, hex.Y);
        // A missing key yields id 0, which Qt never assigns. An id whose interface was deleted
        // falls through, and the insert below replaces it.
        if (const QAccessible::Id id = hexes_.value(key))
            if (QAccessibleInterface* found = QAccessible::accessibleInterface(id)) return found;
        auto* made = new THexAccessible(Map(), hex);
        hexes_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    // Mutable because the const child() fills it; it gains an entry for each different hex asked
    // for.
    mutable QHash<QPair<int, int>, QAccessible::Id> hexes_;
};

// Returning null lets Qt go on to other factories or its default.
QAccessibleInterface* MapFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("hq::TCylinderMap") && object && object->isWidgetType())
        return new TMapAccessible(static_cast<TCylinderMap*>(object));
    return nullptr;
}

} // namespace

void InstallMapAccessibility() {
    // A static local is initialised once, so repeated calls install a single factory.
    static const bool installed = [] {
        QAccessible::installFactory(MapFactory);
        return true;
    }();
    (void)installed;
}

} // namespace hq
