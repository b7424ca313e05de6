#include "mainwindow/MainForm.h"

#include "avatars/AvatarImages.h"
#include "controls/Dialogs.h"
#include "controls/PowerGrid.h"
#include "mainwindow/BoxPrompts.h"
#include "mainwindow/HelpForm.h"
#include "mainwindow/ManagerSeam.h"
#include "mainwindow/MiniMapForm.h"
#include "mainwindow/OrdersDesk.h"
#include "mainwindow/RouteMode.h"
#include "mainwindow/UnitListPanel.h"
#include "mainwindow/UnitMenu.h"
#include "manager/HistoryLoading.h"
#include "map/MapLayers.h"
#include "model/Game.h"
#include "resources/Resources.h"
#include "settings/Config.h"
#include "text/AtlaDate.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <clocale>

namespace hq {

namespace {

constexpr int InfoPanelWidth = 207;
constexpr int MinUnitsPanelHeight = 30;
// The least of the map that still shows a few hexes around the selection.
constexpr int MinMapHeight = 160;
constexpr int MinMapWidth = 240;

void SetHelpContext(QWidget* w, int context) {
    w->setProperty("HelpContext", context);
}

} // namespace

TMainForm::TMainForm(TConfig& settings, QWidget* parent)
    : QMainWindow(parent), settings_(settings) {
    setWindowTitle("Hexquire");
    res_ = std::make_unique<TResForm>();
    layers_ = std::make_unique<TMapLayers>(*res_);
    CreateAreas();
    CreateActions();
    CreateMenus();
    CreateToolBar();
    SetUpMap();
    CreateDialogs();
    LoadSettings();
    // Numbers in the game's files use "." whatever the desktop's language says.
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, "C");
    CreateUnitGrid();
    CreateStructGrid();
    CreateOrders();
    qApp->installEventFilter(this);
    EnableControls(false);
    ShowTitle();
    resize(1200, 800);
}

TMainForm::~TMainForm() {
    qApp->removeEventFilter(this);
    // The grids go with the window; the settings must not keep pointing at them.
    if (settings_.UnitGrid.Grid == UnitGrid) settings_.UnitGrid.Grid = nullptr;
    if (settings_.StructGrid.Grid == StructGrid) settings_.StructGrid.Grid = nullptr;
}

