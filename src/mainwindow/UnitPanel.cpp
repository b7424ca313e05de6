// The unit page: its controls and how it shows a unit. UnitEdits.cpp holds what the
// player's changes do and the weight sheet.
#include "mainwindow/UnitPanel.h"

#include "avatars/AvatarImages.h"
#include "avatars/AvatarTags.h"
#include "controls/PowerGrid.h"
#include "mainwindow/GameDocument.h"
#include "mainwindow/MessageView.h"
#include "mainwindow/PanelGrids.h"
#include "mainwindow/PanelText.h"
#include "model/Game.h"
#include "model/Messages.h"
#include "model/Region.h"
#include "model/UnitLoad.h"
#include "orders/EditorNames.h"
#include "orders/OwnSide.h"
#include "orders/RuleSet.h"
#include "resources/Resources.h"
#include "settings/Config.h"
#include "text/MyStrings.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace hq {

namespace {

// Side of the square picture in pixels. The sunken frame around it adds a line of 1 on either
// side, hence the + 2 wherever the frame is sized.
constexpr int AvatarSize = 50;
constexpr TColor StudyColor = 8421504; // skills the unit could study

// Indexed by flag number, which is also the index into FlagChecks and a unit's Flags. Numbers run
// from 1 to 8, so entry 0 is an unused blank.
const char* const FlagCaptions[9] = {"",           "Taxing",   "Avoiding",       "Behind",
                                     "Holding",    "On Guard", "Receive No Aid", "Reveal Faction",
                                     "Reveal Unit"};

// Recolours the background of an edit by copying another role of its own palette into Base; the
// other roles stay as they were.
void SetBase(QWidget* w, QPalette::ColorRole from) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, pal.color(from));
    w->setPalette(pal);
}

// A square in the button colour, so that a picture drawn onto it, or none at all, blends with the
// panel.
QPixmap Blank(int size, const QWidget* w) {
    QPixmap p(size, size);
    p.fill(w->palette().color(QPalette::Button));
    return p;
}

} // namespace

// The layout must exist before CreateTop and CreateTabs, which both add to it, and ClearUnit
// touches controls from both, so it comes after them. The signals are connected last, when there
// is a complete page to show a unit on.
TUnitPanel::TUnitPanel(TGameDocument& document, const TResForm& res, const TAvatarImages& avatars,
                       QWidget* parent)
    : QWidget(parent), doc_(document), res_(res), avatars_(avatars) {
    setAccessibleName("Unit");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 2, 1, 2);
    outer->setSpacing(2);
    CreateTop();
    CreateTabs();
    ClearUnit();
    // The editor's names point into the game and its turn: they go before either is shown.
    connect(&doc_, &TGameDocument::gameChanged, this, [this] { editorNames_.reset(); });
    connect(&doc_, &TGameDocument::turnChanged, this, [this] { editorNames_.reset(); });
    connect(&doc_, &TGameDocument::unitChanged, this, [this] { ShowCurrent(); });
    connect(&doc_, &TGameDocument::gameChanged, this, [this] { ShowCurrent(); });
    connect(&doc_, &TGameDocument::turnChanged, this, [this] { ShowCurrent(); });
    // An order added by a command shows in the orders box at once.
    connect(&doc_, &TGameDocument::ordersChanged, this, [this](TUnit* unit) {
        // Changes to other units' orders are ignored. For the shown unit the whole page is filled
        // again, not just the orders box.
        if (unit && unit == unit_) ShowUnit(*unit);
    });
    connect(&doc_, &TGameDocument::problemsChanged, this, [this] { ProblemsChanged(); });
    connect(&doc_, &TGameDocument::repeatingOrdersChanged, RepeatingCheck, &QCheckBox::setChecked);
}

// Common end of the unit, game and turn signals: the page follows the document's current unit and
// is emptied when there is none.
void TUnitPanel::ShowCurrent() {
    if (TUnit* unit = doc_.CurrentUnit())
        ShowUnit(*unit);
    else
        ClearUnit();
}

