/*
 * Checks in two tables how tags are cut out of a text and how they are carried over to another
 * one. In both, a tag that is never closed reaches to the end of the text.
 */
#include "avatars/AvatarTags.h"

#include <gtest/gtest.h>

using namespace hq;

// Spaces on both sides of a tag stay, so two may meet where it stood. Brackets without "#" are
// ordinary text.
TEST(AvatarTagsTest, StripTagsKeepsTheTextAroundTags) {
    const struct {
        const char* text;
        const char* stripped;
    } cases[] = {
        {"Ugly Ogres [#a bin/ogre]", "Ugly Ogres "},  {"[#a bin/ogre]", ""},
        {"A [#a p/x] and [#b] done", "A  and  done"}, {"no tags", "no tags"},
        {"open [#a never closed", "open "},           {"brackets [x] stay", "brackets [x] stay"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StripTags(c.text), c.stripped) << c.text;
}

// Each tag follows a space, even on an empty text, and an unclosed one gains its bracket.
TEST(AvatarTagsTest, CopyTagsAppendsEveryTagInOrder) {
    const struct {
        const char* text;
        const char* from;
        const char* result;
    } cases[] = {
        {"Big Ogres", "Ugly Ogres [#a bin/ogre]", "Big Ogres [#a bin/ogre]"},
        {"", "[#a p/one] x [#b two]", " [#a p/one] [#b two]"},
        {"Plain", "no tags here", "Plain"},
        {"T", "cut [#a p/x", "T [#a p/x]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CopyTags(c.text, c.from), c.result) << c.from;
}
