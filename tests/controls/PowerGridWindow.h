/*
 * Gives the grid tests a ready, shown grid and the means to poke it. Mouse and Key deliver events
 * synchronously, so a test can check the result on the next line. TGridWindow fills the grid, and
 * its Cell, Click and Column work on the view as it is currently sorted and scrolled.
 */
#pragma once

#include "controls/PowerGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <string>
#include <vector>

namespace hq::test {

using Texts = std::vector<std::string>;

// button is the one that changed and held the state after the event: a press includes the button,
// a release no longer does, and a move passes NoButton.
inline void Mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                  Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void Key(QWidget* w, int key) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A unit list, shown: three 64-pixel columns under a 17-pixel header, rows of 17 pixels.
struct TGridWindow {
    TPowerGrid grid;
    // Rows point into this vector, so a test that grows it must build the rows again.
    std::vector<int> units{0, 1, 2, 3};
    QWidget* view = grid.viewport();

    TGridWindow() {
        // Without a frame the viewport starts at the grid's corner, so tests can use plain pixel
        // positions.
        grid.setFrameShape(QFrame::NoFrame);
        grid.resize(260, 160);
        grid.SetRowCount(grid.FixedRows());
        const Texts captions = {"Name", "Men", "Faction"};
        for (int c = 0; c < 3; ++c)
            grid.SetAllCells(c, 0, captions[c]);
        const std::vector<Texts> rows = {{"Scout", "1", "Elves"},
                                         {"Army", "120", "Orcs"},
                                         {"Mage", "x", "Elves"},
                                         {"Trader", "5", "Dwarves"}};
        for (size_t r = 0; r < rows.size(); ++r) {
            TPowerGridRow& row = grid.AddRow();
            row.Texts = rows[r];
            row.Data = &units[r];
        }
        grid.AllCols(1)->Format = TColFormat::Number;
        grid.RefreshRows();
        grid.show();
    }

    QPoint Cell(int col, int row) const { return grid.CellRect(col, row).center(); }

    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(view, QEvent::MouseButtonPress, at, button, button);
        Mouse(view, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }

    Texts Column(int viewCol) const {
        Texts out;
        for (int r = grid.FixedRows(); r < grid.ViewRowCount(); ++r)
            out.push_back(grid.Cells(viewCol, r));
        return out;
    }
};

} // namespace hq::test
