/*
 * Keeps the table in two layers: allCols_ and allRows_ own the columns and rows in data order,
 * while cols_ and rows_ hold plain pointers to the ones in the view. Texts are stored by data
 * column, so hiding, moving and sorting rearrange pointers and leave the cells alone. Adding rows
 * or setting their count empties rows_, and RefreshRows has to fill it again. The current cell,
 * the selection anchor and sortBy_ are view positions, so code that changes the view must also
 * correct them. Changes reach a derived widget through GridChanged, by way of ShapeChanged when
 * the rows or columns on screen may differ.
 */
#include "controls/GridModel.h"

#include <algorithm>
#include <utility>

namespace hq {

namespace {

const std::string NoText;

// Grows the row just far enough for the cell: writing column 2 of an empty row leaves three texts,
// the first two empty. col must not be negative; the callers see to that.
void WriteText(TPowerGridRow& row, int col, const std::string& text) {
    if (static_cast<int>(row.Texts.size()) <= col) row.Texts.resize(col + 1);
    row.Texts[col] = text;
}

} // namespace

int TPowerGridCol::Position() const {
    const auto& cols = grid_.cols_;
    const auto it = std::find(cols.begin(), cols.end(), this);
    return it == cols.end() ? -1 : static_cast<int>(it - cols.begin());
}

void TPowerGridCol::SetVisible(bool visible) {
    if (visible)
        grid_.ShowColumn(*this);
    else
        grid_.HideColumn(*this);
}

void TPowerGridCol::SetWidth(int width) {
    grid_.ResizeColumn(*this, width);
}

void TPowerGridCol::MoveTo(int p) {
    grid_.MoveColumn(*this, p);
}

const std::string& TPowerGridRow::Text(int col) const {
    if (col < 0 || col >= static_cast<int>(Texts.size())) return NoText;
    return Texts[col];
}

// The returned reference points into a vector, so a later Add, Delete or Clear can invalidate it.
TFilter& TPowerGridFilterList::Add(int column, TFilterCondition condition, std::string value) {
    return items_.emplace_back(TFilter{true, column, condition, std::move(value)});
}

void TPowerGridFilterList::Delete(int i) {
    if (i >= 0 && i < Count()) items_.erase(items_.begin() + i);
}

TGridModel::TGridModel() {
    header_.Color = clBtnFace;
    SetColCount(3);
    SetRowCount(2);
    RefreshRows();
}

TGridModel::~TGridModel() = default;

void TGridModel::SetColCount(int count) {
    count = std::max(count, 1);
    while (ColCount() < count) {
        // The column's constructor is private and open to this class as a friend, so make_unique
        // could not call it.
        allCols_.push_back(std::unique_ptr<TPowerGridCol>(
            new TPowerGridCol(*this, ColCount(), defaultColFormat_, defaultColWidth_)));
        ShowColumn(*allCols_.back());
    }
    while (ColCount() > count) {
        TPowerGridCol& last = *allCols_.back();
        HideColumn(last);
        // visible_ is still set only when HideColumn refused. The pointer must leave cols_ before
        // pop_back destroys the column.
        if (last.visible_) { // it was the only visible column: column 0 takes its place
            cols_.clear();
            last.visible_ = false;
            ShowColumn(*allCols_.front());
        }
        allCols_.pop_back();
    }
    ClampCurrent();
    ShapeChanged();
}

TPowerGridCol* TGridModel::AllCols(int dataCol) const {
    if (dataCol < 0 || dataCol >= ColCount()) return nullptr;
    return allCols_[dataCol].get();
}

TPowerGridCol* TGridModel::Cols(int viewCol) const {
    if (viewCol < 0 || viewCol >= VisibleColCount()) return nullptr;
    return cols_[viewCol];
}

void TGridModel::SetRowCount(int count) {
    // count includes the header: 5 with one fixed row makes 4 data rows, and 0 makes none.
    const size_t n = static_cast<size_t>(std::max(count, fixedRows_) - fixedRows_);
    // Emptied first because resize below may destroy rows these plain pointers refer to.
    rows_.clear();
    while (allRows_.size() < n) {
        allRows_.push_back(std::make_unique<TPowerGridRow>());
        allRows_.back()->Color = defaultRowColor_;
    }
    allRows_.resize(n);
    ShapeChanged();
}

void TGridModel::SetFixedRows(int fixed) {
    fixed = fixed > 0 ? 1 : 0;
    if (fixed == fixedRows_) return;
    fixedRows_ = fixed;
    SetDisplayRows(fixedRows_ + std::max<int>(static_cast<int>(rows_.size()), 1));
    ShapeChanged();
}

TPowerGridRow* TGridModel::AllRows(int row) {
    return const_cast<TPowerGridRow*>(std::as_const(*this).AllRows(row));
}

const TPowerGridRow* TGridModel::AllRows(int row) const {
    if (row < 0) return nullptr;
    if (row < fixedRows_) return &header_;
    const size_t i = static_cast<size_t>(row - fixedRows_);
    return i < allRows_.size() ? allRows_[i].get() : nullptr;
}

TPowerGridRow* TGridModel::Rows(int row) {
    return const_cast<TPowerGridRow*>(std::as_const(*this).Rows(row));
}

const TPowerGridRow* TGridModel::Rows(int row) const {
    if (row < 0) return nullptr;
    if (row < fixedRows_) return &header_;
    const size_t i = static_cast<size_t>(row - fixedRows_);
    return i < rows_.size() ? rows_[i] : nullptr;
}

// Each row is its own heap object, so the reference survives later AddRow calls, but not a
// SetRowCount that drops the row.
TPowerGridRow& TGridModel::AddRow() {
    rows_.clear();
    auto& row = allRows_.emplace_back(std::make_unique<TPowerGridRow>());
    row->Color = defaultRowColor_;
    ShapeChanged();
    return *row;
}

std::string TGridModel::AllCells(int col, int row) const {
    const TPowerGridRow* r = AllRows(row);
    return r ? r->Text(col) : std::string();
}

void TGridModel::SetAllCells(int col, int row, const std::string& text) {
    if (col < 0) return;
    // With RowCount() at 3, a write to row 10 lands in the new row 3.
    TPowerGridRow* r = row >= RowCount() ? &AddRow() : AllRows(row);
    if (!r) return;
    WriteText(*r, col, text);
    GridChanged();
}

std::string TGridModel::Cells(int col, int row) const {
    const TPowerGridCol* c = Cols(col);
    const TPowerGridRow* r = Rows(row);
    return c && r ? r->Text(c->Index()) : std::string();
}

void TGridModel::SetCells(int col, int row, const std::string& text) {
    const TPowerGridCol* c = Cols(col);
    TPowerGridRow* r = Rows(row);
    if (!c || !r) return;
    // Index turns the view column into the data column. The row is not filtered or sorted again
    // here, so it keeps its place until the next sort or refresh.
    WriteText(*r, c->Index(), text);
    GridChanged();
}

void TGridModel::SetOptions(TPowerGridOptions options) {
    options_ = options;
    // Without RangeSelect the anchor must equal the current cell, or CellSelected would go on
    // reporting the old range.
    if (!HasOption(TPowerGridOption::RangeSelect)) {
        anchorCol_ = col_;
        anchorRow_ = row_;
    }
    GridChanged();
}

bool TGridModel::SelectCell(int col, int row, bool extend) {
    // The limit is displayRows_, not ViewRowCount, so the blank row can become current: with a
    // header and no passing rows, row 1 is accepted and the handler is not asked.
    if (row < fixedRows_ || row >= displayRows_ || col < 0 || col >= VisibleColCount())
        return false;
    if (row < ViewRowCount() && OnSelectCell) {
        bool canSelect = true;
        OnSelectCell(col, row, canSelect);
        if (!canSelect) return false;
    }
    col_ = col;
    row_ = row;
    if (!extend || !HasOption(TPowerGridOption::RangeSelect)) {
        anchorCol_ = col;
        anchorRow_ = row;
    }
    ClampCurrent(); // the handler may have changed the rows
    GridChanged();
    return true;
}

// The selection is the rectangle between anchor and current cell, whichever comes first; with
// RowSelect only its rows count.
bool TGridModel::CellSelected(int col, int row) const {
    if (row < std::min(row_, anchorRow_) || row > std::max(row_, anchorRow_)) return false;
    return HasOption(TPowerGridOption::RowSelect) ||
           (col >= std::min(col_, anchorCol_) && col <= std::max(col_, anchorCol_));
}

void* TGridModel::CurrentData() const {
    const TPowerGridRow* r = row_ >= fixedRows_ ? Rows(row_) : nullptr;
    return r ? r->Data : nullptr;
}

const TPowerGridRow* TGridModel::CurrentViewRow() const {
    return row_ >= fixedRows_ ? Rows(row_) : nullptr;
}

// A null row, as CurrentViewRow gives for an emptied view, leaves row_ alone. When the row has
// moved, the anchor goes with it, so a range of rows shrinks to this one.
bool TGridModel::Follow(const TPowerGridRow* row) {
    const auto it = std::find(rows_.begin(), rows_.end(), row);
    if (!row || it == rows_.end()) return false;
    const int found = fixedRows_ + static_cast<int>(it - rows_.begin());
    if (found == row_) return false;
    row_ = anchorRow_ = found;
    return true;
}

void TGridModel::ShapeChanged() {
    ++shapeRevision_;
    GridChanged();
}

void TGridModel::SetDisplayRows(int count) {
    displayRows_ = count;
    ClampCurrent();
}

void TGridModel::ClampCurrent() {
    // The lower limits keep each range valid, since std::clamp is undefined when its upper bound
    // is below its lower one.
    const int lastRow = std::max(displayRows_ - 1, fixedRows_);
    const int lastCol = std::max(VisibleColCount() - 1, 0);
    row_ = std::clamp(row_, fixedRows_, lastRow);
    anchorRow_ = std::clamp(anchorRow_, fixedRows_, lastRow);
    col_ = std::clamp(col_, 0, lastCol);
    anchorCol_ = std::clamp(anchorCol_, 0, lastCol);
}

// Uses the selection callback purely as a notification: the answer in canSelect is ignored.
void TGridModel::TellCurrentRow() {
    if (!OnSelectCell || row_ < fixedRows_ || row_ >= ViewRowCount()) return;
    bool canSelect = true;
    OnSelectCell(0, row_, canSelect);
}

int TGridModel::ColumnLeft(int viewCol) const {
    int x = 0;
    for (int i = 0; i < viewCol && i < VisibleColCount(); ++i)
        x += cols_[i]->width_;
    return x;
}

int TGridModel::TotalWidth() const {
    return ColumnLeft(VisibleColCount());
}

// Each column covers its left edge but not its right one, so a column of width 0 is never hit.
// With two columns of 64, x = 100 gives column 1 and its right half, which starts at 96.
int TGridModel::ColumnAt(int x, bool* rightHalf) const {
    int left = 0;
    for (int i = 0; i < VisibleColCount(); ++i) {
        const int w = cols_[i]->width_;
        if (x >= left && x < left + w) {
            if (rightHalf) *rightHalf = x >= left + w / 2;
            return i;
        }
        left += w;
    }
    return -1;
}

int TGridModel::ColumnWidth(int col) const {
    const TPowerGridCol* c = AllCols(col);
    return c ? c->Width() : 0;
}

int TGridModel::ColumnPosition(int col) const {
    const TPowerGridCol* c = AllCols(col);
    return c ? c->Position() : -1;
}

bool TGridModel::ColumnVisible(int col) const {
    const TPowerGridCol* c = AllCols(col);
    return c && c->Visible();
}

void TGridModel::SetColumnWidth(int col, int width) {
    // The upper limit applies on this path only; SetWidth by itself just keeps the width from
    // going negative.
    if (TPowerGridCol* c = AllCols(col)) c->SetWidth(std::clamp(width, 0, MaxColWidth));
}

void TGridModel::MoveColumnTo(int col, int position) {
    if (TPowerGridCol* c = AllCols(col)) c->MoveTo(position);
}

void TGridModel::SetColumnVisible(int col, bool visible) {
    if (TPowerGridCol* c = AllCols(col)) c->SetVisible(visible);
}

void TGridModel::ShowColumn(TPowerGridCol& col) {
    if (col.visible_) return;
    // A column comes back at its data index, or last when fewer columns are visible, not where it
    // stood before it was hidden.
    const int pos = std::min(col.index_, VisibleColCount());
    cols_.insert(cols_.begin() + pos, &col);
    col.visible_ = true;
    ShapeChanged();
    // An insertion at or before the sort column pushes it one to the right: with sortBy_ at 2,
    // showing a column at 1 makes it 3.
    if (sortBy_ >= pos) SetSortBy(sortBy_ + 1);
}

void TGridModel::HideColumn(TPowerGridCol& col) {
    if (!col.visible_ || VisibleColCount() <= 1) return;
    const int pos = col.Position();
    cols_.erase(cols_.begin() + pos);
    col.visible_ = false;
    ClampCurrent();
    ShapeChanged();
    // sortBy_ has to match the shortened cols_, which SortView indexes with it. Losing the sort
    // column hands the sort to view column 0.
    if (pos == sortBy_)
        SetSortBy(0);
    else if (pos < sortBy_)
        SetSortBy(sortBy_ - 1);
}

void TGridModel::MoveColumn(TPowerGridCol& col, int p) {
    const int q = col.Position();
    if (q < 0) return;
    // Remembered by pointer because its position may shift; sortBy_ is then set directly, without
    // the sort that SetSortBy would run.
    TPowerGridCol* sortCol = Cols(sortBy_);
    if (p < q && p >= 0) {
        cols_.erase(cols_.begin() + q);
        cols_.insert(cols_.begin() + p, &col);
    } else if (p > q && p <= VisibleColCount()) {
        // Inserting first keeps q valid, as it lies before p. Moving A in A B C from 0 to 2 gives
        // A B A C, then B A C, so A ends at 1.
        cols_.insert(cols_.begin() + p, &col);
        cols_.erase(cols_.begin() + q);
    } else {
        return;
    }
    if (sortCol) sortBy_ = sortCol->Position();
    ShapeChanged();
}

void TGridModel::ResizeColumn(TPowerGridCol& col, int width) {
    col.width_ = std::max(width, 0);
    GridChanged();
}

} // namespace hq
