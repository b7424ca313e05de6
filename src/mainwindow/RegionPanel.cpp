/*
 * Builds the region page once, in the constructor, and refills it whenever the document reports
 * another game, turn, level or region. Those signals lead to ShowSelected, which hands the
 * selected region to ShowRegion or, when there is none, blanks the page with ClearRegion. The rows
 * of the grids keep bare pointers into the region shown, so the page has to be refilled or cleared
 * before that region goes away. Choices made on the page leave it as signals, while the open tab
 * is written straight to the settings.
 */
#include "mainwindow/RegionPanel.h"

#include "controls/PowerGrid.h"
#include "mainwindow/GameDocument.h"
#include "mainwindow/MessageView.h"
#include "mainwindow/PanelGrids.h"
#include "mainwindow/PanelText.h"
#include "model/Game.h"
#include "model/Messages.h"
#include "model/Region.h"
#include "model/UnitLoad.h"
#include "orders/OwnSide.h"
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

// The text has to end in a single closing character: " Wanted:" is trimmed to "Wanted:" and loses
// its last character, so a screen reader says "Wanted".
QLabel* BoldCaption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setFixedHeight(15);
    label->setAccessibleName(text.trimmed().chopped(1)); // without the colon
    return label;
}

// Where the named family is not installed, the style hint lets Qt look for another decorative one.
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

TRegionPanel::TRegionPanel(TGameDocument& document, const TResForm& res, QWidget* parent)
    : QWidget(parent), doc_(document), res_(res) {
    setAccessibleName("Region");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 2, 1, 2);
    outer->setSpacing(2);

    auto* top = new QHBoxLayout;
    GateImage = new QLabel(this);
    GateImage->setPixmap(res_.Extras[TResForm::TExtra::Gate]);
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
    // Makes one caption and value row, and stores the new label in the member passed by reference.
    // The value must exist before its caption, which takes its parent from it and marks it as
    // captioned. row moves on with the second cell, so both land in the same row. The caption is
    // returned for a line that has to be hidden as a whole.
    auto line = [&](const QString& caption, QLabel*& value) {
        value = ValueLabel(caption, this);
        QLabel* captionLabel = CaptionLabel(caption, value);
        facts->addWidget(captionLabel, row, 0);
        facts->addWidget(value, row++, 1);
        return captionLabel;
    };
    line("Hex", HexLabel);
    presentCaption_ = line("Present", PresentLabel);
    line("Settlement", SettlLabel);
    line("Peasants", PeasantsLabel);
    line("Tax Rate", TaxRateLabel);
    WagesLabel = ValueLabel("Wages", this);
    // Beside its maximum, the wages keep their width.
    WagesLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Zero takes back the explicit minimum of 1 that ValueLabel set, so the layout goes by the
    // label's own minimum size hint again and does not squeeze the wages to a single pixel.
    WagesLabel->setMinimumWidth(0);
    MaxWagesLabel = ValueLabel("Maximum wages", this);
    auto* wages = new QHBoxLayout;
    wages->setSpacing(4);
    wages->addWidget(WagesLabel);
    wages->addWidget(MaxWagesLabel, 1);
    // Laid out by hand because the cell holds two values. The caption speaks for the wages alone;
    // the maximum keeps its own accessible name.
    facts->addWidget(CaptionLabel("Wages", WagesLabel), row, 0);
    facts->addLayout(wages, row++, 1);
    line("Entertainment", EnterLabel);
    facts->setColumnStretch(1, 1);
    outer->addLayout(facts);

    QSizePolicy wrapped(QSizePolicy::Ignored, QSizePolicy::Minimum);
    wrapped.setHeightForWidth(true); // as the word wrap asks
    // Its text names itself ("Described by: ..."), and wraps on the narrow page.
    DescribedLabel = ValueLabel(QString(), this);
    DescribedLabel->setWordWrap(true);
    DescribedLabel->setSizePolicy(wrapped);
    DescribedLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    outer->addWidget(DescribedLabel);

    WeatherLabel = ValueLabel("Weather", this);
    WeatherLabel->setWordWrap(true);
    WeatherLabel->setSizePolicy(wrapped);
    // The longest sentences ("monsoon season") take three lines of the narrow page.
    WeatherLabel->setMinimumHeight(3 * fontMetrics().height());
    WeatherLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    outer->addWidget(WeatherLabel);

    CreateTables();
    outer->addWidget(RegionTables, 1);
    // Needs the grids, the battle text and the message view, so it has to come after CreateTables.
    ClearRegion();
    // The four signals share one handler, and a change of any of them refills the whole page.
    for (auto changed : {&TGameDocument::gameChanged, &TGameDocument::turnChanged,
                         &TGameDocument::levelChanged, &TGameDocument::regionChanged})
        connect(&doc_, changed, this, [this] { ShowSelected(); });
}

