/*
 * Fills the unit grid from the shown map, narrowed by a faction list and a region list, and keeps
 * the grid's current row and the document's current unit in step. Changes of game, turn, level,
 * units or selection end in RefreshUnits, which rebuilds the faction list and the rows and then
 * picks the current unit again. In the other direction, a row selected in the grid goes through
 * SelectCell to the document, where the map mode decides what it means. Each row carries its unit
 * as a pointer, which drawing, selection and the order menu read back. The refreshing_ flag keeps
 * the grid's own selection changes during a rebuild from being taken for the player's.
 */
#include "mainwindow/UnitListPanel.h"

#include "avatars/AvatarImages.h"
#include "controls/PowerGrid.h"
#include "controls/QtText.h"
#include "mainwindow/GameDocument.h"
#include "mainwindow/PanelGrids.h"
#include "model/Game.h"
#include "model/Region.h"
#include "model/UnitLoad.h"
#include "orders/OwnSide.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

namespace hq {

namespace {

// What an entry of the region list stands for: the whole level, whatever place is selected at the
// moment, or one fixed region whose coordinates are kept under PlaceRole.
enum TRegionKind { rkAll, rkSelected, rkRegion };
// KindRole and FactionRole are the same number, which does no harm because one is used on the
// region list and the other on the faction list.
constexpr int KindRole = Qt::UserRole;
constexpr int PlaceRole = Qt::UserRole + 1;
constexpr int FactionRole = Qt::UserRole;
// The faction entry of the player's side: his faction and the allies merged into the turn.
constexpr int SideEntry = -2;

struct TEntry {
    QString Text;
    QVariant Data;
};

// Appends the entries sorted as a sorted drop-down list sorts them, without regard to
// case, each with its data in role and, when given, its kind of entry.
void AddSorted(QComboBox* combo, std::vector<TEntry> entries, int role, const QVariant& kind = {}) {
    // The sort is stable, so entries whose texts differ only in case keep the order they came in.
    std::stable_sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) {
        return QString::compare(a.Text, b.Text, Qt::CaseInsensitive) < 0;
    });
    for (const TEntry& e : entries) {
        combo->addItem(e.Text);
        const int i = combo->count() - 1;
        if (kind.isValid()) combo->setItemData(i, kind, KindRole);
        combo->setItemData(i, e.Data, role);
    }
}

QToolButton* ToolButton(const QIcon& icon, const QString& tip, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setIcon(icon);
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setAutoRaise(true);
    return b;
}

} // namespace

TUnitListPanel::TUnitListPanel(TGameDocument& document, TPowerGrid& grid, QWidget* toolPanel,
                               const TResForm& res, const TAvatarImages& avatars, QMenu* unitMenu)
    : QObject(toolPanel), doc_(document), grid_(grid), res_(res), avatars_(avatars),
      unitMenu_(unitMenu) {
    CreateControls(toolPanel);
    CreateColumns();
    grid_.setAccessibleName("Units");
    grid_.OnDrawCell = [this](QPainter& p, int col, int row, QRect& txt, TGridDrawState) {
        DrawCell(p, col, row, txt);
    };
    grid_.OnSelectCell = [this](int, int row, bool& canSelect) { SelectCell(row, canSelect); };
    grid_.OnPictureText = [this](int col, int row) { return PictureText(col, row); };
    // Mouse presses arrive at the viewport and key presses at the grid itself, so both are
    // watched.
    viewport_ = grid_.viewport();
    viewport_->installEventFilter(this);
    grid_.installEventFilter(this);
    connect(&doc_, &TGameDocument::gameChanged, this, [this] { GameShown(); });
    for (auto changed : {&TGameDocument::turnChanged, &TGameDocument::levelChanged})
        connect(&doc_, changed, this, [this] { ShowAnew(); });
    connect(&doc_, &TGameDocument::unitsChanged, this, [this] { RefreshUnits(); });
    connect(&doc_, &TGameDocument::regionChanged, this, [this] {
        // A list of the whole level or of one fixed region does not depend on the selection and is
        // left alone.
        if (FollowsSelection()) RefreshUnits();
    });
    // Units whose orders have problems are marked in their number's cell.
    connect(&doc_, &TGameDocument::problemsChanged, this, [this] { grid_.viewport()->update(); });
}

