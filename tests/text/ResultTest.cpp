/*
 * Checks that TResult holds either a value or the text of an error, and that Catching makes one
 * from what a callable returns or throws.
 */
#include "text/Result.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace hq;

TEST(ResultTest, AValueOrWhyNot) {
    TResult<int> value = 7;
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, 7);
    EXPECT_EQ(value.Error(), "");
    const TResult<int> none = Failure("No number.");
    EXPECT_FALSE(none);
    EXPECT_EQ(none.Error(), "No number.");
    EXPECT_TRUE(TResult<>());
    EXPECT_EQ(TResult<>(Failure("Not done.")).Error(), "Not done.");
}

// Only the program's own errors become failures; a fault goes on up.
TEST(ResultTest, CatchingTakesTheProgramsErrorsOnly) {
    const TResult<int> counted = Catching([] { return 3; });
    EXPECT_EQ(*counted, 3);
    // The lambda names its return type because a body that just throws would be deduced as void.
    const TResult<int> bad = Catching([]() -> int { throw ENaN("Number expected"); });
    EXPECT_EQ(bad.Error(), "Number expected");
    EXPECT_TRUE(Catching([] {}));
    EXPECT_THROW((void)Catching([] { (void)std::vector<int>{}.at(1); }), std::out_of_range);
}
