#pragma once

#include "orders/OrderEditor.h"

#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPixmap;
class QRect;
class QToolButton;
class QTabWidget;

namespace hq {

class TAvatarImages;
class TEditorNames;
class TGameDocument;
class TMessageView;
class TPowerGrid;
class TResForm;
struct TItemData;
struct TMessage;
struct TSkillData;
struct TUnit;

// The "Unit" page: the document's current unit, with its items and on five tabs its skills,
// messages, orders, weight and flags. For the player's own units the name, description,
// orders and flags can be changed; each change adds its order.
class TUnitPanel : public QWidget {
    Q_OBJECT

public:
    TUnitPanel(TGameDocument& document, const TResForm& res, const TAvatarImages& avatars,
               QWidget* parent);

    void ShowUnit(TUnit& unit);
    // Empties the panel; the number shown stays, so the list still knows the last unit.
    void ClearUnit();
    // Fills the messages anew: the report's errors and events, then what the check of the
    // orders finds. The check runs again after each change of the orders, so the page does
    // not wait for the unit to be shown again.
    void ShowMessages(TUnit& unit);

    // The unit shown; none after ClearUnit.
    TUnit* Unit() const { return unit_; }
    // Whether the player writes the unit's orders: his own, or an ally's merged into the turn.
    bool IsPlayerUnit(const TUnit& unit) const;

    // The tab and "Repeating orders" as the settings say.
    void ApplySettings();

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
    TMessageView* Messages = nullptr;
    TPowerGrid* MsgGrid = nullptr; // the messages' list
    QToolButton* ClearOrderBtn = nullptr;
    QCheckBox* RepeatingCheck = nullptr;
    TOrderEditor* OrderMemo = nullptr;
    QLabel* MoveTypeLabel = nullptr;
    TPowerGrid* WeightGrid = nullptr;
    std::array<QCheckBox*, 9> FlagChecks{}; // 1..8 as FlagNames
    QLabel* ConsumeLabel = nullptr;

signals:
    // A double click on a skill or item row asks for its editor; one on the avatar for the
    // avatars dialog.
    void editSkillRequested(TSkillData* skill);
    void editItemRequested(TItemData* item);
    void avatarsRequested();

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
    void Follow(const TMessage& message);
    // The orders editor reads and checks the unit's orders by the game's names.
    void SetOrderEditor(const TUnit* unit);
    void ShowAvatar(const TUnit* unit);

    void NameEdited();
    void DescriptionEdited();
    void OrdersTyped();
    void ClearOrders();
    void FlagClicked(int tag);
    void RevealClicked(int tag);
    void AddOrder(const std::string& order);
    // The document's current unit, or nothing.
    void ShowCurrent();
    // Shows the messages again when the check's findings for the unit changed.
    void ProblemsChanged();

    TGameDocument& doc_;
    const TResForm& res_;
    const TAvatarImages& avatars_;
    TUnit* unit_ = nullptr;
    std::vector<std::string> problemsShown_;
    std::shared_ptr<const TEditorNames> editorNames_; // of the current turn, made when needed
    bool filling_ = false; // the panel itself is writing into its controls
};

} // namespace hq
