// The main window's commands, its menu and its tool bar.
#include "controls/Dialogs.h"
#include "mainwindow/AboutForm.h"
#include "mainwindow/MainForm.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QMenuBar>
#include <QToolBar>

namespace hq {

namespace {

// A menu item of its own caption that runs a command and follows its enabled state.
QAction* Alias(QAction* command, const QString& caption, QObject* parent) {
    auto* item = new QAction(command->icon(), caption, parent);
    item->setEnabled(command->isEnabled());
    QObject::connect(item, &QAction::triggered, command, &QAction::trigger);
    QObject::connect(command, &QAction::changed, item,
                     [item, command] { item->setEnabled(command->isEnabled()); });
    return item;
}

} // namespace

QAction* TMainForm::NewAction(const QString& caption, TResForm::TButton picture, bool ready) {
    auto* a = new QAction(res_->BtnImages.Icon(picture), caption, this);
    actions_.push_back(a);
    if (ready) ready_.push_back(a);
    return a;
}

void TMainForm::CreateActions() {
    // The commands whose windows come later stay disabled until then (ready = false).
    ManagerAction = NewAction("Game Manager", TResForm::TButton::Manager, true);
    ItemEditAction = NewAction("Item Editor", TResForm::TButton::ItemEditor, true);
    StructEditAction = NewAction("Object Editor", TResForm::TButton::ObjectEditor, true);
    SkillEditAction = NewAction("Skill Editor", TResForm::TButton::SkillEditor, true);
    FactionsAction = NewAction("Factions", TResForm::TButton::Factions, true);
    OptionsAction = NewAction("Options", TResForm::TButton::Options, true);
    ViewOrderAction = NewAction("View Order", TResForm::TButton::ViewOrder, false);
    SaveOrderAction = NewAction("Save Order", TResForm::TButton::SaveOrder, false);
    CopyOrderAction = NewAction("Copy Order", TResForm::TButton::CopyOrder, false);
    PrevTurnAction = NewAction("Previous Turn", TResForm::TButton::PrevTurn, true);
    PrevTurnAction->setShortcut(QKeySequence("Ctrl+P"));
    NextTurnAction = NewAction("Next Turn", TResForm::TButton::NextTurn, true);
    NextTurnAction->setShortcut(QKeySequence("Ctrl+N"));
    MiniMapAction = NewAction("Mini Map", TResForm::TButton::MiniMap, false);
    MiniMapAction->setShortcut(QKeySequence("Ctrl+M"));
    AvatarsAction = NewAction("Avatars", TResForm::TButton::Avatars, true);

    connect(ManagerAction, &QAction::triggered, this, [this] { OpenGameManager(); });
    connect(PrevTurnAction, &QAction::triggered, this, [this] { PrevTurn(); });
    connect(NextTurnAction, &QAction::triggered, this, [this] { NextTurn(); });

    ExitItm = new QAction("Exit", this);
    ExitItm->setShortcut(QKeySequence("Ctrl+Q"));
    connect(ExitItm, &QAction::triggered, this, &QWidget::close);

    auto toggle = [this](const QString& caption, const char* keys) {
        auto* item = new QAction(caption, this);
        item->setCheckable(true);
        item->setShortcut(QKeySequence(keys));
        return item;
    };
    ToolbarItm = toggle("Main toolbar", "Ctrl+Alt+T");
    MapToolsItm = toggle("Map tools", "Ctrl+Alt+M");
    UnitToolsItm = toggle("Unit tools", "Ctrl+Alt+U");
    InfoPanelItm = toggle("Info panel", "Ctrl+Alt+I");
    connect(ToolbarItm, &QAction::triggered, this,
            [this] { ToggleArea(ToolbarItm, ToolBar, settings_.MainWin.Toolbar); });
    connect(MapToolsItm, &QAction::triggered, this,
            [this] { ToggleArea(MapToolsItm, MapToolPanel, settings_.MainWin.MapTools); });
    connect(UnitToolsItm, &QAction::triggered, this,
            [this] { ToggleArea(UnitToolsItm, UnitToolPanel, settings_.MainWin.UnitTools); });
    connect(InfoPanelItm, &QAction::triggered, this,
            [this] { ToggleArea(InfoPanelItm, InfoPanel, settings_.MainWin.InfoPanel); });

    HelpContentsItm =
        new QAction(res_->BtnImages.Icon(TResForm::TButton::Help), "Help Contents", this);
    connect(HelpContentsItm, &QAction::triggered, this, [this] { ShowHelp(0); });
    AboutItm = new QAction("About", this);
    connect(AboutItm, &QAction::triggered, this, [this] { ShowAbout(); });
}

void TMainForm::CreateMenus() {
    FileMenu = menuBar()->addMenu("File");
    FileMenu->addAction(ManagerAction);
    FileMenu->addSeparator();
    FileMenu->addAction(SaveOrderAction);
    FileMenu->addAction(Alias(CopyOrderAction, "Copy Order to Clipboard", this));
    FileMenu->addSeparator();
    FileMenu->addAction(Alias(OptionsAction, "Options...", this));
    FileMenu->addSeparator();
    FileMenu->addAction(ExitItm);

    ViewMenu = menuBar()->addMenu("View");
    ControlsMenu = ViewMenu->addMenu("Controls");
    ControlsMenu->addAction(ToolbarItm);
    ControlsMenu->addAction(MapToolsItm);
    ControlsMenu->addAction(UnitToolsItm);
    ControlsMenu->addSeparator();
    ControlsMenu->addAction(InfoPanelItm);
    ViewMenu->addSeparator();
    ViewMenu->addAction(PrevTurnAction);
    ViewMenu->addAction(NextTurnAction);
    TurnsMenu = ViewMenu->addMenu(res_->BtnImages.Icon(TResForm::TButton::Turns), "Turns");
    turnGroup_ = new QActionGroup(this);
    turnGroup_->setExclusive(true);
    connect(turnGroup_, &QActionGroup::triggered, this, [this](QAction* a) { TurnMenuClick(a); });
    ViewMenu->addSeparator();
    ViewMenu->addAction(FactionsAction);
    ViewMenu->addAction(Alias(ViewOrderAction, "Orders", this));
    ViewMenu->addAction(ItemEditAction);
    ViewMenu->addAction(SkillEditAction);
    ViewMenu->addAction(StructEditAction);
    ViewMenu->addAction(MiniMapAction);
    ViewMenu->addAction(AvatarsAction);

    HelpMenu = menuBar()->addMenu("Help");
    HelpMenu->addAction(HelpContentsItm);
    HelpMenu->addSeparator();
    HelpMenu->addAction(AboutItm);
}

void TMainForm::CreateToolBar() {
    ToolBar = new QToolBar("Main toolbar", this);
    ToolBar->setObjectName("ToolBar");
    ToolBar->setIconSize(QSize(16, 16));
    ToolBar->setMovable(false);
    ToolBar->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu); // the areas are switched in View, Controls
    ToolBar->addAction(ManagerAction);
    ToolBar->addSeparator();
    ToolBar->addAction(FactionsAction);
    ToolBar->addSeparator();
    ToolBar->addAction(ItemEditAction);
    ToolBar->addAction(SkillEditAction);
    ToolBar->addAction(StructEditAction);
    ToolBar->addSeparator();
    ToolBar->addAction(ViewOrderAction);
    ToolBar->addAction(SaveOrderAction);
    ToolBar->addAction(CopyOrderAction);
    ToolBar->addSeparator();
    ToolBar->addAction(MiniMapAction);
    ToolBar->addSeparator();
    ToolBar->addAction(AvatarsAction);
    ToolBar->addSeparator();
    ToolBar->addAction(PrevTurnAction);
    TurnCombo = new QComboBox(ToolBar);
    TurnCombo->setFixedWidth(61);
    TurnCombo->setToolTip("Turn");
    ToolBar->addWidget(TurnCombo);
    ToolBar->addAction(NextTurnAction);
    connect(TurnCombo, &QComboBox::activated, this, [this] { TurnComboChange(); });
    addToolBar(Qt::TopToolBarArea, ToolBar);
}

void TMainForm::ToggleArea(QAction* item, QWidget* area, bool& setting) {
    setting = item->isChecked();
    area->setVisible(setting);
}

void TMainForm::ShowAbout() {
    if (HeadlessDialogs()) return;
    TAboutForm about(this);
    about.exec();
}

} // namespace hq