void TUnitListPanel::ShowAnew() {
    FillRegionCombo();
    RefreshUnits();
}

void TUnitListPanel::GameShown() {
    // Another game: the list starts at the selected place again.
    RegionCombo->setCurrentIndex(-1);
    // With no current entry, FillRegionCombo falls back to "<selected region>".
    ShowAnew();
}

void TUnitListPanel::ApplySettings() {
    // Without the blocker, setting the button would run its toggled handler, which writes the
    // setting back and rebuilds the list.
    const QSignalBlocker blockLong(LongITBtn);
    LongITBtn->setChecked(doc_.Settings().UnitGrid.LongITs);
}

// Narrows the list to one object by a grid filter, replacing an earlier filter on the same column
// and keeping those on others. The filter lasts until the next RefreshUnits, which clears them
// all.
void TUnitListPanel::ShowObjectUnits(int objectNum) {
    const int column = Col(TUnitColumn::ObjectNr);
    // Runs backwards because deleting a filter moves the later ones down.
    for (int i = grid_.Filters.Count() - 1; i >= 0; --i)
        if (grid_.Filters[i].Column == column) grid_.Filters.Delete(i);
    grid_.Filters.Add(column, TFilterCondition::Equal, std::to_string(objectNum));
    grid_.RefreshRows();
}

void TUnitListPanel::CreateControls(QWidget* panel) {
    // The panel must already have a QHBoxLayout; the cast does not check it.
    auto* layout = static_cast<QHBoxLayout*>(panel->layout());
    const TResForm& res = res_;
    FactionCombo = new QComboBox(panel);
    FactionCombo->setAccessibleName("Faction");
    FactionCombo->setAccessibleDescription("Faction");
    FactionCombo->setToolTip("Faction");
    FactionCombo->setMinimumContentsLength(18);
    FactionCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FactionCombo->addItem("*", -1);
    MyFactionBtn =
        ToolButton(res.BtnImages.Icon(TResForm::TButton::MyFaction), "My faction", panel);
    AllFactionsBtn =
        ToolButton(res.BtnImages.Icon(TResForm::TButton::AllFactions), "All factions", panel);
    RegionCombo = new QComboBox(panel);
    RegionCombo->setAccessibleName("Region");
    RegionCombo->setAccessibleDescription("Region");
    RegionCombo->setToolTip("Region");
    RegionCombo->setMinimumContentsLength(22);
    RegionCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    LongITBtn =
        ToolButton(res.BtnImages.Icon(TResForm::TButton::LongItemTypes), "Long item types", panel);
    LongITBtn->setCheckable(true);
    for (QWidget* w : std::initializer_list<QWidget*>{FactionCombo, MyFactionBtn, AllFactionsBtn,
                                                      RegionCombo, LongITBtn})
        layout->addWidget(w);
    layout->addStretch(1);
    FillRegionCombo();

    // activated is sent only for the user's own choice, unlike currentIndexChanged, so the code
    // that refills the lists and sets their index does not set off a refresh.
    connect(FactionCombo, &QComboBox::activated, this, [this] { RefreshUnits(); });
    connect(MyFactionBtn, &QToolButton::clicked, this, [this] {
        const TGame* game = doc_.Game();
        // Refilling with this number selects the entry; RefreshUnits then reads it back through
        // ChosenFaction. The side entry is used only when the side has more than one faction.
        if (TFaction* player = game ? game->PlayerFaction() : nullptr)
            FillFactionCombo(SideFactions(*game).size() > 1 ? SideEntry : player->Num);
        RefreshUnits();
    });
    connect(AllFactionsBtn, &QToolButton::clicked, this, [this] {
        FactionCombo->setCurrentIndex(0);
        RefreshUnits();
    });
    connect(RegionCombo, &QComboBox::activated, this, [this] { RegionComboChange(); });
    connect(LongITBtn, &QToolButton::toggled, this, [this](bool down) {
        doc_.Settings().UnitGrid.LongITs = down;
        RefreshUnits();
    });
}

