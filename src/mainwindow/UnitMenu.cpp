/*
 * Turns menu commands into order lines for the document's current unit. The submenus are rebuilt
 * from the game data as the menu opens, and a filled entry carries nothing but its caption, so its
 * click handler parses or looks up that caption again to find the object, skill or item. Orders go
 * to whichever unit is current at the click, except a gift, which goes to the unit that started
 * give mode. That mode spans several events: the giver is remembered, the document reports the
 * chosen target, and leaving the mode forgets the giver.
 */
#include "mainwindow/UnitMenu.h"

#include "controls/HelpContext.h"
#include "controls/PowerGrid.h"
#include "controls/QtText.h"
#include "mainwindow/GameDocument.h"
#include "model/Game.h"
#include "model/UnitLoad.h"
#include "orders/GiveForm.h"
#include "orders/NameForm.h"
#include "orders/OrderText.h"
#include "orders/OwnSide.h"
#include "orders/SelAmountForm.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QToolBar>

namespace hq {

namespace {

// Replaces a negative amount of a market entry in the trade dialogs, so that taking the smaller
// value still works: with -1 wanted and 30 held, min(9999, 30) gives 30.
constexpr int Unlimited = 9999;

// True when the unit has the skill at this level or above. Entries without skill data are skipped
// and never count.
bool HasSkill(const TUnit& unit, const std::string& code, int level) {
    for (const TSkill& s : unit.Skills)
        if (s.Data && s.Data->Code == code && s.Data->Level >= level) return true;
    return false;
}

// The same test by name, for callers that have a skill's name and no code, such as the foundation
// skills.
bool HasSkillNamed(const TUnit& unit, const std::string& name, int level) {
    for (const TSkill& s : unit.Skills)
        if (s.Data && s.Data->Name == name && s.Data->Level >= level) return true;
    return false;
}

// Compares the shown text exactly. The fill methods use it to keep a name from appearing twice, so
// the entry added first wins, with its picture and its enabled state.
bool Listed(const QMenu* menu, const QString& caption) {
    for (const QAction* a : menu->actions())
        if (a->text() == caption) return true;
    return false;
}

} // namespace

// Builds the fixed skeleton of the menu once; the submenus that depend on a unit stay empty until
// BuildUnitMenu fills them.
TUnitMenu::TUnitMenu(TGameDocument& document, const TResForm& res, QWidget* dialogParent)
    : QObject(dialogParent), doc_(document), res_(res), dialogParent_(dialogParent) {
    auto icon = [&res](TResForm::TButton picture) { return res.BtnImages.Icon(picture); };
    UnitGridMenu = new QMenu(dialogParent);
    UnitGridMenu->setAccessibleName("Orders of the unit");
    SetHelpContext(UnitGridMenu, THelpContext::UnitOrders);
    RepeatingItm = UnitGridMenu->addAction("Repeating Orders");
    RepeatingItm->setCheckable(true);
    RepeatingItm->setChecked(doc_.RepeatingOrders());
    // triggered fires for the player's click but not for setChecked, so the document's
    // repeatingOrdersChanged can set the check mark without coming back here.
    connect(RepeatingItm, &QAction::triggered, this,
            [this](bool on) { doc_.SetRepeatingOrders(on); });
    connect(&doc_, &TGameDocument::repeatingOrdersChanged, RepeatingItm, &QAction::setChecked);
    UnitGridMenu->addSeparator();
    TravelItm = UnitGridMenu->addMenu(icon(ObjectTypePicture(2)), "Travel");
    MoveItm = TravelItm->addAction(icon(ItemTypePicture(ItemType::Horses)), "Move");
    SailItm = TravelItm->addAction(icon(ObjectTypePicture(2)), "Sail");
    AdvanceItm = TravelItm->addAction(icon(ItemTypePicture(ItemType::Weaponry)), "Advance");
    TravelItm->addSeparator();
    EnterItm = TravelItm->addMenu("Enter");
    LeaveItm = TravelItm->addAction("Leave");
    ProduceItm = UnitGridMenu->addMenu(icon(TResForm::TButton::Produce), "Produce");
    StudyItm = UnitGridMenu->addMenu(icon(TResForm::TButton::Magic), "Study");
    WorkItm = UnitGridMenu->addAction("Work");
    BuyItm = UnitGridMenu->addMenu(icon(ItemTypePicture(ItemType::Silver)), "Buy");
    SellItm = UnitGridMenu->addMenu(icon(ItemTypePicture(ItemType::Silver)), "Sell");
    GiveItm = UnitGridMenu->addAction("Give...");
    NameItm = UnitGridMenu->addMenu("Name");
    NameUnitItm = NameItm->addAction(icon(ItemTypePicture(ItemType::Men)), "Unit");
    NameFactionItm = NameItm->addAction(icon(TResForm::TButton::Factions), "Faction");
    NameObjectItm = NameItm->addAction(icon(ObjectTypePicture(0)), "Object");
    CastItm = UnitGridMenu->addMenu(icon(TResForm::TButton::Cast), "Cast");

    connect(MoveItm, &QAction::triggered, this, [this] { doc_.StartRoute("move"); });
    connect(SailItm, &QAction::triggered, this, [this] { doc_.StartRoute("sail"); });
    connect(AdvanceItm, &QAction::triggered, this, [this] { doc_.StartRoute("advance"); });
    // The second argument marks an order as repeatable: false for entering, leaving and naming,
    // true for work, study, production, casting and trade.
    connect(LeaveItm, &QAction::triggered, this, [this] { AddOrder("leave", false); });
    connect(WorkItm, &QAction::triggered, this, [this] { AddOrder("work", true); });
    connect(GiveItm, &QAction::triggered, this, [this] { StartGiveMode(); });
    connect(NameUnitItm, &QAction::triggered, this, [this] { NameUnitClick(); });
    connect(NameFactionItm, &QAction::triggered, this, [this] { NameFactionClick(); });
    connect(NameObjectItm, &QAction::triggered, this, [this] { NameObjectClick(); });

    // Built as it opens, for whichever unit is current then.
    connect(UnitGridMenu, &QMenu::aboutToShow, this, [this] {
        if (TUnit* unit = Current())
            BuildUnitMenu(*unit);
        else
            Disable();
    });
    connect(&doc_, &TGameDocument::giveTargetChosen, this, [this](TUnit* target) {
        // The giver is copied first: EndGiveMode returns the map to normal mode, and the
        // mapModeChanged handler below then clears giver_.
        TUnit* giver = giver_;
        EndGiveMode();
        if (giver && target) GiveTo(*giver, *target);
    });
    connect(&doc_, &TGameDocument::mapModeChanged, this, [this](TMapMode mode) {
        // Covers leaving give mode by any route, so that a target chosen later cannot meet an old
        // giver.
        if (mode != TMapMode::GiveTarget) giver_ = nullptr;
    });
}

TUnit* TUnitMenu::Current() const {
    return doc_.CurrentUnit();
}

// Asks for the current unit at the moment of the call and does nothing when there is none.
void TUnitMenu::AddOrder(const std::string& text, bool repeatable) {
    if (TUnit* unit = Current()) doc_.AddOrder(*unit, text, repeatable);
}

// Greys the submenus without clearing them, so old entries may remain inside until the next fill.
// Repeating Orders stays usable, since that switch belongs to the document and not to a unit.
void TUnitMenu::Disable() {
    for (QMenu* m : {TravelItm, ProduceItm, StudyItm, BuyItm, SellItm, NameItm, CastItm})
        m->menuAction()->setEnabled(false);
    GiveItm->setEnabled(false);
    WorkItm->setEnabled(false);
}

// The caption is captured by value and handed to the handler, which makes it the entry's key: a
// change to a caption's format needs the matching change in its handler. Clearing the submenu
// deletes its actions and with them these connections.
QAction* TUnitMenu::AddMenuItem(QMenu* parent, const QString& caption, TResForm::TButton picture,
                                void (TUnitMenu::*handler)(const QString&)) {
    QAction* a = parent->addAction(res_.BtnImages.Icon(picture), caption);
    connect(a, &QAction::triggered, this, [this, handler, caption] { (this->*handler)(caption); });
    return a;
}

// The order of steps matters. The parts are switched on first, since an earlier call may have
// ended in Disable, and then those that do not fit this unit are switched off again. For a unit
// whose orders the player cannot edit it returns before a submenu is filled, which also means the
// fill methods can rely on a game being there.
QMenu* TUnitMenu::BuildUnitMenu(TUnit& unit) {
    RepeatingItm->setChecked(doc_.RepeatingOrders());
    const TGame* game = doc_.Game();
    const bool own = game && HasEditableOrders(*game, unit);
    if (!own) {
        Disable();
        return UnitGridMenu;
    }
    for (QMenu* m : {TravelItm, ProduceItm, StudyItm, BuyItm, SellItm, NameItm, CastItm})
        m->menuAction()->setEnabled(true);
    GiveItm->setEnabled(true);
    WorkItm->setEnabled(true);
    // The menu buys in the region selected on the map, which need not be the unit's.
    FillBuyMenu(doc_.SelectedRegion());

    // FillBuyMenu leaves the enabled state alone, so it is set here; the other fill methods set
    // their own.
    BuyItm->menuAction()->setEnabled(!BuyItm->isEmpty());
    WorkItm->setEnabled(unit.Region && unit.Region->Wages > 0);
    const TStruct* object = unit.Struct;
    const bool transport = object && object->Data && object->Data->Transport;
    // Sailing needs a transport object and the skill on this very unit; a level of 0 is enough.
    SailItm->setEnabled(transport && HasSkillNamed(unit, "sailing", 0));
    // A unit outside an object can walk. Inside one, its orders are read in sequence and the last
    // leave or enter decides: "leave" followed by "enter 12" ends with false, the reverse with
    // true.
    bool canWalk = !object;
    if (object)
        for (const TShortText& order : unit.Orders) {
            const std::string_view o = order;
            if (StartsWith(o, "leave"))
                canWalk = true;
            else if (StartsWith(o, "enter"))
                canWalk = false;
        }
    MoveItm->setEnabled(canWalk);
    AdvanceItm->setEnabled(canWalk);
    // Leaving is greyed on the ocean, and also when the unit's region or its terrain is not known.
    LeaveItm->setEnabled(object && unit.Region && unit.Region->Terrain &&
                         unit.Region->Terrain->Name != "ocean");
    FillEnter(unit);

    // The first unit in the object's list counts as its owner, and naming the object is open to
    // the owner alone. For other units the picture type falls back to 0 and the caption to
    // "Object", so nothing is left over from the unit shown before.
    const bool owner = object && !object->Units.empty() && object->Units[0] == &unit;
    const int type = owner && object->Data ? object->Data->Type : 0;
    NameObjectItm->setEnabled(owner);
    NameObjectItm->setIcon(res_.BtnImages.Icon(ObjectTypePicture(type)));
    NameObjectItm->setText(owner && object->Data ? ToQString(object->Data->Name) : "Object");

    FillProduce(unit);
    FillStudy(unit);
    FillSell(unit);
    FillCast(unit);
    return UnitGridMenu;
}

// Lists the region's objects except the one the unit is in, as "Name [number] : type". EnterClick
// cuts the number and the name back out of this text.
void TUnitMenu::FillEnter(const TUnit& unit) {
    EnterItm->clear();
    if (unit.Region)
        for (const auto& s : unit.Region->Structs) {
            if (s.get() == unit.Struct) continue;
            const std::string typeName = s->Data ? s->Data->Name : std::string();
            QAction* a = AddMenuItem(
                EnterItm, ToQString(s->Name + " [" + std::to_string(s->Num) + "] : " + typeName),
                ObjectTypePicture(s->Data ? s->Data->Type : 0), &TUnitMenu::EnterClick);
            // An object of unknown type can be chosen; a known type must allow entry.
            a->setEnabled(!s->Data || s->Data->CanEnter);
        }
    EnterItm->menuAction()->setEnabled(!EnterItm->isEmpty());
}

// Offers what the unit has the skill for, from the item data of every turn in the game and not
// just the current one. A missing skill leaves an item out, while a missing resource or material
// shows it greyed. An item found in several turns appears once.
void TUnitMenu::FillProduce(const TUnit& unit) {
    ProduceItm->clear();
    for (const auto& turn : doc_.Game()->Turns)
        for (const TItemData* item : turn->Items) {
            const TSkillData* skill = item->ProduceSkill;
            if (!skill || !HasSkill(unit, skill->Code, skill->Level)) continue;
            const QString caption = ToQString(item->Plural.empty() ? item->Code : item->Plural);
            if (Listed(ProduceItm, caption)) continue;
            QAction* a = AddMenuItem(ProduceItm, caption, ItemTypePicture(item->Type),
                                     &TUnitMenu::ProduceClick);
            bool enabled = true;
            // A resource must be among the products of the unit's region. The material test below
            // can then only narrow the result, so an item with both conditions is enabled when
            // both are met.
            if (item->Resource) {
                enabled = false;
                if (unit.Region)
                    for (const TItem& p : unit.Region->Products)
                        if (p.Data && p.Data->Code == item->Code) enabled = true;
            }
            if (item->Material) {
                bool has = false;
                for (const TItem& i : unit.Items)
                    if (i.Data && i.Data->Code == item->Material->Code) has = true;
                enabled = enabled && has;
            }
            a->setEnabled(enabled);
        }
    ProduceItm->menuAction()->setEnabled(!ProduceItm->isEmpty());
}

// Entries come from four sources in turn: for leaders the foundation skills not yet at level 5,
// then CanStudy, then the unit's skills below level 5, then beginner skills. A name given by an
// earlier source is not added again, so the sequence decides which picture and state the player
// sees.
void TUnitMenu::FillStudy(const TUnit& unit) {
    StudyItm->clear();
    const TItemData* race = UnitRace(unit);
    const bool leader = race && race->Code == "LEAD";
    if (leader)
        for (const std::string& f : FoundationSkills)
            if (!HasSkillNamed(unit, f, 5))
                AddMenuItem(StudyItm, ToQString(f), TResForm::TButton::Magic,
                            &TUnitMenu::StudyClick);
    for (const TSkill& s : unit.CanStudy)
        if (s.Data && !Listed(StudyItm, ToQString(s.Data->Name)))
            AddMenuItem(StudyItm, ToQString(s.Data->Name), TResForm::TButton::Magic,
                        &TUnitMenu::StudyClick);
    const TTurn& turn = doc_.Game()->CurTurn();
    for (const TSkill& s : unit.Skills) {
        if (!s.Data || s.Data->Level >= 5 || Listed(StudyItm, ToQString(s.Data->Name))) continue;
        QAction* a = AddMenuItem(StudyItm, ToQString(s.Data->Name), TResForm::TButton::Skill,
                                 &TUnitMenu::StudyClick);
        // A skill known at level 2 is judged by the data for level 3. When the current turn has no
        // data for the next level, the entry stays enabled.
        if (const TSkillData* next = turn.FindSkill(s.Data->Code, s.Data->Level + 1))
            a->setEnabled(CanLearn(unit, *next));
    }
    // Beginner skills are offered to leaders and to units without skills. Magic is kept out of
    // this source.
    if (leader || unit.Skills.empty())
        for (const auto& t : doc_.Game()->Turns)
            for (const TSkillData* s : t->Skills) {
                if (s->Level != 1 || s->Magic || Listed(StudyItm, ToQString(s->Name))) continue;
                QAction* a = AddMenuItem(StudyItm, ToQString(s->Name), TResForm::TButton::Skill,
                                         &TUnitMenu::StudyClick);
                a->setEnabled(CanLearn(unit, *s));
            }
    StudyItm->menuAction()->setEnabled(!StudyItm->isEmpty());
}

// Lists the unit's items that its region wants, matched by code. A single piece appears under its
// singular name, so SellClick accepts both forms.
void TUnitMenu::FillSell(const TUnit& unit) {
    SellItm->clear();
    if (unit.Region)
        for (const TItem& i : unit.Items) {
            if (!i.Data) continue;
            bool wanted = false;
            for (const TItem& w : unit.Region->Wanted)
                if (w.Data && w.Data->Code == i.Data->Code) wanted = true;
            if (wanted)
                AddMenuItem(SellItm, ToQString(i.Amount == 1 ? i.Data->Name : i.Data->Plural),
                            ItemTypePicture(i.Data->KnownType()), &TUnitMenu::SellClick);
        }
    SellItm->menuAction()->setEnabled(!SellItm->isEmpty());
}

// Offers the unit's magic skills except the foundations, which are recognised by name.
void TUnitMenu::FillCast(const TUnit& unit) {
    CastItm->clear();
    for (const TSkill& s : unit.Skills) {
        if (!s.Data || !s.Data->Magic) continue;
        bool foundation = false;
        for (const std::string& f : FoundationSkills)
            foundation = foundation || f == s.Data->Name;
        if (!foundation)
            AddMenuItem(CastItm, ToQString(s.Data->Name), TResForm::TButton::Magic,
                        &TUnitMenu::CastClick);
    }
    CastItm->menuAction()->setEnabled(!CastItm->isEmpty());
}

// A null region leaves the submenu empty. The caption is the plural whatever the amount, and
// BuyClick searches for that form.
void TUnitMenu::FillBuyMenu(const TRegion* region) {
    BuyItm->clear();
    if (region)
        for (const TItem& i : region->ForSale)
            if (i.Data)
                AddMenuItem(BuyItm, ToQString(i.Data->Plural), ItemTypePicture(i.Data->KnownType()),
                            &TUnitMenu::BuyClick);
}

// Undoes the caption built by FillEnter: "Fort [12] : Tower" has 12 between the brackets and Fort
// before them, which gives "enter 12; Fort". A unit already in an object gets a "leave" order
// first.
void TUnitMenu::EnterClick(const QString& caption) {
    const TUnit* unit = Current();
    if (!unit) return;
    if (unit->Struct) AddOrder("leave", false);
    const std::string c = ToLatin1(caption);
    const size_t open = c.find(" [");
    const size_t close = c.find(']', open);
    if (open == std::string::npos || close == std::string::npos) return;
    AddOrder("enter " + c.substr(open + 2, close - open - 2) + "; " + c.substr(0, open), false);
}

void TUnitMenu::StudyClick(const QString& caption) {
    AddOrder(SkillOrder("study", ToLatin1(caption)), true);
}

void TUnitMenu::ProduceClick(const QString& caption) {
    AddOrder(SkillOrder("produce", ToLatin1(caption)), true);
}

void TUnitMenu::CastClick(const QString& caption) {
    AddOrder(SkillOrder("cast", ToLatin1(caption)), true);
}

// Looks the caption up in the market of the unit's own region. An order is added when the dialog
// is accepted with an amount above zero.
void TUnitMenu::BuyClick(const QString& caption) {
    TUnit* unit = Current();
    if (!unit || !unit->Region) return;
    const std::string plural = ToLatin1(caption);
    const TItem* entry = nullptr;
    for (const TItem& i : unit->Region->ForSale)
        if (i.Data && i.Data->Plural == plural) {
            entry = &i;
            break;
        }
    if (!entry) // the menu shows the selected region, which need not be the unit's
        return;
    TSelAmountForm form(dialogParent_);
    const TResForm& res = res_;
    form.setWindowTitle("Buy " + caption);
    form.TradeBox->setTitle(" Buy ");
    form.HavingLabel->setText("For sale:");
    const int forSale = entry->Amount < 0 ? Unlimited : entry->Amount;
    form.HavingCountLabel->setText(QString::number(entry->Amount < 0 ? Unlimited : entry->Amount) +
                                   " " + caption);
    form.FundsWantedLabel->setText("Funds:");
    // The unit's silver limits the proposed amount by whole division: with 130 silver, a price of
    // 40 and 10 for sale, 130 / 40 gives 3 and min(10, 3) proposes 3.
    const int funds = CountItems(*unit, ItemType::Silver);
    form.FundsLabel->setText(QString::number(funds));
    form.FundsImage->setPixmap(res.BtnImages[ItemTypePicture(ItemType::Silver)]);
    form.GoodsLabel->setText(caption);
    form.GoodsImage->setPixmap(res.BtnImages[ItemTypePicture(entry->Data->KnownType())]);
    form.CostImage->setPixmap(res.BtnImages[ItemTypePicture(ItemType::Silver)]);
    form.SetPrice(entry->Price);
    // Reports never price at 0; were one to, the funds would not limit the amount.
    form.SetAmount(entry->Price > 0 ? std::min(forSale, funds / entry->Price) : forSale);
    if (form.exec() != QDialog::Accepted || form.Amount() <= 0) return;
    AddOrder(TradeOrder("buy", form.Amount(), GoodsName(*entry->Data, form.Amount())), true);
}

// The counterpart of BuyClick, run against what the region wants. The item is found by either name
// form but counted by code.
void TUnitMenu::SellClick(const QString& caption) {
    TUnit* unit = Current();
    if (!unit || !unit->Region) return;
    const std::string name = ToLatin1(caption);
    const TItem* entry = nullptr;
    for (const TItem& w : unit->Region->Wanted)
        if (w.Data && (w.Data->Plural == name || w.Data->Name == name)) {
            entry = &w;
            break;
        }
    if (!entry) return;
    // Adds up the matching entries, so a code that occurs more than once in the unit's items
    // counts in full.
    int held = 0;
    for (const TItem& i : unit->Items)
        if (i.Data && i.Data->Code == entry->Data->Code) held += i.Amount;
    TSelAmountForm form(dialogParent_);
    const TResForm& res = res_;
    form.setWindowTitle("Sell " + caption);
    form.TradeBox->setTitle(" Sell ");
    form.HavingLabel->setText("Unit has:");
    form.FundsWantedLabel->setText("Wanted: " + QString::number(entry->Amount));
    form.FundsLabel->hide();
    form.FundsImage->hide();
    form.HavingCountLabel->setText(QString::number(held) + " " + ToQString(entry->Data->Plural));
    form.GoodsLabel->setText(ToQString(entry->Data->Plural));
    form.GoodsImage->setPixmap(res.BtnImages[ItemTypePicture(entry->Data->KnownType())]);
    form.CostImage->setPixmap(res.BtnImages[ItemTypePicture(ItemType::Silver)]);
    form.SetPrice(entry->Price);
    // Proposes the smaller of demand and stock: 20 wanted and 7 held gives 7.
    form.SetAmount(std::min(entry->Amount < 0 ? Unlimited : entry->Amount, held));
    if (form.exec() != QDialog::Accepted || form.Amount() <= 0) return;
    AddOrder(TradeOrder("sell", form.Amount(), GoodsName(*entry->Data, form.Amount())), true);
}

// Without a name from the dialog nothing is added. The unit's name in the model is not touched
// here; the new name exists as an order.
void TUnitMenu::NameUnitClick() {
    TUnit* unit = Current();
    if (!unit) return;
    if (auto name = TNameForm::Ask(dialogParent_, "Name unit", ToQString(unit->Name.view())))
        AddOrder(NameOrder("unit", ToLatin1(*name)), false);
}

void TUnitMenu::NameFactionClick() {
    // The faction of the unit that gives the order is the one named.
    const TFaction* own = Current() ? Current()->Faction : nullptr;
    if (!own || !Current()) return;
    if (auto name = TNameForm::Ask(dialogParent_, "Name faction", ToQString(own->Name)))
        AddOrder(NameOrder("faction", ToLatin1(*name)), false);
}

// Needs a unit inside an object. That the unit owns the object is not tested here but through the
// enabled state set in BuildUnitMenu.
void TUnitMenu::NameObjectClick() {
    TUnit* unit = Current();
    if (!unit || !unit->Struct) return;
    const TStruct& s = *unit->Struct;
    const QString caption = "Name " + ToQString(s.Data ? s.Data->Name : std::string()) + " [" +
                            QString::number(s.Num) + "]";
    if (auto name = TNameForm::Ask(dialogParent_, caption, ToQString(s.Name)))
        AddOrder(NameOrder("object", ToLatin1(*name)), false);
}

// giver_ is stored after the mode switch, so nothing signalled during the switch can clear it.
void TUnitMenu::StartGiveMode() {
    TUnit* giver = Current();
    if (!giver) return;
    doc_.SetMapMode(TMapMode::GiveTarget);
    giver_ = giver;
}

// giver_ is not cleared here but by the mapModeChanged handler, the same way as when another mode
// takes over.
void TUnitMenu::EndGiveMode() {
    doc_.SetMapMode(TMapMode::Normal);
}

// Adds the order to the giver directly and not through AddOrder, as another unit may be current by
// now. The form decides whether the order repeats, and an empty order text adds nothing.
void TUnitMenu::GiveTo(TUnit& giver, TUnit& target) {
    TGiveForm form(dialogParent_);
    form.Setup(giver, target);
    if (form.exec() != QDialog::Accepted) return;
    bool repeatable = false;
    const std::string order = form.Order(repeatable);
    if (!order.empty()) doc_.AddOrder(giver, order, repeatable);
}

} // namespace hq
