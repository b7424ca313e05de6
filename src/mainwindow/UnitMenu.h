#pragma once

#include "resources/Resources.h"

#include <QObject>
#include <string>

class QAction;
class QMenu;

namespace hq {

class TGameDocument;
class TResForm;
struct TRegion;
struct TUnit;

// The unit list's order menu, built for the document's current unit as it opens: travel,
// produce, study, work, buy, sell, give, name and cast. Every command appends its order
// through the document. "Give..." starts give mode, in which the player picks the receiving
// unit's row; "Move", "Sail" and "Advance" hand over to route planning.
class TUnitMenu : public QObject {
    Q_OBJECT

public:
    // Its dialogs open over dialogParent.
    TUnitMenu(TGameDocument& document, const TResForm& res, QWidget* dialogParent);

    QMenu* Menu() const { return UnitGridMenu; }
    // Enables, disables and fills the menu for the unit; returns it.
    QMenu* BuildUnitMenu(TUnit& unit);
    // The "Buy" submenu lists what the region sells (none: empty).
    void FillBuyMenu(const TRegion* region);

    void StartGiveMode();
    void EndGiveMode();
    void GiveTo(TUnit& giver, TUnit& target);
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
    // Appends an order to the current unit.
    void AddOrder(const std::string& text, bool repeatable);
    // Everything disabled: there is no unit of the player's to give orders to.
    void Disable();

    void EnterClick(const QString& caption);
    void StudyClick(const QString& caption);
    void ProduceClick(const QString& caption);
    void CastClick(const QString& caption);
    void BuyClick(const QString& caption);
    void SellClick(const QString& caption);
    void NameUnitClick();
    void NameFactionClick();
    void NameObjectClick();

    TGameDocument& doc_;
    const TResForm& res_;
    QWidget* dialogParent_;
    TUnit* giver_ = nullptr;
};

} // namespace hq