int TUnitListPanel::DefaultWidth(TUnitColumn column) {
    using C = TUnitColumn;
    switch (column) {
    case C::Faction:
    case C::Unit:
    case C::Object:
        return 110;
    case C::ObjectType:
        return 80;
    case C::FactionNr:
    case C::UnitNr:
    case C::ObjectNr:
        return 56;
    default:
        return 40; // the item types, headed by their pictures
    }
}

void TUnitListPanel::CreateColumns() {
    static const char* const captions[] = {"Faction",  "Faction Nr", "Unit",       "Unit Nr",
                                           "Men",      "Monsters",   "Horses",     "Wagons",
                                           "Weaponry", "Silver",     "Materials",  "Goods",
                                           "Object",   "Object Nr",  "Object Type"};
    // A column added to TUnitColumn without a caption, or the reverse, stops the build. The order
    // of the two still has to be kept by hand.
    static_assert(std::size(captions) == Col(TUnitColumn::Count));
    grid_.SetColCount(Col(TUnitColumn::Count));
    for (int i = 0; i < Col(TUnitColumn::Count); ++i) {
        const auto column = static_cast<TUnitColumn>(i);
        const bool text = column == TUnitColumn::Faction || column == TUnitColumn::Unit ||
                          column == TUnitColumn::Object || column == TUnitColumn::ObjectType;
        if (!text) grid_.AllCols(i)->Format = TColFormat::Number;
        grid_.AllCols(i)->SetWidth(DefaultWidth(column));
        grid_.SetAllCells(i, 0, captions[i]);
    }
    grid_.SetColor(clBlack);
    grid_.SetDefaultRowColor(clWhite);
    grid_.SetStickySelect(true);
    grid_.RefreshRows();
}

std::string TUnitListPanel::FactionText(const TFaction& faction) {
    if (faction.Num == 0) return "<unknown>";
    return faction.Name + " (" + std::to_string(faction.Num) + ")";
}

// Gives a faction's number, SideEntry for the player's side, or -1 for "*"; a list without a
// current entry counts as "*".
int TUnitListPanel::ChosenFaction() const {
    const QVariant v = FactionCombo->currentData(FactionRole);
    return v.isValid() ? v.toInt() : -1;
}

// An x of -1 means that no single place is chosen, which is the case for "*" and for a list
// without a current entry.
QPoint TUnitListPanel::ChosenRegion() const {
    const int index = RegionCombo->currentIndex();
    switch (index < 0 ? rkAll : RegionCombo->itemData(index, KindRole).toInt()) {
    case rkSelected:
        return doc_.Selected();
    case rkRegion:
        return RegionCombo->itemData(index, PlaceRole).toPoint();
    default:
        return {-1, 0};
    }
}

bool TUnitListPanel::FollowsSelection() const {
    return RegionCombo->currentIndex() >= 0 &&
           RegionCombo->currentData(KindRole).toInt() == rkSelected;
}

// The shown level's region of the chosen entry; none for "*".
TRegion* TUnitListPanel::FindRegionEntry(int index) const {
    if (index < 0 || RegionCombo->itemData(index, KindRole).toInt() == rkAll) return nullptr;
    // The place is read from the current entry and not from index, so callers have to pass the
    // current index, as FillFactionCombo does.
    const QPoint at = ChosenRegion();
    const TMap* map = doc_.ShownMap();
    return map ? map->FindRegion(at.x(), at.y()) : nullptr;
}

