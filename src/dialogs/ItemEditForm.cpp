/*
 * Edits item records through a list and a set of fields, on top of the frame that TTypeListEditor
 * builds. Selecting a record leads to ShowRecord, which copies it into the fields; a change in a
 * field leads to FieldChanged, which reads all the fields and writes the whole record back through
 * WriteItem. Because the field signals also fire when the program sets a value, the shared flag
 * updating_ must be set around every such change. Skills and materials are chosen by their text,
 * with NoneChoice as the first entry.
 */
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
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace hq {

namespace {

enum class TColumn { Type, Code, Single, Multiple, Weight };

} // namespace

// The order matters: BuildFrame gets BuildFields as a callback that creates the controls,
// FillMaterials needs MaterialCombo to exist, and Start comes after the records are added. The
// frame receives a pointer into settings.Filters, so the settings must outlive its use of them.
TItemEditForm::TItemEditForm(TGame& game, const TResForm& res, TItemEditConfig& settings,
                             QWidget* parent)
    : TTypeListEditor(game, res, "Item Editor", parent) {
    BuildFrame({.GridName = "Items",
                .Columns = {{"Type", 22, true},
                            {"Code", 49, false},
                            {"Single", 72, false},
                            {"Multiple", 69, false},
                            {"Weight", 39, true}},
                .GridMinimum = {300, 300},
                .TypePicture = [](int type) { return ItemTypePicture(ItemTypeOf(type)); },
                .TypeNames = std::vector<std::string>(ItemTypeNames.begin(), ItemTypeNames.end()),
                .FiltersName = "Item types shown",
                .Hidden = settings.Filters.data(),
                .RecordTitle = "Item",
                .ValueCaption = "Code"},
               [this](QVBoxLayout& right) { BuildFields(right); });
    ItemGrid = grid_;
    CodeLabel = valueLabel_;
    FillMaterials();
    // The texts follow the order of TColumn and of the columns given above; FieldChanged relies on
    // it when it renews the weight cell.
    for (TItemData* d : ListedItems(game_))
        AddRecord(d, {std::to_string(ItemTypeNumber(d->KnownType())), d->Code, d->Name, d->Plural,
                      std::to_string(d->Weight)});
    Start();
}

void TItemEditForm::BuildFields(QVBoxLayout& right) {
    QFormLayout* form = nullptr;
    right.addWidget(FormGroup("Parameters", form, this));
    WeightEdit = SpinEdit(0, 9999, this);
    AddField(form, "Weight:", WeightEdit);
    CanCarryEdit = SpinEdit(0, 9999, this);
    AddField(form, "Can carry:", CanCarryEdit);
    MoveCombo = new QComboBox(this);
    // The index of an entry is the MoveType stored in the record, 0 to 3, so the order must not
    // change.
    MoveCombo->addItems({"<none>", "walking", "riding", "flying"});
    AddField(form, "Movement:", MoveCombo);

    right.addWidget(FormGroup("Production type", form, this));
    ResourceCheck = new QCheckBox("Resource", this);
    ResourceCheck->setAccessibleName("Resource");
    form->addRow(ResourceCheck);
    SkillCombo = new QComboBox(this);
    SkillCombo->addItem(ToQString(NoneChoice));
    QStringList skills;
    for (const std::string& s : ListedSkillNames(game_))
        skills << ToQString(s);
    // Sorted before being added, so NoneChoice stays at index 0, which ShowRecord falls back to.
    skills.sort();
    SkillCombo->addItems(skills);
    AddField(form, "Produce skill:", SkillCombo);
    LevelEdit = SpinEdit(1, 5, this);
    AddField(form, "Lv", LevelEdit);
    MaterialCombo = new QComboBox(this);
    AddField(form, "Raw material:", MaterialCombo);

    // One handler serves all these controls, as each change writes the complete set of values.
    auto changed = [this] { FieldChanged(); };
    connect(WeightEdit, &QSpinBox::valueChanged, this, changed);
    connect(CanCarryEdit, &QSpinBox::valueChanged, this, changed);
    connect(MoveCombo, &QComboBox::currentIndexChanged, this, changed);
    connect(ResourceCheck, &QCheckBox::toggled, this, changed);
    connect(SkillCombo, &QComboBox::currentIndexChanged, this, changed);
    connect(LevelEdit, &QSpinBox::valueChanged, this, changed);
    connect(MaterialCombo, &QComboBox::currentIndexChanged, this, changed);
}

// Rebuilds the list while keeping the chosen text. Clearing and refilling the combo changes its
// index, and without updating_ FieldChanged would write that passing choice into the selected
// item.
void TItemEditForm::FillMaterials() {
    const bool was = updating_;
    updating_ = true;
    const QString chosen = MaterialCombo->currentText();
    MaterialCombo->clear();
    MaterialCombo->addItem(ToQString(NoneChoice));
    QStringList materials;
    // Two records with the same text give one entry, since a choice is resolved by text alone.
    for (const TItemData* d : ListedItemsOfType(game_, ItemType::Materials))
        if (!materials.contains(ToQString(ItemChoiceText(*d))))
            materials << ToQString(ItemChoiceText(*d));
    materials.sort();
    for (const QString& m : materials)
        MaterialCombo->addItem(res_.BtnImages.Icon(ItemTypePicture(ItemType::Materials)), m);
    // findText gives -1 for a text no longer listed, which becomes index 0, NoneChoice.
    MaterialCombo->setCurrentIndex(std::max(0, MaterialCombo->findText(chosen)));
    updating_ = was;
}

TItemData* TItemEditForm::SelectedItem() const {
    return static_cast<TItemData*>(SelectedRecord());
}

int TItemEditForm::TypeOf(const void* record) const {
    return ItemTypeNumber(static_cast<const TItemData*>(record)->KnownType());
}

// With no record the fields are disabled and show the values of a default TItemValues.
void TItemEditForm::ShowRecord(void* record) {
    auto* item = static_cast<TItemData*>(record);
    const bool was = updating_;
    // Without the flag, setting the weight would already call FieldChanged, which would write the
    // previous record's remaining fields into this one.
    updating_ = true;
    for (QWidget* w :
         std::initializer_list<QWidget*>{TypeCombo, WeightEdit, CanCarryEdit, MoveCombo,
                                         ResourceCheck, SkillCombo, LevelEdit, MaterialCombo})
        w->setEnabled(item != nullptr);
    const TItemValues v = item ? ReadItem(*item) : TItemValues{};
    SetCaptionedValue(CodeLabel, "Code", item ? ToQString(item->Code) : QString());
    TypeCombo->setCurrentIndex(ItemTypeNumber(v.Type));
    WeightEdit->setValue(v.Weight);
    CanCarryEdit->setValue(v.Capacity);
    MoveCombo->setCurrentIndex(v.MoveType);
    ResourceCheck->setChecked(v.Resource);
    SkillCombo->setCurrentIndex(std::max(0, SkillCombo->findText(ToQString(v.SkillName))));
    LevelEdit->setValue(v.SkillLevel);
    MaterialCombo->setCurrentIndex(std::max(0, MaterialCombo->findText(ToQString(v.Material))));
    updating_ = was;
}

void TItemEditForm::FieldChanged() {
    TItemData* item = SelectedItem();
    if (updating_ || !item) return;
    // Taken before WriteItem, which overwrites the type.
    const ItemType oldType = item->KnownType();
    TItemValues v;
    v.Type = ItemTypeOf(TypeCombo->currentIndex());
    v.Weight = WeightEdit->value();
    v.Capacity = CanCarryEdit->value();
    v.MoveType = MoveCombo->currentIndex();
    v.Resource = ResourceCheck->isChecked();
    v.SkillName = ToLatin1(SkillCombo->currentText());
    v.SkillLevel = LevelEdit->value();
    v.Material = ToLatin1(MaterialCombo->currentText());
    WriteItem(game_, *item, v);
    // The material list depends on which items are of type Materials, so it is rebuilt only when
    // this item joins or leaves that group; changing its weight does not matter.
    if ((oldType == ItemType::Materials) != (item->KnownType() == ItemType::Materials))
        FillMaterials();
    ShowWritten(item, Col(TColumn::Weight), std::to_string(item->Weight));
}

void TItemEditForm::SelectItem(const TItemData& item) {
    SelectRecord(&item);
}

} // namespace hq