// Makes the tab pages and connects them, but leaves them without data, which comes with
// ShowRegion. Widgets made here without a parent get one when they are added to a page or to the
// tabs.
void TRegionPanel::CreateTables() {
    RegionTables = new QTabWidget(this);
    RegionTables->setAccessibleName("Region tables");
    RegionTables->setTabPosition(QTabWidget::South);
    RegionTables->setDocumentMode(true);
    MakeTabsCompact(RegionTables);

    // Shared by the three item grids; the signal carries a pointer to the item's record itself,
    // not to a copy.
    auto edit = [this](TItemData& item) { emit editItemRequested(&item); };
    QVBoxLayout* tradeLayout = AddPage(RegionTables, "Trade");
    // The page that AddPage made is reachable through its layout; the grids and captions are
    // created as its children.
    QWidget* trade = tradeLayout->parentWidget();
    tradeLayout->setSpacing(0);
    WantedGrid = NewItemGrid(res_, 3, trade, edit);
    WantedGrid->setAccessibleName("Wanted");
    ForSaleGrid = NewItemGrid(res_, 3, trade, edit);
    ForSaleGrid->setAccessibleName("For Sale");
    // The two grids share the page evenly under their captions.
    tradeLayout->addWidget(BoldCaption(" Wanted:", trade));
    tradeLayout->addWidget(WantedGrid, 1);
    tradeLayout->addWidget(BoldCaption(" For Sale:", trade));
    tradeLayout->addWidget(ForSaleGrid, 1);

    ProductGrid = NewItemGrid(res_, 2, nullptr, edit);
    ProductGrid->setAccessibleName("Products");
    AddPage(RegionTables, "Products")->addWidget(ProductGrid);

    StructGrid = new TPowerGrid;
    StructGrid->setAccessibleName("Objects");
    // The name with its picture, the type's name, and numbers.
    static const char* const captions[] = {"Name", "Num",      "Group", "Needs",
                                           "Load", "Capacity", "Men",   "Size"};
    // Widths, captions and the texts that FillStructGrid writes go by the same column order: a
    // column moved in one has to move in the others.
    const int widths[] = {90, 36, 64, 36, 36, 44, 36, 36};
    constexpr int name = 0, group = 2;
    StructGrid->SetColCount(8);
    for (int c = 0; c < 8; ++c) {
        StructGrid->AllCols(c)->SetWidth(widths[c]);
        if (c != name && c != group) StructGrid->AllCols(c)->Format = TColFormat::Number;
        StructGrid->SetAllCells(c, 0, captions[c]);
    }
    StructGrid->SetSorted(false);
    StructGrid->OnDrawCell = [this](QPainter& p, int col, int row, QRect& txt, TGridDrawState) {
        if (row < StructGrid->FixedRows() || StructGrid->Cols(col)->Index() != 0) return;
        if (const auto* object = StructGrid->Rows(row)->DataAs<TStruct>()) {
            DrawStructIcon(res_, p, txt.left() + 1, txt.top(), *object);
            txt.setLeft(txt.left() + 18);
        }
    };
    // The row passed in is not used: the object comes from the grid's current data, and where that
    // is null nothing is emitted.
    StructGrid->OnDblClick = [this](int, int) {
        if (const auto* object = static_cast<const TStruct*>(StructGrid->CurrentData()))
            emit objectChosen(object->Num);
    };
    AddPage(RegionTables, "Objects")->addWidget(StructGrid);

    BattleMemo = new QPlainTextEdit;
    BattleMemo->setAccessibleName("Battle report");
    BattleMemo->setReadOnly(true);
    BattleMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    BattleMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BattleMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BattleMemo->setBackgroundRole(QPalette::Button);
    QPalette pal = BattleMemo->palette();
    // The text area of a QPlainTextEdit is painted in the Base colour, so Base takes the button
    // colour to blend in with the panel.
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    BattleMemo->setPalette(pal);
    AddPage(RegionTables, "Battles")->addWidget(BattleMemo);

    Messages = new TMessageView(res_, nullptr);
    connect(Messages, &TMessageView::followed, this, [this](const TMessage& m) {
        if (m.Unit) emit unitChosen(m.Unit);
    });
    // Another faction changes just the messages, so the rest of the page is left as it is.
    connect(Messages, &TMessageView::factionChosen, this,
            [this] { ShowMessages(doc_.SelectedRegion()); });
    RegionTables->addTab(Messages, "Events");

    // Connected after the last page is in: the first page added to an empty QTabWidget makes it
    // emit currentChanged with 0, which would overwrite the tab kept in the settings.
    connect(RegionTables, &QTabWidget::currentChanged, this,
            [this](int page) { doc_.Settings().MainWin.RegionTab = page; });
}