void TUnitPanel::ProblemsChanged() {
    // A fixed order takes its problem away at once, a new one shows without choosing the
    // unit again.
    if (unit_ && doc_.ProblemsOf(*unit_) != problemsShown_) ShowMessages(*unit_);
}

// The saved page number is forced into the existing range: with five pages, a saved 7 becomes 4
// and a negative number becomes 0.
void TUnitPanel::ApplySettings() {
    const TConfig& settings = doc_.Settings();
    RepeatingCheck->setChecked(settings.UnitGrid.RepeatingOrders);
    UnitTabs->setCurrentIndex(std::clamp(settings.MainWin.UnitTab, 0, UnitTabs->count() - 1));
}

// Builds the part above the tabs: name, number and description, faction and object, the avatar
// beside them, and the item grid below.
void TUnitPanel::CreateTop() {
    auto* outer = static_cast<QVBoxLayout*>(layout());
    auto* top = new QHBoxLayout;
    top->setSpacing(5);
    auto* text = new QVBoxLayout;
    text->setSpacing(1);

    auto* nameRow = new QHBoxLayout;
    UnitNameEdit = new QLineEdit(this);
    UnitNameEdit->setAccessibleName("Unit name");
    QFont decorative("Black Chancery");
    decorative.setStyleHint(QFont::Decorative);
    decorative.setPixelSize(19);
    UnitNameEdit->setFont(decorative);
    UnitNameEdit->setMinimumWidth(1);
    // An ignored width, together with the minimum of 1, lets the panel become narrower than the
    // edit's own size hint.
    UnitNameEdit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    NumLabel = ValueLabel("Unit number", this);
    NumLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NumLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    NumLabel->setMinimumWidth(0);
    nameRow->addWidget(UnitNameEdit, 1);
    nameRow->addWidget(NumLabel);
    text->addLayout(nameRow);

    UnitDescrEdit = new QLineEdit(this);
    UnitDescrEdit->setAccessibleName("Unit description");
    UnitDescrEdit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    text->addWidget(UnitDescrEdit);
    for (QLineEdit* e : {UnitNameEdit, UnitDescrEdit}) {
        // Borderless on the button face; a thin frame shows while it has the focus.
        e->setFrame(false);
        SetBase(e, QPalette::Button);
        // The filter reacts to focus changes and the Return key, which is how a typed name or
        // description is taken.
        e->installEventFilter(this);
    }

    auto* facts = new QGridLayout;
    facts->setHorizontalSpacing(3);
    facts->setVerticalSpacing(1);
    FlagImage = new QLabel(this);
    FlagImage->setFixedSize(10, 10);
    FlagImage->setAccessibleName("Faction flag");
    FactionLabel = ValueLabel("Faction", this);
    StructImage = new QLabel(this);
    StructImage->setFixedSize(16, 16);
    StructImage->setAccessibleName("Object picture");
    StructLabel = ValueLabel("Object", this);
    facts->addWidget(FlagImage, 0, 0, Qt::AlignCenter);
    facts->addWidget(CaptionLabel("Faction", FactionLabel), 0, 1);
    facts->addWidget(FactionLabel, 0, 2);
    facts->addWidget(StructImage, 1, 0);
    facts->addWidget(CaptionLabel("Object", StructLabel), 1, 1);
    facts->addWidget(StructLabel, 1, 2);
    facts->setColumnStretch(2, 1);
    text->addLayout(facts);
    top->addLayout(text, 1);

    UnitImagePanel = new QFrame(this);
    UnitImagePanel->setFrameShape(QFrame::Panel);
    UnitImagePanel->setFrameShadow(QFrame::Sunken);
    UnitImagePanel->setLineWidth(1);
    UnitImagePanel->setFixedSize(AvatarSize + 2, AvatarSize + 2);
    UnitImage = new QLabel(UnitImagePanel);
    UnitImage->setGeometry(1, 1, AvatarSize, AvatarSize);
    UnitImage->setAccessibleName("Avatar");
    // A label has no double click signal, so the avatar's is caught in eventFilter.
    UnitImage->installEventFilter(this);
    top->addWidget(UnitImagePanel, 0, Qt::AlignTop);
    outer->addLayout(top);

    ItemGrid =
        NewItemGrid(res_, 2, this, [this](TItemData& item) { emit editItemRequested(&item); });
    ItemGrid->setAccessibleName("Items");
    ItemGrid->AllCols(1)->SetWidth(150);
    // Keeps room for four rows of default height and 4 pixels more. Spare height is shared one
    // part to this grid and two to the tabs, by the stretch factors given when they are added.
    ItemGrid->setMinimumHeight(4 * ItemGrid->DefaultRowHeight() + 4);
    outer->addWidget(ItemGrid, 1);
}

