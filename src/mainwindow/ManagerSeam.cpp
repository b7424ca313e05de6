/*
 * Runs the game manager dialog in one of three ways: handed to the first queued driver, rejected
 * at once when dialogs are headless, or shown modally. However the dialog was closed, a game it
 * has read replaces the caller's game and lock together. The queue and the count last as long as
 * the program.
 */
#include "mainwindow/ManagerSeam.h"

#include "controls/Dialogs.h"
#include "mainwindow/MainForm.h"
#include "manager/ManagerForm.h"
#include "text/FolderLock.h"

#include <deque>

namespace hq {

namespace {

std::deque<TManagerDriver> drivers;
int openings = 0;

} // namespace

void RunGameManager(TMainForm& form, std::unique_ptr<TGame>& game,
                    std::shared_ptr<TFolderLock>& lock) {
    ++openings;
    TManagerForm dialog(form.Res(), form.Settings(), game.get(), &form);
    bool closed = false;
    // Notes that the driver closed the dialog itself, so that done is not called twice.
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&closed] { closed = true; });
    if (!drivers.empty()) {
        const TManagerDriver driver = std::move(drivers.front());
        drivers.pop_front();
        driver(dialog);
        if (!closed) dialog.done(QDialog::Rejected);
    } else if (HeadlessDialogs()) {
        dialog.done(QDialog::Rejected);
    } else {
        dialog.exec();
    }
    if (std::unique_ptr<TGame> read = dialog.Manager().TakeGame()) {
        game = std::move(read);
        lock = dialog.Manager().Lock();
    }
}

void QueueManagerDriver(TManagerDriver driver) {
    drivers.push_back(std::move(driver));
}
void ClearManagerDrivers() {
    drivers.clear();
}
int ManagerOpenings() {
    return openings;
}

} // namespace hq