void TMainForm::CreateAreas() {
    auto* central = new QWidget(this);
    auto* outer = new QHBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    MapUnitsPanel = new QWidget(central);
    auto* mapUnits = new QVBoxLayout(MapUnitsPanel);
    mapUnits->setContentsMargins(0, 0, 0, 0);
    mapUnits->setSpacing(0);

    MapToolPanel = new QWidget(MapUnitsPanel);
    SetHelpContext(MapToolPanel, 3);
    auto* mapTools = new QHBoxLayout(MapToolPanel);
    mapTools->setContentsMargins(2, 0, 6, 0);
    MapToolbar = new QToolBar(MapToolPanel);
    MapToolbar->setIconSize(QSize(16, 16));
    UnderBtn = new QToolButton(MapToolbar);
    UnderBtn->setCheckable(true);
    UnderBtn->setIcon(res_->BtnImages.Icon(TResForm::btUnderworld));
    UnderBtn->setToolTip("Underworld");
    UnderBtn->setEnabled(false);
    MapToolbar->addWidget(UnderBtn);
    CoordLabel = new QLabel(MapToolPanel);
    CoordLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CoordLabel->setMinimumWidth(60);
    mapTools->addWidget(MapToolbar);
    mapTools->addStretch(1);
    mapTools->addWidget(CoordLabel);
    mapUnits->addWidget(MapToolPanel);

    Splitter = new QSplitter(Qt::Vertical, MapUnitsPanel);
    Splitter->setHandleWidth(6);
    Splitter->setChildrenCollapsible(false);
    Splitter->setStyleSheet("QSplitter::handle { border-top: 1px solid palette(light);"
                            " border-bottom: 1px solid palette(dark); }");
    HexMap = new TCylinderMap(Splitter);
    HexMap->setMinimumSize(MinMapWidth, MinMapHeight);
    SetHelpContext(HexMap, 3);
    UnitsPanel = new QWidget(Splitter);
    SetHelpContext(UnitsPanel, 5);
    UnitsPanel->setMinimumHeight(MinUnitsPanelHeight);
    auto* units = new QVBoxLayout(UnitsPanel);
    units->setContentsMargins(0, 0, 0, 0);
    units->setSpacing(0);
    UnitToolPanel = new QWidget(UnitsPanel);
    auto* unitTools = new QHBoxLayout(UnitToolPanel);
    unitTools->setContentsMargins(4, 2, 4, 2);
    units->addWidget(UnitToolPanel);
    UnitGrid = new TPowerGrid(UnitsPanel);
    units->addWidget(UnitGrid, 1);
    Splitter->addWidget(HexMap);
    Splitter->addWidget(UnitsPanel);
    // The units panel keeps its height when the window changes size; the map takes the rest.
    Splitter->setStretchFactor(0, 1);
    Splitter->setStretchFactor(1, 0);
    connect(Splitter, &QSplitter::splitterMoved, this, [this] { SplitterMoved(); });
    mapUnits->addWidget(Splitter, 1);

    InfoPanel = new QWidget(central);
    InfoPanel->setFixedWidth(InfoPanelWidth);
    auto* info = new QVBoxLayout(InfoPanel);
    info->setContentsMargins(0, 0, 0, 0);
    InfoPControl = new QTabWidget(InfoPanel);
    RegionSheet = new QWidget;
    SetHelpContext(RegionSheet, 7);
    UnitSheet = new QWidget;
    SetHelpContext(UnitSheet, 8);
    CreatePanels();
    InfoPControl->addTab(RegionSheet, res_->BtnImages.Icon(TResForm::btMapCentre), "Region");
    InfoPControl->addTab(UnitSheet, res_->BtnImages.Icon(TResForm::btItemTypes + 1), "Unit");
    connect(InfoPControl, &QTabWidget::currentChanged, this, [this](int page) {
        if (!applying_) settings_.MainWin.MainTab = page;
    });
    info->addWidget(InfoPControl);

    outer->addWidget(MapUnitsPanel, 1);
    outer->addWidget(InfoPanel);
    setCentralWidget(central);
}

// Captions and formats as the unit list fills them.
void TMainForm::CreateUnitGrid() {
    static const char* const captions[] = {"Faction",  "Faction Nr", "Unit",       "Unit Nr",
                                           "Men",      "Monsters",   "Horses",     "Wagons",
                                           "Weaponry", "Silver",     "Materials",  "Goods",
                                           "Object",   "Object Nr",  "Object Type"};
    for (int i = 0; i < UnitGrid->ColCount(); ++i)
        UnitGrid->SetAllCells(i, 0, captions[i]);
    UnitGrid->RefreshRows();
}

void TMainForm::CreateStructGrid() {
    static const char* const captions[] = {"Name", "Num",      "Group", "Needs",
                                           "Load", "Capacity", "Men",   "Size"};
    for (int i = 0; i < StructGrid->ColCount(); ++i)
        StructGrid->SetAllCells(i, 0, captions[i]);
    StructGrid->RefreshRows();
}

