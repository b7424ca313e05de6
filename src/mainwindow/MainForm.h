#pragma once

#include "controls/HelpContext.h"
#include "mainwindow/HelpForm.h"
#include "map/MapFind.h"
#include "resources/Resources.h"
#include "text/Result.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <vector>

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
class TCylinderMap;
class TGame;
class TGameDocument;
class TMapFindBar;
class TMapLayers;
class TMapToolbar;
class TMiniMapForm;
class TOrdersDesk;
class TPowerGrid;
class TRegionPanel;
class TRouteMode;
class TUnitListPanel;
class TUnitMenu;
class TUnitPanel;
enum class TMapMode;
struct TConfig;
struct TItemData;
struct TSkillData;

// The program's window: the map of the open game with its tool bar, the region and unit
// pages on the right, the unit list below the map, and the commands that open every dialog.
// The open game and the selection live in its document; the window builds the views on it,
// wires their requests to the dialogs, and switches its areas when the map mode changes.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // Runs the start-up of the program on the program's settings, whose Home must be set:
    // the picture lists, the settings file read into them (one that cannot be read is
    // reported and start-up goes on), the grids' headers. The settings outlive the window.
    // The game manager opens when the window is first shown.
    explicit TMainForm(TConfig& settings, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The open game and what is selected in it.
    TGameDocument& Document() const { return *doc_; }
    TGame* Game() const;
    // The program's settings, which the window's views and dialogs work on; the window
    // saves them at closing.
    TConfig& Settings() const { return settings_; }

    // Opens the game manager unless it is open already, saving the open game's history
    // files first; the game it leaves open is shown.
    void OpenGameManager();
    // The game manager opens by itself when the window is shown or activated without a
    // game. Tests switch that off to open it when they want.
    bool AutoOpenManager = true;

    void PrevTurn();
    void NextTurn();
    // Shows the turn chosen in the turn box.
    void TurnComboChange();
    // Puts the settings into the controls.
    void ApplySettings();

    // The main map's hex sizes, smallest first; Ctrl+wheel and Ctrl+plus/minus step along.
    static constexpr int ZoomSizes[] = {24, 32, 48, 64};
    void SetZoom(int hexSize);
    void ToggleMiniMap();
    TMiniMapForm* MiniMapWindow() const;
    // Writes the shown level, all of its known area with the current layers, as a PNG.
    bool ExportMap(const QString& file);

    void ShowHelp(THelpContext context);
    // The help context of a widget: its own or its nearest parent's "HelpContext" property
    // (the contents when none).
    static THelpContext HelpContextOf(QWidget* widget);
    // The help window, while it is open.
    THelpForm* HelpWindow() const { return help_; }

    // Picture lists of every window.
    TResForm& Res() const { return *res_; }
    // The avatar packs of the home folder's "Avatars", loaded at start and again with the
    // settings.
    TAvatarImages& Avatars() const { return *avatars_; }
    void LoadAvatarPacks();

    // The action list in its order: every command that EnableControls switches, first
    // "Game Manager".
    const std::vector<QAction*>& ActionList() const { return actions_; }

    // The window's parts, for the tests that work them as the player does.
    TCylinderMap* HexMap() const { return hexMap_; }
    TPowerGrid* UnitGrid() const { return unitGrid_; }
    TPowerGrid* StructGrid() const { return structGrid_; }
    TRegionPanel* RegionPanel() const { return regionPanel_; }
    TUnitListPanel* UnitList() const { return unitList_; }
    TUnitPanel* UnitPanel() const { return unitPanel_; }
    TUnitMenu* UnitMenus() const { return unitMenu_; }
    TRouteMode* Routes() const { return routes_; }
    TOrdersDesk* OrdersDesk() const { return ordersDesk_; }
    TMapToolbar* MapButtons() const { return mapButtons_; }
    TMapFindBar* FindBar() const { return findBar_; }
    QToolBar* ToolBar() const { return toolBar_; }
    QToolBar* MapToolbar() const { return mapToolbar_; }
    QComboBox* TurnCombo() const { return turnCombo_; }
    QToolButton* UnderBtn() const { return underBtn_; }
    QLabel* CoordLabel() const { return coordLabel_; }
    QSplitter* Splitter() const { return splitter_; }
    QSplitter* SideSplitter() const { return sideSplitter_; }
    QWidget* InfoPanel() const { return infoPanel_; }
    QTabWidget* InfoPControl() const { return infoPControl_; }
    QWidget* RegionSheet() const { return regionSheet_; }
    QWidget* UnitSheet() const { return unitSheet_; }
    QWidget* MapToolPanel() const { return mapToolPanel_; }
    QWidget* UnitsPanel() const { return unitsPanel_; }
    QWidget* UnitToolPanel() const { return unitToolPanel_; }
    QAction* ManagerAction() const { return managerAction_; }
    QAction* FactionsAction() const { return factionsAction_; }
    QAction* ItemEditAction() const { return itemEditAction_; }
    QAction* SkillEditAction() const { return skillEditAction_; }
    QAction* StructEditAction() const { return structEditAction_; }
    QAction* OptionsAction() const { return optionsAction_; }
    QAction* ViewOrderAction() const { return viewOrderAction_; }
    QAction* SaveOrderAction() const { return saveOrderAction_; }
    QAction* CopyOrderAction() const { return copyOrderAction_; }
    QAction* PrevTurnAction() const { return prevTurnAction_; }
    QAction* NextTurnAction() const { return nextTurnAction_; }
    QAction* MiniMapAction() const { return miniMapAction_; }
    QAction* AvatarsAction() const { return avatarsAction_; }
    QAction* ExportMapAction() const { return exportMapAction_; }
    QAction* FindAction() const { return findAction_; }
    QAction* ZoomInAction() const { return zoomInAction_; }
    QAction* ZoomOutAction() const { return zoomOutAction_; }
    QAction* ExitItm() const { return exitItm_; }
    QAction* ToolbarItm() const { return toolbarItm_; }
    QAction* MapToolsItm() const { return mapToolsItm_; }
    QAction* UnitToolsItm() const { return unitToolsItm_; }
    QAction* InfoPanelItm() const { return infoPanelItm_; }
    QAction* HelpContentsItm() const { return helpContentsItm_; }
    QMenu* FileMenu() const { return fileMenu_; }
    QMenu* ViewMenu() const { return viewMenu_; }
    QMenu* ControlsMenu() const { return controlsMenu_; }
    QMenu* TurnsMenu() const { return turnsMenu_; }
    QMenu* HelpMenu() const { return helpMenu_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // MainForm.cpp: areas and start-up.
    void CreateAreas();
    void LoadSettings();
    void OpenManagerLater();
    // Every view rebuilt for the open game (or for none).
    void ShowOpenGame();
    // Every control that works on a game, and every command but "Game Manager".
    void EnableControls(bool enabled);
    void ShowTitle();
    // The areas that do not take part in a map mode are disabled while it lasts, and the
    // cursors say what a click does.
    void MapModeChanged(TMapMode mode);
    void SplitterMoved();
    void SetSplitterPos(int height);
    // The unit list's height as the settings ask for it in the splitter's present height.
    int UnitsHeight() const;
    void SetInfoWidth(int width);
    // Saves the history files (when told to), the game's and the program's settings; false when a
    // history file or the settings file could not be written (not when the settings file could not
    // be read at start, and so is not written over).
    bool SaveOnClose(bool history);
    // The open game's history files saved in its folder.
    TResult<> SaveHistory() const;

    // MainPanels.cpp: the pages of the info panel, the unit list and the order commands.
    void CreatePanels();
    void CreateOrders();
    void ApplyPanelSettings();
    // Keeps the map at a usable size: the unit list gives way first.
    void FitSplitter();

    // MainActions.cpp: commands, menus and tool bar.
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    QAction* NewAction(const QString& caption, TResForm::TButton picture, bool ready);
    void ToggleArea(QAction* item, QWidget* area, bool& setting);
    void ShowAbout();

    // MainDialogs.cpp: the editors and dialogs, each modal; the views follow their changes.
    // The item and skill editors open on a record when given one.
    void CreateDialogs();
    void OpenItemEditor(const TItemData* select = nullptr);
    void OpenSkillEditor(const TSkillData* select = nullptr);
    void OpenObjectEditor();
    void OpenFactions();
    void OpenOptions();
    // What the map takes each known level's size to be, for the options.
    QString LevelSizesText() const;
    void OpenAvatars();

    // MainTurns.cpp.
    void RebuildTurnList();
    // The turn box, the "Turns" menu, the buttons and the title follow the current turn.
    void TurnShown();
    void TurnMenuClick(QAction* item);
    void UpdateTurnButtons();
    int TurnCount() const;

    // MainMap.cpp: the map, its level and its layers.
    void SetUpMap();
    void SyncScene();
    // The map control follows the document's level, and its selection.
    void LayOutMap();
    void FollowSelection();
    void CentreSelection();
    void HexMapMouseMove(QMouseEvent& event);
    void HexMapSelectHex(int hx, int hy);
    void UpdateUnderBtn();
    // MainMapViews.cpp.
    void CreateMapActions();
    void EnableMapTools(bool enabled);
    void ApplyMapSettings();
    void ExportMapClick();
    void ZoomBy(int steps);
    // Selects a hit of Find on the map, switching the level when it lies on the other one.
    void ShowFindHit(const TFindHit& hit);
    // Moves the mini map aside when it stands over the selected hex.
    void KeepMiniMapOffSelection();

    TConfig& settings_;
    TGameDocument* doc_ = nullptr;
    std::unique_ptr<TResForm> res_;
    std::unique_ptr<TAvatarImages> avatars_;
    std::unique_ptr<TMapLayers> layers_;
    std::vector<QAction*> actions_;
    std::vector<QAction*> ready_; // the commands whose windows exist
    QActionGroup* turnGroup_ = nullptr;
    QPointer<TMiniMapForm> miniMap_;
    QPointer<THelpForm> help_;
    bool managerOpen_ = false;
    bool managerPending_ = false;
    // The manager was closed without a game and the window has not been left since.
    bool leftWithoutGame_ = false;
    bool applying_ = false;     // ApplySettings is putting values into controls
    bool mapSuspended_ = false; // the map draws nothing (the level or the game changes)
    bool followingDoc_ = false; // the map's selection is being set from the document's

    TCylinderMap* hexMap_ = nullptr;
    TPowerGrid* unitGrid_ = nullptr;
    TPowerGrid* structGrid_ = nullptr; // of the region page's "Objects" table
    TRegionPanel* regionPanel_ = nullptr;
    TUnitListPanel* unitList_ = nullptr;
    TUnitPanel* unitPanel_ = nullptr;
    TUnitMenu* unitMenu_ = nullptr;
    TRouteMode* routes_ = nullptr;
    TOrdersDesk* ordersDesk_ = nullptr;
    TMapToolbar* mapButtons_ = nullptr; // the layer buttons of the map tool bar
    TMapFindBar* findBar_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QToolBar* mapToolbar_ = nullptr;
    QComboBox* turnCombo_ = nullptr;
    QToolButton* underBtn_ = nullptr;
    QLabel* coordLabel_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QSplitter* sideSplitter_ = nullptr; // the map and the units beside the side panel
    QWidget* infoPanel_ = nullptr;
    QTabWidget* infoPControl_ = nullptr;
    QWidget* regionSheet_ = nullptr;
    QWidget* unitSheet_ = nullptr;
    QWidget* mapUnitsPanel_ = nullptr;
    QWidget* mapToolPanel_ = nullptr;
    QWidget* unitsPanel_ = nullptr;
    QWidget* unitToolPanel_ = nullptr;
    QAction* managerAction_ = nullptr;
    QAction* factionsAction_ = nullptr;
    QAction* itemEditAction_ = nullptr;
    QAction* skillEditAction_ = nullptr;
    QAction* structEditAction_ = nullptr;
    QAction* optionsAction_ = nullptr;
    QAction* viewOrderAction_ = nullptr;
    QAction* saveOrderAction_ = nullptr;
    QAction* copyOrderAction_ = nullptr;
    QAction* prevTurnAction_ = nullptr;
    QAction* nextTurnAction_ = nullptr;
    QAction* miniMapAction_ = nullptr;
    QAction* avatarsAction_ = nullptr;
    QAction* exportMapAction_ = nullptr;
    QAction* findAction_ = nullptr;
    QAction* zoomInAction_ = nullptr;
    QAction* zoomOutAction_ = nullptr;
    QAction* exitItm_ = nullptr;
    QAction* toolbarItm_ = nullptr;
    QAction* mapToolsItm_ = nullptr;
    QAction* unitToolsItm_ = nullptr;
    QAction* infoPanelItm_ = nullptr;
    QAction* helpContentsItm_ = nullptr;
    QAction* aboutItm_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* controlsMenu_ = nullptr;
    QMenu* turnsMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
};

} // namespace hq
