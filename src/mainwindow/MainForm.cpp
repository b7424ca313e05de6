#include "mainwindow/MainForm.h"

#include "avatars/AvatarImages.h"
#include "controls/Accessibles.h"
#include "controls/Dialogs.h"
#include "controls/HelpContext.h"
#include "controls/PowerGrid.h"
#include "mainwindow/BoxPrompts.h"
#include "mainwindow/GameDocument.h"
#include "mainwindow/HelpForm.h"
#include "mainwindow/ManagerSeam.h"
#include "mainwindow/MiniMapForm.h"
#include "mainwindow/OrdersDesk.h"
#include "mainwindow/RouteMode.h"
#include "mainwindow/UnitListPanel.h"
#include "mainwindow/UnitMenu.h"
#include "manager/HistoryLoading.h"
#include "map/CylinderMap.h"
#include "map/MapLayers.h"
#include "model/Game.h"
#include "resources/Resources.h"
#include "settings/Config.h"
#include "text/AtlaDate.h"
#include "text/FolderLock.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <clocale>

namespace hq {

namespace {

constexpr int InfoPanelWidth = 207; // the side panel's width until the player drags it
constexpr int MinInfoPanelWidth = 160;
constexpr int MinUnitsPanelHeight = 30;
// A unit list height in pixels from an older settings file takes at most this share.
constexpr int MaxUnitsShare = 400;
// The least of the map that still shows a few hexes around the selection.
constexpr int MinMapHeight = 160;
constexpr int MinMapWidth = 240;

} // namespace

TMainForm::TMainForm(TConfig& settings, QWidget* parent)
    : QMainWindow(parent), settings_(settings) {
    setWindowTitle("Hexquire");
    // Before any control: a reader already listening would keep Qt's readings of those made
    // earlier.
    InstallAccessibles();
    doc_ = new TGameDocument(settings_, this);
    res_ = std::make_unique<TResForm>();
    avatars_ = std::make_unique<TAvatarImages>(*res_);
    layers_ = std::make_unique<TMapLayers>(*res_);
    CreateAreas();
    CreateActions();
    CreateMenus();
    CreateToolBar();
    SetUpMap();
    CreateOrders();
    CreateDialogs();
    LoadSettings();
    // Numbers in the game's files use "." whatever the desktop's language says.
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, "C");
    connect(doc_, &TGameDocument::gameChanged, this, [this] { ShowOpenGame(); });
    connect(doc_, &TGameDocument::turnChanged, this, [this] { TurnShown(); });
    connect(doc_, &TGameDocument::mapModeChanged, this,
            [this](TMapMode mode) { MapModeChanged(mode); });
    qApp->installEventFilter(this);
    EnableControls(false);
    ShowTitle();
    resize(1200, 800);
    SetInfoWidth(settings_.MainWin.InfoWidth);
}

TGame* TMainForm::Game() const {
    return doc_->Game();
}

TMainForm::~TMainForm() {
    qApp->removeEventFilter(this);
    // The grids go with the window; the settings must not keep pointing at them.
    if (settings_.UnitGrid.Grid == unitGrid_) settings_.UnitGrid.Grid = nullptr;
    if (settings_.StructGrid.Grid == structGrid_) settings_.StructGrid.Grid = nullptr;
}

