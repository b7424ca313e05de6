#pragma once

#include "model/Unit.h"

#include <QAction>
#include <QMenu>
#include <string>
#include <vector>

namespace hq::test {

// A unit's orders as plain strings, to compare with a list.
inline std::vector<std::string> Orders(const TUnit& u) {
    std::vector<std::string> o;
    for (const TShortText& line : u.Orders)
        o.push_back(line.str());
    return o;
}

// The item of a menu with that caption; none when there is no such item.
inline QAction* MenuItem(QMenu* menu, const QString& caption) {
    for (QAction* a : menu->actions())
        if (a->text() == caption) return a;
    return nullptr;
}

} // namespace hq::test
