#pragma once

#include "controls/GridModel.h"

#include <string>
#include <vector>

// A grid filled the way the program fills it: captions first, then one row per record
// through AllCells at RowCount, each row pointing at its record.
struct TGridFixture {
    hq::TGridModel grid;
    std::vector<int> objects; // what the rows point at

    void Fill(const std::vector<std::string>& captions,
              const std::vector<std::vector<std::string>>& rows) {
        grid.SetColCount(static_cast<int>(captions.size()));
        grid.SetRowCount(grid.FixedRows());
        for (size_t c = 0; c < captions.size(); ++c)
            grid.SetAllCells(static_cast<int>(c), 0, captions[c]);
        objects.assign(rows.size(), 0);
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size(); ++c)
                grid.SetAllCells(static_cast<int>(c),
                                 c == 0 ? grid.RowCount() : grid.RowCount() - 1, rows[r][c]);
            objects[r] = static_cast<int>(r);
            grid.AllRows(grid.RowCount() - 1)->Data = &objects[r];
        }
        grid.RefreshRows();
    }

    // The texts of one view column, top to bottom.
    std::vector<std::string> Column(int viewCol) const {
        std::vector<std::string> out;
        for (int r = grid.FixedRows(); r < grid.ViewRowCount(); ++r)
            out.push_back(grid.Cells(viewCol, r));
        return out;
    }

    // The captions of the visible columns, left to right.
    std::vector<std::string> Header() const {
        std::vector<std::string> out;
        for (int c = 0; c < grid.VisibleColCount(); ++c)
            out.push_back(grid.Cells(c, 0));
        return out;
    }
};
