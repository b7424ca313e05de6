#pragma once

#include "mainwindow/HelpForm.h"
#include "map/CylinderMap.h"
#include "map/MapFind.h"
#include "map/MapLevel.h"
#include "text/Result.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace hq {

class TAvatarImages;
class TGame;
class TMapFindBar;
class TMapLayers;
class TMapToolbar;
class TMiniMapForm;
class TOrdersDesk;
class TRouteMode;
class TUnitMenu;
class TPowerGrid;
class TRegionPanel;
class TResForm;
class TUnitListPanel;
class TUnitPanel;
struct TConfig;
struct TItemData;
struct TRegion;
struct TSkillData;
struct TUnit;

// The program's window: the map of the open game with its tool bar, the region and unit
// pages on the right, the unit list below the map, and the commands that open every dialog.
//
// The controls are public so that the dialogs and panels of the other areas, and the
// widget tests, reach them as the form's parts.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // Runs the start-up of the program on the program's settings, whose Home must be set:
    // the picture lists, the settings file read into them (one that cannot be read is
    // reported and start-up goes on), the grids' headers. The settings outlive the window.
    // The game manager opens when the window is first shown.
    explicit TMainForm(TConfig& settings, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The program's settings, which the window's panels, helpers and dialogs work on; the
    // window saves them at closing.
    TConfig& Settings() const { return settings_; }

    // Opens the game manager unless it is open already, saving the open game's history
    // files first, and rebuilds every view for the game it leaves open.
    void OpenGameManager();
    // Rebuilds every view for the open game, as after the game manager closes.
    void ShowOpenGame();
    // Every control that works on a game, and every command but "Game Manager".
    void EnableControls(bool enabled);
    // Puts the settings into the controls.
    void ApplySettings();
    // Fills the turn box and the "Turns" menu from the open game, newest first.
    void RebuildTurnList();
    void ShowTitle();
    // Shows the turn chosen in the turn box.
    void TurnComboChange();
    void PrevTurn();
    void NextTurn();

    // The map level: shown area, coordinates, world size.
    void SetMapLevel(int level);
    void DetectMapSize();
    QPoint HexToGame(int hx, int hy) const;
    QPoint GameToHex(int x, int y) const;
    // While set, the map draws nothing (the level or the game is being changed).
    bool MapSuspended = false;
    // 0 normal, 1 choosing the target of a give order, 2 planning a route.
    int MapMode = 0;
    const TMapLevel& MapLevel() const { return level_; }
    // The world's size as the shown area of a level takes it: the level's own guess, or
    // the game's settings when the map is fixed or nothing was guessed.
    TWorldSize WorldOf(int level) const;
    // The region at a hex of the shown level, or none.
    TRegion* RegionAtHex(int hx, int hy) const;
    // What the map says of a hex: the region's title, or the coordinates of an empty hex.
    QString HexDescription(int hx, int hy) const;

    // MainMapViews.cpp: the mini map, zoom, find and the picture of the world.
    void ToggleMiniMap();
    TMiniMapForm* MiniMapWindow() const;
    // The main map's hex sizes, smallest first; Ctrl+wheel and Ctrl+plus/minus step along.
    static constexpr int ZoomSizes[] = {24, 32, 48, 64};
    void ZoomBy(int steps);
    void SetZoom(int hexSize);
    // Selects a hit of Find on the map, switching the level when it lies on the other one.
    void ShowFindHit(const TFindHit& hit);
    // The unit list lends Find its search of units; none until it exists.
    TUnitFinder UnitFinder;
    // Writes the shown level, all of its known area with the current layers, as a PNG.
    bool ExportMap(const QString& file);

    // The region page, the unit list and the unit page (MainPanels.cpp).
    void ShowRegion(TRegion* region);
    void ClearRegion();
    void ShowUnit(TUnit& unit);
    void ClearUnit();
    void RefreshUnits();
    void FillRegionCombo();
    TRegionPanel* RegionPanel = nullptr;
    TUnitListPanel* UnitList = nullptr;
    TUnitPanel* UnitPanel = nullptr;

    // MainOrders.cpp: the order commands, route planning and the orders file.
    // Appends an order to the unit of the unit list's current row, with the repeat mark in
    // front of a repeatable order while "Repeating Orders" is on.
    void AddOrder(const std::string& text, bool repeatable);
    void AddOrderTo(TUnit& unit, const std::string& text, bool repeatable);
    TUnitMenu* UnitMenus = nullptr;
    TRouteMode* Routes = nullptr;
    TOrdersDesk* OrdersDesk = nullptr;

    // Opens help at a context number (0: the contents).
    void ShowHelp(int context);
    // The help context of a widget: its own or its nearest parent's "HelpContext" property
    // (0 when none).
    static int HelpContextOf(QWidget* widget);
    // The help window, while it is open.
    THelpForm* HelpWindow() const { return help_; }

    // The game manager opens by itself when the window is shown or activated without a
    // game. Tests switch that off to open it when they want.
    bool AutoOpenManager = true;

    // Picture lists of every window.
    TResForm& Res() const { return *res_; }

    // MainDialogs.cpp: the editors and dialogs, each modal; the views are refreshed after.
    // The item and skill editors open on a record when given one.
    void OpenItemEditor(const TItemData* select = nullptr);
    void OpenSkillEditor(const TSkillData* select = nullptr);
    void OpenObjectEditor();
    void OpenFactions();
    void OpenOptions();
    void OpenAvatars();
    // The avatar packs of the home folder's "Avatars", loaded at start and again with the
    // settings.
    TAvatarImages& Avatars() const { return *avatars_; }
    void LoadAvatarPacks();

    // The open game; none until the game manager reads one.
    TGame* Game() const { return game_.get(); }
    // The game manager and the sample game put the game they read here.
    std::unique_ptr<TGame>& GameSlot() { return game_; }

    // Areas.
    QToolBar* ToolBar = nullptr;
    QComboBox* TurnCombo = nullptr;
    QWidget* InfoPanel = nullptr;
    QTabWidget* InfoPControl = nullptr;
    QWidget* RegionSheet = nullptr;
    QWidget* UnitSheet = nullptr;
    QWidget* MapUnitsPanel = nullptr;
    QWidget* MapToolPanel = nullptr;
    QToolBar* MapToolbar = nullptr;
    QLabel* CoordLabel = nullptr;
    QToolButton* UnderBtn = nullptr;
    TMapToolbar* MapButtons = nullptr; // the layer buttons of MapToolbar
    TMapFindBar* FindBar = nullptr;
    TCylinderMap* HexMap = nullptr;
    QSplitter* Splitter = nullptr;
    QWidget* UnitsPanel = nullptr;
    QWidget* UnitToolPanel = nullptr;
    TPowerGrid* UnitGrid = nullptr;
    TPowerGrid* StructGrid = nullptr; // of the region page's "Objects" table

    // Commands.
    QAction* ManagerAction = nullptr;
    QAction* FactionsAction = nullptr;
    QAction* ItemEditAction = nullptr;
    QAction* SkillEditAction = nullptr;
    QAction* StructEditAction = nullptr;
    QAction* OptionsAction = nullptr;
    QAction* ViewOrderAction = nullptr;
    QAction* SaveOrderAction = nullptr;
    QAction* CopyOrderAction = nullptr;
    QAction* PrevTurnAction = nullptr;
    QAction* NextTurnAction = nullptr;
    QAction* MiniMapAction = nullptr;
    QAction* AvatarsAction = nullptr;
    QAction* ExportMapAction = nullptr;
    QAction* FindAction = nullptr;
    QAction* ZoomInAction = nullptr;
    QAction* ZoomOutAction = nullptr;
    // Menu items of their own.
    QAction* ExitItm = nullptr;
    QAction* ToolbarItm = nullptr;
    QAction* MapToolsItm = nullptr;
    QAction* UnitToolsItm = nullptr;
    QAction* InfoPanelItm = nullptr;
    QAction* HelpContentsItm = nullptr;
    QAction* AboutItm = nullptr;
    QMenu* FileMenu = nullptr;
    QMenu* ViewMenu = nullptr;
    QMenu* ControlsMenu = nullptr;
    QMenu* TurnsMenu = nullptr;
    QMenu* HelpMenu = nullptr;

    // The action list in its order: every command that EnableControls switches, first
    // "Game Manager".
    const std::vector<QAction*>& ActionList() const { return actions_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // MainForm.cpp: areas and start-up.
    void CreateAreas();
    // MainPanels.cpp: the pages of the info panel and the unit list's controls.
    void CreatePanels();
    void ApplyPanelSettings();
    // Keeps the map at a usable size: the unit list gives way first.
    void FitSplitter();
    void CreateUnitGrid();
    void CreateStructGrid();
    void CreateOrders();
    void LoadSettings();
    void OpenManagerLater();
    void SplitterMoved();
    void SetSplitterPos(int height);
    // Saves the history files, the game's and the program's settings; false when a history
    // file or the settings file could not be written (not when the settings file could not
    // be read at start, and so is not written over).
    bool SaveOnClose();
    // The open game's folder, and its history files saved there.
    std::string GameFolderOfOpen() const;
    TResult<> SaveHistory() const;

    // MainActions.cpp: commands, menus and tool bar.
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    QAction* NewAction(const QString& caption, int picture, bool ready);
    void ToggleArea(QAction* item, QWidget* area, bool& setting);
    void ShowAbout();

    // MainDialogs.cpp.
    void CreateDialogs();
    // Shows the selected hex's region and units again.
    void ReselectHex();

    // MainTurns.cpp.
    void TurnMenuClick(QAction* item);
    void UpdateTurnButtons();

    // MainMap.cpp: the map, its level and its layers.
    void SetUpMap();
    void SyncScene();
    void HexMapMouseMove(QMouseEvent& event);
    void HexMapSelectHex(int hx, int hy);
    void UnderBtnClick();
    void UpdateUnderBtn();
    // The hex the map opens on when the remembered one is no known region of the level.
    QPoint StartHex(int level) const;
    TMap* ShownMap() const;
    int TurnCount() const;
    // MainMapViews.cpp.
    void CreateMapActions();
    void EnableMapTools(bool enabled);
    void ApplyMapSettings();
    void ExportMapClick();

    TConfig& settings_;
    std::unique_ptr<TResForm> res_;
    std::unique_ptr<TAvatarImages> avatars_;
    std::unique_ptr<TGame> game_;
    std::vector<QAction*> actions_;
    std::vector<QAction*> ready_; // the commands whose windows exist
    QActionGroup* turnGroup_ = nullptr;
    TMapLevel level_;
    std::array<TWorldSize, 2> levelSizes_{}; // guessed per level; (0, 0) none
    std::unique_ptr<TMapLayers> layers_;
    QPointer<TMiniMapForm> miniMap_;
    QPointer<THelpForm> help_;
    bool managerOpen_ = false;
    bool managerPending_ = false;
    // The manager was closed without a game and the window has not been left since.
    bool leftWithoutGame_ = false;
    bool applying_ = false; // ApplySettings is putting values into controls
};

} // namespace hq
