#pragma once

#include <memory>
#include <string>

class QWidget;

namespace hq {

class IManagerPrompts;
class TFolderLock;
class TGame;
class TMainForm;
struct TConfig;

// The sample game: four turns of a small made-up world written by the project's report
// generator, so that a newcomer sees a map at once.
inline const std::string SampleGameName = "Sample";

// Creates the game "Sample" in the settings' home folder (or takes up its folder when the
// game list lost it), writes its reports into the folder, adds them and reads them into game.
// False when no game could be read; the prompts told why.
bool CreateSampleGame(IManagerPrompts& prompts, TConfig& config, std::unique_ptr<TGame>& game,
                      std::shared_ptr<TFolderLock>* lock = nullptr);

// When the home folder holds no game, offers the sample game (asking first unless ask is
// false) and shows it in the main window. True when a game is open afterwards.
bool OfferSampleGame(TMainForm& form, bool ask);

} // namespace hq