void TUnitPanel::CreateTabs() {
    UnitTabs = new QTabWidget(this);
    UnitTabs->setAccessibleName("Unit tables");
    UnitTabs->setTabPosition(QTabWidget::South);
    UnitTabs->setDocumentMode(true);
    MakeTabsCompact(UnitTabs);

    SkillGrid = new TPowerGrid;
    SkillGrid->setAccessibleName("Skills");
    SkillGrid->SetFixedRows(0);
    SkillGrid->SetColCount(3);
    // Unsorted, because FillSkills puts the known skills before those the unit could study.
    SkillGrid->SetSorted(false);
    SkillGrid->AllCols(0)->SetWidth(120);
    SkillGrid->AllCols(1)->SetWidth(24);
    SkillGrid->AllCols(2)->SetWidth(40);
    // Draws the picture before a skill's name. txt is a reference, so moving its left edge by 18
    // makes room for the picture in what is drawn afterwards. The column is recognised by its
    // Index and not by its position in the view.
    SkillGrid->OnDrawCell = [this](QPainter& p, int col, int row, QRect& txt, TGridDrawState) {
        if (SkillGrid->Cols(col)->Index() != 0 || !unit_) return;
        const auto* skill = SkillGrid->Rows(row)->DataAs<TSkill>();
        if (!skill || !skill->Data) return;
        TResForm::TButton picture = TResForm::TButton::Skill;
        // Among the magic skills, the one matching the unit's combat spell by code gets the Cast
        // picture and the others the Magic one.
        if (skill->Data->Magic)
            picture = unit_->CombatSpell && unit_->CombatSpell->Code == skill->Data->Code
                          ? TResForm::TButton::Cast
                          : TResForm::TButton::Magic;
        res_.BtnImages.Draw(p, txt.left() + 1, txt.top(), picture);
        txt.setLeft(txt.left() + 18);
    };
    SkillGrid->OnDblClick = [this](int, int row) {
        const auto* skill = SkillGrid->Rows(row)->DataAs<TSkill>();
        if (skill && skill->Data) emit editSkillRequested(skill->Data);
    };
    AddPage(UnitTabs, "Skills")->addWidget(SkillGrid);

    // The view is made without a parent and gets one from addTab. MsgGrid is a shortcut to the
    // view's own grid, not a second grid.
    Messages = new TMessageView(res_, nullptr);
    MsgGrid = Messages->Grid;
    connect(Messages, &TMessageView::followed, this, [this](const TMessage& m) { Follow(m); });
    UnitTabs->addTab(Messages, "Messages");

    UnitTabs->addTab(CreateOrdersTab(), "Orders");
    UnitTabs->addTab(CreateWeightTab(), "Weight");
    UnitTabs->addTab(CreateFlagsTab(), "Flags");
    // Connected after the pages are added: the first addTab already changes the current page, and
    // an earlier connection would overwrite the saved page number with 0.
    connect(UnitTabs, &QTabWidget::currentChanged, this,
            [this](int page) { doc_.Settings().MainWin.UnitTab = page; });
    static_cast<QVBoxLayout*>(layout())->addWidget(UnitTabs, 2);
}

