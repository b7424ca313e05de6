// Filtering and sorting of the view rows.
#include "controls/GridModel.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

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

// Column k of every row's keys: a number that orders as the row's text in that column
// compares, so that the sort compares integers. Texts are ranked once per distinct text.
void FillSortKeys(const std::vector<TPowerGridRow*>& rows, const TPowerGridCol& col,
                  std::vector<int>& keys, int width, int k) {
    const int n = static_cast<int>(rows.size());
    if (col.Format != cfString) {
        for (int i = 0; i < n; ++i)
            keys[static_cast<size_t>(i) * width + k] = NumericKey(rows[i]->Text(col.Index()), col.Format);
        return;
    }
    std::unordered_map<std::string_view, int> slot;
    std::vector<const std::string*> distinct;
    std::vector<int> slotOf(n);
    for (int i = 0; i < n; ++i) {
        const std::string& text = rows[i]->Text(col.Index());
        const auto [it, added] = slot.try_emplace(text, static_cast<int>(distinct.size()));
        if (added)
            distinct.push_back(&text);
        slotOf[i] = it->second;
    }
    std::vector<int> byText(distinct.size());
    for (size_t d = 0; d < byText.size(); ++d)
        byText[d] = static_cast<int>(d);
    std::sort(byText.begin(), byText.end(), [&](int a, int b) {
        return CompareTexts(*distinct[a], *distinct[b], cfString) < 0;
    });
    // Texts that collate equal share a rank.
    std::vector<int> rank(distinct.size());
    for (size_t d = 0, r = 0; d < byText.size(); ++d) {
        if (d > 0 && CompareTexts(*distinct[byText[d - 1]], *distinct[byText[d]], cfString) != 0)
            ++r;
        rank[byText[d]] = static_cast<int>(r);
    }
    for (int i = 0; i < n; ++i)
        keys[static_cast<size_t>(i) * width + k] = rank[slotOf[i]];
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
    const int n = static_cast<int>(rows_.size());
    if (n >= 2 && !cols_.empty()) {
        // The sort column first, then the others in view order for the ties.
        std::vector<const TPowerGridCol*> by{cols_[sortBy_]};
        for (int v = 0; v < VisibleColCount(); ++v)
            if (v != sortBy_)
                by.push_back(cols_[v]);
        const int width = static_cast<int>(by.size());
        std::vector<int> keys(static_cast<size_t>(n) * width);
        for (int k = 0; k < width; ++k)
            FillSortKeys(rows_, *by[k], keys, width, k);
        std::vector<int> order(n);
        for (int i = 0; i < n; ++i)
            order[i] = i;
        QuickSort(order, keys, width, 0, n - 1, sortOrder_ == soAscending ? 1 : -1);
        std::vector<TPowerGridRow*> sorted(n);
        for (int i = 0; i < n; ++i)
            sorted[i] = rows_[order[i]];
        rows_ = std::move(sorted);
    }
    GridChanged();
}

// Hoare's partition around the middle row, tracked by index as rows move; the smaller
// part recurses and the larger one loops, which sorts the same but bounds the depth.
void TGridModel::QuickSort(std::vector<int>& order, const std::vector<int>& keys, int width,
                           int l, int r, int direction) const {
    auto compare = [&](int a, int b) {
        const int* ka = &keys[static_cast<size_t>(a) * width];
        const int* kb = &keys[static_cast<size_t>(b) * width];
        for (int k = 0; k < width; ++k)
            if (ka[k] != kb[k])
                return direction * (ka[k] < kb[k] ? -1 : 1);
        return 0;
    };
    while (l < r) {
        int i = l;
        int j = r;
        int p = (l + r) / 2;
        do {
            while (compare(order[i], order[p]) < 0)
                ++i;
            while (compare(order[j], order[p]) > 0)
                --j;
            if (i <= j) {
                std::swap(order[i], order[j]);
                if (p == i)
                    p = j;
                else if (p == j)
                    p = i;
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - l < r - i) {
            if (l < j) QuickSort(order, keys, width, l, j, direction);
            l = i;
        } else {
            if (i < r) QuickSort(order, keys, width, i, r, direction);
            r = j;
        }
    }
}

} // namespace hq
