#include "mainwindow/RegionPanel.h"

#include "controls/PowerGrid.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/PanelText.h"
#include "model/Game.h"
#include "model/Region.h"
#include "model/UnitLoad.h"
#include "resources/Resources.h"
#include "settings/Config.h"
#include "text/AtlaDate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace hq {

namespace {

constexpr int UnitGridObjectNr = 13; // the unit list's "Object Nr" column

QLabel* BoldCaption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setFixedHeight(15);
    label->setAccessibleName(text.trimmed().chopped(1)); // without the colon
    return label;
}

QFont DecorativeFont(int pixels) {
    QFont f("Black Chancery");
    f.setStyleHint(QFont::Decorative);
    f.setPixelSize(pixels);
    return f;
}

QString Number(int n) {
    return QString::number(n);
}

} // namespace

TRegionPanel::TRegionPanel(TMainForm& form, QWidget* parent) : QWidget(parent), form_(form) {
    setAccessibleName("Region");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 2, 1, 2);
    outer->setSpacing(2);

    auto* top = new QHBoxLayout;
    GateImage = new QLabel(this);
    GateImage->setPixmap(form_.Res().Extras[TResForm::TExtra::Gate]);
    GateImage->setAccessibleName("Gate");
    GateImage->hide();
    GateLabel = ValueLabel("Gate", this);
    LandLabel = ValueLabel("Province", this);
    LandLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LandLabel->setFont(DecorativeFont(21));
    top->addWidget(GateImage);
    top->addWidget(GateLabel);
    top->addWidget(LandLabel, 1);
    outer->addLayout(top);

    auto* facts = new QGridLayout;
    facts->setHorizontalSpacing(4);
    facts->setVerticalSpacing(1);
    int row = 0;
    auto line = [&](const QString& caption, QLabel*& value) {
        value = ValueLabel(caption, this);
        facts->addWidget(CaptionLabel(caption, this), row, 0);
        facts->addWidget(value, row++, 1);
    };
    line("Hex", HexLabel);
    line("Settlement", SettlLabel);
    line("Peasants", PeasantsLabel);
    line("Tax Rate", TaxRateLabel);
    WagesLabel = ValueLabel("Wages", this);
    // Beside its maximum, the wages keep their width.
    WagesLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    WagesLabel->setMinimumWidth(0);
    MaxWagesLabel = ValueLabel("Maximum wages", this);
    auto* wages = new QHBoxLayout;
    wages->setSpacing(4);
    wages->addWidget(WagesLabel);
    wages->addWidget(MaxWagesLabel, 1);
    facts->addWidget(CaptionLabel("Wages", this), row, 0);
    facts->addLayout(wages, row++, 1);
    line("Entertainment", EnterLabel);
    facts->setColumnStretch(1, 1);
    outer->addLayout(facts);

    WeatherLabel = ValueLabel("Weather", this);
    WeatherLabel->setWordWrap(true);
    QSizePolicy wrapped(QSizePolicy::Ignored, QSizePolicy::Minimum);
    wrapped.setHeightForWidth(true); // as the word wrap asks
    WeatherLabel->setSizePolicy(wrapped);
    // The longest sentences ("monsoon season") take three lines of the narrow page.
    WeatherLabel->setMinimumHeight(3 * fontMetrics().height());
    WeatherLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    outer->addWidget(WeatherLabel);

    CreateTables();
    outer->addWidget(RegionTables, 1);
    ClearRegion();
}

