/*
 * Plays header gestures as a press, some moves and a release, and checks what they do to a grid
 * model. A release without moves is a click and sorts; one or two moves spoil the click, and the
 * third starts a drag. The drag hides its column and marks a drop place, and the release shows the
 * column again there. Move returns whether a repaint is needed. A press below the header,
 * resizing, a single visible column or a missing option keeps a gesture from starting.
 */
#include "controls/HeaderGesture.h"

#include "GridFixture.h"

#include <gtest/gtest.h>

using namespace hq;

using Texts = std::vector<std::string>;

namespace {

// Four 64-pixel columns A B C D over rows sorted by A.
struct TGestureFixture : TGridFixture {
    // The grid belongs to the base class, so it is built before the gesture that refers to it.
    THeaderGesture gesture{grid};
    // Counts the OnSelectCell calls: a click that sorts makes one, a spoiled click none.
    int told = 0;

    TGestureFixture() {
        Fill({"A", "B", "C", "D"}, {{"2", "x"}, {"1", "y"}});
        // Set after Fill, so nothing the filling does can be counted.
        grid.OnSelectCell = [this](int, int, bool&) { ++told; };
    }

    // 16 lies in the left half of a 64-pixel column and 48 in the right half, which decides the
    // side of a drop. Mid(1) is 80, Mid(1, true) is 112.
    static int Mid(int viewCol, bool right = false) { return viewCol * 64 + (right ? 48 : 16); }

    // Press on a view column, move on it, and once a drag runs, go to toX and let go.
    THeaderGesture::TRelease Drag(int from, int moves, int toX) {
        gesture.Press(true);
        // All these moves stay on one x, so it is their number that starts a drag, not the
        // distance.
        for (int i = 0; i < moves; ++i)
            gesture.Move(Mid(from), false);
        // Skipped while no drag runs, as one more move would raise the count the caller asked for:
        // two moves would become three and start a drag.
        if (gesture.Dragging()) gesture.Move(toX, false);
        return gesture.Release(toX, true);
    }
};

} // namespace

TEST(HeaderGestureTest, OnlyAClickWithoutMovementSorts) {
    for (int moves : {0, 1, 2}) {
        TGestureFixture f;
        const auto result = f.Drag(1, moves, TGestureFixture::Mid(1));
        EXPECT_EQ(result,
                  moves == 0 ? THeaderGesture::TRelease::Sorted : THeaderGesture::TRelease::None)
            << moves;
        // The fixture starts with column 0 as the sort column, so 0 here means that nothing was
        // sorted.
        EXPECT_EQ(f.grid.SortBy(), moves == 0 ? 1 : 0) << moves;
        EXPECT_EQ(f.Header(), (Texts{"A", "B", "C", "D"})) << "no drag after " << moves;
        EXPECT_EQ(f.told, moves == 0 ? 1 : 0);
    }
}

TEST(HeaderGestureTest, ClickingFlipsTheSortColumnAndSwitchesOthers) {
    TGestureFixture f;
    // Column 0 is the sort column even while sorting is off. One click therefore both turns
    // sorting on and flips the order; ascending would read 1, 2.
    f.grid.SetSorted(false);
    f.gesture.Press(true);
    f.gesture.Release(TGestureFixture::Mid(0), true);
    EXPECT_TRUE(f.grid.Sorted());
    EXPECT_EQ(f.grid.SortOrder(), TSortOrder::Descending); // was the sort column already
    EXPECT_EQ(f.Column(0), (Texts{"2", "1"}));
    f.gesture.Press(true);
    f.gesture.Release(TGestureFixture::Mid(1), true);
    EXPECT_EQ(f.grid.SortBy(), 1);
    EXPECT_EQ(f.grid.SortOrder(), TSortOrder::Descending); // the order stays
    EXPECT_EQ(f.Column(1), (Texts{"y", "x"}));
    f.gesture.Press(true);
    // Four columns of 64 end at 256, so 261 hits none of them.
    EXPECT_EQ(f.gesture.Release(4 * 64 + 5, true),
              THeaderGesture::TRelease::None); // past the columns
    f.gesture.Press(false);
    EXPECT_EQ(f.gesture.Release(TGestureFixture::Mid(0), false), THeaderGesture::TRelease::None);
    EXPECT_EQ(f.grid.SortBy(), 1);
}

TEST(HeaderGestureTest, ClicksNeedAHeaderAndTheOption) {
    TGestureFixture noHeader;
    // The press still claims to be in the header, but without a fixed row there is none to click.
    noHeader.grid.SetFixedRows(0);
    noHeader.gesture.Press(true);
    EXPECT_EQ(noHeader.gesture.Release(TGestureFixture::Mid(1), true),
              THeaderGesture::TRelease::None);
    TGestureFixture noOption;
    noOption.grid.SetOptions(DefaultGridOptions & ~TPowerGridOption::SortOnClick);
    noOption.gesture.Press(true);
    EXPECT_EQ(noOption.gesture.Release(TGestureFixture::Mid(1), true),
              THeaderGesture::TRelease::None);
    EXPECT_EQ(noOption.grid.SortBy(), 0);
}