// Rebuilds the faction list for the chosen region and selects factionNum in it. The region list
// must be up to date beforehand, since its current entry decides which factions are listed.
void TUnitListPanel::FillFactionCombo(int factionNum) {
    FactionCombo->clear();
    FactionCombo->addItem("*", -1);
    const TGame* game = doc_.Game();
    if (!game) return;
    // With allies' reports in the turn, one entry lists the units of every faction of the
    // player's side.
    const bool allies = SideFactions(*game).size() > 1;
    if (allies) FactionCombo->addItem("<my side>", SideEntry);
    // The button says what it chooses.
    const QString mine = allies ? "My side" : "My faction";
    MyFactionBtn->setToolTip(mine);
    MyFactionBtn->setAccessibleName(mine);
    std::vector<TEntry> entries;
    // "*" and the side entry are already in the list, so neither is searched for in the turns
    // below.
    bool found = factionNum == -1 || (allies && factionNum == SideEntry);
    auto add = [&](const TFaction& f) {
        entries.push_back({ToQString(FactionText(f)), f.Num});
        found = found || f.Num == factionNum;
    };
    // Index 0 is "*" and -1 an empty list; both take the factions of the whole turn. A single
    // region gives only the factions present there, and none unless it was described this turn.
    if (RegionCombo->currentIndex() <= 0) {
        for (const auto& f : game->CurTurn().Factions)
            add(*f);
    } else if (const TRegion* r = FindRegionEntry(RegionCombo->currentIndex());
               r && r->FullInfo && r->TurnNum == game->CurTurn().Num) {
        for (const auto& local : r->LocalFactions)
            if (local.Faction) add(*local.Faction);
    }
    // The chosen faction stays selectable where it has no units.
    for (size_t t = 0; !found && t < game->Turns.size(); ++t)
        for (const auto& f : game->Turns[t]->Factions)
            if (f->Num == factionNum) {
                // The break leaves only the inner loop; the outer one stops because add has set
                // found.
                add(*f);
                break;
            }
    AddSorted(FactionCombo, std::move(entries), FactionRole);
    // A number that is nowhere to be found gives -1, which becomes 0, so "*" is selected. This
    // happens, for example, to the side entry when the new turn holds no allies.
    const int index = FactionCombo->findData(factionNum, FactionRole);
    FactionCombo->setCurrentIndex(std::max(index, 0));
}

void TUnitListPanel::FillRegionCombo() {
    // The player's choice stays where it still stands: "*", "<selected region>" or a region
    // the new list holds too.
    const int kind =
        RegionCombo->currentIndex() < 0 ? rkSelected : RegionCombo->currentData(KindRole).toInt();
    // Read before clear(), which takes the old entry's data with it.
    const QVariant place = RegionCombo->currentData(PlaceRole);
    RegionCombo->clear();
    RegionCombo->addItem("*", rkAll);
    RegionCombo->addItem("<selected region>", rkSelected);
    if (const TMap* map = doc_.ShownMap()) {
        std::vector<TEntry> entries;
        map->ForEachRegion([&](const TRegion* r) {
            // Regions known only from earlier turns are left out, as AddRegionUnits would list no
            // units for them.
            if (!r->FullInfo || r->TurnNum != map->Turn->Num) return;
            // A region without a town is told apart by its coordinates, as in "Forest (12,5)"; one
            // with a town reads like "Plain, Oakton".
            const std::string text = r->TownName.empty() ? r->Name + " (" + std::to_string(r->X) +
                                                               "," + std::to_string(r->Y) + ")"
                                                         : r->Name + ", " + r->TownName;
            entries.push_back({ToQString(text), QPoint(r->X, r->Y)});
        });
        AddSorted(RegionCombo, std::move(entries), PlaceRole, rkRegion);
    }
    int index = kind == rkAll ? 0 : 1;
    // Regions start at index 2. If the old place is missing, findData gives -1 and max(-1, 1)
    // selects "<selected region>".
    if (kind == rkRegion) index = std::max(RegionCombo->findData(place, PlaceRole), 1);
    RegionCombo->setCurrentIndex(index);
}

