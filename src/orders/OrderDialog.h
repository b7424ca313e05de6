#pragma once

#include "controls/Dialogs.h"

#include <QDialog>
#include <functional>

namespace hq {

// The order dialogs' test seam: the next exec hands the dialog to a driver, which works its
// controls as the player would and says whether "OK" was pressed; no window is shown. With
// the dialogs headless and no driver waiting, the dialog is cancelled.
template <class Form> class TDrivenDialog : public QDialog {
public:
    using QDialog::QDialog;
    using TDriver = std::function<bool(Form&)>;
    static void SetNextDriver(TDriver driver) { next_ = std::move(driver); }

    int exec() override {
        if (next_ || HeadlessDialogs()) {
            const TDriver driver = std::exchange(next_, nullptr);
            const int result = driver && driver(static_cast<Form&>(*this)) ? Accepted : Rejected;
            setResult(result);
            return result;
        }
        return QDialog::exec();
    }

private:
    static inline TDriver next_;
};

} // namespace hq