void TMainForm::LoadSettings() {
    // The grids' columns exist before their layout is read.
    UnitGrid->SetColCount(15);
    for (int i = 1; i < 14; ++i)
        if (i != 2 && i != 12) UnitGrid->AllCols(i)->Format = cfNumber;
    for (int i = 0; i < 15; ++i)
        UnitGrid->AllCols(i)->SetWidth(TUnitListPanel::DefaultWidth(i));
    UnitGrid->SetColor(clBlack);
    UnitGrid->SetDefaultRowColor(clWhite);
    UnitGrid->SetStickySelect(true);
    StructGrid->SetColCount(8);
    for (int i = 1; i < 8; ++i)
        if (i != 2) StructGrid->AllCols(i)->Format = cfNumber;
    StructGrid->SetSorted(false);

    // The settings file is read into defaults; only the home folder stays.
    TConfig fresh;
    fresh.Home = settings_.Home;
    settings_ = std::move(fresh);
    settings_.UnitGrid.Grid = UnitGrid;
    settings_.StructGrid.Grid = StructGrid;
    TBoxPrompts prompts(this);
    Attempt(prompts, "Reading the settings", [&] { Tell(prompts, settings_.Load()); });
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Window managers activate a new window, but not every platform has one.
    if (!game_) OpenManagerLater();
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || managerOpen_) return;
    if (!isActiveWindow()) {
        leftWithoutGame_ = false;
        return;
    }
    if (!game_ && !leftWithoutGame_) OpenManagerLater();
}

void TMainForm::OpenManagerLater() {
    if (!AutoOpenManager || managerPending_ || managerOpen_) return;
    managerPending_ = true;
    // Not from inside the event that asks: the window finishes showing or activating first.
    QTimer::singleShot(0, this, [this] {
        managerPending_ = false;
        if (AutoOpenManager && !game_ && isVisible()) OpenGameManager();
    });
}

static std::string SavingHistoryOf(const TGame& game) {
    return "Saving the history of game \"" + game.Name + "\"";
}

void TMainForm::OpenGameManager() {
    if (managerOpen_) return;
    managerOpen_ = true;
    Routes->EndRoute();
    OrdersDesk->Flush();
    MapSuspended = true;
    UnitGrid->SetRowCount(UnitGrid->FixedRows());
    UnitGrid->RefreshRows();
    ClearRegion();
    ClearUnit();
    if (game_) {
        TBoxPrompts prompts(this);
        Attempt(prompts, SavingHistoryOf(*game_), [&] { return SaveHistory(); });
    }
    RunGameManager(*this);
    if (game_) {
        ShowOpenGame();
    } else {
        EnableControls(false);
        ShowTitle();
        // The player may want to leave: the manager opens again when he comes back.
        leftWithoutGame_ = true;
    }
    MapSuspended = false;
    HexMap->Redraw();
    managerOpen_ = false;
}

void TMainForm::ShowOpenGame() {
    const bool suspended = MapSuspended;
    MapSuspended = true;
    EnableControls(true);
    RebuildTurnList();
    UpdateTurnButtons();
    ShowTitle();
    if (!settings_.CurrentGame.FixedMap) DetectMapSize();
    SetMapLevel(0);
    ApplySettings();
    UpdateUnderBtn();
    RefreshUnits();
    OrdersDesk->GameShown();
    MapSuspended = suspended;
    if (!MapSuspended) HexMap->Redraw();
}

void TMainForm::EnableControls(bool enabled) {
    HexMap->setEnabled(enabled);
    for (QObject* child : MapToolbar->children())
        if (auto* w = qobject_cast<QWidget*>(child)) w->setEnabled(enabled);
    UnitGrid->setEnabled(enabled);
    for (QObject* child : UnitToolPanel->children())
        if (auto* w = qobject_cast<QWidget*>(child)) w->setEnabled(enabled);
    InfoPanel->setEnabled(enabled);
    for (size_t i = 1; i < actions_.size(); ++i) {
        QAction* a = actions_[i];
        const bool ready = std::find(ready_.begin(), ready_.end(), a) != ready_.end();
        a->setEnabled(enabled && ready);
    }
    TurnCombo->setEnabled(enabled);
    EnableMapTools(enabled);
}

