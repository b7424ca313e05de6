#include "mainwindow/UnitListPanel.h"

#include "controls/PowerGrid.h"
#include "controls/QtText.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/RegionPanel.h"
#include "mainwindow/UnitPanel.h"
#include "model/Game.h"
#include "model/Region.h"
#include "model/UnitLoad.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

namespace hq {

namespace {

enum TRegionKind { rkAll, rkSelected, rkRegion };
constexpr int KindRole = Qt::UserRole;
constexpr int PlaceRole = Qt::UserRole + 1;
constexpr int FactionRole = Qt::UserRole;

struct TEntry {
    QString Text;
    QVariant Data;
};

// Appends the entries sorted as a sorted drop-down list sorts them, without regard to
// case, each with its data in role and, when given, its kind of entry.
void AddSorted(QComboBox* combo, std::vector<TEntry> entries, int role, const QVariant& kind = {}) {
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

TUnitListPanel::TUnitListPanel(TMainForm& form)
    : QObject(&form), form_(form), grid_(*form.UnitGrid) {
    CreateControls();
    grid_.setAccessibleName("Units");
    grid_.OnDrawCell = [this](QPainter& p, int col, int row, QRect& txt, TGridDrawState) {
        DrawCell(p, col, row, txt);
    };
    grid_.OnSelectCell = [this](int, int row, bool& canSelect) { SelectCell(row, canSelect); };
    viewport_ = grid_.viewport();
    viewport_->installEventFilter(this);
}

void TUnitListPanel::CreateControls() {
    QWidget* panel = form_.UnitToolPanel;
    auto* layout = static_cast<QHBoxLayout*>(panel->layout());
    const TResForm& res = form_.Res();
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

    connect(FactionCombo, &QComboBox::activated, this, [this] { RefreshUnits(); });
    connect(MyFactionBtn, &QToolButton::clicked, this, [this] {
        if (TFaction* player = form_.Game() ? form_.Game()->PlayerFaction() : nullptr)
            FillFactionCombo(player->Num);
        RefreshUnits();
    });
    connect(AllFactionsBtn, &QToolButton::clicked, this, [this] {
        FactionCombo->setCurrentIndex(0);
        RefreshUnits();
    });
    connect(RegionCombo, &QComboBox::activated, this, [this] { RegionComboChange(); });
    connect(LongITBtn, &QToolButton::toggled, this, [this](bool down) {
        form_.Settings().UnitGrid.LongITs = down;
        RefreshUnits();
    });
}

int TUnitListPanel::DefaultWidth(int column) {
    switch (column) {
    case ucFaction:
    case ucUnit:
    case ucObject:
        return 110;
    case ucObjectType:
        return 80;
    case ucFactionNr:
    case ucUnitNr:
    case ucObjectNr:
        return 56;
    default:
        return 40; // the item types, headed by their pictures
    }
}

std::string TUnitListPanel::FactionText(const TFaction& faction) {
    if (faction.Num == 0) return "<unknown>";
    return faction.Name + " (" + std::to_string(faction.Num) + ")";
}

int TUnitListPanel::ChosenFaction() const {
    const QVariant v = FactionCombo->currentData(FactionRole);
    return v.isValid() ? v.toInt() : -1;
}

QPoint TUnitListPanel::ChosenRegion() const {
    const int index = RegionCombo->currentIndex();
    switch (index < 0 ? rkAll : RegionCombo->itemData(index, KindRole).toInt()) {
    case rkSelected: {
        const TMapPoint hex = form_.HexMap->Selected();
        return form_.HexToGame(hex.X, hex.Y);
    }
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
    if (index < 0 || RegionCombo->itemData(index, KindRole).toInt() == rkAll || !form_.Game())
        return nullptr;
    const QPoint at = ChosenRegion();
    const TMap* map = form_.Game()->CurMap(form_.Settings().Map.Level);
    return map ? map->FindRegion(at.x(), at.y()) : nullptr;
}

void TUnitListPanel::FillFactionCombo(int factionNum) {
    FactionCombo->clear();
    FactionCombo->addItem("*", -1);
    const TGame* game = form_.Game();
    if (!game) return;
    std::vector<TEntry> entries;
    bool found = factionNum == -1;
    auto add = [&](const TFaction& f) {
        entries.push_back({ToQString(FactionText(f)), f.Num});
        found = found || f.Num == factionNum;
    };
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
                add(*f);
                break;
            }
    AddSorted(FactionCombo, std::move(entries), FactionRole);
    const int index = FactionCombo->findData(factionNum, FactionRole);
    FactionCombo->setCurrentIndex(std::max(index, 0));
}

void TUnitListPanel::FillRegionCombo() {
    RegionCombo->clear();
    RegionCombo->addItem("*", rkAll);
    RegionCombo->addItem("<selected region>", rkSelected);
    const TGame* game = form_.Game();
    if (const TMap* map = game ? game->CurMap(form_.Settings().Map.Level) : nullptr) {
        std::vector<TEntry> entries;
        map->ForEachRegion([&](const TRegion* r) {
            if (!r->FullInfo || r->TurnNum != map->Turn->Num) return;
            const std::string text = r->TownName.empty() ? r->Name + " (" + std::to_string(r->X) +
                                                               "," + std::to_string(r->Y) + ")"
                                                         : r->Name + ", " + r->TownName;
            entries.push_back({ToQString(text), QPoint(r->X, r->Y)});
        });
        AddSorted(RegionCombo, std::move(entries), PlaceRole, rkRegion);
    }
    RegionCombo->setCurrentIndex(1);
}

void TUnitListPanel::RefreshUnits() {
    TUnitPanel& panel = *form_.UnitPanel;
    TUnit* shown = panel.Unit();
    grid_.Filters.Clear(); // ends an object filter of the region page
    panel.ClearUnit();
    FillFactionCombo(ChosenFaction());
    grid_.SetRowCount(grid_.FixedRows());
    const TGame* game = form_.Game();
    const TMap* map = game ? game->CurMap(form_.Settings().Map.Level) : nullptr;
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
    refreshing_ = true;
    grid_.RefreshRows();
    refreshing_ = false;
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
    if (auto* unit = static_cast<TUnit*>(grid_.CurrentData())) panel.ShowUnit(*unit);
}

void TUnitListPanel::AddRegionUnits(const TRegion* region, int factionNum) {
    const TGame* game = form_.Game();
    if (!region || !region->FullInfo || region->TurnNum != game->CurTurn().Num) return;
    for (const auto& local : region->LocalFactions)
        for (TUnit* u : local.Units) {
            const TFaction* f = u->Faction;
            if (factionNum != -1 && (!f || f->Num != factionNum)) continue;
            TPowerGridRow& row = grid_.AddRow();
            row.Texts.resize(ucCount);
            if (f) {
                row.Texts[ucFaction] = f->Name;
                if (f->Num != 0) row.Texts[ucFactionNr] = std::to_string(f->Num);
                row.Color = f->EffectiveColor(game->Colors);
            }
            row.Texts[ucUnit] = u->Name;
            row.Texts[ucUnitNr] = std::to_string(u->Num);
            for (int type = ItemTypeNumber(ItemType::Men); type < ItemTypeCount; ++type)
                row.Texts[ucMen + type - ItemTypeNumber(ItemType::Men)] =
                    std::to_string(CountItems(*u, ItemTypeOf(type)));
            if (const TStruct* s = u->Struct) {
                row.Texts[ucObject] = s->Name;
                row.Texts[ucObjectNr] = std::to_string(s->Num);
                if (s->Data) row.Texts[ucObjectType] = s->Data->Name;
            }
            row.Data = u;
        }
}

void TUnitListPanel::RegionComboChange() {
    RefreshUnits();
    const QPoint at = ChosenRegion();
    if (at.x() < 0 || RegionCombo->currentData(KindRole).toInt() != rkRegion) return;
    const QPoint hex = form_.GameToHex(at.x(), at.y());
    form_.HexMap->SetSelected(hex.x(), hex.y());
    form_.HexMap->CenterOn(hex.x(), hex.y());
}

void TUnitListPanel::DrawCell(QPainter& p, int col, int row, QRect& txt) {
    const int i = grid_.Cols(col)->Index();
    const TResForm& res = form_.Res();
    if (row < grid_.FixedRows()) {
        // The item-type columns are headed by pictures.
        if (i >= ucMen && i <= ucGoods) {
            res.BtnImages.Draw(p, txt.left() + 1, txt.top() - 1,
                               ItemTypePicture(ItemTypeOf(i - 3)));
            txt.setLeft(txt.right() + 1);
        }
        return;
    }
    const auto* unit = grid_.Rows(row)->DataAs<TUnit>();
    if (!unit) return;
    auto write = [&](const QString& text) {
        p.save();
        p.setClipRect(txt, Qt::IntersectClip);
        p.drawText(txt.left() + 2, txt.top() + 2 + p.fontMetrics().ascent(), text);
        p.restore();
        txt.setLeft(txt.right() + 1);
    };
    if (i == ucUnitNr && HasOrderProblems && HasOrderProblems(*unit)) {
        // The unit page's messages tell what is wrong with its orders.
        res.BtnImages.Draw(p, txt.left() + 1, txt.top(), TResForm::TButton::Warning);
        txt.setLeft(txt.left() + 17);
    } else if (i == ucObject && unit->Struct) {
        const TStruct& s = *unit->Struct;
        if (!s.Units.empty() && s.Units.front() == unit)
            TRegionPanel::DrawStructIcon(res, p, txt.left() + 1, txt.top(), s);
        else if (s.Data)
            res.BtnImages.Draw(p, txt.left() + 1, txt.top(), ObjectTypePicture(s.Data->Type));
        txt.setLeft(txt.left() + 17);
    } else if (i == ucUnit && form_.Settings().MainWin.MarkAvUnits && AvatarState &&
               AvatarState(*unit) != 0) {
        const QRect r = txt;
        write(QString::fromLatin1(grid_.Cells(col, row)));
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(grid_.ToQColor(grid_.LinesColor()));
        const QPoint corner[] = {
            {r.right() + 1 - 4, r.top()}, {r.right() + 1, r.top() + 4}, {r.right() + 1, r.top()}};
        p.drawPolygon(corner, 3);
        p.restore();
    } else if (i >= ucMen && i <= ucGoods && form_.Settings().UnitGrid.LongITs) {
        const ItemType type = ItemTypeOf(i - 3);
        const int n = CountItems(*unit, type);
        if (n <= 0) return;
        const TItem* first = nullptr;
        bool more = false;
        for (const TItem& item : unit->Items)
            if (item.Data && item.Data->Type == type) {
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

void TUnitListPanel::SelectCell(int row, bool& canSelect) {
    auto* unit = grid_.Rows(row) ? grid_.Rows(row)->DataAs<TUnit>() : nullptr;
    if (!unit || refreshing_) return;
    if (form_.MapMode == 1) {
        if (OnGiveTarget && unit != form_.UnitPanel->Unit()) {
            OnGiveTarget(*unit);
            canSelect = false;
        }
        return;
    }
    if (form_.MapMode == 0 && unit != form_.UnitPanel->Unit()) form_.UnitPanel->ShowUnit(*unit);
}

bool TUnitListPanel::eventFilter(QObject* watched, QEvent* event) {
    // Compared by the pointer kept: the grid may be half destroyed when its viewport goes.
    if (watched == viewport_ && event->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(event);
        GridMouseDown(e->position().toPoint(), e->button() == Qt::RightButton);
    }
    return QObject::eventFilter(watched, event);
}

// The order menu belongs to a right click on a unit's row; anywhere else there is none.
void TUnitListPanel::GridMouseDown(const QPoint& pos, bool right) {
    grid_.SetPopupMenu(nullptr);
    int col = 0, row = 0;
    if (!right || !grid_.MouseToCell(pos, col, row) || row < grid_.FixedRows() ||
        row >= grid_.ViewRowCount())
        return;
    auto* unit = grid_.Rows(row)->DataAs<TUnit>();
    if (!unit) return;
    if (form_.MapMode == 1) { // a right click ends give mode
        form_.MapMode = 0;
        if (OnGiveCancel) OnGiveCancel();
    }
    grid_.SelectCell(grid_.Col(), row);
    if (UnitMenu) grid_.SetPopupMenu(UnitMenu(*unit));
}

} // namespace hq
