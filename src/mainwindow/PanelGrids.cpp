/*
 * Paints the small pictures and builds and fills the item tables. NewItemGrid makes an empty table
 * and hangs two callbacks on it; FillItemGrid later puts one row in it per item, and the callbacks
 * read the item back from the row's Data. That Data is a bare pointer into the list given to
 * FillItemGrid, so the list must stay in place, neither freed nor reallocated, until the grid is
 * filled again or emptied.
 */
#include "mainwindow/PanelGrids.h"

#include "controls/PowerGrid.h"
#include "model/Faction.h"
#include "model/Region.h"
#include "resources/Resources.h"

#include <QPainter>

namespace hq {

const QPixmap& FactionFlag(const TResForm& res, const TFaction& faction) {
    return res.FactionMarker(faction.Data ? faction.Data->MarkerColor : 0xFFFFFF);
}

void DrawStructIcon(const TResForm& res, QPainter& canvas, int x, int y, const TStruct& object) {
    if (object.Data) res.BtnImages.Draw(canvas, x, y, ObjectTypePicture(object.Data->Type));
    if (!object.Units.empty() && object.Units.front()->Faction)
        canvas.drawPixmap(x - 2, y - 1, FactionFlag(res, *object.Units.front()->Faction));
}

void DrawItemCell(const TResForm& res, TPowerGrid& grid, QPainter& canvas, int col, int row,
                  QRect& txtRect) {
    // The column is told by its Index(), not by the position col.
    if (row < grid.FixedRows() || grid.Cols(col)->Index() != 1) return;
    const auto* item = grid.Rows(row)->DataAs<TItem>();
    if (!item || !item->Data) return;
    res.BtnImages.Draw(canvas, txtRect.left() + 1, txtRect.top(),
                       ItemTypePicture(item->Data->KnownType()));
    // txtRect is the caller's own: moving its left edge by 18 pixels keeps the text clear of the
    // picture.
    txtRect.setLeft(txtRect.left() + 18);
}

void FillItemGrid(TPowerGrid& grid, const TItemList& items) {
    // Drops the rows of the last filling, whose Data may point into a list already gone.
    grid.SetRowCount(grid.FixedRows());
    for (const TItem& item : items) {
        TPowerGridRow& row = grid.AddRow();
        row.Texts.resize(grid.ColCount());
        if (item.Amount >= 0) row.Texts[0] = std::to_string(item.Amount);
        // An amount of 1 takes the name; 0, 5 and a negative amount take the plural.
        if (item.Data) row.Texts[1] = item.Amount == 1 ? item.Data->Name : item.Data->Plural;
        if (grid.ColCount() > 2) row.Texts[2] = "$" + std::to_string(item.Price);
        row.Data = const_cast<TItem*>(&item);
    }
    grid.RefreshRows();
}

TPowerGrid* NewItemGrid(const TResForm& res, int columns, QWidget* parent,
                        std::function<void(TItemData&)> edit) {
    auto* grid = new TPowerGrid(parent);
    grid->SetFixedRows(0);
    grid->SetColCount(columns);
    grid->SetSorted(false);
    grid->AllCols(0)->SetWidth(40);
    grid->AllCols(1)->SetWidth(columns > 2 ? 100 : 140);
    if (columns > 2) grid->AllCols(2)->SetWidth(45);
    grid->SetRowCount(0);
    grid->RefreshRows();
    // res is held by reference, so it must outlive the grid.
    grid->OnDrawCell = [&res, grid](QPainter& p, int col, int row, QRect& txt, TGridDrawState) {
        DrawItemCell(res, *grid, p, col, row, txt);
    };
    grid->OnDblClick = [grid, edit = std::move(edit)](int, int row) {
        const auto* item = grid->Rows(row)->DataAs<TItem>();
        if (item && item->Data && edit) edit(*item->Data);
    };
    return grid;
}

} // namespace hq
