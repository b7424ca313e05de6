#pragma once

#include <functional>
#include <memory>

namespace hq {

class TFolderLock;
class TGame;
class TMainForm;
class TManagerForm;

// Where the main window meets the game manager dialog.

// Shows the game manager modally over the form, the game given open; it leaves the
// form's settings as the player chose and a game it read in the place of the one given,
// with the lock of that game's folder in the place of the one given.
// With the dialogs headless (see controls/Dialogs.h) the dialog is closed at once instead,
// unless a driver waits.
void RunGameManager(TMainForm& form, std::unique_ptr<TGame>& game,
                    std::shared_ptr<TFolderLock>& lock);

// Test hook: the next opening hands the dialog to the driver instead of showing it. The
// driver works the dialog's controls as the player would and closes it (accept, done); when
// it leaves the dialog open, it is closed after it. Drivers queue, one per opening.
using TManagerDriver = std::function<void(TManagerForm& dialog)>;
void QueueManagerDriver(TManagerDriver driver);
void ClearManagerDrivers();
// How often the dialog was opened since the program started.
int ManagerOpenings();

} // namespace hq
