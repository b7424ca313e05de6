// The main window's commands, its menu and its tool bar.
#include "controls/Accessibles.h"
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
    // The icon is copied once and the shortcut not at all, since the same key on two actions of
    // one window would be ambiguous.
    auto* item = new QAction(command->icon(), caption, parent);
    item->setEnabled(command->isEnabled());
    // Goes through the command's own trigger, so whatever is connected to the command runs for the
    // alias too, and a disabled command does nothing.
    QObject::connect(item, &QAction::triggered, command, &QAction::trigger);
    // The signal comes for any change of the command, not just its enabled state, so the state is
    // read again each time. With item as the context object, the connection ends when the item is
    // destroyed.
    QObject::connect(command, &QAction::changed, item,
                     [item, command] { item->setEnabled(command->isEnabled()); });
    return item;
}

} // namespace

// The window owns the action; actions_ and ready_ only list it. With ready false the action is
// left out of ready_ but is not disabled here.
QAction* TMainForm::NewAction(const QString& caption, TResForm::TButton picture, bool ready) {
    auto* a = new QAction(res_->BtnImages.Icon(picture), caption, this);
    actions_.push_back(a);
    if (ready) ready_.push_back(a);
    return a;
}

// Has to run before CreateMenus, CreateToolBar and CreateDialogs, which use the action members as
// they find them.
void TMainForm::CreateActions() {
    // The commands whose windows come later stay disabled until then (ready = false).
    managerAction_ = NewAction("Game Manager", TResForm::TButton::Manager, true);
    // The platform's standard key for opening, Ctrl+O on most systems; Save Order takes the
    // standard save key in the same way.
    managerAction_->setShortcut(QKeySequence::Open);
    itemEditAction_ = NewAction("Item Editor", TResForm::TButton::ItemEditor, true);
    structEditAction_ = NewAction("Object Editor", TResForm::TButton::ObjectEditor, true);
    skillEditAction_ = NewAction("Skill Editor", TResForm::TButton::SkillEditor, true);
    factionsAction_ = NewAction("Factions", TResForm::TButton::Factions, true);
    optionsAction_ = NewAction("Options", TResForm::TButton::Options, true);
    viewOrderAction_ = NewAction("View Order", TResForm::TButton::ViewOrder, false);
    saveOrderAction_ = NewAction("Save Order", TResForm::TButton::SaveOrder, false);
    saveOrderAction_->setShortcut(QKeySequence::Save);
    copyOrderAction_ = NewAction("Copy Order", TResForm::TButton::CopyOrder, false);
    prevTurnAction_ = NewAction("Previous Turn", TResForm::TButton::PrevTurn, true);
    prevTurnAction_->setShortcut(QKeySequence("Ctrl+P"));
    nextTurnAction_ = NewAction("Next Turn", TResForm::TButton::NextTurn, true);
    nextTurnAction_->setShortcut(QKeySequence("Ctrl+N"));
    miniMapAction_ = NewAction("Mini Map", TResForm::TButton::MiniMap, false);
    miniMapAction_->setShortcut(QKeySequence("Ctrl+M"));
    avatarsAction_ = NewAction("Avatars", TResForm::TButton::Avatars, true);

    // Only the manager and the two turn commands are connected here. The editors, Factions,
    // Options and Avatars get their handlers in CreateDialogs.
    connect(managerAction_, &QAction::triggered, this, [this] { OpenGameManager(); });
    connect(prevTurnAction_, &QAction::triggered, this, [this] { PrevTurn(); });
    connect(nextTurnAction_, &QAction::triggered, this, [this] { NextTurn(); });

    exitItm_ = new QAction("Exit", this);
    exitItm_->setShortcut(QKeySequence("Ctrl+Q"));
    // Leaves by way of close(), so the window's close event runs just as it does for the title
    // bar's button.
    connect(exitItm_, &QAction::triggered, this, &QWidget::close);

    // These items bypass NewAction, so they are in neither actions_ nor ready_. They start
    // unchecked, and the check mark must be set to match the settings separately.
    auto toggle = [this](const QString& caption, const char* keys) {
        auto* item = new QAction(caption, this);
        item->setCheckable(true);
        item->setShortcut(QKeySequence(keys));
        return item;
    };
    toolbarItm_ = toggle("Main toolbar", "Ctrl+Alt+T");
    mapToolsItm_ = toggle("Map tools", "Ctrl+Alt+M");
    unitToolsItm_ = toggle("Unit tools", "Ctrl+Alt+U");
    infoPanelItm_ = toggle("Info panel", "Ctrl+Alt+I");
    // triggered comes from the user's choice and not from setChecked, so setting the check mark
    // from code does not write the setting or change the area. The lambda reads toolBar_ only when
    // it runs, which lets the connection be made before the bar exists; the other three work
    // alike.
    connect(toolbarItm_, &QAction::triggered, this,
            [this] { ToggleArea(toolbarItm_, toolBar_, settings_.MainWin.Toolbar); });
    connect(mapToolsItm_, &QAction::triggered, this,
            [this] { ToggleArea(mapToolsItm_, mapToolPanel_, settings_.MainWin.MapTools); });
    connect(unitToolsItm_, &QAction::triggered, this,
            [this] { ToggleArea(unitToolsItm_, unitToolPanel_, settings_.MainWin.UnitTools); });
    connect(infoPanelItm_, &QAction::triggered, this,
            [this] { ToggleArea(infoPanelItm_, infoPanel_, settings_.MainWin.InfoPanel); });

    helpContentsItm_ =
        new QAction(res_->BtnImages.Icon(TResForm::TButton::Help), "Help Contents", this);
    connect(helpContentsItm_, &QAction::triggered, this,
            [this] { ShowHelp(THelpContext::Contents); });
    aboutItm_ = new QAction("About", this);
    connect(aboutItm_, &QAction::triggered, this, [this] { ShowAbout(); });

    // The tool bar's buttons name their keys too.
    for (QAction* a : findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        if (!a->shortcut().isEmpty())
            a->setToolTip(QString("%1 (%2)").arg(a->text(),
                                                 a->shortcut().toString(QKeySequence::NativeText)));
}

// Commands whose menu caption differs from the tool bar's go in through Alias; the others are the
// very same action in both places, so their state and shortcut are shared.
void TMainForm::CreateMenus() {
    fileMenu_ = menuBar()->addMenu("&File");
    fileMenu_->addAction(managerAction_);
    fileMenu_->addSeparator();
    fileMenu_->addAction(saveOrderAction_);
    fileMenu_->addAction(Alias(copyOrderAction_, "Copy Order to Clipboard", this));
    fileMenu_->addSeparator();
    fileMenu_->addAction(Alias(optionsAction_, "Options...", this));
    fileMenu_->addSeparator();
    fileMenu_->addAction(exitItm_);

    viewMenu_ = menuBar()->addMenu("&View");
    controlsMenu_ = viewMenu_->addMenu("Controls");
    controlsMenu_->addAction(toolbarItm_);
    controlsMenu_->addAction(mapToolsItm_);
    controlsMenu_->addAction(unitToolsItm_);
    controlsMenu_->addSeparator();
    controlsMenu_->addAction(infoPanelItm_);
    viewMenu_->addSeparator();
    viewMenu_->addAction(prevTurnAction_);
    viewMenu_->addAction(nextTurnAction_);
    // Starts empty. A turn's item has to be added to turnGroup_ as well as to this menu, or
    // choosing it will not reach TurnMenuClick.
    turnsMenu_ = viewMenu_->addMenu(res_->BtnImages.Icon(TResForm::TButton::Turns), "Turns");
    turnGroup_ = new QActionGroup(this);
    // At most one turn is checked at a time; checking another clears the one before.
    turnGroup_->setExclusive(true);
    connect(turnGroup_, &QActionGroup::triggered, this, [this](QAction* a) { TurnMenuClick(a); });
    viewMenu_->addSeparator();
    viewMenu_->addAction(factionsAction_);
    viewMenu_->addAction(Alias(viewOrderAction_, "Orders", this));
    viewMenu_->addAction(itemEditAction_);
    viewMenu_->addAction(skillEditAction_);
    viewMenu_->addAction(structEditAction_);
    viewMenu_->addAction(miniMapAction_);
    viewMenu_->addAction(avatarsAction_);

    helpMenu_ = menuBar()->addMenu("&Help");
    helpMenu_->addAction(helpContentsItm_);
    helpMenu_->addSeparator();
    helpMenu_->addAction(aboutItm_);
    NameOverflowButtons(menuBar());
}

void TMainForm::CreateToolBar() {
    toolBar_ = new QToolBar("Main toolbar", this);
    // QMainWindow identifies a tool bar by its object name when it saves or restores its layout,
    // so changing the name would lose a saved position.
    toolBar_->setObjectName("ToolBar");
    toolBar_->setIconSize(QSize(16, 16));
    toolBar_->setMovable(false);
    // Qt's own show and hide item would bypass ToggleArea and leave the check mark and the setting
    // behind the bar's real state.
    toolBar_->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu); // the areas are switched in View, Controls
    toolBar_->addAction(managerAction_);
    toolBar_->addSeparator();
    toolBar_->addAction(factionsAction_);
    toolBar_->addSeparator();
    toolBar_->addAction(itemEditAction_);
    toolBar_->addAction(skillEditAction_);
    toolBar_->addAction(structEditAction_);
    toolBar_->addSeparator();
    toolBar_->addAction(viewOrderAction_);
    toolBar_->addAction(saveOrderAction_);
    toolBar_->addAction(copyOrderAction_);
    toolBar_->addSeparator();
    toolBar_->addAction(miniMapAction_);
    toolBar_->addSeparator();
    toolBar_->addAction(avatarsAction_);
    toolBar_->addSeparator();
    toolBar_->addAction(prevTurnAction_);
    turnCombo_ = new QComboBox(toolBar_);
    turnCombo_->setFixedWidth(61);
    turnCombo_->setToolTip("Turn");
    turnCombo_->setAccessibleName("Turn");
    toolBar_->addWidget(turnCombo_);
    toolBar_->addAction(nextTurnAction_);
    // activated comes only when the user picks an entry. Filling the box or setting its index from
    // code therefore does not call TurnComboChange.
    connect(turnCombo_, &QComboBox::activated, this, [this] { TurnComboChange(); });
    addToolBar(Qt::TopToolBarArea, toolBar_);
    // Called once the bar has all its actions and its combo box.
    NameOverflowButtons(toolBar_);
}

// Qt flips the check mark before it sends triggered, so isChecked() is already the new state.
// setting refers to the field in settings_, which is thus updated in place.
void TMainForm::ToggleArea(QAction* item, QWidget* area, bool& setting) {
    setting = item->isChecked();
    area->setVisible(setting);
}

void TMainForm::ShowAbout() {
    // exec() waits until someone closes the dialog, so with headless dialogs none is opened.
    if (HeadlessDialogs()) return;
    // The dialog lives on the stack and is destroyed on return, before its parent could delete it.
    TAboutForm about(this);
    about.exec();
}

} // namespace hq