void TMainForm::CreateAreas() {
    // The side panel beside the map and the units, as wide as the player drags it.
    sideSplitter_ = new QSplitter(Qt::Horizontal, this);
    sideSplitter_->setObjectName("SideSplitter");
    sideSplitter_->setChildrenCollapsible(false);
    sideSplitter_->setHandleWidth(4);

    mapUnitsPanel_ = new QWidget(sideSplitter_);
    auto* mapUnits = new QVBoxLayout(mapUnitsPanel_);
    mapUnits->setContentsMargins(0, 0, 0, 0);
    mapUnits->setSpacing(0);

    mapToolPanel_ = new QWidget(mapUnitsPanel_);
    SetHelpContext(mapToolPanel_, THelpContext::Map);
    auto* mapTools = new QHBoxLayout(mapToolPanel_);
    mapTools->setContentsMargins(2, 0, 6, 0);
    mapToolbar_ = new QToolBar(mapToolPanel_);
    mapToolbar_->setIconSize(QSize(16, 16));
    underBtn_ = new QToolButton(mapToolbar_);
    underBtn_->setCheckable(true);
    underBtn_->setIcon(res_->BtnImages.Icon(TResForm::TButton::Underworld));
    underBtn_->setToolTip("Underworld");
    underBtn_->setEnabled(false);
    mapToolbar_->addWidget(underBtn_);
    coordLabel_ = new QLabel(mapToolPanel_);
    coordLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    coordLabel_->setMinimumWidth(60);
    mapTools->addWidget(mapToolbar_);
    mapTools->addStretch(1);
    mapTools->addWidget(coordLabel_);
    mapUnits->addWidget(mapToolPanel_);

    splitter_ = new QSplitter(Qt::Vertical, mapUnitsPanel_);
    splitter_->setHandleWidth(6);
    splitter_->setChildrenCollapsible(false);
    splitter_->setStyleSheet("QSplitter::handle { border-top: 1px solid palette(light);"
                             " border-bottom: 1px solid palette(dark); }");
    hexMap_ = new TCylinderMap(splitter_);
    hexMap_->setMinimumSize(MinMapWidth, MinMapHeight);
    SetHelpContext(hexMap_, THelpContext::Map);
    unitsPanel_ = new QWidget(splitter_);
    SetHelpContext(unitsPanel_, THelpContext::Units);
    unitsPanel_->setMinimumHeight(MinUnitsPanelHeight);
    auto* units = new QVBoxLayout(unitsPanel_);
    units->setContentsMargins(0, 0, 0, 0);
    units->setSpacing(0);
    unitToolPanel_ = new QWidget(unitsPanel_);
    auto* unitTools = new QHBoxLayout(unitToolPanel_);
    unitTools->setContentsMargins(4, 2, 4, 2);
    units->addWidget(unitToolPanel_);
    unitGrid_ = new TPowerGrid(unitsPanel_);
    units->addWidget(unitGrid_, 1);
    splitter_->addWidget(hexMap_);
    splitter_->addWidget(unitsPanel_);
    // The units panel keeps its height when the window changes size; the map takes the rest.
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    connect(splitter_, &QSplitter::splitterMoved, this, [this] { SplitterMoved(); });
    mapUnits->addWidget(splitter_, 1);

    infoPanel_ = new QWidget(sideSplitter_);
    infoPanel_->setMinimumWidth(MinInfoPanelWidth);
    auto* info = new QVBoxLayout(infoPanel_);
    info->setContentsMargins(0, 0, 0, 0);
    infoPControl_ = new QTabWidget(infoPanel_);
    regionSheet_ = new QWidget;
    SetHelpContext(regionSheet_, THelpContext::Region);
    unitSheet_ = new QWidget;
    SetHelpContext(unitSheet_, THelpContext::Unit);
    CreatePanels();
    infoPControl_->addTab(regionSheet_, res_->BtnImages.Icon(TResForm::TButton::MapCentre),
                          "Region");
    infoPControl_->addTab(unitSheet_, res_->BtnImages.Icon(ItemTypePicture(ItemType::Men)), "Unit");
    connect(infoPControl_, &QTabWidget::currentChanged, this, [this](int page) {
        if (!applying_) settings_.MainWin.MainTab = page;
    });
    info->addWidget(infoPControl_);

    sideSplitter_->addWidget(mapUnitsPanel_);
    sideSplitter_->addWidget(infoPanel_);
    // The side panel keeps its width when the window changes size; the map takes the rest.
    sideSplitter_->setStretchFactor(0, 1);
    sideSplitter_->setStretchFactor(1, 0);
    connect(sideSplitter_, &QSplitter::splitterMoved, this, [this] {
        if (!applying_) settings_.MainWin.InfoWidth = infoPanel_->width();
    });
    setCentralWidget(sideSplitter_);
}

void TMainForm::SetInfoWidth(int width) {
    width = std::max(width > 0 ? width : InfoPanelWidth, MinInfoPanelWidth);
    const int total = sideSplitter_->width() - sideSplitter_->handleWidth();
    // Before the window is laid out the map's part is a guess; it takes what is left anyway.
    const int map = total > width + MinMapWidth ? total - width : std::max(total, 1000);
    sideSplitter_->setSizes({map, width});
}

void TMainForm::LoadSettings() {
    // The grids' columns exist by now (their panels made them), before their layout is read.
    // The settings file is read into defaults; only the home folder stays.
    TConfig fresh;
    fresh.Home = settings_.Home;
    settings_ = std::move(fresh);
    settings_.UnitGrid.Grid = unitGrid_;
    settings_.StructGrid.Grid = structGrid_;
    TBoxPrompts prompts(this);
    Attempt(prompts, "Reading the settings", [&] { Tell(prompts, settings_.Load()); });
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Window managers activate a new window, but not every platform has one.
    if (!Game()) OpenManagerLater();
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || managerOpen_) return;
    if (!isActiveWindow()) {
        leftWithoutGame_ = false;
        return;
    }
    if (!Game() && !leftWithoutGame_) OpenManagerLater();
}

