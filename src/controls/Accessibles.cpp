/*
 * Registers factories of accessible objects with Qt and gives spoken names to the overflow buttons
 * of tool bars and menu bars.
 */
#include "controls/Accessibles.h"

#include "controls/ComboAccessible.h"
#include "controls/MenuAccessible.h"
#include "controls/PowerGridAccessible.h"

#include <QToolButton>
#include <set>

namespace hq {

void InstallAccessibleFactory(QAccessible::InterfaceFactory factory) {
    static std::set<QAccessible::InterfaceFactory> installed;
    // The set's insert yields true only for a factory it did not hold, so a repeated call leaves
    // Qt's list of factories alone.
    if (installed.insert(factory).second) QAccessible::installFactory(factory);
}

void InstallAccessibles() {
    TPowerGridAccessible::Install();
    InstallAccessibleFactory(TMenuItemAccessible::Factory);
    InstallAccessibleFactory(TComboAccessible::Factory);
}

void NameOverflowButtons(QWidget* bar) {
    for (QToolButton* b : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (b->objectName() == QLatin1String("qt_toolbar_ext_button"))
            b->setAccessibleName("More tools");
        else if (b->objectName() == QLatin1String("qt_menubar_ext_button"))
            b->setAccessibleName("More menus");
    }
}

} // namespace hq