// Builds the orders page. The editor starts out empty; SetOrderMemo gives it text, names and the
// check for a unit.
QWidget* TUnitPanel::CreateOrdersTab() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 2, 0, 0);
    v->setSpacing(2);
    auto* tools = new QHBoxLayout;
    ClearOrderBtn = new QToolButton(page);
    ClearOrderBtn->setText("Clear");
    ClearOrderBtn->setAccessibleName("Clear orders");
    RepeatingCheck = new QCheckBox("Repeating orders", page);
    RepeatingCheck->setAccessibleName("Repeating orders");
    tools->addWidget(ClearOrderBtn);
    tools->addWidget(RepeatingCheck, 1);
    v->addLayout(tools);
    OrderMemo = new TOrderEditor(page);
    OrderMemo->setAccessibleName("Orders");
    v->addWidget(OrderMemo, 1);
    connect(ClearOrderBtn, &QToolButton::clicked, this, [this] { ClearOrders(); });
    // clicked comes from the player alone, while setChecked does not emit it. The document can
    // thus update the box without the change being sent back.
    connect(RepeatingCheck, &QCheckBox::clicked, this,
            [this](bool on) { doc_.SetRepeatingOrders(on); });
    // Unlike clicked, textChanged also fires when the program sets the text, which is why
    // SetOrderMemo raises filling_ around it.
    connect(OrderMemo, &QPlainTextEdit::textChanged, this, [this] { OrdersTyped(); });
    return page;
}

QWidget* TUnitPanel::CreateWeightTab() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 2, 0, 0);
    auto* row = new QHBoxLayout;
    MoveTypeLabel = ValueLabel("Movement Type", page);
    row->addWidget(CaptionLabel("Movement Type", MoveTypeLabel));
    row->addWidget(MoveTypeLabel, 1);
    v->addLayout(row);
    WeightGrid = new TPowerGrid(page);
    WeightGrid->setAccessibleName("Weight");
    WeightGrid->setFrameShape(QFrame::NoFrame);
    WeightGrid->SetColCount(3);
    // The drawing below ties pictures to row numbers, so the rows must keep the sequence in which
    // FillWeights adds them.
    WeightGrid->SetSorted(false);
    WeightGrid->SetOptions(TPowerGridOption::RowSelect | TPowerGridOption::NoSelect);
    WeightGrid->SetColor(clBtnFace);
    WeightGrid->SetDefaultRowColor(clBtnText);
    for (int c = 0; c < 3; ++c)
        WeightGrid->AllCols(c)->SetWidth(66);
    const char* captions[] = {"Weight", "Load", "Can Carry"};
    for (int c = 0; c < 3; ++c)
        WeightGrid->SetAllCells(c, 0, captions[c]);
    WeightGrid->OnDrawCell = [this](QPainter& p, int col, int row, QRect& txt, TGridDrawState) {
        // Row 0 holds the captions. The sheet's rows are 1 to 4, and row - 1 is the index into the
        // picture tables.
        if (row < 1 || row > 4) return;
        const int c = WeightGrid->Cols(col)->Index();
        const TResForm& res = res_;
        static const TResForm::TButton first[] = {
            ItemTypePicture(ItemType::Goods), ItemTypePicture(ItemType::Men),
            ItemTypePicture(ItemType::Horses), ItemTypePicture(ItemType::Wagons)};
        static const TResForm::TButton second[] = {ItemTypePicture(ItemType::Men),
                                                   ItemTypePicture(ItemType::Horses),
                                                   ObjectTypePicture(2)};
        // The first column has a picture in all four rows, the second in the first three. The
        // static tables are set up once, at the first draw.
        if (c == 0 || (c == 1 && row <= 3)) {
            res.BtnImages.Draw(p, txt.left() + 1, txt.top(),
                               c == 0 ? first[row - 1] : second[row - 1]);
            txt.setLeft(txt.left() + 19);
        } else if (c == 2 && row <= 3 &&
                   Overloaded(WeightGrid->AllCells(1, row), WeightGrid->AllCells(2, row))) {
            // QRect::right() is one less than left plus width, hence the + 1. In a cell from 0
            // with width 66, right() is 65, the warning is drawn at 48 and the text then ends at
            // 46, clear of it.
            res.BtnImages.Draw(p, txt.right() + 1 - 18, txt.top(), TResForm::TButton::Warning);
            txt.setRight(txt.right() - 19);
        }
    };
    v->addWidget(WeightGrid, 1);
    return page;
}

