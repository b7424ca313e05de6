#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPixmap;
class QPlainTextEdit;
class QToolButton;
class QTabWidget;

namespace hq {

class TMainForm;
class TPowerGrid;
struct TSkillData;
struct TUnit;

// The "Unit" page: the unit of the unit list's current row, with its items and on five
// tabs its skills, messages, orders, weight and flags. For the player's own units the
// name, description, orders and flags can be changed; each change adds its order.
class TUnitPanel : public QWidget {
    Q_OBJECT

public:
    TUnitPanel(TMainForm& form, QWidget* parent);

    void ShowUnit(TUnit& unit);
    // Empties the panel; the number shown stays, so the list still knows the last unit.
    void ClearUnit();
    // Appends a message row: kind 1 an error, 0 an event.
    void AddMessage(const std::string& text, int kind);
    // Fills the messages anew: the report's errors and events, then what the check of the
    // orders finds. The check runs again after each change of the orders, so the page does
    // not wait for the unit to be shown again.
    void ShowMessages(const TUnit& unit);

    // The unit shown; none after ClearUnit.
    TUnit* Unit() const { return unit_; }
    bool IsPlayerUnit(const TUnit& unit) const;

    // The unit's avatar drawn into the 50 x 50 picture: 0 none, 1 drawn, 2 its picture
    // is missing. The avatar packs come later; until then no unit has one.
    std::function<int(const TUnit&, QPixmap&)> DrawUnitAvatar;
    // The skill editor for the record of a double-clicked skill row; it comes later.
    std::function<void(TSkillData&)> OnEditSkill;
    // The order menu's "Repeating Orders" item follows the check box.
    std::function<void(bool)> OnRepeatingChanged;
    // The problems the check of the orders finds in a unit's orders, shown as its messages.
    std::function<std::vector<std::string>(const TUnit&)> OrderProblems;

    enum TTab { utSkills, utMessages, utOrders, utWeight, utFlags };

    QLineEdit* UnitNameEdit = nullptr;
    QLabel* NumLabel = nullptr;
    QLineEdit* UnitDescrEdit = nullptr;
    QLabel* FlagImage = nullptr;
    QLabel* FactionLabel = nullptr;
    QLabel* StructImage = nullptr;
    QLabel* StructLabel = nullptr;
    QFrame* UnitImagePanel = nullptr;
    QLabel* UnitImage = nullptr;
    TPowerGrid* ItemGrid = nullptr;
    QTabWidget* UnitTabs = nullptr;
    TPowerGrid* SkillGrid = nullptr;
    TPowerGrid* MsgGrid = nullptr;
    QToolButton* ClearOrderBtn = nullptr;
    QCheckBox* RepeatingCheck = nullptr;
    QPlainTextEdit* OrderMemo = nullptr;
    QLabel* MoveTypeLabel = nullptr;
    TPowerGrid* WeightGrid = nullptr;
    std::array<QCheckBox*, 9> FlagChecks{}; // 1..8 as FlagNames
    QLabel* ConsumeLabel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateTop();
    void CreateTabs();
    QWidget* CreateOrdersTab();
    QWidget* CreateWeightTab();
    QWidget* CreateFlagsTab();
    void FillSkills(const TUnit& unit);
    void FillWeights(const TUnit& unit);
    void SetEditsReadOnly(bool readOnly);
    void SetOrderMemo(const TUnit* unit);
    void ShowAvatar(const TUnit* unit);

    void NameEdited();
    void DescriptionEdited();
    void OrdersTyped();
    void ClearOrders();
    void FlagClicked(int tag);
    void RevealClicked(int tag);
    void AddOrder(const std::string& order);

    TMainForm& form_;
    TUnit* unit_ = nullptr;
    bool filling_ = false; // the panel itself is writing into its controls
};

} // namespace hq
