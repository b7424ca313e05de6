#include "mainwindow/MapToolbar.h"

#include "resources/Resources.h"
#include "settings/Config.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <initializer_list>

namespace hq {

namespace {

// The checked item of a one-of menu, from 1; 0 when none is.
int CheckedIndex(std::initializer_list<QAction*> items) {
    int i = 1;
    for (QAction* a : items) {
        if (a->isChecked()) return i;
        ++i;
    }
    return 0;
}

void CheckIndex(std::initializer_list<QAction*> items, int index) {
    int i = 1;
    for (QAction* a : items)
        if (i++ == index) a->setChecked(true);
}

} // namespace

TMapToolbar::TMapToolbar(QToolBar* bar, QAction* before, const TResForm& res, TMapConfig& settings)
    : QObject(bar), bar_(bar), before_(before), res_(res), settings_(settings) {
    ListBtn = AddButton("Markets", TResForm::btMapList,
                        "Shows a market list in every region instead of the other layers");
    QMenu* list = AddMenu(ListBtn);
    auto* lists = new QActionGroup(this);
    WantedItm = AddItem(list, ListBtn, "Wanted", lists);
    ForSaleItm = AddItem(list, ListBtn, "For Sale", lists);
    ProductsItm = AddItem(list, ListBtn, "Products", lists);

    FogBtn = AddButton("Fog", TResForm::btMapFog, "Darkens regions not described");
    QMenu* fog = AddMenu(FogBtn);
    auto* fogs = new QActionGroup(this);
    VisibleItm = AddItem(fog, FogBtn, "Visible Regions", fogs);
    VisitedItm = AddItem(fog, FogBtn, "Visited Regions", fogs);

    FlagBtn = AddButton("Flags", TResForm::btMapFlags, "Shows the flags of the factions present");
    QMenu* flags = AddMenu(FlagBtn);
    SelfFlagItm = AddItem(flags, FlagBtn, "Self flag", nullptr);
    OtherFlagsItm = AddItem(flags, FlagBtn, "Other flags", nullptr);
    OldFlagsItm = AddItem(flags, FlagBtn, "Old flags", nullptr);
    ScoutFlagsItm = AddItem(flags, FlagBtn, "Hide scouting factions", nullptr);

    MIcBtn = AddButton("Map icons", TResForm::btMapIcons, "Marks monsters, gates and battles");
    QMenu* icons = AddMenu(MIcBtn);
    MonstersItm = AddItem(icons, MIcBtn, "Monsters", nullptr);
    GatesItm = AddItem(icons, MIcBtn, "Gates", nullptr);
    BattlesItm = AddItem(icons, MIcBtn, "Battles", nullptr);

    CIcBtn = AddButton("Centre icon", TResForm::btMapCentre,
                       "Shows settlements or the weather in the middle of each region");
    QMenu* centre = AddMenu(CIcBtn);
    auto* centres = new QActionGroup(this);
    SettlIconItm = AddItem(centre, CIcBtn, "Settlement Icon", centres);
    WeatherItm = AddItem(centre, CIcBtn, "Weather", centres);

    TextBtn = AddButton("Text", TResForm::btMapText, "Writes a text in each region");
    QMenu* text = AddMenu(TextBtn);
    auto* texts = new QActionGroup(this);
    SettlNameItm = AddItem(text, TextBtn, "Settlement Name", texts);
    PeasantsItm = AddItem(text, TextBtn, "Peasants", texts);
    PeasantsCountItm = AddItem(text, TextBtn, "Peasants with count", texts);
    TaxRateItm = AddItem(text, TextBtn, "Tax Rate", texts);
    WagesItm = AddItem(text, TextBtn, "Wages", texts);

    ObjectBtn = AddButton("Objects", TResForm::btMapObjects,
                          "Marks buildings, forts and ships with their owners' colours");

    // The menus start with their first choice marked.
    for (QAction* a : {WantedItm, VisibleItm, SettlIconItm, SettlNameItm})
        a->setChecked(true);
}

QToolButton* TMapToolbar::AddButton(const QString& caption, int picture,
                                    const QString& description) {
    auto* b = new QToolButton(bar_);
    b->setCheckable(true);
    b->setIcon(res_.BtnImages.Icon(picture));
    b->setToolTip(caption);
    b->setAccessibleName(caption);
    b->setAccessibleDescription(description);
    b->setProperty("HelpContext", 3);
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
    menu->setTitle(button->toolTip());
    menu->setAccessibleName(button->toolTip() + " choices");
    menu->setProperty("HelpContext", 3);
    button->setMenu(menu);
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
        button->setChecked(true);
        Clicked();
    });
    return a;
}

void TMapToolbar::Clicked() {
    if (applying_) return;
    Store();
    UpdateEnabled();
    if (OnChange) OnChange();
}

void TMapToolbar::Store() {
    TMapConfig& s = settings_;
    s.List =
        ListBtn->isChecked() ? std::max(1, CheckedIndex({WantedItm, ForSaleItm, ProductsItm})) : 0;
    // "Visible Regions" is fog type 2, "Visited Regions" 1.
    s.FogType = !FogBtn->isChecked() ? 0 : VisitedItm->isChecked() ? 1 : 2;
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
    s.SettlText = TextBtn->isChecked()
                      ? std::max(1, CheckedIndex({SettlNameItm, PeasantsItm, PeasantsCountItm,
                                                  TaxRateItm, WagesItm}))
                      : 0;
    s.Structs = ObjectBtn->isChecked();
}

void TMapToolbar::ApplySettings() {
    applying_ = true;
    const TMapConfig& s = settings_;
    ListBtn->setChecked(s.List != 0);
    CheckIndex({WantedItm, ForSaleItm, ProductsItm}, s.List);
    FogBtn->setChecked(s.FogType != 0);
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

void TMapToolbar::UpdateEnabled() {
    const bool others = enabled_ && !ListBtn->isChecked();
    ListBtn->setEnabled(enabled_);
    for (QToolButton* b : buttons_)
        if (b != ListBtn) b->setEnabled(others); // the drop-down arrow is part of the button
}

void TMapToolbar::SetEnabled(bool enabled) {
    enabled_ = enabled;
    UpdateEnabled();
}

} // namespace hq