QWidget* TUnitPanel::CreateFlagsTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 2, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(2);
    // Left column 1..4; right column on guard, no aid, then the two reveals, unit first.
    const int places[9][2] = {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0},
                              {0, 1}, {1, 1}, {3, 1}, {2, 1}};
    // A box's place is looked up by its flag number, so the visible arrangement can change without
    // touching the numbers that Flags and FlagClicked use.
    for (int tag = 1; tag <= 8; ++tag) {
        auto* box = new QCheckBox(FlagCaptions[tag], page);
        box->setAccessibleName(FlagCaptions[tag]);
        box->setProperty("tag", tag);
        FlagChecks[tag] = box;
        grid->addWidget(box, places[tag][0], places[tag][1]);
        // The number is captured by value, as the loop variable is gone when the box is clicked.
        // clicked is not emitted by setChecked, so showing a unit does not run these handlers.
        connect(box, &QCheckBox::clicked, this, [this, tag] {
            // Numbers 7 and 8 are the two reveal boxes, which have a handler of their own.
            if (tag >= 7)
                RevealClicked(tag);
            else
                FlagClicked(tag);
        });
    }
    ConsumeLabel = ValueLabel("Consumption", page);
    grid->addWidget(ConsumeLabel, 4, 0, 1, 2);
    // The empty row 5 takes the spare height and keeps the boxes and the consumption line together
    // at the top.
    grid->setRowStretch(5, 1);
    return page;
}

// True when the player may write the unit's orders; without a game the answer is false. ShowUnit
// bases the editable state of the page on it.
bool TUnitPanel::IsPlayerUnit(const TUnit& unit) const {
    const TGame* game = doc_.Game();
    return game && HasEditableOrders(*game, unit);
}

// Draws into a blank picture and lets the result decide: 1 is shown, 2 is shown if the settings
// allow wrong avatars, and anything else hides the frame. A null unit or a missing game leaves the
// result at 0.
void TUnitPanel::ShowAvatar(const TUnit* unit) {
    int result = 0;
    QPixmap picture = Blank(AvatarSize, this);
    if (unit && doc_.Game())
        result = avatars_.DrawUnitAvatar(doc_.Game()->AvFilters, *unit, picture);
    const bool shown = result == 1 || (result == 2 && doc_.Settings().MainWin.ShowWrongAvatars);
    UnitImage->setPixmap(shown ? picture : QPixmap());
    // The text beside takes the room of a hidden picture.
    UnitImagePanel->setFixedWidth(shown ? AvatarSize + 2 : 0);
    UnitImagePanel->setVisible(shown);
}

