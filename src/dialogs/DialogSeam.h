#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace hq {

// Shows a dialog of this area modally. With the dialogs headless (controls/Dialogs.h) it is
// closed at once instead, unless a driver waits: the driver works its controls as the
// player would, and the dialog is closed after it (rejected) when the driver left it open.
// Drivers queue, one per opening of any dialog.
int RunDialog(QDialog& dialog);
using TDialogDriver = std::function<void(QDialog& dialog)>;
void QueueDialogDriver(TDialogDriver driver);
void ClearDialogDrivers();
// Drivers for one kind of dialog.
template <class Form> void QueueDriver(std::function<void(Form&)> driver) {
    QueueDialogDriver([driver = std::move(driver)](QDialog& d) {
        if (auto* form = dynamic_cast<Form*>(&d)) driver(*form);
    });
}

// The colour dialog: the chosen colour, or nothing when cancelled. Headless it answers the
// queued colour unseen (cancel when none is queued).
std::optional<QColor> PickColor(QWidget* parent, const QColor& initial, const QString& caption);
void SetNextColor(const std::optional<QColor>& color);
void ClearNextColors();

} // namespace hq