void TRegionPanel::CreateTables() {
    RegionTables = new QTabWidget(this);
    RegionTables->setAccessibleName("Region tables");
    RegionTables->setTabPosition(QTabWidget::South);
    RegionTables->setDocumentMode(true);
    MakeTabsCompact(RegionTables);

    QVBoxLayout* tradeLayout = AddPage(RegionTables, "Trade");
    QWidget* trade = tradeLayout->parentWidget();
    tradeLayout->setSpacing(0);
    WantedGrid = NewItemGrid(3, trade);
    WantedGrid->setAccessibleName("Wanted");
    ForSaleGrid = NewItemGrid(3, trade);
    ForSaleGrid->setAccessibleName("For Sale");
    // The two grids share the page evenly under their captions.
    tradeLayout->addWidget(BoldCaption(" Wanted:", trade));
    tradeLayout->addWidget(WantedGrid, 1);
    tradeLayout->addWidget(BoldCaption(" For Sale:", trade));
    tradeLayout->addWidget(ForSaleGrid, 1);

    ProductGrid = NewItemGrid(2, nullptr);
    ProductGrid->setAccessibleName("Products");
    AddPage(RegionTables, "Products")->addWidget(ProductGrid);

    StructGrid = new TPowerGrid;
    StructGrid->setAccessibleName("Objects");
    StructGrid->SetColCount(8);
    // The name with its picture, the type's name, and numbers.
    const int widths[] = {90, 36, 64, 36, 36, 44, 36, 36};
    for (int c = 0; c < 8; ++c)
        StructGrid->AllCols(c)->SetWidth(widths[c]);
    StructGrid->SetSorted(false);
    StructGrid->OnDrawCell = [this](QPainter& p, int col, int row, QRect& txt, TGridDrawState) {
        if (row < StructGrid->FixedRows() || StructGrid->Cols(col)->Index() != 0) return;
        if (const auto* object = StructGrid->Rows(row)->DataAs<TStruct>()) {
            DrawStructIcon(form_.Res(), p, txt.left() + 1, txt.top(), *object);
            txt.setLeft(txt.left() + 18);
        }
    };
    StructGrid->OnDblClick = [this](int, int) { StructGridDblClick(); };
    AddPage(RegionTables, "Objects")->addWidget(StructGrid);

    BattleMemo = new QPlainTextEdit;
    BattleMemo->setAccessibleName("Battle report");
    BattleMemo->setReadOnly(true);
    BattleMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    BattleMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BattleMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BattleMemo->setBackgroundRole(QPalette::Button);
    QPalette pal = BattleMemo->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    BattleMemo->setPalette(pal);
    AddPage(RegionTables, "Battles")->addWidget(BattleMemo);

    connect(RegionTables, &QTabWidget::currentChanged, this,
            [this](int page) { form_.Settings().MainWin.RegionTab = page; });
}

TPowerGrid* TRegionPanel::NewItemGrid(int columns, QWidget* parent) {
    auto* grid = new TPowerGrid(parent);
    grid->SetFixedRows(0);
    grid->SetColCount(columns);
    grid->SetSorted(false);
    grid->AllCols(0)->SetWidth(40);
    grid->AllCols(1)->SetWidth(columns > 2 ? 100 : 140);
    if (columns > 2) grid->AllCols(2)->SetWidth(45);
    grid->SetRowCount(0);
    grid->RefreshRows();
    grid->OnDrawCell = [this, grid](QPainter& p, int col, int row, QRect& txt, TGridDrawState) {
        DrawItemCell(form_.Res(), *grid, p, col, row, txt);
    };
    grid->OnDblClick = [this, grid](int, int row) {
        const auto* item = grid->Rows(row)->DataAs<TItem>();
        if (item && item->Data && OnEditItem) OnEditItem(*item->Data);
    };
    return grid;
}

void TRegionPanel::FillItemGrid(TPowerGrid& grid, const TItemList& items) {
    grid.SetRowCount(grid.FixedRows());
    for (const TItem& item : items) {
        TPowerGridRow& row = grid.AddRow();
        row.Texts.resize(grid.ColCount());
        if (item.Amount >= 0) row.Texts[0] = std::to_string(item.Amount);
        if (item.Data) row.Texts[1] = item.Amount == 1 ? item.Data->Name : item.Data->Plural;
        if (grid.ColCount() > 2) row.Texts[2] = "$" + std::to_string(item.Price);
        row.Data = const_cast<TItem*>(&item);
    }
    grid.RefreshRows();
}

void TRegionPanel::DrawItemCell(const TResForm& res, TPowerGrid& grid, QPainter& canvas, int col,
                                int row, QRect& txtRect) {
    if (row < grid.FixedRows() || grid.Cols(col)->Index() != 1) return;
    const auto* item = grid.Rows(row)->DataAs<TItem>();
    if (!item || !item->Data) return;
    res.BtnImages.Draw(canvas, txtRect.left() + 1, txtRect.top(),
                       ItemTypePicture(item->Data->Type));
    txtRect.setLeft(txtRect.left() + 18);
}

const QPixmap& TRegionPanel::FactionFlag(const TResForm& res, const TFaction& faction) {
    return res.FactionMarker(faction.Data ? faction.Data->MarkerColor : 0xFFFFFF);
}

void TRegionPanel::DrawStructIcon(const TResForm& res, QPainter& canvas, int x, int y,
                                  const TStruct& object) {
    if (object.Data) res.BtnImages.Draw(canvas, x, y, ObjectTypePicture(object.Data->Type));
    if (!object.Units.empty() && object.Units.front()->Faction)
        canvas.drawPixmap(x - 2, y - 1, FactionFlag(res, *object.Units.front()->Faction));
}

