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
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace hq {

namespace {

enum { scType, scGroup, scSize };

QSpinBox* SpinEdit(QWidget* parent) {
    auto* e = new QSpinBox(parent);
    e->setRange(0, 9999);
    e->setKeyboardTracking(false);
    return e;
}

} // namespace

TStructEditForm::TStructEditForm(TGame& game, const TResForm& res, QWidget* parent)
    : QDialog(parent), game_(game), res_(res) {
    setWindowTitle("Object Editor");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setAccessibleName("Object Editor");
    updating_ = true;
    BuildControls();
    for (TStructData* d : ListedStructs(game_)) {
        TPowerGridRow& row = StructGrid->AddRow();
        row.Texts = {std::to_string(d->Type), d->Name, std::to_string(d->Size)};
        row.Data = d;
    }
    StructGrid->RefreshRows();
    updating_ = false;
    ShowStruct(SelectedStruct());
}

void TStructEditForm::BuildControls() {
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;

    StructGrid = new TPowerGrid(this);
    SetUpListGrid(*StructGrid, "Object types",
                  {{"Type", 22, true}, {"Group", 108, false}, {"Size", 46, true}});
    StructGrid->OnDrawCell = [this](QPainter& p, int col, int row, QRect& txt, TGridDrawState) {
        if (row < StructGrid->FixedRows() || StructGrid->Cols(col)->Index() != scType) return;
        if (const auto* d = StructGrid->Rows(row)->DataAs<TStructData>())
            res_.BtnImages.Draw(p, txt.left() + 1, txt.top(), TResForm::btObjectTypes + d->Type);
        txt.setLeft(txt.right() + 1);
    };
    StructGrid->OnSelectCell = [this](int, int row, bool&) {
        if (!updating_)
            ShowStruct(StructGrid->Rows(row) ? StructGrid->Rows(row)->DataAs<TStructData>()
                                             : nullptr);
    };
    StructGrid->setMinimumSize(200, 260);
    const std::vector<std::string> names(StructTypeNames.begin(), StructTypeNames.end());
    TypeFilters =
        new TTypeFilterBar("Object types shown", res_.BtnImages, TResForm::btObjectTypes, names,
                           Config.StructEdit.Filters.data(), *StructGrid, scType, this);
    ToolBar1 = TypeFilters->Bar;
    TypeFilters->OnChanged = [this] { Refiltered(); };
    left->addWidget(ToolBar1);
    left->addWidget(StructGrid, 1);
    outer->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    QFormLayout* form = nullptr;
    right->addWidget(FormGroup("Object", form, this));
    GroupLabel = new QLabel(this);
    AddField(form, "Group:", GroupLabel);
    TypeCombo = PictureCombo(res_.BtnImages, TResForm::btObjectTypes, names, this);
    AddField(form, "Type:", TypeCombo);

    right->addWidget(FormGroup("Parameters", form, this));
    EnterCheck = new QCheckBox("Units can enter", this);
    EnterCheck->setAccessibleName("Units can enter");
    form->addRow(EnterCheck);
    SizeEdit = SpinEdit(this);
    AddField(form, "Size:", SizeEdit);

    right->addWidget(FormGroup("Transport parameters", form, this));
    TransportCheck = new QCheckBox("Transport", this);
    TransportCheck->setAccessibleName("Transport");
    form->addRow(TransportCheck);
    CapacityEdit = SpinEdit(this);
    AddField(form, "Capacity:", CapacityEdit);
    SailorEdit = SpinEdit(this);
    AddField(form, "Sailors:", SailorEdit);
    right->addStretch(1);
    CloseBtn = new QPushButton("Close", this);
    CloseBtn->setDefault(true);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
    right->addWidget(CloseBtn, 0, Qt::AlignRight);
    outer->addLayout(right);

    auto changed = [this] { StructChanged(); };
    connect(TypeCombo, &QComboBox::currentIndexChanged, this, changed);
    connect(EnterCheck, &QCheckBox::toggled, this, changed);
    connect(SizeEdit, &QSpinBox::valueChanged, this, changed);
    connect(TransportCheck, &QCheckBox::toggled, this, changed);
    connect(CapacityEdit, &QSpinBox::valueChanged, this, changed);
    connect(SailorEdit, &QSpinBox::valueChanged, this, changed);
}

TStructData* TStructEditForm::SelectedStruct() const {
    return static_cast<TStructData*>(StructGrid->CurrentData());
}

void TStructEditForm::ShowStruct(TStructData* type) {
    const bool was = updating_;
    updating_ = true;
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
    CapacityEdit->setEnabled(type && v.Transport);
    SailorEdit->setEnabled(type && v.Transport);
    updating_ = was;
}

void TStructEditForm::StructChanged() {
    TStructData* type = SelectedStruct();
    if (updating_ || !type) return;
    TStructValues v;
    v.Type = TypeCombo->currentIndex();
    v.CanEnter = EnterCheck->isChecked();
    v.Size = SizeEdit->value();
    v.Transport = TransportCheck->isChecked();
    v.Capacity = CapacityEdit->value();
    v.Sailors = SailorEdit->value();
    WriteStruct(game_, *type, v);
    CapacityEdit->setEnabled(v.Transport);
    SailorEdit->setEnabled(v.Transport);
    TypeFilters->Show(type->Type);
    SetRowText(*StructGrid, type, scType, std::to_string(type->Type));
    SetRowText(*StructGrid, type, scSize, std::to_string(type->Size));
    RefreshAndSelect(*StructGrid, type, updating_);
}

void TStructEditForm::Refiltered() {
    RefreshAndSelect(*StructGrid, SelectedStruct(), updating_);
    ShowStruct(SelectedStruct());
}

void TStructEditForm::SelectStruct(const TStructData& type) {
    TypeFilters->Show(type.Type);
    RefreshAndSelect(*StructGrid, &type, updating_);
    ShowStruct(SelectedStruct());
}

} // namespace hq
