// Filtering and sorting of the view rows.
#include "controls/GridModel.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace hq {

namespace {

// result is the sign of the cell text compared with the filter value, so Greater keeps cells above
// the value.
bool Keeps(TFilterCondition condition, int result) {
    switch (condition) {
    case TFilterCondition::Equal:
        return result == 0;
    case TFilterCondition::NotEqual:
        return result != 0;
    case TFilterCondition::Greater:
        return result > 0;
    case TFilterCondition::Less:
        return result < 0;
    }
    return true;
}

// For every row, one number per column of by that orders as the row's text in that
// column compares, so that the sort compares integers. Texts are ranked once per distinct
// text. The rows are visited once each, in one pass: they lie scattered in memory.
std::vector<int> SortKeys(const std::vector<TPowerGridRow*>& rows,
                          const std::vector<const TPowerGridCol*>& by) {
    const size_t n = rows.size();
    const size_t width = by.size();
    // Laid out row by row: the key of row i for column by[k] is at i * width + k.
    std::vector<int> keys(n * width);
    struct TTexts {
        std::unordered_map<std::string_view, int> Slot;
        std::vector<const std::string*> Distinct;
    };
    std::vector<TTexts> texts(width);
    for (size_t i = 0; i < n; ++i) {
        const TPowerGridRow& row = *rows[i];
        int* key = &keys[i * width];
        for (size_t k = 0; k < width; ++k) {
            const std::string& text = row.Text(by[k]->Index());
            if (by[k]->Format != TColFormat::String) {
                key[k] = NumericKey(text, by[k]->Format);
                continue;
            }
            // Text columns first get a slot number in order of appearance, which says nothing
            // about order yet; the loop below turns slots into ranks. The views and pointers refer
            // to the rows' own strings, which must not change meanwhile.
            TTexts& t = texts[k];
            const auto [it, added] = t.Slot.try_emplace(text, static_cast<int>(t.Distinct.size()));
            if (added) t.Distinct.push_back(&text);
            key[k] = it->second;
        }
    }
    for (size_t k = 0; k < width; ++k) {
        if (by[k]->Format != TColFormat::String) continue;
        const std::vector<const std::string*>& distinct = texts[k].Distinct;
        std::vector<int> byText(distinct.size());
        for (size_t d = 0; d < byText.size(); ++d)
            byText[d] = static_cast<int>(d);
        // Sorts slot numbers rather than texts. For the texts b, a, b the slots are 0, 1, 0,
        // byText becomes 1, 0, the ranks by slot are 1, 0, and the final keys are 1, 0, 1.
        std::sort(byText.begin(), byText.end(), [&](int a, int b) {
            return CompareTexts(*distinct[a], *distinct[b], TColFormat::String) < 0;
        });
        // Texts that collate equal share a rank.
        std::vector<int> rank(distinct.size());
        // Sharing a rank makes such rows tie in this column, so that the next column decides
        // between them.
        for (size_t d = 0, r = 0; d < byText.size(); ++d) {
            if (d > 0 && CompareTexts(*distinct[byText[d - 1]], *distinct[byText[d]],
                                      TColFormat::String) != 0)
                ++r;
            rank[byText[d]] = static_cast<int>(r);
        }
        for (size_t i = 0; i < n; ++i)
            keys[i * width + k] = rank[keys[i * width + k]];
    }
    return keys;
}

} // namespace

void TGridModel::RefreshRows() {
    // Has to be read before rows_ is cleared, since it is looked up there by row number.
    const TPowerGridRow* current = CurrentViewRow();
    rows_.clear();
    rows_.reserve(allRows_.size());
    for (const auto& row : allRows_)
        rows_.push_back(row.get());
    // Each active filter removes rows from what the earlier ones left, so a row must pass them
    // all. Only pointers are erased; the rows stay in allRows_.
    for (const TFilter& f : Filters) {
        if (!f.Active) continue;
        const TPowerGridCol* col = AllCols(f.Column);
        const TColFormat format = col ? col->Format : TColFormat::String;
        std::erase_if(rows_, [&](const TPowerGridRow* row) {
            return !Keeps(f.Condition, CompareTexts(row->Text(f.Column), f.Value, format));
        });
    }
    // Counts at least one row, so an empty result still has a blank row to be current. This also
    // clamps the current row, which matters when its object was filtered out and Follow cannot
    // find it.
    SetDisplayRows(fixedRows_ + std::max<int>(static_cast<int>(rows_.size()), 1));
    if (sorted_) SortView();
    const bool moved = Follow(current);
    TellCurrentRow();
    ShapeChanged();
    if (moved) CurrentRowMoved();
}

