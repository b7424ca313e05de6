/*
 * Builds the shared dialog of the type editors and keeps its grid, type filters and field column
 * in step. A derived constructor calls BuildFrame, then AddRecord for its rows, then Start.
 * Selecting a row or changing the filters leads to ShowRecord, and an edit comes back through
 * ShowWritten. Rows carry untyped record pointers, which only the derived class interprets,
 * through TypeOf and ShowRecord.
 */
#include "dialogs/TypeListEditor.h"

#include "controls/PowerGrid.h"
#include "resources/Resources.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace hq {

namespace {

constexpr int TypeColumn = 0;

} // namespace

TTypeListEditor::TTypeListEditor(TGame& game, const TResForm& res, const QString& title,
                                 QWidget* parent)
    : QDialog(parent), game_(game), res_(res) {
    SetUpDialog(*this, title);
}

void TTypeListEditor::BuildFrame(const TFrame& frame,
                                 const std::function<void(QVBoxLayout& right)>& fields) {
    typePicture_ = frame.TypePicture;
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;

    grid_ = new TPowerGrid(this);
    SetUpListGrid(*grid_, frame.GridName, frame.Columns);
    grid_->OnDrawCell = [this](QPainter& p, int col, int row, QRect& txt, TGridDrawState) {
        // Header rows carry no record, and the other columns keep their normal text.
        if (row < grid_->FixedRows() || grid_->Cols(col)->Index() != TypeColumn) return;
        if (const void* record = grid_->Rows(row)->Data)
            res_.BtnImages.Draw(p, txt.left() + 1, txt.top(), typePicture_(TypeOf(record)));
        // Moving the left edge past the right one leaves a width of zero, so the type number kept
        // as the cell's text is not drawn over the picture.
        txt.setLeft(txt.right() + 1); // the picture only
    };
    grid_->OnSelectCell = [this](int, int row, bool&) {
        // Selection changes caused by the program are ignored here; the methods that cause them
        // call ShowRecord themselves where it is needed.
        if (!updating_) ShowRecord(grid_->Rows(row) ? grid_->Rows(row)->Data : nullptr);
    };
    grid_->setMinimumSize(frame.GridMinimum);
    // The icons are in order of type number, so the same index serves the filter buttons, the
    // combo box and the record's type.
    std::vector<QIcon> icons;
    for (int type = 0; type < static_cast<int>(frame.TypeNames.size()); ++type)
        icons.push_back(res_.BtnImages.Icon(frame.TypePicture(type)));
    TypeFilters = new TTypeFilterBar(frame.FiltersName, icons, frame.TypeNames, frame.Hidden,
                                     *grid_, TypeColumn, this);
    ToolBar1 = TypeFilters->Bar;
    TypeFilters->OnChanged = [this] {
        // Hiding a type can remove the selected row, so the fields are shown afresh from whatever
        // is selected afterwards.
        RefreshAndSelect(*grid_, SelectedRecord(), updating_);
        ShowRecord(SelectedRecord());
    };
    left->addWidget(ToolBar1);
    left->addWidget(grid_, 1);
    outer->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    QFormLayout* form = nullptr;
    right->addWidget(FormGroup(frame.RecordTitle, form, this));
    valueLabel_ = new QLabel(this);
    AddField(form, frame.ValueCaption + ":", valueLabel_);
    TypeCombo = PictureCombo(icons, frame.TypeNames, this);
    AddField(form, "Type:", TypeCombo);
    // Called before the stretch and Close are added, which places the editor's own groups above
    // them.
    fields(*right);
    right->addStretch(1);
    CloseBtn = AddCloseButton(right, this);
    outer->addLayout(right);
    connect(TypeCombo, &QComboBox::currentIndexChanged, this, [this] { FieldChanged(); });
}

void TTypeListEditor::AddRecord(void* record, std::vector<std::string> texts) {
    TPowerGridRow& row = grid_->AddRow();
    row.Texts = std::move(texts);
    row.Data = record;
}

void TTypeListEditor::Start() {
    // Done while updating_ is still true, so a selection made by the refresh does not show a
    // record early; it is shown once, below.
    grid_->RefreshRows();
    updating_ = false;
    ShowRecord(SelectedRecord());
}

void* TTypeListEditor::SelectedRecord() const {
    return grid_->CurrentData();
}

void TTypeListEditor::SelectRecord(const void* record) {
    // The type must be visible first, as a row that is filtered out could not be made current.
    TypeFilters->Show(TypeOf(record));
    RefreshAndSelect(*grid_, record, updating_);
    ShowRecord(SelectedRecord());
}

void TTypeListEditor::ShowWritten(const void* record, int column, const std::string& text) {
    const int type = TypeOf(record);
    // An edit may have moved the record to a hidden type; without this its row would vanish from
    // under the user.
    TypeFilters->Show(type);
    SetRowText(*grid_, record, TypeColumn, std::to_string(type));
    SetRowText(*grid_, record, column, text);
    RefreshAndSelect(*grid_, record, updating_);
}

} // namespace hq
