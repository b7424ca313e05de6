/*
 * Reads a game through a look-only TGameManager and renders one level of its newest turn into a
 * PNG file. The manager must have opened, selected and read the game before the map's size is
 * worked out, since that rests on the game's settings or its newest turn. A failure is told on
 * standard error and gives 1; success prints the path and the size in pixels, split by a tab.
 */
#include "MapCommand.h"
#include "manager/GameManager.h"
#include "map/MapLayers.h"
#include "map/MapLevel.h"
#include "map/MapRender.h"
#include "model/Game.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QGuiApplication>
#include <QImageWriter>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace hq {

namespace {

// Questions are never asked: the command only looks.
class TMapPrompts : public IManagerPrompts {
public:
    bool AskYesNo(const std::string&) override { return false; }
    bool AskOkCancel(const std::string&) override { return false; }
    void ShowError(const std::string& m) override { std::cerr << "Error: " << m << '\n'; }
    void ShowWarning(const std::string& m) override { std::cerr << "Warning: " << m << '\n'; }
};

} // namespace

int DrawGameMap(TConfig& config, const TMapArgs& a) {
    // Pictures need a painter, not a screen.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QGuiApplication keeps references to argc and argv, so these locals have to live as long as
    // app does; the name is a writable array because argv is not const.
    int argc = 1;
    char name[] = "hexquire-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    TMapPrompts prompts;
    TGameManager manager(prompts, config);
    // Only look: not even the choice of the game the program opens next is written.
    manager.LookOnly = true;
    manager.Open();
    const auto& games = manager.Games();
    const auto it = std::find(games.begin(), games.end(), a.Game);
    if (it == games.end()) {
        std::cerr << "hexquire-cli: there is no game \"" << a.Game << "\" in " << config.Home
                  << '\n';
        return 1;
    }
    const int index = static_cast<int>(it - games.begin());
    // Selecting is skipped when the settings' index already points at this game.
    if (index != config.Manager.GameIndex) manager.SelectGame(index);
    const std::unique_ptr<TGame> game = manager.ReadGame();
    // The reader's log only when a report did not read clean.
    const auto& rows = manager.Rows();
    if (std::any_of(rows.begin(), rows.end(),
                    [](const auto& r) { return r.Status == "failed" || r.Status == "errors"; }))
        for (const auto& line : manager.Log)
            std::cerr << line << '\n';
    // Turn number 0 counts as no report, just like a missing game.
    if (!game || game->CurTurn().Num == 0) {
        std::cerr << "hexquire-cli: game \"" << a.Game << "\" has no report that could be read\n";
        return 1;
    }
    if (game->CurMap(a.Level)->IsEmpty()) {
        std::cerr << "hexquire-cli: game \"" << a.Game << "\" knows nothing of the "
                  << (a.Level == TLevel::Underworld ? "underworld" : "surface") << '\n';
        return 1;
    }
    game->RepaintFactions();

    // The area the main window shows for the level.
    const TTurn& newest = *game->Turns.back();
    // A fixed map takes its size from the game's settings; otherwise the size is detected from the
    // newest turn, for the level asked for.
    TWorldSize world{config.CurrentGame.MaxX, config.CurrentGame.MaxY};
    if (!config.CurrentGame.FixedMap) world = DetectLevelSizes(newest)[LevelIndex(a.Level)];
    TMapLevel level;
    level.Setup(a.Level, game->CurMap(a.Level), world);

    TResForm res;
    TMapLayers layers(res);
    // The scene holds plain pointers to the game, the level and the settings' Map, so all three
    // must outlive the rendering.
    layers.Scene = {game.get(), a.Level, &level, &config.Map, false};
    TMapRenderOptions o;
    // A size of zero or less in the settings falls back to 48.
    o.HexSize = config.Map.HexSize > 0 ? config.Map.HexSize : 48;
    const QImage picture = RenderWholeMap(layers, level, o);
    if (picture.isNull()) {
        std::cerr << "hexquire-cli: the map is too large for one picture\n";
        return 1;
    }
    // The format is named outright, so the PNG does not depend on the ending of the file's name.
    QImageWriter writer(QString::fromLocal8Bit(a.Out.c_str()), "png");
    // Of 0..100: light, for speed; the black around the known world packs well anyway.
    writer.setCompression(30);
    if (!writer.write(picture)) {
        std::cerr << "hexquire-cli: cannot write " << a.Out << ": "
                  << writer.errorString().toLocal8Bit().constData() << '\n';
        return 1;
    }
    std::cout << a.Out << '\t' << picture.width() << 'x' << picture.height() << '\n';
    return 0;
}

} // namespace hq
