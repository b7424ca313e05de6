#pragma once

namespace hq {

class TGridModel;

// The left-button gestures on a grid's header: dragging a header cell moves its column,
// a click without any movement sorts. The widget reports the events; x is in content
// pixels (0 = left edge of view column 0), inHeader says the mouse is on the header row.
//
// A press in the header arms a drag (with TPowerGridOption::ColMoving); the first two moves only
// count, the third hides the column under the mouse and starts the drag; the release shows it again
// at the drop place. Any move between press and release cancels the click.
class THeaderGesture {
public:
    enum class TRelease { None, Dropped, Sorted };

    explicit THeaderGesture(TGridModel& grid) : grid_(grid) {}

    void Press(bool inHeader);
    // resizing: the widget is dragging a column border. True when the header needs a
    // repaint (the drag started or the drop place changed).
    bool Move(int x, bool resizing);
    TRelease Release(int x, bool inHeader);

    bool Dragging() const { return state_ == TState::Dragging; }
    // Where the dragged column would land: before view column DropCol(), or after it
    // when DropRight(); -1 while the mouse has not been over a column.
    int DropCol() const { return dropCol_; }
    bool DropRight() const { return dropRight_; }

private:
    enum class TState { Idle, Armed, Dragging };

    TGridModel& grid_;
    TState state_ = TState::Idle;
    int moves_ = 0;
    bool moved_ = false;
    int dragIndex_ = -1; // data index of the dragged column
    int dropCol_ = -1;
    bool dropRight_ = false;
};

} // namespace hq
