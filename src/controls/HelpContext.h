#pragma once

#include <QObject>
#include <QVariant>

namespace hq {

// The help pages, by the number a window or area gives for the help key; the numbers are
// the help's own and stay as they are.
enum class THelpContext {
    Contents = 0,
    Manager = 1,
    Options = 2,
    Map = 3,
    Units = 5,
    UnitOrders = 6,
    Region = 7,
    Unit = 8,
    Factions = 9,
    ItemEditor = 10,
    SkillEditor = 11,
    ObjectEditor = 12,
    Orders = 13,
    Avatars = 14,
};

// The page the help key opens on an object and on what it holds, found through its
// "HelpContext" property (dialogs answer through a Q_PROPERTY of that name).
inline void SetHelpContext(QObject* object, THelpContext context) {
    object->setProperty("HelpContext", static_cast<int>(context));
}

} // namespace hq
