#pragma once

#include "controls/GridColor.h"
#include "controls/GridCompare.h"
#include "settings/GridLayout.h"
#include "text/Flags.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hq {

enum class TSortOrder { Ascending, Descending };

enum class TPowerGridOption : unsigned {
    Lines = 1u << 0,       // data cells get a line on their right and bottom edge
    RangeSelect = 1u << 1, // a range of cells may be selected
    ColSizing = 1u << 2,   // header borders can be dragged to resize columns
    ColMoving = 1u << 3,   // header cells can be dragged to move columns
    ColHiding = 1u << 4,   // right click on the header opens the column menu
    SortOnClick = 1u << 5, // a header click sorts by that column or reverses the order
    RowSelect = 1u << 6,   // the whole row is selected, not a single cell
    NoSelect = 1u << 7,    // the selection is never drawn highlighted
};
template <> inline constexpr bool IsFlagEnum<TPowerGridOption> = true;
using TPowerGridOptions = TFlags<TPowerGridOption>;
constexpr TPowerGridOptions DefaultGridOptions =
    TPowerGridOption::Lines | TPowerGridOption::ColSizing | TPowerGridOption::ColMoving |
    TPowerGridOption::ColHiding | TPowerGridOption::SortOnClick | TPowerGridOption::RowSelect;

enum class TFilterCondition { Equal, NotEqual, Greater, Less };

class TGridModel;

// One data column. Its Index is its place in every row's Texts and never changes;
// its view position changes when columns are hidden, shown or moved.
class TPowerGridCol {
public:
    TColFormat Format;

    TGridModel& Grid() const { return grid_; }
    int Index() const { return index_; }
    bool Visible() const { return visible_; }
    int Width() const { return width_; } // kept while the column is hidden
    int Position() const;                // view position, -1 when hidden

    void SetVisible(bool visible); // hiding the only visible column is refused
    void SetWidth(int width);
    // Moves a visible column before the one now at view position p (p = VisibleColCount
    // means last); moving right therefore ends at p - 1. Other positions are refused.
    void MoveTo(int p);

private:
    friend class TGridModel;
    TPowerGridCol(TGridModel& grid, int index, TColFormat format, int width)
        : Format(format), grid_(grid), index_(index), width_(width) {}

    TGridModel& grid_;
    int index_;
    int width_;
    bool visible_ = false;
};

// One row. Texts are by data column and may be shorter than the column count.
struct TPowerGridRow {
    std::vector<std::string> Texts;
    TColor Color = clBlack; // text colour of the row's data cells
    void* Data = nullptr;   // the object this row shows; not owned
    int Height = 0;         // pixels on screen; 0 is the grid's DefaultRowHeight

    template <class T> T* DataAs() const { return static_cast<T*>(Data); }
    const std::string& Text(int col) const; // empty when never written
};

struct TFilter {
    bool Active = true;
    int Column = 0; // data column
    TFilterCondition Condition = TFilterCondition::Equal;
    std::string Value; // the cell text is compared against it with the column's format
};

// The grid's filters, applied in list order by RefreshRows.
class TPowerGridFilterList {
public:
    TFilter& Add(int column, TFilterCondition condition, std::string value);
    void Delete(int i);
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    TFilter& operator[](int i) { return items_[i]; }
    const TFilter& operator[](int i) const { return items_[i]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<TFilter> items_;
};

// The columns, rows, filters, sorting and current cell of a sortable, filterable list.
//
// Coordinates: "data" coordinates are what the program writes (data column = the order
// columns were created in, data row = the order rows were appended in); "view"
// coordinates are what is on screen (visible columns in view order, rows that passed
// the filters in sorted order). Row indices always count the header row: with
// FixedRows() == 1 the data rows are 1..RowCount()-1 and row 0 is the header.
//
// Filling it:
//     grid.SetRowCount(grid.FixedRows());            // drop every data row
//     grid.SetAllCells(0, 0, "Name");                // header captions
//     for (TUnit* u : units) {
//         TPowerGridRow& row = grid.AddRow();          // or SetAllCells(c, RowCount(), ...)
//         row.Texts = {u->Name, std::to_string(u->Num)};
//         row.Data = u;
//     }
//     grid.RefreshRows();                             // filter, sort, tell OnSelectCell
// Reading the choice back: grid.CurrentData(), or Rows(Row())->Data.
class TGridModel : public IGridLayout {
public:
    TGridModel();
    ~TGridModel() override;
    TGridModel(const TGridModel&) = delete;
    TGridModel& operator=(const TGridModel&) = delete;