void TGridModel::SetSorted(bool sorted) {
    sorted_ = sorted;
    // Turning sorting off leaves the rows as they are; data order returns with the next
    // RefreshRows.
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
    SetSortOrder(ascending ? TSortOrder::Ascending : TSortOrder::Descending);
}

void TGridModel::HeaderClick(int viewCol) {
    if (viewCol < 0 || viewCol >= VisibleColCount()) return;
    // The fields are set directly so that one Sort covers all the changes. A new column keeps the
    // direction: after a second click on column 0 made it descending, a click on column 2 sorts
    // that one descending too.
    sorted_ = true;
    if (viewCol != sortBy_)
        sortBy_ = viewCol;
    else
        sortOrder_ =
            sortOrder_ == TSortOrder::Ascending ? TSortOrder::Descending : TSortOrder::Ascending;
    Sort();
    TellCurrentRow();
}

// Sorts even when sorted_ is false. The current row is noted as an object before the sort and
// found again after it, because its number may then belong to another row.
void TGridModel::Sort() {
    const TPowerGridRow* current = CurrentViewRow();
    SortView();
    const bool moved = Follow(current);
    ShapeChanged();
    if (moved) CurrentRowMoved();
}

void TGridModel::SortView() {
    const int n = static_cast<int>(rows_.size());
    // cols_[sortBy_] is read unchecked, so whatever changes cols_ must keep sortBy_ within it.
    if (n >= 2 && !cols_.empty()) {
        // The sort column first, then the others in view order for the ties.
        std::vector<const TPowerGridCol*> by{cols_[sortBy_]};
        for (int v = 0; v < VisibleColCount(); ++v)
            if (v != sortBy_) by.push_back(cols_[v]);
        const int width = static_cast<int>(by.size());
        const std::vector<int> keys = SortKeys(rows_, by);
        std::vector<int> order(n);
        for (int i = 0; i < n; ++i)
            order[i] = i;
        // Only order is permuted. rows_ must stay put until the sort ends, because keys are
        // numbered by the rows' old places.
        QuickSort(order, keys, width, 0, n - 1, sortOrder_ == TSortOrder::Ascending ? 1 : -1);
        std::vector<TPowerGridRow*> sorted(n);
        for (int i = 0; i < n; ++i)
            sorted[i] = rows_[order[i]];
        rows_ = std::move(sorted);
    }
}

// Hoare's partition around the middle row, tracked by index as rows move; the smaller
// part recurses and the larger one loops, which sorts the same but bounds the depth.
void TGridModel::QuickSort(std::vector<int>& order, const std::vector<int>& keys, int width, int l,
                           int r, int direction) const {
    // Compares column by column until two keys differ; direction flips every column alike. The
    // keys are compared rather than subtracted, as a difference of distant ints could overflow.
    auto compare = [&](int a, int b) {
        const int* ka = &keys[static_cast<size_t>(a) * width];
        const int* kb = &keys[static_cast<size_t>(b) * width];
        for (int k = 0; k < width; ++k)
            if (ka[k] != kb[k]) return direction * (ka[k] < kb[k] ? -1 : 1);
        return 0;
    };
    while (l < r) {
        int i = l;
        int j = r;
        int p = (l + r) / 2;
        do {
            // No bounds check is needed: the pivot, or a row already swapped across, stops each
            // scan. Rows equal to the pivot stop it too and get swapped, so the sort is not
            // stable.
            while (compare(order[i], order[p]) < 0)
                ++i;
            while (compare(order[j], order[p]) > 0)
                --j;
            if (i <= j) {
                std::swap(order[i], order[j]);
                // order[p] is read again at each comparison, so p must follow the pivot when the
                // swap moves it. For keys 3, 1, 2 the pivot 1 at index 1 is swapped to 0, and p
                // becomes 0.
                if (p == i)
                    p = j;
                else if (p == j)
                    p = i;
                ++i;
                --j;
            }
        } while (i <= j);
        // Here l..j and i..r are the parts still to sort; anything between them is already in
        // place.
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