void TRegionPanel::ShowRegion(const TRegion& r) {
    const int curTurn = form_.Game() ? form_.Game()->CurTurn().Num : r.TurnNum;
    SetValue(LandLabel, r.Name);
    GateImage->setVisible(r.Gate != 0);
    SetValue(GateLabel, r.Gate != 0 ? Number(r.Gate) : QString());

    QString hex = r.Terrain ? ToQString(r.Terrain->Name) : QString();
    hex += QString(" (%1,%2)").arg(r.X).arg(r.Y);
    if (r.TurnNum != curTurn)
        hex += r.TurnNum <= 0 ? QString(", archive")
                              : ", " + QString::fromStdString(TurnToShortDate(r.TurnNum));
    SetValue(HexLabel, hex);
    const int townType = r.TownType >= 0 && r.TownType < 4 ? r.TownType : 0;
    SetValue(SettlLabel, r.TownName + " " + TownTypeNames[townType]);
    SetValue(PeasantsLabel, r.Race ? std::to_string(r.Peasants) + " " + r.Race->Plural : "");
    SetValue(TaxRateLabel, Number(r.Silver));
    SetValue(WagesLabel, Number(r.Wages));
    SetValue(MaxWagesLabel, r.MaxWages > 0 ? QString("(Max: %1)").arg(r.MaxWages) : QString());
    SetValue(EnterLabel, Number(r.Entertainment));
    if (r.WeatherLast && r.WeatherNext)
        SetValue(WeatherLabel, r.WeatherLast->LastText + " was " + r.WeatherLast->Name +
                                   " last month; " + r.WeatherNext->NextText + " will be " +
                                   r.WeatherNext->Name + " next month.");
    else
        SetValue(WeatherLabel, QString());

    FillItemGrid(*WantedGrid, r.Wanted);
    FillItemGrid(*ForSaleGrid, r.ForSale);
    FillItemGrid(*ProductGrid, r.Products);
    FillStructGrid(r);
    if (r.Battle) {
        QStringList lines;
        lines.reserve(static_cast<qsizetype>(r.Battle->size()));
        for (const std::string& l : *r.Battle)
            lines << ToQString(l);
        BattleMemo->setPlainText(lines.join('\n'));
    } else {
        BattleMemo->clear();
    }
}

void TRegionPanel::FillStructGrid(const TRegion& r) {
    const int curTurn = form_.Game() ? form_.Game()->CurTurn().Num : r.TurnNum;
    StructGrid->SetRowCount(StructGrid->FixedRows());
    for (const auto& object : r.Structs) {
        const TStructData* type = object->Data;
        const bool transport = type && type->Transport;
        // Ships seen in an older turn have sailed on since.
        if (transport && r.TurnNum != curTurn) continue;
        int men = 0;
        for (const TUnit* u : object->Units)
            men += CountItems(*u, ItemType::Men);
        TPowerGridRow& row = StructGrid->AddRow();
        row.Texts = {object->Name,
                     std::to_string(object->Num),
                     type ? type->Name : std::string(),
                     object->Needs > 0 ? std::to_string(object->Needs) : std::string(),
                     transport ? std::to_string(StructLoad(*object)) : std::string(),
                     transport ? std::to_string(type->Capacity) : std::string(),
                     std::to_string(men),
                     type ? std::to_string(type->Size) : std::string()};
        row.Data = object.get();
    }
    StructGrid->RefreshRows();
}

void TRegionPanel::ClearRegion() {
    for (QLabel* l : {LandLabel, GateLabel, SettlLabel, PeasantsLabel, TaxRateLabel, WagesLabel,
                      MaxWagesLabel, EnterLabel, WeatherLabel})
        SetValue(l, QString());
    GateImage->hide();
    SetValue(HexLabel, QString("unknown"));
    for (TPowerGrid* g : {WantedGrid, ForSaleGrid, ProductGrid}) {
        g->SetRowCount(g->FixedRows());
        g->RefreshRows();
    }
    StructGrid->SetRowCount(StructGrid->FixedRows());
    StructGrid->RefreshRows();
    BattleMemo->clear();
}

void TRegionPanel::StructGridDblClick() {
    const auto* object = static_cast<const TStruct*>(StructGrid->CurrentData());
    if (!object) return;
    TPowerGrid& units = *form_.UnitGrid;
    for (int i = units.Filters.Count() - 1; i >= 0; --i)
        if (units.Filters[i].Column == UnitGridObjectNr) units.Filters.Delete(i);
    units.Filters.Add(UnitGridObjectNr, TFilterCondition::Equal, std::to_string(object->Num));
    units.RefreshRows();
}

} // namespace hq