// Fills the whole page from the unit. filling_ stays raised until the end to mark the changes as
// the program's own, and unit_ is set at the start because the skill drawing and the order check
// read it.
void TUnitPanel::ShowUnit(TUnit& unit) {
    filling_ = true;
    unit_ = &unit;
    // The units of the player's side are known in full; those whose orders the player writes
    // can be changed.
    const bool own = IsPlayerUnit(unit);
    // side is the wider test and own the narrower one: side opens consumption and skills to view,
    // own makes the name, flags and orders editable.
    const bool side = own || (doc_.Game() && IsOwnUnit(*doc_.Game(), unit));
    const TResForm& res = res_;
    ShowAvatar(&unit);
    UnitNameEdit->setText(ToQString(unit.Name));
    SetValue(NumLabel, QString::number(unit.Num));
    UnitDescrEdit->setText(ToQString(StripTags(unit.Description)));
    // A long name or description shows its beginning.
    UnitNameEdit->setCursorPosition(0);
    UnitDescrEdit->setCursorPosition(0);
    // Focus leaving an edit applies its text if it is modified, so the text just filled in must
    // not count as a change by the player.
    UnitNameEdit->setModified(false);
    UnitDescrEdit->setModified(false);
    SetEditsReadOnly(!own);

    SetValue(FactionLabel, unit.Faction ? unit.Faction->Name : std::string());
    FlagImage->setPixmap(unit.Faction ? FactionFlag(res, *unit.Faction) : QPixmap());

    // Starts from a blank square, so a unit outside an object, or in one of unknown type, does not
    // keep the picture of the unit before.
    QPixmap objectPicture = Blank(16, this);
    if (const TStruct* s = unit.Struct) {
        SetValue(StructLabel, s->Name + " [" + std::to_string(s->Num) +
                                  "] : " + (s->Data ? s->Data->Name : std::string()));
        // The painter lives inside this block and has finished with the pixmap before the label
        // receives it below.
        QPainter p(&objectPicture);
        // The first unit in the object's list gets the picture of the object itself, the other
        // units that of its type.
        if (!s->Units.empty() && s->Units.front() == &unit)
            DrawStructIcon(res, p, 0, 0, *s);
        else if (s->Data)
            res.BtnImages.Draw(p, 0, 0, ObjectTypePicture(s->Data->Type));
    } else {
        SetValue(StructLabel, QString());
    }
    StructImage->setPixmap(objectPicture);

    for (int k = 1; k <= 8; ++k) {
        FlagChecks[k]->setChecked(unit.Flags[k]);
        FlagChecks[k]->setEnabled(own);
    }
    // ConsumeNames is read at 0 to 2; a value of 3 or more falls back to entry 0.
    const int consume = unit.Consume < 3 ? unit.Consume : 0;
    SetValue(ConsumeLabel, side ? "Consuming " + ConsumeNames[consume] : std::string());

    // Cutting the grid down to its fixed rows drops the items of the unit shown before.
    ItemGrid->SetRowCount(ItemGrid->FixedRows());
    for (const TItem& item : unit.Items) {
        TPowerGridRow& row = ItemGrid->AddRow();
        row.Texts.resize(2);
        // An amount of 12 shows as "12" with the plural name, an amount of 1 as the singular name
        // with an empty count.
        if (item.Amount >= 2) row.Texts[0] = std::to_string(item.Amount);
        if (item.Data) row.Texts[1] = item.Amount < 2 ? item.Data->Name : item.Data->Plural;
        // The row points at the item inside the unit, so it is valid as long as the unit's items
        // stay in place. After they change, the grid must be filled again.
        row.Data = const_cast<TItem*>(&item);
    }
    ItemGrid->RefreshRows();

    ShowMessages(unit);
    if (side) {
        FillSkills(unit);
    } else {
        // For a unit of another side the skill rows are removed, or those of the previous unit
        // would remain.
        SkillGrid->SetRowCount(SkillGrid->FixedRows());
        SkillGrid->RefreshRows();
    }
    // A unit whose orders the player cannot write gets an empty, read-only box.
    SetOrderMemo(own ? &unit : nullptr);
    FillWeights(unit);
    const bool transported = unit.Struct && unit.Struct->Data && unit.Struct->Data->Transport;
    // A unit in a transport object shows "transported" whatever its own mode. Otherwise a mode
    // outside 0 to 3 is shown as entry 0 of MoveNames.
    const int mode = MoveMode(unit);
    SetValue(MoveTypeLabel, transported ? std::string("transported")
                                        : MoveNames[mode >= 0 && mode < 4 ? mode : 0]);
    filling_ = false;
}