// Rebuilds the rows from both lists and settles the current unit. The unit shown is remembered
// first, since the document's current unit is set to null on the way and would otherwise be lost.
void TUnitListPanel::RefreshUnits() {
    TUnit* shown = doc_.CurrentUnit();
    grid_.Filters.Clear(); // ends an object filter of the region page
    // The unit page is shown afresh, even for the same unit.
    doc_.SetCurrentUnit(nullptr);
    FillFactionCombo(ChosenFaction());
    // Drops the unit rows and keeps the heading.
    grid_.SetRowCount(grid_.FixedRows());
    const TMap* map = doc_.ShownMap();
    // Read again after the refill, which may have fallen back to "*" when the old choice could not
    // be found.
    const int factionNum = ChosenFaction();
    if (map && !map->IsEmpty()) {
        if (RegionCombo->currentIndex() <= 0) {
            for (int y = map->MinY; y <= map->MaxY; ++y)
                for (int x = map->MinX; x <= map->MaxX; ++x)
                    AddRegionUnits(map->FindRegion(x, y), factionNum);
        } else {
            const QPoint at = ChosenRegion();
            AddRegionUnits(map->FindRegion(at.x(), at.y()), factionNum);
        }
    }
    // Refreshing the rows may select a cell; with the flag set, SelectCell neither changes the
    // current unit nor moves the map.
    refreshing_ = true;
    grid_.RefreshRows();
    refreshing_ = false;
    // An empty list leaves the document without a current unit.
    if (grid_.ViewRowCount() <= grid_.FixedRows()) return;
    // The unit the player was looking at stays in view.
    for (int r = grid_.FixedRows(); shown && r < grid_.ViewRowCount(); ++r)
        if (grid_.Rows(r)->Data == shown) {
            refreshing_ = true;
            grid_.SelectCell(grid_.Col(), r);
            refreshing_ = false;
            grid_.ShowCurrent();
            break;
        }
    // Either the row found above or, if the old unit is no longer listed, the row the grid made
    // current. SelectCell was muted, so the document is told here.
    if (auto* unit = static_cast<TUnit*>(grid_.CurrentData())) doc_.SetCurrentUnit(unit);
}

// Adds a row for each unit of the region that passes the faction choice. A null region, one
// without a full description and one last seen in an earlier turn add nothing, so callers may pass
// FindRegion's result unchecked.
void TUnitListPanel::AddRegionUnits(const TRegion* region, int factionNum) {
    const TGame* game = doc_.Game();
    if (!region || !region->FullInfo || region->TurnNum != game->CurTurn().Num) return;
    for (const auto& local : region->LocalFactions)
        for (TUnit* u : local.Units) {
            const TFaction* f = u->Faction;
            if (factionNum == SideEntry) {
                // The side is tested per unit, because it may span several factions and has no
                // single number to compare.
                if (!IsOwnSide(*game, f)) continue;
            } else if (factionNum != -1 && (!f || f->Num != factionNum)) {
                // A unit without a known faction is left out when one faction is chosen, but
                // listed under "*".
                continue;
            }
            TPowerGridRow& row = grid_.AddRow();
            row.Texts.resize(Col(TUnitColumn::Count));
            if (f) {
                row.Texts[Col(TUnitColumn::Faction)] = f->Name;
                // Faction number 0 stands for an unknown faction, so its cell stays empty.
                if (f->Num != 0) row.Texts[Col(TUnitColumn::FactionNr)] = std::to_string(f->Num);
            }
            // A unit with neither a faction nor an attitude keeps the grid's default row colour.
            if (f || u->Attitude != 0) row.Color = SideUnitColor(*game, *u);
            row.Texts[Col(TUnitColumn::Unit)] = u->Name;
            row.Texts[Col(TUnitColumn::UnitNr)] = std::to_string(u->Num);
            // The item columns follow the item types in the same order, so a type's distance from
            // Men is also its column's distance: the type two after Men goes into the column two
            // after "Men". A new type needs a column at the matching place.
            for (int type = ItemTypeNumber(ItemType::Men); type < ItemTypeCount; ++type)
                row.Texts[Col(TUnitColumn::Men) + type - ItemTypeNumber(ItemType::Men)] =
                    std::to_string(CountItems(*u, ItemTypeOf(type)));
            if (const TStruct* s = u->Struct) {
                row.Texts[Col(TUnitColumn::Object)] = s->Name;
                row.Texts[Col(TUnitColumn::ObjectNr)] = std::to_string(s->Num);
                if (s->Data) row.Texts[Col(TUnitColumn::ObjectType)] = s->Data->Name;
            }
            // The pointer ties the row to the unit in the game, so rows must be rebuilt whenever
            // units are replaced.
            row.Data = u;
        }
}

// Makes a unit current at the request of other parts of the window. It does nothing outside the
// normal map mode, so a route or a give in progress is not disturbed.
void TUnitListPanel::ChooseUnit(TUnit* unit) {
    if (!unit || doc_.MapMode() != TMapMode::Normal) return;
    for (int r = grid_.FixedRows(); r < grid_.ViewRowCount(); ++r)
        if (grid_.Rows(r)->Data == unit) {
            grid_.SelectCell(grid_.Col(), r);
            grid_.ShowCurrent();
            break;
        }
    // Needed besides the row selection, because the unit may have no row under the present
    // filters.
    doc_.SetCurrentUnit(unit);
}

