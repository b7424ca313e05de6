#pragma once

#include <QWidget>

class QLabel;
class QPainter;
class QPixmap;
class QPlainTextEdit;
class QTabWidget;

namespace hq {

class TGameDocument;
class TMessageView;
class TPowerGrid;
class TResForm;
struct TItemData;
struct TRegion;
struct TStruct;
struct TUnit;

// The "Region" page: what the current turn knows of the place selected on the map, with
// its market, products, objects, battle and messages on five tables. It follows the
// document's selection.
class TRegionPanel : public QWidget {
    Q_OBJECT

public:
    TRegionPanel(TGameDocument& document, const TResForm& res, QWidget* parent);

    void ShowRegion(const TRegion& region);
    // For a hex without a region record: "unknown" and nothing else.
    void ClearRegion();

    QLabel* GateImage = nullptr;
    QLabel* GateLabel = nullptr;
    QLabel* LandLabel = nullptr;
    QLabel* HexLabel = nullptr;
    QLabel* PresentLabel = nullptr;   // shown only where a JSON report tells it
    QLabel* DescribedLabel = nullptr; // shown only when the turn holds allies' reports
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
    TMessageView* Messages = nullptr; // of the player's units here, and the turn's naming it

signals:
    // A double click on an item row asks for the item editor on its record.
    void editItemRequested(TItemData* item);
    // A double click on an object asks the unit list to narrow to the units inside it.
    void objectChosen(int objectNum);
    // Enter or a double click on a unit's message asks for that unit.
    void unitChosen(TUnit* unit);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateTables();
    void FillStructGrid(const TRegion& region);
    void ShowPresence(const TRegion& region, int curTurn);
    void ShowDescribers(const TRegion* region);
    // The describers' label as high as its lines at the page's width.
    void FitDescribers();
    // The messages of a region; none for a hex without a record.
    void ShowMessages(const TRegion* region);
    // The document's selected region, or "unknown".
    void ShowSelected();

    TGameDocument& doc_;
    const TResForm& res_;
    QLabel* presentCaption_ = nullptr;
};

} // namespace hq
