/*
 * Shows the skills as a tree and writes each edit of the selected skill to its records at once.
 * Selecting a node runs ShowNode, which collects the skill's level records in levels_, shows the
 * first through ShowLevel and then describes them all. An edit handler changes the records through
 * the skill editing functions and then refreshes what depends on them; a drop rebuilds the whole
 * tree. While code fills the controls, updating_ is set, so that their signals are not taken for
 * the user's edits.
 */
#include "dialogs/SkillEditForm.h"

#include "controls/QtText.h"
#include "dialogs/EditorParts.h"
#include "dialogs/ItemEditing.h"
#include "model/Game.h"
#include "resources/Resources.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace hq {

namespace {

// Each node keeps its skill's code under this role, beside the name it shows. Nodes are found by
// code, but level records are looked up by the name.
constexpr int CodeRole = Qt::UserRole;

// Record text goes into HTML, where a plain "<" or "&" would be read as markup.
QString Escaped(const std::string& text) {
    return ToQString(text).toHtmlEscaped();
}

} // namespace

TSkillTree::TSkillTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    // InternalMove accepts drags from this tree only, so the current item can be taken as the
    // dragged one in dropEvent.
    setDragDropMode(QAbstractItemView::InternalMove);
    // The names must not be edited in place: they are the key for looking up a skill's records.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TSkillTree::dropEvent(QDropEvent* event) {
    QTreeWidgetItem* dragged = currentItem();
    // Null when the drop lands below the last node; the place then stays Empty. On a node means a
    // drop right onto it, and every other indicator position counts as beside it.
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    TDropPlace place = TDropPlace::Empty;
    if (target)
        place = dropIndicatorPosition() == QAbstractItemView::OnItem ? TDropPlace::OnNode
                                                                     : TDropPlace::BesideNode;
    // The tree is rebuilt from the records; Qt moves nothing itself.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    // The handler may rebuild the tree and delete both items, so neither may be used after this
    // call.
    if (dragged && OnDrop) OnDrop(dragged, target, place);
}

TSkillEditForm::TSkillEditForm(TGame& game, const TResForm& res, QWidget* parent)
    : QDialog(parent), game_(game), res_(res) {
    SetUpDialog(*this, "Skill Editor");
    // The controls have to exist first, because FillTree ends by showing the selected skill in
    // them.
    BuildControls();
    FillTree({});
}

void TSkillEditForm::BuildControls() {
    auto* outer = new QHBoxLayout(this);
    SkillTree = new TSkillTree(this);
    SkillTree->setAccessibleName("Skills");
    SkillTree->setAccessibleDescription(
        "Skills under the skill they are based on; drag a skill onto another to move it");
    SkillTree->setMinimumSize(180, 320);
    SkillTree->OnDrop = [this](QTreeWidgetItem* dragged, QTreeWidgetItem* target,
                               TDropPlace place) {
        // The items are turned into code strings before the call, as the rebuild that follows a
        // drop deletes the items themselves.
        DropSkill(ToLatin1(dragged->data(0, CodeRole).toString()),
                  target ? ToLatin1(target->data(0, CodeRole).toString()) : std::string(), place);
    };
    connect(SkillTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!updating_) ShowNode(item);
    });
    outer->addWidget(SkillTree, 1);

    auto* right = new QVBoxLayout;
    auto* skillBox = new QGroupBox("Skill", this);
    skillBox->setAccessibleName("Skill");
    auto* skill = new QVBoxLayout(skillBox);
    auto* codeRow = new QHBoxLayout;
    auto* codeCaption = new QLabel("Code:", skillBox);
    CodeLabel = new QLabel(skillBox);
    codeCaption->setBuddy(CodeLabel);
    codeRow->addWidget(codeCaption);
    codeRow->addWidget(CodeLabel, 1);
    MagicCheck = new QCheckBox("Magic", skillBox);
    MagicCheck->setAccessibleName("Magic");
    codeRow->addWidget(MagicCheck);
    skill->addLayout(codeRow);
    DescrMemo = new QTextBrowser(skillBox);
    DescrMemo->setAccessibleName("Description of every level");
    DescrMemo->setMinimumSize(260, 180);
    skill->addWidget(DescrMemo, 1);
    right->addWidget(skillBox, 1);

    QFormLayout* form = nullptr;
    right->addWidget(FormGroup("Learned by", form, this));
    LvEdit = SpinEdit(1, 99, this);
    AddField(form, "Lv:", LvEdit);
    EveryRadio = new QRadioButton("Everyone", this);
    SpecRadio = new QRadioButton("Specialists", this);
    auto* radios = new QHBoxLayout;
    radios->addWidget(EveryRadio);
    radios->addWidget(SpecRadio);
    form->addRow(radios);
    SpecBox = new QListWidget(this);
    SpecBox->setAccessibleName("Races that may learn this level");
    SpecBox->setSortingEnabled(true);
    SpecBox->setMaximumHeight(110);
    QStringList races;
    // Two race records can share one choice text; the text is listed once, as the ticks are
    // matched by text and not by record.
    for (const TItemData* d : ListedRaces(game_))
        if (!races.contains(ToQString(ItemChoiceText(*d)))) races << ToQString(ItemChoiceText(*d));
    for (const QString& r : races) {
        auto* item = new QListWidgetItem(r, SpecBox);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    form->addRow(SpecBox);
    CloseBtn = AddCloseButton(right, this);
    outer->addLayout(right, 1);

    // Connected only now that the race rows are filled, so that filling them does not count as an
    // edit. Signals that code can also set off, such as valueChanged and itemChanged, are checked
    // against updating_; clicked comes from the user alone and needs no check.
    connect(LvEdit, &QSpinBox::valueChanged, this, [this](int v) {
        if (!updating_) LevelEntered(v);
    });
    connect(EveryRadio, &QRadioButton::clicked, this, [this] { RadioClicked(true); });
    connect(SpecRadio, &QRadioButton::clicked, this, [this] { RadioClicked(false); });
    connect(SpecBox, &QListWidget::itemChanged, this, [this] {
        if (!updating_) RaceChecked();
    });
    connect(MagicCheck, &QCheckBox::clicked, this, [this](bool on) { MagicClicked(on); });
}