struct DropCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    int from;  // view column dragged
    int dropX; // where the mouse goes and is released (content x, after the column hid)
    Texts header;
};

class HeaderDropTest : public ::testing::TestWithParam<DropCase> {};

// Three moves start the drag, then dropX picks the place. Dragging C leaves A, B, D: 50 is in the
// right half of A (0 to 64), so C lands after A. Dragging A leaves D at 128 to 192: 130 puts A
// before D, 180 after it. A drop that changes nothing, or one at 900 outside the columns, still
// counts as Dropped.
TEST_P(HeaderDropTest, LandsWhereTheBarShowed) {
    TGestureFixture f;
    EXPECT_EQ(f.Drag(GetParam().from, 3, GetParam().dropX), THeaderGesture::TRelease::Dropped);
    EXPECT_FALSE(f.gesture.Dragging());
    EXPECT_EQ(f.Header(), GetParam().header);
}

// With the dragged column hidden the other three stand at 0, 64 and 128.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderDropTest,
    ::testing::Values(DropCase{"LeftHalfOfFirst", 2, 10, {"C", "A", "B", "D"}},
                      DropCase{"RightHalfOfFirst", 2, 50, {"A", "C", "B", "D"}},
                      DropCase{"BackWhereItWas", 1, 70, {"A", "B", "C", "D"}},
                      DropCase{"RightHalfOfLast", 0, 180, {"B", "C", "D", "A"}},
                      DropCase{"LeftHalfOfLast", 0, 130, {"B", "C", "A", "D"}},
                      DropCase{"FirstToSecond", 0, 10, {"A", "B", "C", "D"}},
                      DropCase{"LastToFront", 3, 5, {"D", "A", "B", "C"}},
                      DropCase{"OutsideKeepsThePlaceItStartedAt", 1, 900, {"A", "B", "C", "D"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeaderGestureTest, DraggingTheSortColumnGivesTheSortAway) {
    TGestureFixture f;
    f.grid.SetSortBy(2);
    f.gesture.Press(true);
    f.gesture.Move(TGestureFixture::Mid(2), false);
    f.gesture.Move(TGestureFixture::Mid(2), false);
    EXPECT_TRUE(f.gesture.Move(TGestureFixture::Mid(2), false)); // the drag starts
    EXPECT_TRUE(f.gesture.Dragging());
    EXPECT_EQ(f.grid.VisibleColCount(), 3);
    // Hiding C takes the sort from it, and view column 0 gets it.
    EXPECT_EQ(f.grid.SortBy(), 0);
    // Mid(2) is 144, and D now covers 128 to 192.
    EXPECT_EQ(f.gesture.DropCol(), 2);                            // D slid under the mouse
    EXPECT_FALSE(f.gesture.Move(TGestureFixture::Mid(2), false)); // same place: no repaint
    EXPECT_TRUE(f.gesture.Move(TGestureFixture::Mid(0, true), false));
    EXPECT_EQ(f.gesture.DropCol(), 0);
    EXPECT_TRUE(f.gesture.DropRight());
    EXPECT_FALSE(f.gesture.Move(5000, false)); // outside: the place stays
    // The release is outside too, so the last marked place counts: right of A.
    EXPECT_EQ(f.gesture.Release(5000, true), THeaderGesture::TRelease::Dropped);
    EXPECT_EQ(f.Header(), (Texts{"A", "C", "B", "D"}));
}

TEST(HeaderGestureTest, NoDragWhileResizingOrWithOneColumnOrWithoutTheOption) {
    TGestureFixture resizing;
    resizing.gesture.Press(true);
    // Five moves are more than the three a drag needs, so only the resizing flag can hold it back.
    for (int i = 0; i < 5; ++i)
        resizing.gesture.Move(TGestureFixture::Mid(1), true);
    EXPECT_FALSE(resizing.gesture.Dragging());
    EXPECT_EQ(resizing.gesture.Release(TGestureFixture::Mid(1), true),
              THeaderGesture::TRelease::None);

    TGestureFixture single;
    // Hides B, C and D; hidden columns don't count as places to drop on.
    for (int c = 1; c < 4; ++c)
        single.grid.AllCols(c)->SetVisible(false);
    single.gesture.Press(true);
    for (int i = 0; i < 5; ++i)
        single.gesture.Move(TGestureFixture::Mid(0), false);
    EXPECT_FALSE(single.gesture.Dragging());

    TGestureFixture fixed;
    fixed.grid.SetOptions(DefaultGridOptions & ~TPowerGridOption::ColMoving);
    // The moves have spoiled the click as well, so the release neither drops nor sorts.
    EXPECT_EQ(fixed.Drag(0, 5, TGestureFixture::Mid(2)), THeaderGesture::TRelease::None);
    EXPECT_EQ(fixed.Header(), (Texts{"A", "B", "C", "D"}));

    TGestureFixture body; // a press below the header arms nothing
    body.gesture.Press(false);
    for (int i = 0; i < 5; ++i)
        body.gesture.Move(TGestureFixture::Mid(0), false);
    EXPECT_FALSE(body.gesture.Dragging());
}