void TUnitListPanel::RegionComboChange() {
    RefreshUnits();
    const QPoint at = ChosenRegion();
    if (at.x() < 0 || RegionCombo->currentData(KindRole).toInt() != rkRegion) return;
    // Only a fixed region moves the map. The list does not follow the selection then, so the move
    // does not lead to a second refresh through regionChanged.
    doc_.Select(at.x(), at.y(), true);
}

// Draws the pictures and special texts of a cell. txt is both input and result: what is left of it
// is the room for the cell's ordinary text, so a branch either moves its left edge past a picture
// or empties it.
void TUnitListPanel::DrawCell(QPainter& p, int col, int row, QRect& txt) {
    const int i = grid_.Cols(col)->Index();
    const TResForm& res = res_;
    if (row < grid_.FixedRows()) {
        // The item-type columns are headed by pictures.
        if (i >= Col(TUnitColumn::Men) && i <= Col(TUnitColumn::Goods)) {
            // Item columns lie three above the item type numbers: column 4, "Men", gives type 1.
            // DrawCell relies on this again for the long item names.
            res.BtnImages.Draw(p, txt.left() + 1, txt.top() - 1,
                               ItemTypePicture(ItemTypeOf(i - 3)));
            // Left one past right makes the width 0, so no text is drawn beside the picture.
            txt.setLeft(txt.right() + 1);
        }
        return;
    }
    const auto* unit = grid_.Rows(row)->DataAs<TUnit>();
    if (!unit) return;
    auto write = [&](const QString& text) {
        p.save();
        // Intersecting keeps the clipping the painter already has, so long text cannot run outside
        // the cell.
        p.setClipRect(txt, Qt::IntersectClip);
        p.drawText(txt.left() + 2, txt.top() + 2 + p.fontMetrics().ascent(), text);
        p.restore();
        txt.setLeft(txt.right() + 1);
    };
    if (i == Col(TUnitColumn::UnitNr) && doc_.HasProblems(*unit)) {
        // The unit page's messages tell what is wrong with its orders.
        res.BtnImages.Draw(p, txt.left() + 1, txt.top(), TResForm::TButton::Warning);
        // Leaves 17 pixels for the picture; the unit's number still follows it.
        txt.setLeft(txt.left() + 17);
    } else if (i == Col(TUnitColumn::Object) && unit->Struct) {
        const TStruct& s = *unit->Struct;
        // The first unit in an object's list counts as its owner and gets the object's own icon;
        // the others get the picture of the object's type. PictureText uses the same test.
        if (!s.Units.empty() && s.Units.front() == unit)
            DrawStructIcon(res, p, txt.left() + 1, txt.top(), s);
        else if (s.Data)
            res.BtnImages.Draw(p, txt.left() + 1, txt.top(), ObjectTypePicture(s.Data->Type));
        txt.setLeft(txt.left() + 17);
    } else if (i == Col(TUnitColumn::Unit) && doc_.Settings().MainWin.MarkAvUnits && doc_.Game() &&
               avatars_.State(doc_.Game()->AvFilters, *unit) != 0) {
        // Kept because write empties txt, while the corner mark needs the full cell.
        const QRect r = txt;
        write(QString::fromLatin1(grid_.Cells(col, row)));
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(grid_.ToQColor(grid_.LinesColor()));
        // QRect::right() is left + width - 1, hence the + 1. In a cell from 0 with width 100 the
        // corners lie at x 96, 100 and 100, a small triangle in the top right.
        const QPoint corner[] = {
            {r.right() + 1 - 4, r.top()}, {r.right() + 1, r.top() + 4}, {r.right() + 1, r.top()}};
        p.drawPolygon(corner, 3);
        p.restore();
    } else if (i >= Col(TUnitColumn::Men) && i <= Col(TUnitColumn::Goods) &&
               doc_.Settings().UnitGrid.LongITs) {
        const ItemType type = ItemTypeOf(i - 3);
        const int n = CountItems(*unit, type);
        if (n <= 0) return;
        const TItem* first = nullptr;
        bool more = false;
        // The search stops at the second item of the type, which is enough to know that the name
        // needs "...". If the first item's amount is 3 and another kind follows, the label is the
        // first one's plural with "..." after it.
        for (const TItem& item : unit->Items)
            if (item.Data && item.Data->KnownType() == type) {
                if (first) {
                    more = true;
                    break;
                }
                first = &item;
            }
        std::string label = first->Amount == 1 ? first->Data->Name : first->Data->Plural;
        if (more) label += "...";
        write(QString::number(n) + " " + ToQString(label));
    }
}