void TRegionPanel::ShowRegion(const TRegion& r) {
    // Without a game the region's own turn counts as the current one, so nothing is marked as old.
    const int curTurn = doc_.Game() ? doc_.Game()->CurTurn().Num : r.TurnNum;
    SetValue(LandLabel, r.Name);
    GateImage->setVisible(r.Gate != 0);
    SetValue(GateLabel, r.Gate != 0 ? Number(r.Gate) : QString());

    QString hex = r.Terrain ? ToQString(r.Terrain->Name) : QString();
    hex += QString(" (%1,%2)").arg(r.X).arg(r.Y);
    // A region last seen in another turn says so after its coordinates: with the current turn 30,
    // one of turn 28 gets the short date of turn 28, and one of turn 0 gets ", archive".
    if (r.TurnNum != curTurn)
        hex += r.TurnNum <= 0 ? QString(", archive")
                              : ", " + QString::fromStdString(TurnToShortDate(r.TurnNum));
    SetValue(HexLabel, hex);
    ShowPresence(r, curTurn);
    ShowDescribers(&r);
    // Keeps the index within the four names used: -1 and 4 both fall back to type 0.
    const int townType = r.TownType >= 0 && r.TownType < 4 ? r.TownType : 0;
    SetValue(SettlLabel, r.TownName + " " + TownTypeNames[townType]);
    // Without a race the value is empty, and SetValue then takes the label out of the Tab order as
    // well.
    SetValue(PeasantsLabel, r.Race ? std::to_string(r.Peasants) + " " + r.Race->Plural : "");
    SetValue(TaxRateLabel, Number(r.Silver));
    SetValue(WagesLabel, Number(r.Wages));
    SetValue(MaxWagesLabel, r.MaxWages > 0 ? QString("(Max: %1)").arg(r.MaxWages) : QString());
    SetValue(EnterLabel, Number(r.Entertainment));
    // The sentence needs both months; with either one missing the label is emptied.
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
    ShowMessages(&r);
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

// Only a JSON report tells it: a text game never shows the line, and nor does the history,
// whose files do not keep it.
void TRegionPanel::ShowPresence(const TRegion& r, int curTurn) {
    // A negative Present means that nothing is known, and hides caption and value together.
    // Otherwise the turn is tested before the value: with Present 1, a region of turn 12 reads
    // "not seen this turn" in turn 14 and "yes" in turn 12.
    const bool known = r.Present >= 0 && r.TurnNum > 0;
    presentCaption_->setVisible(known);
    PresentLabel->setVisible(known);
    if (!known)
        SetValue(PresentLabel, QString());
    else if (r.TurnNum != curTurn)
        SetValue(PresentLabel, QString("not seen this turn"));
    else
        SetValue(PresentLabel, QString(r.Present ? "yes" : "no, only seen"));
}

// Only a turn made of several factions' reports says whose told of the region.
void TRegionPanel::ShowDescribers(const TRegion* r) {
    const TGame* game = doc_.Game();
    // No region or no game gives an empty text, which hides the label.
    const std::string names = r && game ? DescribedByText(*game, *r) : std::string();
    DescribedLabel->setVisible(!names.empty());
    SetValue(DescribedLabel, names.empty() ? std::string() : "Described by: " + names);
    // Measures the label's text, so it must follow SetValue.
    FitDescribers();
}

void TRegionPanel::FitDescribers() {
    // The layout does not ask a wrapped label for its height: it is given the lines it
    // takes at the page's width (two at the least: two factions' names rarely fit in one).
    const int width = std::max(contentsRect().width() - 2, 150);
    // The height of 10000 is just ample room, so the width alone decides where lines break. The
    // width is never taken below 150: a page 120 wide is measured as 150, one 240 wide as 238.
    const QRect room = DescribedLabel->fontMetrics().boundingRect(
        QRect(0, 0, width, 10000), Qt::TextWordWrap, DescribedLabel->text());
    DescribedLabel->setMinimumHeight(
        std::max(room.height(), 2 * DescribedLabel->fontMetrics().height()));
}

void TRegionPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // isHidden tells whether the label itself was hidden. isVisible would also be false while a
    // parent is off screen, and a resize at that time would leave the old height.
    if (!DescribedLabel->isHidden()) FitDescribers();
}