void TMainForm::OpenManagerLater() {
    if (!AutoOpenManager || managerPending_ || managerOpen_) return;
    managerPending_ = true;
    // Not from inside the event that asks: the window finishes showing or activating first.
    QTimer::singleShot(0, this, [this] {
        managerPending_ = false;
        if (AutoOpenManager && !Game() && isVisible()) OpenGameManager();
    });
}

static std::string SavingHistoryOf(const TGame& game) {
    return "Saving the history of game \"" + game.Name + "\"";
}

void TMainForm::OpenGameManager() {
    if (managerOpen_) return;
    managerOpen_ = true;
    routes_->EndRoute();
    ordersDesk_->Flush();
    mapSuspended_ = true;
    if (Game()) {
        TBoxPrompts prompts(this);
        Attempt(prompts, SavingHistoryOf(*Game()), [&] { return SaveHistory(); });
    }
    // The views let go of the game while the manager may replace it.
    std::shared_ptr<TFolderLock> lock;
    std::unique_ptr<TGame> game = doc_->TakeGame(&lock);
    RunGameManager(*this, game, lock);
    doc_->SetGame(std::move(game), std::move(lock));
    // The player may want to leave: the manager opens again when he comes back.
    if (!Game()) leftWithoutGame_ = true;
    mapSuspended_ = false;
    hexMap_->Redraw();
    managerOpen_ = false;
}

void TMainForm::ShowOpenGame() {
    const bool suspended = mapSuspended_;
    mapSuspended_ = true;
    const bool open = Game() != nullptr;
    EnableControls(open);
    RebuildTurnList();
    UpdateTurnButtons();
    ShowTitle();
    LayOutMap();
    if (open) ApplySettings();
    UpdateUnderBtn();
    // What the status bar told was of the game that went.
    statusBar()->clearMessage();
    // Last, as it may ask the player about his kept orders: the game is on screen by then.
    ordersDesk_->GameShown();
    mapSuspended_ = suspended;
    if (!mapSuspended_) hexMap_->Redraw();
}

void TMainForm::MapModeChanged(TMapMode mode) {
    const bool normal = mode == TMapMode::Normal;
    const bool give = mode == TMapMode::GiveTarget;
    const bool route = mode == TMapMode::Route;
    // Giving picks a row of the unit list, planning a route hexes of the map.
    hexMap_->setEnabled(!give);
    unitToolPanel_->setEnabled(!give);
    unitsPanel_->setEnabled(!route);
    for (QWidget* w : {mapToolPanel_, infoPanel_, static_cast<QWidget*>(toolBar_)})
        w->setEnabled(normal);
    for (QWidget* w : {static_cast<QWidget*>(this), mapUnitsPanel_, unitsPanel_,
                       static_cast<QWidget*>(unitGrid_)})
        w->unsetCursor();
    if (give) {
        setCursor(Qt::ForbiddenCursor);
        mapUnitsPanel_->setCursor(Qt::ForbiddenCursor);
        unitGrid_->setCursor(Qt::DragCopyCursor);
    } else if (route) {
        for (QWidget* w : {static_cast<QWidget*>(this), mapUnitsPanel_, unitsPanel_})
            w->setCursor(Qt::PointingHandCursor);
    }
}

void TMainForm::EnableControls(bool enabled) {
    hexMap_->setEnabled(enabled);
    for (QObject* child : mapToolbar_->children())
        if (auto* w = qobject_cast<QWidget*>(child)) w->setEnabled(enabled);
    unitGrid_->setEnabled(enabled);
    for (QObject* child : unitToolPanel_->children())
        if (auto* w = qobject_cast<QWidget*>(child)) w->setEnabled(enabled);
    infoPanel_->setEnabled(enabled);
    for (size_t i = 1; i < actions_.size(); ++i) {
        QAction* a = actions_[i];
        const bool ready = std::find(ready_.begin(), ready_.end(), a) != ready_.end();
        a->setEnabled(enabled && ready);
    }
    turnCombo_->setEnabled(enabled);
    EnableMapTools(enabled);
}

void TMainForm::ShowTitle() {
    QString title = "Hexquire";
    if (const TGame* game = Game()) {
        // A game of which no report could be read shows only its history.
        title += " - ";
        if (game->CurTurn().Num > 0)
            title += QString::fromStdString(TurnToDate(game->CurTurn().Num)) + " of ";
        title += QString::fromLocal8Bit(game->Name.c_str());
    }
    setWindowTitle(title);
}

