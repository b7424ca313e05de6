#include "map/MapAccessible.h"

#include "map/CylinderMap.h"

#include <QAccessibleWidget>

namespace hq {

namespace {

// The map is one picture to a screen reader; what matters is the hex the keys and clicks
// have selected, so that is what its description tells.
class TMapAccessible : public QAccessibleWidget {
public:
    explicit TMapAccessible(TCylinderMap* map) : QAccessibleWidget(map, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        auto* map = static_cast<TCylinderMap*>(widget());
        switch (t) {
        case QAccessible::Name:
            return map->accessibleName().isEmpty() ? QStringLiteral("Map") : map->accessibleName();
        case QAccessible::Description: {
            const QString hex = map->SelectedHexText();
            return hex.isEmpty() ? map->accessibleDescription() : hex;
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* MapFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("hq::TCylinderMap") && object && object->isWidgetType())
        return new TMapAccessible(static_cast<TCylinderMap*>(object));
    return nullptr;
}

} // namespace

void InstallMapAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(MapFactory);
        return true;
    }();
    (void)installed;
}

} // namespace hq
