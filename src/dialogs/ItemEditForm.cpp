#include "dialogs/ItemEditForm.h"

#include "controls/PowerGrid.h"
#include "controls/QtText.h"
#include "dialogs/EditorParts.h"
#include "dialogs/ItemEditing.h"
#include "model/Game.h"
#include "model/WordTables.h"
#include "resources/Resources.h"
#include "settings/Config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace hq {

namespace {

enum { icType, icCode, icSingle, icMultiple, icWeight };

QSpinBox* SpinEdit(int min, int max, QWidget* parent) {
    auto* e = new QSpinBox(parent);
    e->setRange(min, max);
    e->setKeyboardTracking(false); // a value is taken when typing ends, not per digit
    return e;
}

} // namespace

TItemEditForm::TItemEditForm(TGame& game, const TResForm& res, QWidget* parent)
    : QDialog(parent), game_(game), res_(res) {
    setWindowTitle("Item Editor");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setAccessibleName("Item Editor");
    updating_ = true;
    BuildControls();
    FillMaterials();
    FillGrid();
    updating_ = false;
    ShowItem(SelectedItem());
}

void TItemEditForm::BuildControls() {
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;

    ItemGrid = new TPowerGrid(this);
    SetUpListGrid(*ItemGrid, "Items",
                  {{"Type", 22, true},
                   {"Code", 49, false},
                   {"Single", 72, false},
                   {"Multiple", 69, false},
                   {"Weight", 39, true}});
    ItemGrid->OnDrawCell = [this](QPainter& p, int col, int row, QRect& txt, TGridDrawState) {
        if (row < ItemGrid->FixedRows() || ItemGrid->Cols(col)->Index() != icType) return;
        if (const auto* d = ItemGrid->Rows(row)->DataAs<TItemData>())
            res_.BtnImages.Draw(p, txt.left() + 1, txt.top(), TResForm::btItemTypes + d->Type);
        txt.setLeft(txt.right() + 1); // the picture only
    };
    ItemGrid->OnSelectCell = [this](int, int row, bool&) {
        if (!updating_)
            ShowItem(ItemGrid->Rows(row) ? ItemGrid->Rows(row)->DataAs<TItemData>() : nullptr);
    };
    ItemGrid->setMinimumSize(300, 300);
    const std::vector<std::string> names(ItemTypeNames.begin(), ItemTypeNames.end());
    TypeFilters =
        new TTypeFilterBar("Item types shown", res_.BtnImages, TResForm::btItemTypes, names,
                           Config.ItemEdit.Filters.data(), *ItemGrid, icType, this);
    ToolBar1 = TypeFilters->Bar;
    TypeFilters->OnChanged = [this] { Refiltered(); };
    left->addWidget(ToolBar1);
    left->addWidget(ItemGrid, 1);
    outer->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    QFormLayout* form = nullptr;
    right->addWidget(FormGroup("Item", form, this));
    CodeLabel = new QLabel(this);
    AddField(form, "Code:", CodeLabel);
    TypeCombo = PictureCombo(res_.BtnImages, TResForm::btItemTypes, names, this);
    AddField(form, "Type:", TypeCombo);

    right->addWidget(FormGroup("Parameters", form, this));
    WeightEdit = SpinEdit(0, 9999, this);
    AddField(form, "Weight:", WeightEdit);
    CanCarryEdit = SpinEdit(0, 9999, this);
    AddField(form, "Can carry:", CanCarryEdit);
    MoveCombo = new QComboBox(this);
    MoveCombo->addItems({"<none>", "walking", "riding", "flying"});
    AddField(form, "Movement:", MoveCombo);

    right->addWidget(FormGroup("Production type", form, this));
    ResourceCheck = new QCheckBox("Resource", this);
    ResourceCheck->setAccessibleName("Resource");
    form->addRow(ResourceCheck);
    SkillCombo = new QComboBox(this);
    SkillCombo->addItem(ToQString(NoneChoice));
    QStringList skills;
    for (const std::string& s : ListedSkillNames(game_))
        skills << ToQString(s);
    skills.sort();
    SkillCombo->addItems(skills);
    AddField(form, "Produce skill:", SkillCombo);
    LevelEdit = SpinEdit(1, 5, this);
    AddField(form, "Lv", LevelEdit);
    MaterialCombo = new QComboBox(this);
    AddField(form, "Raw material:", MaterialCombo);
    right->addStretch(1);
    CloseBtn = new QPushButton("Close", this);
    CloseBtn->setDefault(true);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
    right->addWidget(CloseBtn, 0, Qt::AlignRight);
    outer->addLayout(right);

    auto changed = [this] { ItemChanged(); };
    connect(TypeCombo, &QComboBox::currentIndexChanged, this, changed);
    connect(WeightEdit, &QSpinBox::valueChanged, this, changed);
    connect(CanCarryEdit, &QSpinBox::valueChanged, this, changed);
    connect(MoveCombo, &QComboBox::currentIndexChanged, this, changed);
    connect(ResourceCheck, &QCheckBox::toggled, this, changed);
    connect(SkillCombo, &QComboBox::currentIndexChanged, this, changed);
    connect(LevelEdit, &QSpinBox::valueChanged, this, changed);
    connect(MaterialCombo, &QComboBox::currentIndexChanged, this, changed);
}