// Builds the tree anew from the records and selects the given skill. Item pointers from before the
// call are invalid afterwards.
void TSkillEditForm::FillTree(const std::string& selectCode) {
    updating_ = true;
    tree_ = BuildSkillTree(game_);
    SkillTree->clear();
    // A lambda cannot name itself, so it receives itself as a parameter in order to descend into
    // the children.
    auto add = [this](auto& self, const TSkillNode& node, QTreeWidgetItem* item) -> void {
        item->setText(0, ToQString(node.Name));
        item->setData(0, CodeRole, ToQString(node.Code));
        item->setIcon(0, res_.BtnImages.Icon(node.Magic ? TResForm::TButton::Magic
                                                        : TResForm::TButton::Skill));
        for (const TSkillNode& child : node.Children)
            self(self, child, new QTreeWidgetItem(item));
    };
    for (const TSkillNode& node : tree_)
        add(add, node, new QTreeWidgetItem(SkillTree));
    SkillTree->expandAll();
    QTreeWidgetItem* select = selectCode.empty() ? nullptr : NodeOf(selectCode);
    // Without a code, or when no node has it, the first skill is selected. In an empty tree this
    // is null too, and ShowNode then clears and disables the controls.
    if (!select) select = SkillTree->topLevelItem(0);
    SkillTree->setCurrentItem(select);
    updating_ = false;
    // Clearing and selecting were silenced by updating_, so the selection is shown here, once.
    ShowNode(select);
}

QTreeWidgetItem* TSkillEditForm::NodeOf(const std::string& code) const {
    const QString c = ToQString(code);
    for (QTreeWidgetItemIterator it(SkillTree); *it; ++it)
        if ((*it)->data(0, CodeRole).toString() == c) return *it;
    return nullptr;
}

// Goes by name because all levels of a skill share one node. Changing the current item shows the
// skill through the tree's signal; without a match the selection stays.
void TSkillEditForm::SelectSkill(const TSkillData& skill) {
    const QString name = ToQString(skill.Name);
    for (QTreeWidgetItemIterator it(SkillTree); *it; ++it)
        if ((*it)->text(0) == name) {
            SkillTree->setCurrentItem(*it);
            return;
        }
}

// Null unless shown_ is a valid index: with three levels, 0 to 2 give a record, and -1 stands for
// none.
TSkillData* TSkillEditForm::ShownLevel() const {
    return shown_ >= 0 && shown_ < static_cast<int>(levels_.size()) ? levels_[shown_] : nullptr;
}

void TSkillEditForm::ShowNode(QTreeWidgetItem* node) {
    levels_ = node ? SkillLevels(game_, ToLatin1(node->text(0))) : std::vector<TSkillData*>{};
    // The old index belongs to the previous skill's list, so it is dropped together with it.
    shown_ = -1;
    updating_ = true;
    const TSkillData* first = levels_.empty() ? nullptr : levels_.front();
    MagicCheck->setEnabled(first != nullptr);
    MagicCheck->setChecked(first && first->Magic);
    SetCaptionedValue(CodeLabel, "Code", first ? ToQString(first->Code) : QString());
    // The flag is a plain bool and not a counter. ShowLevel sets and clears it itself, so it must
    // not be called in the middle of a guarded stretch, which it would end early.
    updating_ = false;
    ShowLevel(first ? 0 : -1);
    ShowDescription();
}

