/*
 * Checks that TFlags over a scoped enum combines, tests and removes flags as bit operations do.
 */
#include "text/Flags.h"

#include <gtest/gtest.h>

namespace hq {

enum class TTestFlag : unsigned char { A = 1u << 0, B = 1u << 1, C = 1u << 7 };
// A scoped enum has no | or ~ of its own; this opts it in and must come before their first use.
template <> inline constexpr bool IsFlagEnum<TTestFlag> = true;

using TTestFlags = TFlags<TTestFlag>;

TEST(FlagsTest, SetsCombineAndRemoveLikeBits) {
    constexpr TTestFlags none;
    const TTestFlags ab = TTestFlag::A | TTestFlag::B;
    EXPECT_FALSE(none);
    EXPECT_TRUE(ab.Has(TTestFlag::A) && ab.Has(TTestFlag::B));
    EXPECT_FALSE(ab.Has(TTestFlag::C));
    // The top bit of a narrow type survives ~ and &.
    EXPECT_EQ((ab | TTestFlag::C) & ~TTestFlag::A, TTestFlag::B | TTestFlag::C);
    EXPECT_EQ(ab & TTestFlag::C, none);
    EXPECT_TRUE(ab & TTestFlag::B);
    TTestFlags f = TTestFlag::C;
    f |= ab;
    // f holds 128 + 1 + 2 = 131; clearing 130 leaves 1, which is A.
    f &= ~(TTestFlag::B | TTestFlag::C);
    EXPECT_EQ(f, TTestFlag::A);
}

} // namespace hq
