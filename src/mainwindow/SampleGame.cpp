/*
 * Makes the sample game through the same manager that serves ordinary games, then hands the result
 * to the main window. OfferSampleGame decides whether to offer it and asks the player;
 * CreateSampleGame finds or creates the game entry, generates reports if it has none, and reads
 * them. The game and its folder lock travel together, from the manager to the caller and on to the
 * document.
 */
#include "mainwindow/SampleGame.h"

#include "mainwindow/BoxPrompts.h"
#include "mainwindow/GameDocument.h"
#include "mainwindow/MainForm.h"
#include "manager/GameManager.h"
#include "model/Game.h"
#include "repgen/RepGen.h"
#include "settings/Config.h"
#include "text/FolderLock.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace hq {

bool CreateSampleGame(IManagerPrompts& prompts, TConfig& config, std::unique_ptr<TGame>& game,
                      std::shared_ptr<TFolderLock>* lock) {
    TGameManager manager(prompts, config);
    manager.Open();
    auto& games = config.Manager.Games;
    const auto listed = std::find(games.begin(), games.end(), SampleGameName);
    std::error_code ec;
    if (listed != games.end()) {
        // The manager selects by position in the game list, hence the iterator difference.
        manager.SelectGame(static_cast<int>(listed - games.begin()));
    } else if (fs::is_directory(GameFolder(config.Home, SampleGameName), ec)) {
        // Made before, and the settings holding the game list were not saved then.
        games.push_back(SampleGameName);
        manager.SelectGame(static_cast<int>(games.size()) - 1);
    } else if (!manager.NewGame(SampleGameName)) {
        return false;
    }
    // Reports are generated only for a game that lists none, so taking up an existing sample game
    // does not write them again.
    if (config.CurrentGame.Reports.empty()) {
        const std::string folder = manager.SelectedFolder();
        std::vector<std::string> files;
        if (!Attempt(prompts, "The sample game could not be written",
                     [&] { GenerateGame(folder, SampleGameOptions(), SampleGameTurns); }))
            return false;
        // The files are numbered from 0, so four turns give numbers 0 to 3.
        for (int k = 0; k < SampleGameTurns; ++k)
            files.push_back((fs::path(folder) / GameFileName(k)).string());
        manager.AddReports(files);
    }
    manager.ReadAndKeep();
    manager.Close();
    game = manager.TakeGame();
    if (lock) *lock = manager.Lock();
    return game && game->CurTurn().Num > 0;
}

bool OfferSampleGame(TMainForm& form, bool ask) {
    // With games listed or one open nothing is offered; the result then only tells whether a game
    // is open.
    if (!form.Settings().Manager.Games.empty() || form.Game()) return form.Game() != nullptr;
    const QString question = QString("There is no game in %1 yet.\n\nOpen the sample game, a "
                                     "small made-up world of four turns, to look around?")
                                 .arg(QString::fromLocal8Bit(form.Settings().Home.c_str()));
    // Opening the sample game loses nothing.
    if (ask && !TMessageBox::YesNo(&form, question, TAnswer::Yes)) return false;
    TBoxPrompts prompts(&form);
    std::unique_ptr<TGame> game;
    std::shared_ptr<TFolderLock> lock;
    const bool made = CreateSampleGame(prompts, form.Settings(), game, &lock);
    if (game) form.Document().SetGame(std::move(game), std::move(lock));
    return made;
}

} // namespace hq
