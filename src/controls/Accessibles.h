#pragma once

#include <QAccessible>

class QWidget;

namespace hq {

// Installs a factory of accessible objects the first time it is asked for.
void InstallAccessibleFactory(QAccessible::InterfaceFactory factory);

// What a screen reader is told of the controls whose Qt readings fall short: the grid, the
// menu items and the drop-down lists. Once, before the first window shows; again is nothing.
void InstallAccessibles();

// Names the buttons that Qt gives a tool bar or a menu bar for what has no room.
void NameOverflowButtons(QWidget* bar);

} // namespace hq
