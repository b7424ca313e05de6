/*
 * Opens modal dialogs, or lets queued answers stand in for the player. Both queues are shared by
 * the whole process and emptied oldest first. A queued entry is used even when dialogs are not
 * headless, so leftovers answer later openings until they are cleared.
 */
#include "dialogs/DialogSeam.h"

#include "controls/Dialogs.h"

#include <QColorDialog>
#include <QDialog>
#include <deque>

namespace hq {

namespace {

std::deque<TDialogDriver> drivers;
std::deque<std::optional<QColor>> colors;

} // namespace

int RunDialog(QDialog& dialog) {
    if (!drivers.empty()) {
        // Taken off the queue before it runs, so a dialog opened by the driver gets the next
        // driver.
        const TDialogDriver driver = std::move(drivers.front());
        drivers.pop_front();
        bool closed = false;
        QObject::connect(&dialog, &QDialog::finished, &dialog, [&closed] { closed = true; });
        driver(dialog);
        // Only a dialog left open is rejected; otherwise the result the driver brought about
        // stands.
        if (!closed) dialog.done(QDialog::Rejected);
        return dialog.result();
    }
    if (HeadlessDialogs()) {
        dialog.done(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return dialog.exec();
}

void QueueDialogDriver(TDialogDriver driver) {
    drivers.push_back(std::move(driver));
}
void ClearDialogDrivers() {
    drivers.clear();
}

std::optional<QColor> PickColor(QWidget* parent, const QColor& initial, const QString& caption) {
    if (!colors.empty()) {
        const std::optional<QColor> c = colors.front();
        colors.pop_front();
        return c;
    }
    if (HeadlessDialogs()) return std::nullopt;
    const QColor c = QColorDialog::getColor(initial, parent, caption);
    if (!c.isValid()) return std::nullopt;
    return c;
}

void SetNextColor(const std::optional<QColor>& color) {
    colors.push_back(color);
}
void ClearNextColors() {
    colors.clear();
}

} // namespace hq
