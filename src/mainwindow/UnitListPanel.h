#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <string>

class QComboBox;
class QMenu;
class QPainter;
class QRect;
class QToolButton;

namespace hq {

class TMainForm;
class TPowerGrid;
struct TFaction;
struct TRegion;
struct TUnit;

// The unit list below the map: the units of the current turn, of every region or of one,
// of every faction or of one, with their item counts by type and the object they are in.
// It fills the unit tool panel with its choices and drives the main window's UnitGrid.
class TUnitListPanel : public QObject {
    Q_OBJECT

public:
    // The unit grid's data columns.
    enum TColumn {
        ucFaction,
        ucFactionNr,
        ucUnit,
        ucUnitNr,
        ucMen,
        ucMonsters,
        ucHorses,
        ucWagons,
        ucWeaponry,
        ucSilver,
        ucMaterials,
        ucGoods,
        ucObject,
        ucObjectNr,
        ucObjectType,
        ucCount
    };

    explicit TUnitListPanel(TMainForm& form);

    // Column widths before the settings say otherwise.
    static int DefaultWidth(int column);

    // Rebuilds the list from the choices and shows the current row's unit. The unit shown
    // before stays current when it is still listed.
    void RefreshUnits();
    // Refills the faction choice and selects the faction of that number (-1: "*").
    void FillFactionCombo(int factionNum);
    // Refills the region choice from the shown level's map; "<selected region>" is chosen.
    void FillRegionCombo();
    // The list shows the units of the hex selected on the map.
    bool FollowsSelection() const;

    static std::string FactionText(const TFaction& faction);
    // The faction number of the chosen faction entry: -1 for "*", 0 for "<unknown>".
    int ChosenFaction() const;
    // Game coordinates of the chosen region entry; x = -1 for "*".
    QPoint ChosenRegion() const;

    // Whether a unit has an avatar (0 none, 1 found, 2 its picture is missing); the
    // avatar packs come later, until then no unit has one.
    std::function<int(const TUnit&)> AvatarState;
    // The order menu of a unit, opened by a right click on its row; none until the
    // order commands come.
    std::function<QMenu*(TUnit&)> UnitMenu;
    // Give mode picks the target of a give order by a click on its row.
    std::function<void(TUnit&)> OnGiveTarget;
    // A right click on a row leaves give mode without giving.
    std::function<void()> OnGiveCancel;
    // Units whose orders have problems are marked in their number's cell.
    std::function<bool(const TUnit&)> HasOrderProblems;

    QComboBox* FactionCombo = nullptr;
    QToolButton* MyFactionBtn = nullptr;
    QToolButton* AllFactionsBtn = nullptr;
    QComboBox* RegionCombo = nullptr;
    QToolButton* LongITBtn = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void AddRegionUnits(const TRegion* region, int factionNum);
    TRegion* FindRegionEntry(int index) const;
    void RegionComboChange();
    void DrawCell(QPainter& p, int col, int row, QRect& txt);
    void SelectCell(int row, bool& canSelect);
    QString PictureText(int col, int row) const;
    void GridMouseDown(const QPoint& pos, bool right);

    TMainForm& form_;
    TPowerGrid& grid_;
    QObject* viewport_ = nullptr; // the grid's, whose mouse presses are watched
    bool refreshing_ = false;
};

} // namespace hq