    // Columns. New columns take DefaultColFormat and DefaultColWidth and are shown.
    int ColCount() const { return static_cast<int>(allCols_.size()); }
    void SetColCount(int count);               // at least 1; removes from the last data column down
    TPowerGridCol* AllCols(int dataCol) const; // null beyond
    TPowerGridCol* Cols(int viewCol) const;    // null beyond
    int VisibleColCount() const { return static_cast<int>(cols_.size()); }
    TColFormat DefaultColFormat() const { return defaultColFormat_; }
    void SetDefaultColFormat(TColFormat format) { defaultColFormat_ = format; }
    int DefaultColWidth() const override { return defaultColWidth_; }
    void SetDefaultColWidth(int width) { defaultColWidth_ = width; }

    // Rows. RowCount counts the header row and every data row, filtered or not.
    int RowCount() const { return fixedRows_ + static_cast<int>(allRows_.size()); }
    // Grows or shrinks the data rows at the end and empties the view until RefreshRows.
    void SetRowCount(int count);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int fixed); // 0 or 1: any value above 0 means one header row
    TColor DefaultRowColor() const { return defaultRowColor_; }
    void SetDefaultRowColor(TColor color) { defaultRowColor_ = color; }
    // Data order; the header row below FixedRows; null beyond.
    TPowerGridRow* AllRows(int row);
    const TPowerGridRow* AllRows(int row) const;
    // View order; the header row below FixedRows; null beyond.
    TPowerGridRow* Rows(int row);
    const TPowerGridRow* Rows(int row) const;
    int ViewRowCount() const { return fixedRows_ + static_cast<int>(rows_.size()); }
    // Appends a data row (as writing AllCells at RowCount does) and returns it.
    TPowerGridRow& AddRow();

    // Cells in data coordinates. Writing at row >= RowCount appends one row, whatever
    // the row number was; reading beyond any list gives empty text.
    std::string AllCells(int col, int row) const;
    void SetAllCells(int col, int row, const std::string& text);
    // Cells in view coordinates. Writing beyond the view rows is ignored.
    std::string Cells(int col, int row) const;
    void SetCells(int col, int row, const std::string& text);

    TPowerGridFilterList Filters;
    // Rebuilds the view from every data row and the active filters, sorts it when
    // Sorted, and fires OnSelectCell for the current row. Call it after rows, texts or
    // filters changed. A current row that still passes stays current wherever it lands
    // (as it does through every sort); after rows were added or dropped the row number
    // stays.
    void RefreshRows();

    // Sorting. SortBy is a view position; ties are broken by the other visible columns
    // from view position 0 on, in the same direction. The current row's object stays
    // current through every sort, its row moved to where it lands.
    bool Sorted() const override { return sorted_; }
    void SetSorted(bool sorted) override; // true sorts at once
    int SortBy() const override { return sortBy_; }
    void SetSortBy(int viewCol) override; // clamped to the visible columns; sorts when Sorted
    TSortOrder SortOrder() const { return sortOrder_; }
    void SetSortOrder(TSortOrder order); // sorts when Sorted
    void Sort();                         // the view rows only; data order stays
    // A click on a header cell: sort by that column, or reverse the order when it is
    // the sort column already; then tell OnSelectCell where the current row went.
    void HeaderClick(int viewCol);

