#include "controls/Accessibles.h"

#include "controls/ComboAccessible.h"
#include "controls/MenuAccessible.h"
#include "controls/PowerGridAccessible.h"

#include <set>

namespace hq {

void InstallAccessibleFactory(QAccessible::InterfaceFactory factory) {
    static std::set<QAccessible::InterfaceFactory> installed;
    if (installed.insert(factory).second) QAccessible::installFactory(factory);
}

void InstallAccessibles() {
    TPowerGridAccessible::Install();
    InstallAccessibleFactory(TMenuItemAccessible::Factory);
    InstallAccessibleFactory(TComboAccessible::Factory);
}

} // namespace hq