void TMainForm::ShowTitle() {
    QString title = "Hexquire";
    if (game_) {
        // A game of which no report could be read shows only its history.
        title += " - ";
        if (game_->CurTurn().Num > 0)
            title += QString::fromStdString(TurnToDate(game_->CurTurn().Num)) + " of ";
        title += QString::fromLocal8Bit(game_->Name.c_str());
    }
    setWindowTitle(title);
}

void TMainForm::ApplySettings() {
    applying_ = true;
    // Packs added while the program runs are offered from the next reading of a game on.
    LoadAvatarPacks();
    ShowTitle();
    const TMainWinConfig& win = settings_.MainWin;
    InfoPControl->setCurrentIndex(std::clamp(win.MainTab, 0, InfoPControl->count() - 1));
    ToolbarItm->setChecked(win.Toolbar);
    ToolBar->setVisible(win.Toolbar);
    MapToolsItm->setChecked(win.MapTools);
    MapToolPanel->setVisible(win.MapTools);
    UnitToolsItm->setChecked(win.UnitTools);
    UnitToolPanel->setVisible(win.UnitTools);
    InfoPanelItm->setChecked(win.InfoPanel);
    InfoPanel->setVisible(win.InfoPanel);
    UnderBtn->setChecked(settings_.Map.Level == 1);
    ApplyPanelSettings();
    SetSplitterPos(win.SplitterPos);
    ApplyMapSettings();
    applying_ = false;
}

void TMainForm::SetSplitterPos(int height) {
    height = std::max(height, MinUnitsPanelHeight);
    int total = Splitter->height() - Splitter->handleWidth();
    if (total <= MinMapHeight + MinUnitsPanelHeight)
        total = height + std::max(Splitter->height(), 400); // not laid out yet
    else // the map keeps a usable size: the unit list gives way first
        height = std::clamp(height, MinUnitsPanelHeight, total - MinMapHeight);
    Splitter->setSizes({total - height, height});
}

void TMainForm::SplitterMoved() {
    if (!applying_) settings_.MainWin.SplitterPos = UnitsPanel->height();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Closing the mini map stores its place; it opens again at the next start.
    if (miniMap_) {
        miniMap_->close();
        settings_.MiniMap.Visible = true;
    }
    // The player's orders are kept whatever he answers below.
    Routes->EndRoute();
    OrdersDesk->Flush();
    if (game_ && (!settings_.MainWin.ConfirmSave ||
                  TMessageBox::YesNo(this, "Do you want to save changes?"))) {
        if (!SaveOnClose()) {
            event->ignore();
            return;
        }
    }
    if (help_) help_->close();
    // Nothing on screen may point into the game once it is gone.
    ClearUnit();
    ClearRegion();
    UnitGrid->SetRowCount(UnitGrid->FixedRows());
    UnitGrid->RefreshRows();
    game_.reset();
    event->accept();
}

std::string TMainForm::GameFolderOfOpen() const {
    return GameFolder(settings_.Home, game_->Name);
}

TResult<> TMainForm::SaveHistory() const {
    return SaveHistoryFiles(*game_, GameFolderOfOpen(), settings_.Version);
}

bool TMainForm::SaveOnClose() {
    TBoxPrompts prompts(this);
    static constexpr std::string_view staysOpen = "The program stays open.";
    if (!Attempt(
            prompts, SavingHistoryOf(*game_), [&] { return SaveHistory(); }, staysOpen))
        return false;
    // The game's own settings are not worth keeping the program open for.
    Attempt(prompts, "Saving the settings of game \"" + game_->Name + "\"",
            [&] { return settings_.CurrentGame.Save(GameFolderOfOpen()); });
    // Settings that could not be read at start are not written over, as the player was told
    // then: that keeps nobody from leaving.
    const bool unread = !settings_.Unread.empty();
    const bool saved = Attempt(
        prompts, "Saving the settings", [&] { return settings_.Save(); },
        unread ? std::string_view() : staysOpen);
    return saved || unread;
}

} // namespace hq