// Known skills come first, with level and days. Skills the unit could study follow in grey with
// the days left empty. The rows point at the unit's own entries, which drawing and double clicks
// read back.
void TUnitPanel::FillSkills(const TUnit& unit) {
    SkillGrid->SetRowCount(SkillGrid->FixedRows());
    auto add = [this](const TSkill& skill, bool known) {
        TPowerGridRow& row = SkillGrid->AddRow();
        row.Texts = {skill.Data ? skill.Data->Name : std::string(),
                     skill.Data ? std::to_string(skill.Data->Level) : std::string(),
                     known ? std::to_string(skill.Days) : std::string()};
        if (!known) row.Color = StudyColor;
        row.Data = const_cast<TSkill*>(&skill);
    };
    for (const TSkill& s : unit.Skills)
        add(s, true);
    for (const TSkill& s : unit.CanStudy)
        add(s, false);
    SkillGrid->RefreshRows();
}

// Adds the sheet's rows below the captions as plain text; the warning picture is worked out from
// these texts at drawing time.
void TUnitPanel::FillWeights(const TUnit& unit) {
    const TWeightSheet sheet = WeightSheet(unit);
    WeightGrid->SetRowCount(WeightGrid->FixedRows());
    for (const auto& cells : sheet)
        WeightGrid->AddRow().Texts.assign(cells.begin(), cells.end());
    WeightGrid->RefreshRows();
}

void TUnitPanel::SetEditsReadOnly(bool readOnly) {
    UnitNameEdit->setReadOnly(readOnly);
    UnitDescrEdit->setReadOnly(readOnly);
}

// Gives the editor the names it knows and the check it runs. Without a unit or a game both are
// taken away, so nothing from an earlier unit stays attached.
void TUnitPanel::SetOrderEditor(const TUnit* unit) {
    const TGame* game = doc_.Game();
    if (!unit || !game) {
        OrderMemo->SetNames(nullptr, TEditScope::Unit);
        OrderMemo->SetCheck(nullptr);
        return;
    }
    // Built at the first need and then shared by the units shown after it, until a change of game
    // or turn resets it.
    if (!editorNames_) {
        const TConfig& settings = doc_.Settings();
        const TRuleSet rules = RuleSetOfGame(
            *game, ReportPaths(settings.Home, game->Name, settings.CurrentGame.Reports));
        editorNames_ = std::make_shared<TEditorNames>(rules, game);
    }
    OrderMemo->SetNames(editorNames_, TEditScope::Unit, unit);
    // The check ignores the text it is passed and judges the orders held by the unit. It asks for
    // the game and unit_ when it runs, not when it is set, and so follows the page; with either
    // missing it reports no problems. The rules are captured by value.
    OrderMemo->SetCheck([this, rules = editorNames_->Rules()](const std::string&) {
        const TGame* now = doc_.Game();
        return now && unit_ ? UnitOrderProblems(*now, *unit_, rules) : std::vector<TOrderProblem>{};
    });
}

void TUnitPanel::SetOrderMemo(const TUnit* unit) {
    // ShowUnit and ClearUnit call this while filling_ is already raised. Restoring the earlier
    // value, and not simply false, keeps the flag up for the rest of their work.
    const bool wasFilling = filling_;
    filling_ = true;
    SetOrderEditor(unit);
    QStringList lines;
    if (unit)
        for (const TShortText& l : unit->Orders)
            lines << ToQString(l);
    OrderMemo->setPlainText(lines.join('\n'));
    OrderMemo->setReadOnly(!unit);
    // Editable on the window colour, read-only on the button face.
    QPalette pal = OrderMemo->palette();
    pal.setColor(QPalette::Base,
                 QApplication::palette().color(unit ? QPalette::Base : QPalette::Button));
    OrderMemo->setPalette(pal);
    filling_ = wasFilling;
}

