/*
 * Keeps a row of checkable layer buttons and their menus in step with the map settings. The
 * constructor builds them from one table. A click or a menu choice ends in Clicked, which stores
 * the states, refreshes what is enabled and emits changed; ApplySettings goes the other way, from
 * the settings to the buttons, with applying_ set to hold Clicked back. While the market list is
 * on, the other buttons are disabled. The buttons also open their menus by key and describe
 * themselves to screen readers as check boxes.
 */
#include "mainwindow/MapToolbar.h"

#include "controls/Accessibles.h"
#include "controls/HelpContext.h"
#include "controls/MenuAccessible.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace hq {

namespace {

// The checked item of a one-of menu, from 1; 0 when none is.
int CheckedIndex(std::initializer_list<QAction*> items) {
    // Counting from 1 leaves 0 free for "none": with the second of three items checked the result
    // is 2.
    int i = 1;
    for (QAction* a : items) {
        if (a->isChecked()) return i;
        ++i;
    }
    return 0;
}

// The reverse of CheckedIndex. An index of 0, or one past the end, matches no item and leaves the
// marks as they are, so a layer that is off still has a choice marked in its menu.
void CheckIndex(std::initializer_list<QAction*> items, int index) {
    int i = 1;
    for (QAction* a : items)
        if (i++ == index) a->setChecked(true);
}

// Qt reads a button with a menu as a push button, on or off alike.
class TLayerButtonAccessible : public QAccessibleWidget {
public:
    explicit TLayerButtonAccessible(TLayerButton* b)
        : QAccessibleWidget(b, QAccessible::CheckBox) {}
    // The name is compared with its namespace, as the meta object gives it, and the match is what
    // makes the cast valid. Null leaves the object to other factories.
    static QAccessibleInterface* Factory(const QString& className, QObject* object) {
        return className == QLatin1String("hq::TLayerButton")
                   ? new TLayerButtonAccessible(static_cast<TLayerButton*>(object))
                   : nullptr;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        s.hasPopup = Button()->menu() != nullptr;
        return s;
    }
    QStringList actionNames() const override {
        QStringList names{toggleAction()};
        if (Button()->menu()) names << showMenuAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (!Button()->isEnabled()) return;
        // Toggle and press are the same thing here. click() sends the clicked signal as the mouse
        // does, so the settings are stored in this case too.
        if (name == toggleAction() || name == pressAction())
            Button()->click();
        else if (name == showMenuAction())
            Button()->ShowChoices();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    TLayerButton* Button() const { return static_cast<TLayerButton*>(widget()); }
};

} // namespace

// Shared by the keys and the screen reader's menu action. The menu opens at the button's lower
// left corner; a disabled button, or one without a menu, does nothing.
void TLayerButton::ShowChoices() {
    if (menu() && isEnabled()) PopupWithItemActive(menu(), mapToGlobal(rect().bottomLeft()));
}

void TLayerButton::keyPressEvent(QKeyEvent* event) {
    // The modifiers must match exactly, so Ctrl+Alt+Down is not taken. On a button without a menu
    // these keys go on to QToolButton.
    const bool altDown = event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menu() && (altDown || shiftF10 || event->key() == Qt::Key_Menu)) {
        ShowChoices();
        return;
    }
    QToolButton::keyPressEvent(event);
}