void TSkillEditForm::ShowLevel(int index) {
    shown_ = index;
    const TSkillData* level = ShownLevel();
    updating_ = true;
    if (level) LvEdit->setValue(level->Level);
    LvEdit->setEnabled(level != nullptr);
    EveryRadio->setEnabled(level != nullptr);
    SpecRadio->setEnabled(level != nullptr);
    EveryRadio->setChecked(level && level->Common);
    SpecRadio->setChecked(level && !level->Common);
    // The race list is open only for a level that is not common to everyone.
    SpecBox->setEnabled(level && !level->Common);
    for (int i = 0; i < SpecBox->count(); ++i) {
        QListWidgetItem* race = SpecBox->item(i);
        race->setCheckState(level && IsSpecialist(*level, ToLatin1(race->text())) ? Qt::Checked
                                                                                  : Qt::Unchecked);
    }
    updating_ = false;
}

// When no level fits the number, the current one is shown again, which puts its own number back
// into the box.
void TSkillEditForm::LevelEntered(int value) {
    const int index = LevelIndexFor(levels_, value);
    ShowLevel(index >= 0 ? index : shown_);
}

void TSkillEditForm::RadioClicked(bool everyone) {
    TSkillData* level = ShownLevel();
    if (!level) return;
    SetCommon(game_, *level, everyone);
    // Reads the record back, so the race ticks and the list's enabled state follow the new choice.
    ShowLevel(shown_);
    ShowDescription();
}

void TSkillEditForm::RaceChecked() {
    TSkillData* level = ShownLevel();
    if (!level) return;
    // The whole set of ticked races is passed each time, not just the one that changed.
    std::vector<std::string> races;
    for (int i = 0; i < SpecBox->count(); ++i)
        if (SpecBox->item(i)->checkState() == Qt::Checked)
            races.push_back(ToLatin1(SpecBox->item(i)->text()));
    SetSpecialists(game_, *level, races);
    ShowDescription();
}

void TSkillEditForm::MagicClicked(bool magic) {
    // The first level stands for the whole skill here, while SetMagic gets all its levels.
    if (levels_.empty() || levels_.front()->Magic == magic) return;
    SetMagic(game_, levels_, magic);
    if (QTreeWidgetItem* node = SkillTree->currentItem())
        node->setIcon(
            0, res_.BtnImages.Icon(magic ? TResForm::TButton::Magic : TResForm::TButton::Skill));
    ShowLevel(shown_);
    ShowDescription();
}

void TSkillEditForm::DropSkill(const std::string& draggedCode, const std::string& targetCode,
                               TDropPlace place) {
    QTreeWidgetItem* dragged = NodeOf(draggedCode);
    if (!dragged) return;
    // Looked up afresh instead of using levels_, which belongs to the selected skill and need not
    // be the dragged one.
    const std::vector<TSkillData*> levels = SkillLevels(game_, ToLatin1(dragged->text(0)));
    const TSkillNode* target = nullptr;
    // Searches all depths of tree_. The pointer it finds is good only until FillTree replaces
    // tree_, so it is used before that.
    auto find = [&](auto& self, const std::vector<TSkillNode>& nodes) -> void {
        for (const TSkillNode& n : nodes) {
            if (n.Code == targetCode) target = &n;
            self(self, n.Children);
        }
    };
    if (place != TDropPlace::Empty) find(find, tree_);
    std::string basedOn;
    // A target code that is not in the tree counts as a drop on nothing. If the drop is refused,
    // no record is touched and the tree stays as it is.
    if (!DropParent(tree_, draggedCode, target ? place : TDropPlace::Empty, target, basedOn))
        return;
    SetBasedOn(game_, levels, basedOn);
    FillTree(draggedCode);
}

// Rebuilds the text for all levels, one paragraph each, so an edit to one level shows without a
// new selection. No levels give an empty page.
void TSkillEditForm::ShowDescription() {
    QString html;
    for (const TLevelText& t : DescribeLevels(levels_))
        html += "<p><b>" + Escaped(t.Title) + "</b><br><i style=\"font-family: 'Times'\">" +
                Escaped(t.LearnedBy) + "</i><br>" + Escaped(t.Text) + "</p>";
    DescrMemo->setHtml(html);
}

} // namespace hq
