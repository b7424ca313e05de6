#pragma once

namespace hq {

// Wider than any screen, and small enough that the widths of all columns add up safely.
inline constexpr int MaxColWidth = 10000;

// What the settings need of a list control to save and restore its layout.
// Columns are addressed in data order (the order they were added in).
class IGridLayout {
public:
    virtual ~IGridLayout() = default;

    virtual int DataColumnCount() const = 0;
    virtual int ColumnWidth(int col) const = 0;
    virtual int ColumnPosition(int col) const = 0; // view position, -1 when hidden
    virtual bool ColumnVisible(int col) const = 0;
    virtual void SetColumnWidth(int col, int width) = 0;
    virtual void MoveColumnTo(int col, int position) = 0; // positions it refuses change nothing
    virtual void SetColumnVisible(int col, bool visible) = 0;
    virtual int DefaultColWidth() const = 0;

    virtual bool Sorted() const = 0;
    virtual void SetSorted(bool sorted) = 0;
    virtual int SortBy() const = 0;
    virtual void SetSortBy(int col) = 0;
    virtual bool SortAscending() const = 0;
    virtual void SetSortAscending(bool ascending) = 0;
};

} // namespace hq