// Offers the factions of the player's side and shows the messages of the chosen one. A null region
// empties the messages but still passes on the turn's categories; without a game both are empty.
void TRegionPanel::ShowMessages(const TRegion* r) {
    const TGame* game = doc_.Game();
    if (!game) {
        Messages->Show({}, {});
        return;
    }
    const TTurn& turn = game->CurTurn();
    // With allies' reports in the turn each faction's messages stay its own: the player's
    // are shown unless another is chosen.
    std::vector<std::pair<int, std::string>> side;
    for (const TFaction* f : SideFactions(*game))
        side.emplace_back(f->Num, f->Name + " (" + std::to_string(f->Num) + ")");
    // Comes before Faction() is read, so that the choice is taken from the view when it already
    // has the new list.
    Messages->OfferFactions(side);
    const TFaction* player = game->PlayerFaction();
    const int chosen = Messages->Faction();
    // A choice of 0 stands for the player, and so does his own number. Without a player faction
    // the region's messages are shown too, whatever is chosen.
    if (!r || !player || chosen == 0 || chosen == player->Num) {
        Messages->Show(r ? RegionMessages(turn, *r) : TMessages(), EventCategories(turn));
        return;
    }
    TMessages ally;
    // An ally's messages are gathered unit by unit from the current turn, so the region must be of
    // that turn too: the units of an older one belong to another turn. For an older region, or one
    // where the ally has no units, the list stays empty.
    if (r->TurnNum == turn.Num)
        if (const TLocalFaction* here = r->FindLocalFaction(chosen))
            for (TUnit* u : here->Units) {
                TMessages unit = UnitMessages(turn, *u);
                ally.insert(ally.end(), unit.begin(), unit.end());
            }
    Messages->Show(std::move(ally), EventCategories(turn));
}

// Lists the region's objects, one row each, from scratch.
void TRegionPanel::FillStructGrid(const TRegion& r) {
    const int curTurn = doc_.Game() ? doc_.Game()->CurTurn().Num : r.TurnNum;
    StructGrid->SetRowCount(StructGrid->FixedRows());
    for (const auto& object : r.Structs) {
        const TStructData* type = object->Data;
        const bool transport = type && type->Transport;
        // Ships seen in an older turn have sailed on since.
        if (transport && r.TurnNum != curTurn) continue;
        // Sums the men of all units inside, whichever faction they belong to.
        int men = 0;
        for (const TUnit* u : object->Units)
            men += CountItems(*u, ItemType::Men);
        TPowerGridRow& row = StructGrid->AddRow();
        // In the order of the captions. A blank stands for what does not apply: a building with 12
        // men that needs nothing more shows no Needs, Load or Capacity, but 12 under Men.
        row.Texts = {object->Name,
                     std::to_string(object->Num),
                     type ? type->Name : std::string(),
                     object->Needs > 0 ? std::to_string(object->Needs) : std::string(),
                     transport ? std::to_string(StructLoad(*object)) : std::string(),
                     transport ? std::to_string(type->Capacity) : std::string(),
                     std::to_string(men),
                     type ? std::to_string(type->Size) : std::string()};
        // A borrowed pointer, which the picture and the double click read back; the region keeps
        // the object.
        row.Data = object.get();
    }
    StructGrid->RefreshRows();
}

// Brings every part of the page to its state without a region; the constructor uses it as well,
// for the first display.
void TRegionPanel::ClearRegion() {
    for (QLabel* l : {LandLabel, GateLabel, SettlLabel, PeasantsLabel, TaxRateLabel, WagesLabel,
                      MaxWagesLabel, EnterLabel, WeatherLabel, PresentLabel})
        SetValue(l, QString());
    presentCaption_->hide();
    PresentLabel->hide();
    ShowDescribers(nullptr);
    GateImage->hide();
    // Set apart from the other labels, as it says "unknown" instead of going blank.
    SetValue(HexLabel, QString("unknown"));
    for (TPowerGrid* g : {WantedGrid, ForSaleGrid, ProductGrid}) {
        // Removing the rows also removes their pointers into the region shown before.
        g->SetRowCount(g->FixedRows());
        g->RefreshRows();
    }
    StructGrid->SetRowCount(StructGrid->FixedRows());
    StructGrid->RefreshRows();
    BattleMemo->clear();
    ShowMessages(nullptr);
}

// Asks the document afresh each time, so it does not matter which signal called or in what order
// they come.
void TRegionPanel::ShowSelected() {
    if (const TRegion* r = doc_.SelectedRegion())
        ShowRegion(*r);
    else
        ClearRegion();
}

} // namespace hq