void TMainForm::ApplySettings() {
    applying_ = true;
    // Packs added while the program runs are offered from the next reading of a game on.
    LoadAvatarPacks();
    ShowTitle();
    const TMainWinConfig& win = settings_.MainWin;
    infoPControl_->setCurrentIndex(std::clamp(win.MainTab, 0, infoPControl_->count() - 1));
    toolbarItm_->setChecked(win.Toolbar);
    toolBar_->setVisible(win.Toolbar);
    mapToolsItm_->setChecked(win.MapTools);
    mapToolPanel_->setVisible(win.MapTools);
    unitToolsItm_->setChecked(win.UnitTools);
    unitToolPanel_->setVisible(win.UnitTools);
    infoPanelItm_->setChecked(win.InfoPanel);
    infoPanel_->setVisible(win.InfoPanel);
    underBtn_->setChecked(doc_->Level() == TLevel::Underworld);
    ApplyPanelSettings();
    SetInfoWidth(win.InfoWidth);
    FitSplitter();
    ApplyMapSettings();
    applying_ = false;
}

void TMainForm::SetSplitterPos(int height) {
    height = std::max(height, MinUnitsPanelHeight);
    int total = splitter_->height() - splitter_->handleWidth();
    if (total <= MinMapHeight + MinUnitsPanelHeight)
        total = height + std::max(splitter_->height(), 400); // not laid out yet
    else // the map keeps a usable size: the unit list gives way first
        height = std::clamp(height, MinUnitsPanelHeight, total - MinMapHeight);
    splitter_->setSizes({total - height, height});
}

int TMainForm::UnitsHeight() const {
    const TMainWinConfig& win = settings_.MainWin;
    const int total = splitter_->height() - splitter_->handleWidth();
    if (total <= MinMapHeight + MinUnitsPanelHeight) return win.SplitterPos; // not laid out yet
    // The list keeps its share of the window, whatever its size; a height from an older
    // file is a share of the window it was set in, so it is taken as at most a fair one.
    if (win.UnitsShare > 0) return total * win.UnitsShare / 1000;
    return std::min(win.SplitterPos, total * MaxUnitsShare / 1000);
}

void TMainForm::SplitterMoved() {
    if (applying_) return;
    TMainWinConfig& win = settings_.MainWin;
    const int total = splitter_->height() - splitter_->handleWidth();
    win.SplitterPos = unitsPanel_->height();
    if (total > 0) win.UnitsShare = std::clamp(unitsPanel_->height() * 1000 / total, 1, 1000);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Closing the mini map stores its place; it opens again at the next start.
    if (miniMap_) {
        miniMap_->close();
        settings_.MiniMap.Visible = true;
    }
    // The player's orders are kept whatever he answers below, and so are the settings.
    routes_->EndRoute();
    ordersDesk_->Flush();
    bool saveHistory = Game() != nullptr;
    if (Game() && settings_.MainWin.ConfirmSave) {
        const TAnswer answer = TMessageBox::SaveDiscardCancel(
            this, "Save the history of game \"" + QString::fromLocal8Bit(Game()->Name.c_str()) +
                      "\" (game.dat and game.map: what its reports told of the world, and "
                      "your changes to items, skills, objects and factions)?\n\nYour orders "
                      "and the program's settings are kept either way.");
        if (answer == TAnswer::Cancel) {
            event->ignore();
            return;
        }
        saveHistory = answer == TAnswer::Yes;
    }
    if (!SaveOnClose(saveHistory)) {
        event->ignore();
        return;
    }
    if (help_) help_->close();
    doc_->SetGame(nullptr);
    event->accept();
}

TResult<> TMainForm::SaveHistory() const {
    return SaveHistoryFiles(*Game(), doc_->GameFolder(), settings_.Version);
}

bool TMainForm::SaveOnClose(bool history) {
    TBoxPrompts prompts(this);
    static constexpr std::string_view staysOpen = "The program stays open.";
    if (history && !Attempt(
                       prompts, SavingHistoryOf(*Game()), [&] { return SaveHistory(); }, staysOpen))
        return false;
    // The game's own settings are not worth keeping the program open for.
    if (Game())
        Attempt(prompts, "Saving the settings of game \"" + Game()->Name + "\"",
                [&] { return settings_.CurrentGame.Save(doc_->GameFolder()); });
    // Settings that could not be read at start are not written over, as the player was told
    // then: that keeps nobody from leaving.
    const bool unread = !settings_.Unread.empty();
    const bool saved = Attempt(
        prompts, "Saving the settings", [&] { return settings_.Save(); },
        unread ? std::string_view() : staysOpen);
    return saved || unread;
}

} // namespace hq