// Leaves the page without a unit: the edits are read-only, the flags disabled and the tables cut
// down to their fixed rows. unit_ is null from the start, so handlers that test it do nothing.
void TUnitPanel::ClearUnit() {
    filling_ = true;
    unit_ = nullptr;
    ShowAvatar(nullptr);
    UnitNameEdit->clear();
    UnitDescrEdit->clear();
    SetEditsReadOnly(true);
    for (QLabel* l : {FactionLabel, StructLabel, ConsumeLabel, MoveTypeLabel})
        SetValue(l, QString());
    FlagImage->setPixmap(QPixmap());
    StructImage->setPixmap(Blank(16, this));
    for (int k = 1; k <= 8; ++k) {
        FlagChecks[k]->setChecked(false);
        FlagChecks[k]->setEnabled(false);
    }
    Messages->Clear();
    for (TPowerGrid* g : {ItemGrid, SkillGrid, WeightGrid}) {
        g->SetRowCount(g->FixedRows());
        g->RefreshRows();
    }
    // A null unit also detaches the names and the check from the order editor.
    SetOrderMemo(nullptr);
    filling_ = false;
}

// Remembers the problems before anything else, even for a unit of another side, because
// ProblemsChanged compares against them to decide whether to fill the view again.
void TUnitPanel::ShowMessages(TUnit& unit) {
    problemsShown_ = doc_.ProblemsOf(unit);
    const TGame* game = doc_.Game();
    // Without a game, or for a unit of another side, the list is empty. The current turn's
    // categories are still passed on when there is a game.
    if (!game || !IsOwnUnit(*game, unit)) {
        Messages->Show({}, game ? EventCategories(game->CurTurn()) : std::vector<std::string>());
        return;
    }
    TMessages messages = UnitMessages(game->CurTurn(), unit);
    // Order problems are appended after the unit's own messages, marked with "Orders: " and
    // pointing back to the unit.
    for (const std::string& problem : problemsShown_)
        messages.push_back({"Orders: " + problem, 1, nullptr, &unit});
    Messages->Show(std::move(messages), EventCategories(game->CurTurn()));
}

// An event that names another region than the unit's takes the map there.
void TUnitPanel::Follow(const TMessage& m) {
    // Nothing happens for a message without a region reference or with a negative X, nor when no
    // unit or game is shown.
    if (!m.Ref || m.Ref->X < 0 || !unit_ || !doc_.Game()) return;
    const TRegion* here = unit_->Region;
    if (here && NamesRegion(*m.Ref, *here)) return;
    // A known Z decides the level: 1 gives the surface, 2 the underworld. A negative Z falls back
    // to the level of the unit's own region, and to the surface if that region is missing.
    const bool below = m.Ref->Z >= 0 ? m.Ref->Z >= 2 : here && here->Underworld;
    const TLevel level = below ? TLevel::Underworld : TLevel::Surface;
    // The level is switched before the selection, so that the coordinates are chosen on the map
    // they belong to.
    if (doc_.Level() != level) doc_.SetLevel(level);
    doc_.Select(m.Ref->X, m.Ref->Y, true);
}

// Serves the two edits and the avatar. Events are passed on to the base class except a Return or
// Enter that applied an edit, which is used up here.
bool TUnitPanel::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && (edit == UnitNameEdit || edit == UnitDescrEdit)) {
        if (event->type() == QEvent::FocusIn) {
            edit->setFrame(true);
        } else if (event->type() == QEvent::FocusOut) {
            edit->setFrame(false);
            // Leaving the edit for another control takes the change; leaving the window,
            // or opening a menu, does not.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const bool within =
                reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
            if (within && edit->isModified() && !edit->isReadOnly() && unit_)
                edit == UnitNameEdit ? NameEdited() : DescriptionEdited();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Return applies the text even when it was not modified, whereas leaving the edit
            // requires a modification. Both need a unit and an edit that is not read-only.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !edit->isReadOnly() && unit_) {
                edit == UnitNameEdit ? NameEdited() : DescriptionEdited();
                return true;
            }
        }
    } else if (watched == UnitImage && event->type() == QEvent::MouseButtonDblClick) {
        emit avatarsRequested();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace hq
