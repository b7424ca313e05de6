// The compact lists and texts that units are made of behave as the standard ones.
#include "model/SlimList.h"

#include "text/ShortText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace hq;

namespace {

// Strings long enough to live on the heap, so that a lost or doubled element shows
// under the sanitizers.
std::string Long(int n) {
    return "a text longer than any in-place one, number " + std::to_string(n);
}

} // namespace

TEST(SlimListTest, GrowsCopiesMovesAndErasesLikeAVector) {
    TSlimList<std::string> list;
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
    std::vector<std::string> expected;
    for (int n = 0; n < 20; ++n) {
        list.push_back(Long(n));
        expected.push_back(Long(n));
    }
    // An element of the list itself survives the growth it causes.
    list.shrink_to_fit();
    list.push_back(list.front());
    expected.push_back(expected.front());
    EXPECT_EQ(list, expected);

    TSlimList<std::string> copy = list;
    TSlimList<std::string> moved = std::move(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(copy, moved);
    const TSlimList<std::string>& same = copy;
    copy = same;
    EXPECT_EQ(copy, expected);

    moved.erase(moved.begin() + 1, moved.begin() + 5);
    moved.erase(moved.begin());
    expected.erase(expected.begin() + 1, expected.begin() + 5);
    expected.erase(expected.begin());
    EXPECT_EQ(moved, expected);
    moved.pop_back();
    EXPECT_EQ(moved.back(), expected[expected.size() - 2]);

    copy = moved;
    moved.clear();
    EXPECT_EQ(moved.capacity(), 0u);
    EXPECT_EQ(copy.size(), expected.size() - 1);
    copy.shrink_to_fit();
    EXPECT_EQ(copy.capacity(), copy.size());
    EXPECT_EQ((TSlimList<int>{1, 2, 3}), (std::vector<int>{1, 2, 3}));
}

TEST(ShortTextTest, KeepsShortAndLongTextsWhole) {
    for (const std::string& text : {std::string(), std::string("Scouts"), std::string(15, 'x'),
                                    std::string(16, 'y'), Long(1), std::string("two  blanks ")}) {
        SCOPED_TRACE(text);
        const TShortText t(text);
        EXPECT_EQ(t, text);
        EXPECT_EQ(t.size(), text.size());
        EXPECT_EQ(t.empty(), text.empty());
        EXPECT_STREQ(t.c_str(), text.c_str());
        TShortText copy = t;
        TShortText moved = std::move(copy);
        EXPECT_TRUE(copy.empty());
        EXPECT_EQ(moved, t);
        // A part of the text assigned to itself.
        moved = moved.view().substr(text.size() / 2);
        EXPECT_EQ(moved, text.substr(text.size() / 2));
        moved = t;
        EXPECT_EQ(moved.str(), text);
    }
    EXPECT_LT(TShortText("abc"), TShortText("abd"));
    EXPECT_EQ(sizeof(TShortText), 16u);
}
