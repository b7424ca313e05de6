/*
 * Turns the press, moves and release of a pointer into either a column drag or a sorting click on
 * the grid's header. Press arms a drag, Move starts it and tracks the drop place, and Release
 * carries out the result. The dragged column is hidden meanwhile, so drop positions count only the
 * remaining columns.
 */
#include "controls/HeaderGesture.h"

#include "controls/GridModel.h"

namespace hq {

void THeaderGesture::Press(bool inHeader) {
    moved_ = false;
    state_ = TState::Idle;
    if (inHeader && grid_.FixedRows() == 1 && grid_.HasOption(TPowerGridOption::ColMoving)) {
        state_ = TState::Armed;
        moves_ = 0;
    }
}

bool THeaderGesture::Move(int x, bool resizing) {
    moved_ = true;
    bool started = false;
    if (state_ == TState::Armed) {
        if (resizing || grid_.VisibleColCount() < 2) return false;
        // Two moves are only counted and the third starts the drag.
        if (moves_ < 2) {
            ++moves_;
            return false;
        }
        TPowerGridCol* col = grid_.Cols(grid_.ColumnAt(x));
        if (!col) return false;
        state_ = TState::Dragging;
        started = true;
        dragIndex_ = col->Index();
        dropCol_ = -1;
        dropRight_ = false;
        col->SetVisible(false); // a dragged sort column gives the sort to view column 0
    }
    if (state_ != TState::Dragging) return false;
    bool right = false;
    const int at = grid_.ColumnAt(x, &right);
    // True is returned when the drag starts or the drop place changes; outside the columns the
    // last place is kept.
    if (at < 0 || (at == dropCol_ && right == dropRight_)) return started;
    dropCol_ = at;
    dropRight_ = right;
    return true;
}

THeaderGesture::TRelease THeaderGesture::Release(int x, bool inHeader) {
    const TState was = state_;
    state_ = TState::Idle;
    if (was == TState::Dragging) {
        TPowerGridCol* col = grid_.AllCols(dragIndex_);
        if (!col) return TRelease::None;
        int target = dropCol_ < 0 ? -1 : dropCol_ + (dropRight_ ? 1 : 0);
        // Must come before MoveTo, which ignores hidden columns.
        col->SetVisible(true);
        // The column now sits at its data index; if that is before the target, the target shifts
        // by one. With index 1 and target 3, MoveTo(4) leaves it at 3.
        if (target >= 0 && col->Index() < target) ++target;
        col->MoveTo(target);
        return TRelease::Dropped;
    }
    if (moved_ || !inHeader || grid_.FixedRows() != 1 ||
        !grid_.HasOption(TPowerGridOption::SortOnClick))
        return TRelease::None;
    const int at = grid_.ColumnAt(x);
    if (at < 0) return TRelease::None;
    grid_.HeaderClick(at);
    return TRelease::Sorted;
}

} // namespace hq
