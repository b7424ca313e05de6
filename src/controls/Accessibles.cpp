#include "controls/Accessibles.h"

#include "controls/ComboAccessible.h"
#include "controls/MenuAccessible.h"
#include "controls/PowerGridAccessible.h"

namespace hq {

void InstallAccessibles() {
    TPowerGridAccessible::Install();
    static const bool installed = [] {
        QAccessible::installFactory(TMenuItemAccessible::Factory);
        QAccessible::installFactory(TComboAccessible::Factory);
        return true;
    }();
    (void)installed;
}

} // namespace hq
