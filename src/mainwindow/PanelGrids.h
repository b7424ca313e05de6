#pragma once

#include <QRect>
#include <functional>
#include <vector>

class QPainter;
class QPixmap;
class QWidget;

namespace hq {

class TPowerGrid;
class TResForm;
struct TFaction;
struct TItem;
struct TItemData;
struct TStruct;
using TItemList = std::vector<TItem>;

// The pictures and item tables that the region page, the unit page and the unit list share.

// The flag of a faction in its marker colour.
const QPixmap& FactionFlag(const TResForm& res, const TFaction& faction);
// The object type's picture, with the flag of its first unit's faction over it.
void DrawStructIcon(const TResForm& res, QPainter& canvas, int x, int y, const TStruct& object);
// The item-type picture before the text of column 1.
void DrawItemCell(const TResForm& res, TPowerGrid& grid, QPainter& canvas, int col, int row,
                  QRect& txtRect);
// One row per entry: amount (none when unlimited), the name or plural, and the price when
// the grid has a third column. Row Data is the TItem.
void FillItemGrid(TPowerGrid& grid, const TItemList& items);
// An item table: two or three columns, no header, unsorted, with the item pictures; a
// double click on a row hands its record to edit.
TPowerGrid* NewItemGrid(const TResForm& res, int columns, QWidget* parent,
                        std::function<void(TItemData&)> edit);

} // namespace hq
