/*
 * Shows the known object types in a grid and edits the selected one through check boxes and spin
 * boxes. The constructor has the base class build the frame, adds a row per type and then calls
 * Start, which shows the first selection. From then on a change of any control ends in
 * FieldChanged, which writes all controls into the record and updates its row. The flag updating_
 * keeps values set by ShowRecord from being written back as if the user had entered them.
 */
#include "dialogs/StructEditForm.h"

#include "controls/PowerGrid.h"
#include "controls/QtText.h"
#include "dialogs/EditorParts.h"
#include "dialogs/StructEditing.h"
#include "model/Game.h"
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

// The order must match both the Columns given to BuildFrame and the texts given to AddRecord.
enum class TColumn { Type, Group, Size };

} // namespace

TStructEditForm::TStructEditForm(TGame& game, const TResForm& res, TStructEditConfig& settings,
                                 QWidget* parent)
    : TTypeListEditor(game, res, "Object Editor", parent) {
    // BuildFields runs inside this call, so every control exists before Start fills them. Start
    // reaches ShowRecord of this class because it is called from this constructor's body, when the
    // overrides are already in force.
    BuildFrame(
        {.GridName = "Object types",
         .Columns = {{"Type", 22, true}, {"Group", 108, false}, {"Size", 46, true}},
         .GridMinimum = {200, 260},
         .TypePicture = ObjectTypePicture,
         .TypeNames = std::vector<std::string>(StructTypeNames.begin(), StructTypeNames.end()),
         .FiltersName = "Object types shown",
         .Hidden = settings.Filters.data(),
         .RecordTitle = "Object",
         .ValueCaption = "Group"},
        [this](QVBoxLayout& right) { BuildFields(right); });
    // The public names are aliases of the base class's widgets and can be set only once BuildFrame
    // has created them.
    StructGrid = grid_;
    GroupLabel = valueLabel_;
    for (TStructData* d : ListedStructs(game_))
        AddRecord(d, {std::to_string(d->Type), d->Name, std::to_string(d->Size)});
    Start();
}

void TStructEditForm::BuildFields(QVBoxLayout& right) {
    QFormLayout* form = nullptr;
    right.addWidget(FormGroup("Parameters", form, this));
    EnterCheck = new QCheckBox("Units can enter", this);
    EnterCheck->setAccessibleName("Units can enter");
    form->addRow(EnterCheck);
    SizeEdit = SpinEdit(0, 9999, this);
    AddField(form, "Size:", SizeEdit);

    right.addWidget(FormGroup("Transport parameters", form, this));
    TransportCheck = new QCheckBox("Transport", this);
    TransportCheck->setAccessibleName("Transport");
    form->addRow(TransportCheck);
    CapacityEdit = SpinEdit(0, 9999, this);
    AddField(form, "Capacity:", CapacityEdit);
    SailorEdit = SpinEdit(0, 9999, this);
    AddField(form, "Sailors:", SailorEdit);

    // These signals also fire when the program sets a value, so FieldChanged has to tell the two
    // cases apart.
    auto changed = [this] { FieldChanged(); };
    connect(EnterCheck, &QCheckBox::toggled, this, changed);
    connect(SizeEdit, &QSpinBox::valueChanged, this, changed);
    connect(TransportCheck, &QCheckBox::toggled, this, changed);
    connect(CapacityEdit, &QSpinBox::valueChanged, this, changed);
    connect(SailorEdit, &QSpinBox::valueChanged, this, changed);
}

TStructData* TStructEditForm::SelectedStruct() const {
    // The cast is valid because the constructor puts only TStructData pointers into the rows.
    return static_cast<TStructData*>(SelectedRecord());
}

int TStructEditForm::TypeOf(const void* record) const {
    return static_cast<const TStructData*>(record)->Type;
}

void TStructEditForm::ShowRecord(void* record) {
    auto* type = static_cast<TStructData*>(record);
    // The earlier state is restored at the end rather than set to false, so a call made during a
    // wider update does not end that update's protection.
    const bool was = updating_;
    updating_ = true;
    // With no record the controls take the default values and are disabled below.
    const TStructValues v = type ? ReadStruct(*type) : TStructValues{};
    SetCaptionedValue(GroupLabel, "Group", type ? ToQString(type->Name) : QString());
    TypeCombo->setCurrentIndex(v.Type);
    EnterCheck->setChecked(v.CanEnter);
    SizeEdit->setValue(v.Size);
    TransportCheck->setChecked(v.Transport);
    CapacityEdit->setValue(v.Capacity);
    SailorEdit->setValue(v.Sailors);
    for (QWidget* w :
         std::initializer_list<QWidget*>{TypeCombo, EnterCheck, SizeEdit, TransportCheck})
        w->setEnabled(type != nullptr);
    // Capacity and sailors can be edited only for a transport, but their values are shown either
    // way.
    CapacityEdit->setEnabled(type && v.Transport);
    SailorEdit->setEnabled(type && v.Transport);
    updating_ = was;
}

void TStructEditForm::FieldChanged() {
    TStructData* type = SelectedStruct();
    if (updating_ || !type) return;
    TStructValues v;
    // The combo box lists the types by number, so its index is the type itself.
    v.Type = TypeCombo->currentIndex();
    v.CanEnter = EnterCheck->isChecked();
    v.Size = SizeEdit->value();
    v.Transport = TransportCheck->isChecked();
    v.Capacity = CapacityEdit->value();
    v.Sailors = SailorEdit->value();
    // All values are written together, so each control must already show the record's state, which
    // ShowRecord sees to.
    WriteStruct(game_, *type, v);
    CapacityEdit->setEnabled(v.Transport);
    SailorEdit->setEnabled(v.Transport);
    // The text comes from the record after the write, so the grid shows what was really stored.
    ShowWritten(type, Col(TColumn::Size), std::to_string(type->Size));
}

void TStructEditForm::SelectStruct(const TStructData& type) {
    SelectRecord(&type);
}

} // namespace hq
