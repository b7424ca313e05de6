#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPainter;
class QPixmap;
class QPlainTextEdit;
class QTabWidget;

namespace hq {

class TMainForm;
class TPowerGrid;
class TResForm;
struct TAttitudeColors;
struct TFaction;
struct TItemData;
struct TRegion;
struct TStruct;
struct TItem;
using TItemList = std::vector<TItem>;

// The "Region" page: what the current turn knows of the region selected on the map, with
// its market, products, objects and battle on four tables.
class TRegionPanel : public QWidget {
    Q_OBJECT

public:
    TRegionPanel(TMainForm& form, QWidget* parent);

    void ShowRegion(const TRegion& region);
    // For a hex without a region record: "unknown" and nothing else.
    void ClearRegion();

    // One row per entry: amount (none when unlimited), the name or plural, and the price
    // when the grid has a third column. Row Data is the TItem.
    static void FillItemGrid(TPowerGrid& grid, const TItemList& items);
    // The item-type picture before the text of column 1.
    static void DrawItemCell(const TResForm& res, TPowerGrid& grid, QPainter& canvas, int col,
                             int row, QRect& txtRect);
    // The object type's picture, with the flag of its first unit's faction over it.
    static void DrawStructIcon(const TResForm& res, QPainter& canvas, int x, int y,
                               const TStruct& object);
    // The flag of a faction in its marker colour.
    static const QPixmap& FactionFlag(const TResForm& res, const TFaction& faction);
    // The item grids of a panel: two or three columns, no header, unsorted, with the
    // item pictures; a double click opens the item editor through OnEditItem.
    TPowerGrid* NewItemGrid(int columns, QWidget* parent);

    // The item editor for the record of a double-clicked item row; it comes with the
    // editors, until then nothing opens.
    std::function<void(TItemData&)> OnEditItem;

    QLabel* GateImage = nullptr;
    QLabel* GateLabel = nullptr;
    QLabel* LandLabel = nullptr;
    QLabel* HexLabel = nullptr;
    QLabel* SettlLabel = nullptr;
    QLabel* PeasantsLabel = nullptr;
    QLabel* TaxRateLabel = nullptr;
    QLabel* WagesLabel = nullptr;
    QLabel* MaxWagesLabel = nullptr;
    QLabel* EnterLabel = nullptr;
    QLabel* WeatherLabel = nullptr;
    QTabWidget* RegionTables = nullptr;
    TPowerGrid* WantedGrid = nullptr;
    TPowerGrid* ForSaleGrid = nullptr;
    TPowerGrid* ProductGrid = nullptr;
    TPowerGrid* StructGrid = nullptr;
    QPlainTextEdit* BattleMemo = nullptr;

private:
    void CreateTables();
    void FillStructGrid(const TRegion& region);
    // Narrows the unit list to the units inside the object of the current row.
    void StructGridDblClick();

    TMainForm& form_;
};

} // namespace hq
