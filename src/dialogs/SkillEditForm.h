#pragma once

#include "controls/HelpContext.h"
#include "dialogs/SkillEditing.h"

#include <QDialog>
#include <QTreeWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTextBrowser;

namespace hq {

class TGame;
class TResForm;
struct TSkillData;

// The skill tree of the editor: a drop re-hangs the dragged skill (see TDropPlace); the
// tree is then built again from the records, so it always shows what is stored.
class TSkillTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit TSkillTree(QWidget* parent);
    std::function<void(QTreeWidgetItem* dragged, QTreeWidgetItem* target, TDropPlace place)> OnDrop;

protected:
    void dropEvent(QDropEvent* event) override;
};

// The skill editor: every skill as a tree, the descriptions of its levels, and who may
// learn each level. Changes are written at once and keep the records in the history turn.
class TSkillEditForm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int HelpContext READ HelpContext CONSTANT)

public:
    TSkillEditForm(TGame& game, const TResForm& res, QWidget* parent = nullptr);

    int HelpContext() const { return static_cast<int>(THelpContext::SkillEditor); }
    // Selects the first node named as the record.
    void SelectSkill(const TSkillData& skill);
    // The drop of one node on another (or on nothing), as the tree reports it.
    void DropSkill(const std::string& draggedCode, const std::string& targetCode, TDropPlace place);
    QTreeWidgetItem* NodeOf(const std::string& code) const;
    // The records of the selected skill by level, and the one "Learned by" shows.
    const std::vector<TSkillData*>& Levels() const { return levels_; }
    TSkillData* ShownLevel() const;

    TSkillTree* SkillTree = nullptr;
    QLabel* CodeLabel = nullptr;
    QCheckBox* MagicCheck = nullptr;
    QTextBrowser* DescrMemo = nullptr;
    QSpinBox* LvEdit = nullptr;
    QRadioButton* EveryRadio = nullptr;
    QRadioButton* SpecRadio = nullptr;
    QListWidget* SpecBox = nullptr;
    QPushButton* CloseBtn = nullptr;

private:
    void BuildControls();
    void FillTree(const std::string& selectCode);
    void ShowNode(QTreeWidgetItem* node);
    void ShowLevel(int index);
    void LevelEntered(int value);
    void RadioClicked(bool everyone);
    void RaceChecked();
    void MagicClicked(bool magic);
    void ShowDescription();

    TGame& game_;
    const TResForm& res_;
    std::vector<TSkillNode> tree_;
    std::vector<TSkillData*> levels_;
    int shown_ = -1; // index into levels_
    bool updating_ = false;
};

} // namespace hq