void TItemEditForm::FillMaterials() {
    const bool was = updating_;
    updating_ = true;
    const QString chosen = MaterialCombo->currentText();
    MaterialCombo->clear();
    MaterialCombo->addItem(ToQString(NoneChoice));
    QStringList materials;
    for (const TItemData* d : ListedItemsOfType(game_, MaterialType))
        if (!materials.contains(ToQString(ItemChoiceText(*d))))
            materials << ToQString(ItemChoiceText(*d));
    materials.sort();
    for (const QString& m : materials)
        MaterialCombo->addItem(res_.BtnImages.Icon(TResForm::btItemTypes + MaterialType), m);
    MaterialCombo->setCurrentIndex(std::max(0, MaterialCombo->findText(chosen)));
    updating_ = was;
}

void TItemEditForm::FillGrid() {
    for (TItemData* d : ListedItems(game_)) {
        TPowerGridRow& row = ItemGrid->AddRow();
        row.Texts = {std::to_string(d->Type), d->Code, d->Name, d->Plural,
                     std::to_string(d->Weight)};
        row.Data = d;
    }
    ItemGrid->RefreshRows();
}

TItemData* TItemEditForm::SelectedItem() const {
    return static_cast<TItemData*>(ItemGrid->CurrentData());
}

void TItemEditForm::ShowItem(TItemData* item) {
    const bool was = updating_;
    updating_ = true;
    for (QWidget* w :
         std::initializer_list<QWidget*>{TypeCombo, WeightEdit, CanCarryEdit, MoveCombo,
                                         ResourceCheck, SkillCombo, LevelEdit, MaterialCombo})
        w->setEnabled(item != nullptr);
    const TItemValues v = item ? ReadItem(*item) : TItemValues{};
    SetCaptionedValue(CodeLabel, "Code", item ? ToQString(item->Code) : QString());
    TypeCombo->setCurrentIndex(v.Type);
    WeightEdit->setValue(v.Weight);
    CanCarryEdit->setValue(v.Capacity);
    MoveCombo->setCurrentIndex(v.MoveType);
    ResourceCheck->setChecked(v.Resource);
    SkillCombo->setCurrentIndex(std::max(0, SkillCombo->findText(ToQString(v.SkillName))));
    LevelEdit->setValue(v.SkillLevel);
    MaterialCombo->setCurrentIndex(std::max(0, MaterialCombo->findText(ToQString(v.Material))));
    updating_ = was;
}

void TItemEditForm::ItemChanged() {
    TItemData* item = SelectedItem();
    if (updating_ || !item) return;
    const int oldType = item->Type;
    TItemValues v;
    v.Type = TypeCombo->currentIndex();
    v.Weight = WeightEdit->value();
    v.Capacity = CanCarryEdit->value();
    v.MoveType = MoveCombo->currentIndex();
    v.Resource = ResourceCheck->isChecked();
    v.SkillName = ToLatin1(SkillCombo->currentText());
    v.SkillLevel = LevelEdit->value();
    v.Material = ToLatin1(MaterialCombo->currentText());
    WriteItem(game_, *item, v);
    if ((oldType == MaterialType) != (item->Type == MaterialType)) FillMaterials();
    TypeFilters->Show(item->Type);
    SetRowText(*ItemGrid, item, icType, std::to_string(item->Type));
    SetRowText(*ItemGrid, item, icWeight, std::to_string(item->Weight));
    RefreshAndSelect(*ItemGrid, item, updating_);
}

void TItemEditForm::Refiltered() {
    RefreshAndSelect(*ItemGrid, SelectedItem(), updating_);
    ShowItem(SelectedItem());
}

void TItemEditForm::SelectItem(const TItemData& item) {
    TypeFilters->Show(item.Type);
    RefreshAndSelect(*ItemGrid, &item, updating_);
    ShowItem(SelectedItem());
}

} // namespace hq
