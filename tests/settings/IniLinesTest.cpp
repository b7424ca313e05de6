/*
 * Checks the functions that format one "Key=value" line and TIniReader, which reads such lines
 * back. The reader works on a list of lines from its SectionIndex on, and a blank line ends the
 * section. FindSection moves that index forward, and the Read methods then look up keys from
 * there. Missing keys give defaults, while text where a number should be throws ENaN.
 */
#include "settings/IniLines.h"

#include <gtest/gtest.h>

using namespace hq;

TEST(IniLinesTest, WritersFormatOneLine) {
    // A quote inside a value is doubled, so a single quote followed by r or n is free to stand for
    // a carriage return or line feed: a, CR, LF, b becomes a"r"nb. Backslashes are written as they
    // are. An empty list leaves nothing after the "=", which differs from a list holding one empty
    // string, written as "".
    const struct {
        std::string got, want;
    } cases[] = {
        {WriteInt("KeepReps", -3), "KeepReps=-3"},
        {WriteFlag("Details", true), "Details=1"},
        {WriteFlag("Details", false), "Details=0"},
        {WritePoint("Selected", {23, 13}), "Selected=23,13"},
        {WriteStr("LastDir", "C:\\Reps\\"), "LastDir=\"C:\\Reps\\\""},
        {WriteStr("Server", "a \"b\""), "Server=\"a \"\"b\"\"\""},
        {WriteIntList("Colors", std::vector<int>{255, 0, -1}), "Colors=255,0,-1"},
        {WriteStrList("Games", {}), "Games="},
        {WriteStrList("Reports", {"jun_12.rep", "D:\\mail\\report.txt"}),
         "Reports=\"jun_12.rep\", \"D:\\mail\\report.txt\""},
        // Quotes doubled and line breaks escaped, so that each value stays on its line.
        {WriteStrList("Games", {"The \"Big\" one", ""}), "Games=\"The \"\"Big\"\" one\", \"\""},
        {WriteStr("Server", "a\r\nb[c"), "Server=\"a\"r\"nb[c\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

// A flag is false when its value is 0, empty or missing; "yes" counts as true. A number may have
// text after it, so -120px reads as -120, and an empty value reads as 0 without throwing.
TEST(IniLinesTest, ScalarReadersAndTheirDefaults) {
    const TStringList lines = {"[Main Window]",
                               "ConfirmSave=yes",
                               "MarkAvUnits=0",
                               "ShowWrongAvatars=",
                               "SplitterPos=-120px",
                               "Empty=",
                               "Selected=23,13",
                               "LastDir=\"C:\\Reps\\\"",
                               "Server=\"a \"\"b\"\"\"",
                               "",
                               "AfterBlank=5"};
    const TIniReader ini(lines);
    EXPECT_TRUE(ini.ReadFlag("ConfirmSave"));
    EXPECT_FALSE(ini.ReadFlag("MarkAvUnits"));
    EXPECT_FALSE(ini.ReadFlag("ShowWrongAvatars"));
    EXPECT_FALSE(ini.ReadFlag("Missing"));
    EXPECT_EQ(ini.ReadInt("SplitterPos"), -120);
    EXPECT_EQ(ini.ReadInt("Empty"), 0);
    EXPECT_EQ(ini.ReadInt("Missing"), 0);
    EXPECT_EQ(ini.ReadInt("AfterBlank"), 0); // the section ends at the blank line
    EXPECT_EQ(ini.ReadPoint("Selected"), (TPoint{23, 13}));
    EXPECT_EQ(ini.ReadPoint("Missing"), TPoint{});
    EXPECT_EQ(ini.ReadStr("LastDir"), "C:\\Reps\\");
    EXPECT_EQ(ini.ReadStr("Server"), "a \"b\"");
    EXPECT_EQ(ini.ReadStr("Empty"), "");
    // Index 10 is the AfterBlank line itself, so the search includes the line it starts at.
    EXPECT_EQ(TIniReader(lines, 10).ReadInt("AfterBlank"), 5);
}

// The two list readers treat old contents differently. ReadIntList overwrites only as many slots
// as the line has numbers, so three numbers leave the last two 7s, and an empty or missing line
// changes nothing. ReadStrList replaces the list, and an empty or missing line clears it.
TEST(IniLinesTest, ListReadersKeepOrClearAsTheyShould) {
    const TStringList lines = {"Colors=255,0,65280", "Filters=", "Games=",
                               "Reports=\"jun_12.rep\", \"D:\\mail\\my, report.txt\""};
    const TIniReader ini(lines);
    std::vector<int> v = {7, 7, 7, 7, 7};
    ini.ReadIntList("Colors", v);
    EXPECT_EQ(v, (std::vector<int>{255, 0, 65280, 7, 7}));
    ini.ReadIntList("Filters", v);
    ini.ReadIntList("Missing", v);
    EXPECT_EQ(v, (std::vector<int>{255, 0, 65280, 7, 7}));

    std::vector<std::string> list = {"old"};
    ini.ReadStrList("Reports", list);
    EXPECT_EQ(list, (std::vector<std::string>{"jun_12.rep", "D:\\mail\\my, report.txt"}));
    list = {"old"};
    ini.ReadStrList("Games", list);
    EXPECT_TRUE(list.empty());
    list = {"old"};
    ini.ReadStrList("Missing", list);
    EXPECT_TRUE(list.empty());

    // Older files had a single quote for a double one.
    const TStringList older = {"Games=\"The 'Big' one\", \"next\""};
    // Single quotes are ordinary characters to the reader and come back unchanged.
    TIniReader(older).ReadStrList("Games", list);
    EXPECT_EQ(list, (std::vector<std::string>{"The 'Big' one", "next"}));
}

TEST(IniLinesTest, BadNumberNamesTheWholeLine) {
    const TStringList lines = {"[Map]", "FogType=x1", "Selected=4,y"};
    const TIniReader ini(lines);
    try {
        ini.ReadInt("FogType");
        FAIL() << "no ENaN";
    } catch (const ENaN& e) {
        EXPECT_STREQ(e.what(), "Number expected, but not found in \"FogType=x1\"");
    }
    // One bad part is enough: the 4 before the comma reads, but y does not.
    EXPECT_THROW(ini.ReadPoint("Selected"), ENaN);
    int slot[1] = {};
    EXPECT_THROW(ini.ReadIntList("FogType", slot), ENaN);
}

// Headers and keys stand on lines of their own, whatever a value mentions.
TEST(IniLinesTest, ValuesThatMentionHeadersOrKeysAreNeither) {
    // The Details value contains Games= and the LastDir value contains [Map], so a plain text
    // search would stop at the wrong line. Blanks around a real key or header are allowed.
    const TStringList lines = {"[Game Manager]",
                               "LastDir=\"/mail/[Map]/\"",
                               "Details=\"x Games=\"\"a\"\"\"",
                               "  Games=\"b\"",
                               "",
                               " [Map] ",
                               "FogType=2"};
    TIniReader ini(lines);
    std::vector<std::string> games;
    ini.ReadStrList("Games", games);
    EXPECT_EQ(games, (std::vector<std::string>{"b"}));
    // LastDir ends in Dir, but a key has to match as a whole.
    EXPECT_FALSE(ini.HasKey("Dir"));
    EXPECT_TRUE(ini.FindSection("[Map]"));
    EXPECT_EQ(ini.SectionIndex, 5);
    EXPECT_EQ(ini.ReadInt("FogType"), 2);
}

TEST(IniLinesTest, FindSectionMovesOnlyWhenFound) {
    const TStringList lines = {"[Program]", "", "[Map]", "FogType=2"};
    TIniReader ini(lines);
    EXPECT_TRUE(ini.FindSection("[Map]"));
    EXPECT_EQ(ini.SectionIndex, 2);
    // The search runs forward from the current section, so the earlier [Program] is out of reach.
    // The index stays at 2, and reads from [Map] go on working.
    EXPECT_FALSE(ini.FindSection("[Program]"));
    EXPECT_EQ(ini.SectionIndex, 2);
    EXPECT_EQ(ini.ReadInt("FogType"), 2);
}