namespace {

using TButtonField = QToolButton* TMapToolbar::*;
using TItemField = QAction* TMapToolbar::*;

// Item points to the TMapToolbar member that receives the action, which lets the constructor fill
// named fields in a loop.
struct TLayerChoice {
    TItemField Item;
    const char* Caption;
};

// One layer button with its menu, in tool bar order.
struct TLayerKind {
    TButtonField Button;
    const char* Caption;
    TResForm::TButton Picture;
    const char* Description;
    bool OneOf; // the menu's items exclude each other; else each is on or off
    std::vector<TLayerChoice> Items;
};

const std::vector<TLayerKind>& LayerKinds() {
    using T = TMapToolbar;
    // Built once, at the first call. The order here decides only how the bar and menus look; the
    // numbers kept in the settings come from the lists in Store and ApplySettings.
    static const std::vector<TLayerKind> kinds = {
        {&T::ListBtn,
         "Markets",
         TResForm::TButton::MapList,
         "Shows a market list in every region instead of the other layers",
         true,
         {{&T::WantedItm, "Wanted"}, {&T::ForSaleItm, "For Sale"}, {&T::ProductsItm, "Products"}}},
        {&T::FogBtn,
         "Fog",
         TResForm::TButton::MapFog,
         "Darkens regions not described",
         true,
         {{&T::VisibleItm, "Visible Regions"}, {&T::VisitedItm, "Visited Regions"}}},
        {&T::FlagBtn,
         "Flags",
         TResForm::TButton::MapFlags,
         "Shows the flags of the factions present",
         false,
         {{&T::SelfFlagItm, "Self flag"},
          {&T::OtherFlagsItm, "Other flags"},
          {&T::OldFlagsItm, "Old flags"},
          {&T::ScoutFlagsItm, "Hide scouting factions"}}},
        {&T::MIcBtn,
         "Map icons",
         TResForm::TButton::MapIcons,
         "Marks monsters, gates and battles",
         false,
         {{&T::MonstersItm, "Monsters"}, {&T::GatesItm, "Gates"}, {&T::BattlesItm, "Battles"}}},
        {&T::CIcBtn,
         "Centre icon",
         TResForm::TButton::MapCentre,
         "Shows settlements or the weather in the middle of each region",
         true,
         {{&T::SettlIconItm, "Settlement Icon"}, {&T::WeatherItm, "Weather"}}},
        {&T::TextBtn,
         "Text",
         TResForm::TButton::MapText,
         "Writes a text in each region",
         true,
         {{&T::SettlNameItm, "Settlement Name"},
          {&T::PeasantsItm, "Peasants"},
          {&T::PeasantsCountItm, "Peasants with count"},
          {&T::TaxRateItm, "Tax Rate"},
          {&T::WagesItm, "Wages"}}},
        {&T::ObjectBtn,
         "Objects",
         TResForm::TButton::MapObjects,
         "Marks buildings, forts and ships with their owners' colours",
         false,
         {}},
    };
    return kinds;
}

} // namespace

TMapToolbar::TMapToolbar(QToolBar* bar, QAction* before, const TResForm& res, TMapConfig& settings)
    : QObject(bar), bar_(bar), before_(before), res_(res), settings_(settings) {
    // Installed before the first button exists, so that no button is described by Qt's standard
    // interface.
    InstallAccessibleFactory(TLayerButtonAccessible::Factory);
    for (const TLayerKind& kind : LayerKinds()) {
        QToolButton* button = AddButton(kind.Caption, kind.Picture, kind.Description);
        this->*kind.Button = button;
        if (kind.Items.empty()) continue;
        QMenu* menu = AddMenu(button);
        // Without a group the items are switched on and off independently.
        QActionGroup* group = kind.OneOf ? new QActionGroup(this) : nullptr;
        for (const TLayerChoice& item : kind.Items)
            this->*item.Item = AddItem(menu, button, item.Caption, group);
    }
    // The menus start with their first choice marked.
    for (QAction* a : {WantedItm, VisibleItm, SettlIconItm, SettlNameItm})
        a->setChecked(true);
}

QToolButton* TMapToolbar::AddButton(const QString& caption, TResForm::TButton picture,
                                    const QString& description) {
    auto* b = new TLayerButton(bar_);
    b->setCheckable(true);
    b->setIcon(res_.BtnImages.Icon(picture));
    b->setToolTip(caption);
    b->setAccessibleName(caption);
    b->setAccessibleDescription(description);
    SetHelpContext(b, THelpContext::Map);
    // Each button goes in front of the same action, so the buttons keep the table's order.
    if (before_)
        bar_->insertWidget(before_, b);
    else
        bar_->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this] { Clicked(); });
    buttons_.push_back(b);
    return b;
}

QMenu* TMapToolbar::AddMenu(QToolButton* button) {
    auto* menu = new QMenu(button);
    // Title and name are taken from the tool tip, which AddButton has set to the caption.
    menu->setTitle(button->toolTip());
    menu->setAccessibleName(button->toolTip() + " choices");
    SetHelpContext(menu, THelpContext::Map);
    button->setMenu(menu);
    button->setAccessibleDescription(button->accessibleDescription() +
                                     "; Alt+Down opens its choices");
    // Splits off the arrow: the button itself switches the layer, the arrow opens the choices.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    return menu;
}

QAction* TMapToolbar::AddItem(QMenu* menu, QToolButton* button, const QString& caption,
                              QActionGroup* oneOf) {
    QAction* a = menu->addAction(caption);
    a->setCheckable(true);
    if (oneOf) {
        oneOf->addAction(a);
        oneOf->setExclusive(true);
    }
    // The check mark has moved already (a group checks, an on/off item flips).
    connect(a, &QAction::triggered, this, [this, button] {
        if (applying_) return;
        // Any choice in the menu also turns the layer on, even one that clears an on/off item.
        // setChecked does not emit clicked, so Clicked is called by hand.
        button->setChecked(true);
        Clicked();
    });
    return a;
}

