// Filtering and sorting of the view rows.
#include "controls/GridModel.h"

#include <algorithm>

namespace hq {

namespace {

bool Keeps(TFilterCondition condition, int result) {
    switch (condition) {
    case fcEqual:
        return result == 0;
    case fcNotEqual:
        return result != 0;
    case fcGreater:
        return result > 0;
    case fcLess:
        return result < 0;
    }
    return true;
}

} // namespace

void TGridModel::RefreshRows() {
    rows_.clear();
    rows_.reserve(allRows_.size());
    for (const auto& row : allRows_)
        rows_.push_back(row.get());
    for (const TFilter& f : Filters) {
        if (!f.Active) continue;
        const TPowerGridCol* col = AllCols(f.Column);
        const TColFormat format = col ? col->Format : cfString;
        std::erase_if(rows_, [&](const TPowerGridRow* row) {
            return !Keeps(f.Condition, CompareTexts(row->Text(f.Column), f.Value, format));
        });
    }
    SetDisplayRows(fixedRows_ + std::max<int>(static_cast<int>(rows_.size()), 1));
    if (sorted_) Sort();
    TellCurrentRow();
    GridChanged();
}

void TGridModel::SetSorted(bool sorted) {
    sorted_ = sorted;
    if (sorted_)
        Sort();
    else
        GridChanged();
}

void TGridModel::SetSortBy(int viewCol) {
    sortBy_ = std::clamp(viewCol, 0, std::max(VisibleColCount() - 1, 0));
    if (sorted_)
        Sort();
    else
        GridChanged();
}

void TGridModel::SetSortOrder(TSortOrder order) {
    sortOrder_ = order;
    if (sorted_)
        Sort();
    else
        GridChanged();
}

void TGridModel::SetSortAscending(bool ascending) {
    SetSortOrder(ascending ? soAscending : soDescending);
}

void TGridModel::HeaderClick(int viewCol) {
    if (viewCol < 0 || viewCol >= VisibleColCount()) return;
    sorted_ = true;
    if (viewCol != sortBy_)
        sortBy_ = viewCol;
    else
        sortOrder_ = sortOrder_ == soAscending ? soDescending : soAscending;
    Sort();
    TellCurrentRow();
}

void TGridModel::Sort() {
    if (rows_.size() >= 2 && !cols_.empty())
        QuickSort(0, static_cast<int>(rows_.size()) - 1, sortOrder_ == soAscending ? 1 : -1);
    GridChanged();
}

int TGridModel::CompareRows(const TPowerGridRow& a, const TPowerGridRow& b) const {
    const TPowerGridCol& sortCol = *cols_[sortBy_];
    int result = CompareTexts(a.Text(sortCol.index_), b.Text(sortCol.index_), sortCol.Format);
    for (int v = 0; result == 0 && v < VisibleColCount(); ++v) {
        if (v == sortBy_) continue;
        const TPowerGridCol& col = *cols_[v];
        result = CompareTexts(a.Text(col.index_), b.Text(col.index_), col.Format);
    }
    return result;
}

// Hoare's partition around the middle row, tracked by index as rows move; the smaller
// part recurses and the larger one loops, which sorts the same but bounds the depth.
void TGridModel::QuickSort(int l, int r, int direction) {
    while (l < r) {
        int i = l;
        int j = r;
        int p = (l + r) / 2;
        do {
            while (direction * CompareRows(*rows_[i], *rows_[p]) < 0)
                ++i;
            while (direction * CompareRows(*rows_[j], *rows_[p]) > 0)
                --j;
            if (i <= j) {
                std::swap(rows_[i], rows_[j]);
                if (p == i)
                    p = j;
                else if (p == j)
                    p = i;
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - l < r - i) {
            if (l < j) QuickSort(l, j, direction);
            l = i;
        } else {
            if (i < r) QuickSort(i, r, direction);
            r = j;
        }
    }
}

} // namespace hq
