#pragma once

#include "resources/Resources.h"

#include <QObject>
#include <string>

class QAction;
class QMenu;

namespace hq {

class TMainForm;
struct TRegion;
struct TUnit;

// The unit list's order menu, built for the clicked unit: travel, produce, study, work, buy,
// sell, give, name and cast. Every command appends its order through the main window's
// AddOrder. "Give..." starts give mode, in which the player picks the receiving unit's row.
class TUnitMenu : public QObject {
    Q_OBJECT

public:
    explicit TUnitMenu(TMainForm& form);

    // Enables, disables and fills the menu for the unit; returns it.
    QMenu* BuildUnitMenu(TUnit& unit);
    // The "Buy" submenu lists what the region sells (none: empty).
    void FillBuyMenu(const TRegion* region);

    void StartGiveMode();
    void EndGiveMode();
    void GiveTo(TUnit& target);
    TUnit* Giver() const { return giver_; }

    QMenu* UnitGridMenu = nullptr;
    QAction* RepeatingItm = nullptr;
    QMenu* TravelItm = nullptr;
    QAction* MoveItm = nullptr;
    QAction* SailItm = nullptr;
    QAction* AdvanceItm = nullptr;
    QMenu* EnterItm = nullptr;
    QAction* LeaveItm = nullptr;
    QMenu* ProduceItm = nullptr;
    QMenu* StudyItm = nullptr;
    QAction* WorkItm = nullptr;
    QMenu* BuyItm = nullptr;
    QMenu* SellItm = nullptr;
    QAction* GiveItm = nullptr;
    QMenu* NameItm = nullptr;
    QAction* NameUnitItm = nullptr;
    QAction* NameFactionItm = nullptr;
    QAction* NameObjectItm = nullptr;
    QMenu* CastItm = nullptr;

private:
    QAction* AddMenuItem(QMenu* parent, const QString& caption, TResForm::TButton picture,
                         void (TUnitMenu::*handler)(const QString&));
    void FillEnter(const TUnit& unit);
    void FillProduce(const TUnit& unit);
    void FillStudy(const TUnit& unit);
    void FillSell(const TUnit& unit);
    void FillCast(const TUnit& unit);
    TUnit* Current() const;

    void EnterClick(const QString& caption);
    void StudyClick(const QString& caption);
    void ProduceClick(const QString& caption);
    void CastClick(const QString& caption);
    void BuyClick(const QString& caption);
    void SellClick(const QString& caption);
    void NameUnitClick();
    void NameFactionClick();
    void NameObjectClick();

    TMainForm& form_;
    TUnit* giver_ = nullptr;
};

} // namespace hq