// The settings are stored before the signal goes out, because the map redraws on it and reads
// them.
void TMapToolbar::Clicked() {
    if (applying_) return;
    Store();
    UpdateEnabled();
    emit changed();
}

void TMapToolbar::Store() {
    TMapConfig& s = settings_;
    // 0 means off, otherwise the choice counts from 1: the button on with "For Sale" marked gives
    // 2. max keeps a button that is on from being stored as off when no item is marked.
    s.List =
        ListBtn->isChecked() ? std::max(1, CheckedIndex({WantedItm, ForSaleItm, ProductsItm})) : 0;
    // "Visible Regions" is fog type 2, "Visited Regions" 1.
    s.FogType = !FogBtn->isChecked() ? 0 : VisitedItm->isChecked() ? 1 : 2;
    // The on/off items are stored even when their button is off, unlike the one-of choices, which
    // become 0 with it.
    s.Flags = FlagBtn->isChecked();
    s.SelfFlag = SelfFlagItm->isChecked();
    s.OtherFlags = OtherFlagsItm->isChecked();
    s.OldFlags = OldFlagsItm->isChecked();
    s.ScoutFlags = ScoutFlagsItm->isChecked();
    s.MICs = MIcBtn->isChecked();
    s.MicMonster = MonstersItm->isChecked();
    s.MicGate = GatesItm->isChecked();
    s.MicBattle = BattlesItm->isChecked();
    s.SettlIcon = CIcBtn->isChecked() ? std::max(1, CheckedIndex({SettlIconItm, WeatherItm})) : 0;
    // "Tax Rate" is fourth and gives 4. The order must stay the same as in ApplySettings, or a
    // stored number would mark a different item.
    s.SettlText = TextBtn->isChecked()
                      ? std::max(1, CheckedIndex({SettlNameItm, PeasantsItm, PeasantsCountItm,
                                                  TaxRateItm, WagesItm}))
                      : 0;
    s.Structs = ObjectBtn->isChecked();
}

// Sets the buttons and marks from the settings without writing back or emitting changed.
void TMapToolbar::ApplySettings() {
    applying_ = true;
    const TMapConfig& s = settings_;
    ListBtn->setChecked(s.List != 0);
    CheckIndex({WantedItm, ForSaleItm, ProductsItm}, s.List);
    FogBtn->setChecked(s.FogType != 0);
    // Type 0 touches neither item, so the earlier choice stays marked while the fog is off.
    if (s.FogType == 1)
        VisitedItm->setChecked(true);
    else if (s.FogType == 2)
        VisibleItm->setChecked(true);
    FlagBtn->setChecked(s.Flags);
    SelfFlagItm->setChecked(s.SelfFlag);
    OtherFlagsItm->setChecked(s.OtherFlags);
    OldFlagsItm->setChecked(s.OldFlags);
    ScoutFlagsItm->setChecked(s.ScoutFlags);
    MIcBtn->setChecked(s.MICs);
    MonstersItm->setChecked(s.MicMonster);
    GatesItm->setChecked(s.MicGate);
    BattlesItm->setChecked(s.MicBattle);
    CIcBtn->setChecked(s.SettlIcon != 0);
    CheckIndex({SettlIconItm, WeatherItm}, s.SettlIcon);
    TextBtn->setChecked(s.SettlText != 0);
    CheckIndex({SettlNameItm, PeasantsItm, PeasantsCountItm, TaxRateItm, WagesItm}, s.SettlText);
    ObjectBtn->setChecked(s.Structs);
    applying_ = false;
    UpdateEnabled();
}

// The list button depends on enabled_ alone; if it were disabled with the others, the list could
// not be switched off again.
void TMapToolbar::UpdateEnabled() {
    const bool others = enabled_ && !ListBtn->isChecked();
    ListBtn->setEnabled(enabled_);
    for (QToolButton* b : buttons_)
        if (b != ListBtn) b->setEnabled(others); // the drop-down arrow is part of the button
}

void TMapToolbar::SetEnabled(bool enabled) {
    // Remembered, so that a later UpdateEnabled after a click or new settings does not enable the
    // buttons against the caller's wish.
    enabled_ = enabled;
    UpdateEnabled();
}

} // namespace hq
