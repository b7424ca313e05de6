#pragma once

#include <QObject>
#include <QPoint>
#include <string>

class QComboBox;
class QMenu;
class QPainter;
class QRect;
class QToolButton;

namespace hq {

class TAvatarImages;
class TGameDocument;
class TPowerGrid;
class TResForm;
struct TFaction;
struct TRegion;
struct TUnit;

// The unit list below the map: the units of the current turn, of every region or of one,
// of every faction or of one, with their item counts by type and the object they are in.
// It fills the unit tool panel with its choices and drives the grid it is given; its
// current row is the document's current unit. A right click on a row opens the unit menu.
// The unit grid's data columns. Men .. Goods count the items of types 1 .. 8.
enum class TUnitColumn {
    Faction,
    FactionNr,
    Unit,
    UnitNr,
    Men,
    Monsters,
    Horses,
    Wagons,
    Weaponry,
    Silver,
    Materials,
    Goods,
    Object,
    ObjectNr,
    ObjectType,
    Count
};
// The grid's index of a column.
constexpr int Col(TUnitColumn column) {
    return static_cast<int>(column);
}

class TUnitListPanel : public QObject {
    Q_OBJECT

public:
    TUnitListPanel(TGameDocument& document, TPowerGrid& grid, QWidget* toolPanel,
                   const TResForm& res, const TAvatarImages& avatars, QMenu* unitMenu);

    // Column widths before the settings say otherwise.
    static int DefaultWidth(TUnitColumn column);

    // Rebuilds the list from the choices and shows the current row's unit. The unit shown
    // before stays current when it is still listed.
    void RefreshUnits();
    // Refills the faction choice and selects the faction of that number (-1: "*").
    void FillFactionCombo(int factionNum);
    // Refills the region choice from the shown level's map, keeping the entry chosen where
    // the new list holds it ("<selected region>" otherwise).
    void FillRegionCombo();
    // The list shows the units of the hex selected on the map.
    bool FollowsSelection() const;
    // Narrows the list to the units inside an object (until the list is shown anew).
    void ShowObjectUnits(int objectNum);
    // Makes a unit current, its row too where the list holds it; not while a click on a
    // row means something else (giving, planning a route).
    void ChooseUnit(TUnit* unit);
    // "Long item types" as the settings say.
    void ApplySettings();

    static std::string FactionText(const TFaction& faction);
    // The faction number of the chosen faction entry: -1 for "*", 0 for "<unknown>".
    int ChosenFaction() const;
    // Game coordinates of the chosen region entry; x = -1 for "*".
    QPoint ChosenRegion() const;

    QComboBox* FactionCombo = nullptr;
    QToolButton* MyFactionBtn = nullptr;
    QToolButton* AllFactionsBtn = nullptr;
    QComboBox* RegionCombo = nullptr;
    QToolButton* LongITBtn = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls(QWidget* panel);
    // The grid's columns, their captions, formats and widths, before the settings are read.
    void CreateColumns();
    // Everything may have changed: the choices are filled again and the list rebuilt.
    void ShowAnew();
    void GameShown();
    void AddRegionUnits(const TRegion* region, int factionNum);
    TRegion* FindRegionEntry(int index) const;
    void RegionComboChange();
    void DrawCell(QPainter& p, int col, int row, QRect& txt);
    void SelectCell(int row, bool& canSelect);
    QString PictureText(int col, int row) const;
    void GridMouseDown(const QPoint& pos, bool right);
    // Gives the grid the order menu when the view row is a unit's, and makes it current.
    void OfferMenu(int row);

    TGameDocument& doc_;
    TPowerGrid& grid_;
    const TResForm& res_;
    const TAvatarImages& avatars_;
    QMenu* unitMenu_;
    QObject* viewport_ = nullptr; // the grid's, whose mouse presses are watched
    bool refreshing_ = false;
};

} // namespace hq