    // Counts the changes of which rows and columns are on screen and in what order (not of
    // texts, widths or the current cell), for views that keep objects for cells.
    int ShapeRevision() const { return shapeRevision_; }

    TPowerGridOptions Options() const { return options_; }
    void SetOptions(TPowerGridOptions options);
    bool HasOption(TPowerGridOption option) const { return options_.Has(option); }

    // The current cell, in view coordinates. Row() stays within the rows on screen.
    int Col() const { return col_; }
    int Row() const { return row_; }
    // Rows on screen: the view rows, or one blank row under the header when none passed.
    int DisplayRowCount() const { return displayRows_; }
    // Makes a cell current; OnSelectCell is asked first for every data row of the view
    // (not for the blank row) and may refuse. With extend and TPowerGridOption::RangeSelect the
    // selection grows from its anchor instead of starting again.
    bool SelectCell(int col, int row, bool extend = false);
    bool CellSelected(int col, int row) const;
    void* CurrentData() const; // Rows(Row())->Data, null when the current row shows nothing

    // Asked before a cell becomes current, and told after RefreshRows and header clicks
    // which row is current (col 0); col and row are view coordinates.
    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;

    // Column geometry in content pixels, x = 0 at the left edge of view column 0.
    int ColumnLeft(int viewCol) const;
    int TotalWidth() const;
    // The view column under x, -1 outside; rightHalf says x is in its right half.
    int ColumnAt(int x, bool* rightHalf = nullptr) const;

    // The layout as the settings save and restore it.
    int DataColumnCount() const override { return ColCount(); }
    int ColumnWidth(int col) const override;
    int ColumnPosition(int col) const override;
    bool ColumnVisible(int col) const override;
    void SetColumnWidth(int col, int width) override;
    void MoveColumnTo(int col, int position) override;
    void SetColumnVisible(int col, bool visible) override;
    bool SortAscending() const override { return sortOrder_ == TSortOrder::Ascending; }
    void SetSortAscending(bool ascending) override;

protected:
    // Called after anything on screen may have changed; the widget repaints.
    virtual void GridChanged() {}
    // Called after a sort or refresh moved the current row to follow its object.
    virtual void CurrentRowMoved() {}

private:
    friend class TPowerGridCol;
    void ShowColumn(TPowerGridCol& col);
    void HideColumn(TPowerGridCol& col);
    void MoveColumn(TPowerGridCol& col, int p);
    void ResizeColumn(TPowerGridCol& col, int width);
    // Sorts view rows [l, r] by their keys (GridSort.cpp), width keys a row.
    void QuickSort(std::vector<int>& order, const std::vector<int>& keys, int width, int l, int r,
                   int direction) const;
    void ShapeChanged();
    // The current data row of the view, null on the blank row or when the view was emptied.
    const TPowerGridRow* CurrentViewRow() const;
    // Makes row current where the view has it; true when that moved the current row.
    bool Follow(const TPowerGridRow* row);
    void SortView(); // orders rows_ only
    void SetDisplayRows(int count);
    void ClampCurrent();
    void TellCurrentRow();

    std::vector<std::unique_ptr<TPowerGridCol>> allCols_;
    std::vector<TPowerGridCol*> cols_;
    std::vector<std::unique_ptr<TPowerGridRow>> allRows_;
    std::vector<TPowerGridRow*> rows_;
    TPowerGridRow header_;
    int fixedRows_ = 1;
    int displayRows_ = 2;
    TColFormat defaultColFormat_ = TColFormat::String;
    int defaultColWidth_ = 64;
    TColor defaultRowColor_ = clBlack;
    TPowerGridOptions options_ = DefaultGridOptions;
    bool sorted_ = true;
    int sortBy_ = 0;
    TSortOrder sortOrder_ = TSortOrder::Ascending;
    int col_ = 0;
    int row_ = 1;
    int anchorCol_ = 0;
    int anchorRow_ = 1;
    int shapeRevision_ = 0;
};

} // namespace hq