// The words for what DrawCell shows as pictures only: the warning and the owner's flag.
QString TUnitListPanel::PictureText(int col, int row) const {
    // The row may be missing here, so it is tested before its unit is read. The conditions below
    // have to match those in DrawCell, or the words and the pictures disagree.
    const auto* unit = grid_.Rows(row) ? grid_.Rows(row)->DataAs<TUnit>() : nullptr;
    if (!unit) return {};
    const int i = grid_.Cols(col)->Index();
    if (i == Col(TUnitColumn::UnitNr) && doc_.HasProblems(*unit)) return "orders have problems";
    const TStruct* s = unit->Struct;
    if (i == Col(TUnitColumn::Object) && s && !s->Units.empty() && s->Units.front() == unit)
        return "owner";
    return {};
}

// Handles a row being selected, by the player or by code. In give mode the row names the receiver,
// in normal mode it becomes the current unit, and in other modes, such as route planning, it
// changes nothing in the document.
void TUnitListPanel::SelectCell(int row, bool& canSelect) {
    auto* unit = grid_.Rows(row) ? grid_.Rows(row)->DataAs<TUnit>() : nullptr;
    if (!unit || refreshing_) return;
    if (doc_.MapMode() == TMapMode::GiveTarget) {
        if (unit != doc_.CurrentUnit()) {
            doc_.ChooseGiveTarget(*unit);
            // Refusing the selection keeps the grid on the giving unit, which is still the current
            // one.
            canSelect = false;
        }
        return;
    }
    if (doc_.MapMode() != TMapMode::Normal) return;
    doc_.SetCurrentUnit(unit);
    // In the list of every region the map goes to the unit chosen.
    if (RegionCombo->currentIndex() == 0 && unit->Region)
        doc_.Select(unit->Region->X, unit->Region->Y, true);
}

bool TUnitListPanel::eventFilter(QObject* watched, QEvent* event) {
    // Compared by the pointer kept: the grid may be half destroyed when its viewport goes.
    if (watched == viewport_ && event->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(event);
        // The press is not swallowed: the base class returns false, so the grid handles it
        // afterwards, with the menu already set or removed.
        GridMouseDown(e->position().toPoint(), e->button() == Qt::RightButton);
    } else if (watched == &grid_ && event->type() == QEvent::KeyPress &&
               TPowerGrid::IsMenuKey(*static_cast<QKeyEvent*>(event))) {
        OfferMenu(grid_.Row());
    }
    return QObject::eventFilter(watched, event);
}

// The order menu belongs to a right click on a unit's row, or to the menu keys on the
// current one; anywhere else there is none.
void TUnitListPanel::GridMouseDown(const QPoint& pos, bool right) {
    // Cleared on each press, so that a menu offered for an earlier row does not open on the
    // heading or on empty space.
    grid_.SetPopupMenu(nullptr);
    int col = 0, row = 0;
    if (right && grid_.MouseToCell(pos, col, row)) OfferMenu(row);
}

void TUnitListPanel::OfferMenu(int row) {
    grid_.SetPopupMenu(nullptr);
    // The heading and positions past the last row have no unit.
    if (row < grid_.FixedRows() || row >= grid_.ViewRowCount()) return;
    auto* unit = grid_.Rows(row)->DataAs<TUnit>();
    if (!unit) return;
    // A right click ends give mode without giving.
    if (doc_.MapMode() == TMapMode::GiveTarget) doc_.SetMapMode(TMapMode::Normal);
    // Has to come after give mode is ended, since in that mode SelectCell would take this row's
    // unit as the receiver. Selecting the row before the menu is set makes its unit the current
    // one first.
    grid_.SelectCell(grid_.Col(), row);
    grid_.SetPopupMenu(unitMenu_);
}

} // namespace hq
