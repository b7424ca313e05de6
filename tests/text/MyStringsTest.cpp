/*
 * Checks the text helpers: the TTrace cursor, which eats its way through one line, the free
 * functions for lists, quotes, paths and wrapping, and the searches ItemEnd and FindPart. Reads
 * from a TTrace move its StartPos and Rest shows what is left, so the order of calls within a test
 * matters. The searches are compared with a simple reference over many texts and starts, because
 * their result must not depend on where in the text a match falls.
 */
#include "text/MyStrings.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

using namespace hq;

TEST(TraceTest, EmptyTextEndsAtOnce) {
    TTrace t("");
    EXPECT_TRUE(t.Ends());
    EXPECT_EQ(t.Rest(), "");
    EXPECT_EQ(t.Item(), "");
    EXPECT_EQ(t.Before(", "), "");
    EXPECT_EQ(t.Word(), "");
}

// A number is an optional minus and digits exactly at the cursor; what follows them stays in Rest.
TEST(TraceTest, NumberReadsSignAndDigitsOnly) {
    TTrace t("-12 x");
    EXPECT_EQ(t.Number(), -12);
    EXPECT_EQ(t.Rest(), " x");

    struct Case {
        const char* text;
    };
    // In turn: a leading blank, too many digits, no digit, a sign alone, one above the largest
    // int, and empty text.
    for (const char* bad : {" 12", "12345678901", "abc", "-", "2147483648", ""}) {
        TTrace b(bad);
        const int start = b.StartPos;
        try {
            b.Number();
            ADD_FAILURE() << "no error for \"" << bad << "\"";
        } catch (const ENaN& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Number expected, but not found in \"") + bad + "\"");
        }
        // A failed read leaves the cursor in place, so the caller can still read the same text in
        // another way.
        EXPECT_EQ(b.StartPos, start) << bad;
    }
    TTrace limits("2147483647,-2147483648");
    EXPECT_EQ(limits.Number(), 2147483647);
    // Steps over the comma, as Number stops in front of it.
    limits.Before(",");
    // Written as a difference because 2147483648 alone does not fit an int.
    EXPECT_EQ(limits.Number(), -2147483647 - 1);
}

TEST(TraceTest, MessageQuotesWholeLine) {
    TTrace t("Wages: $x.");
    // Moves the cursor first, to show that the message quotes the whole line and not just the
    // rest.
    t.Before("$");
    // The inner catch checks the message and throws again, so that EXPECT_THROW still sees the
    // exception.
    EXPECT_THROW(
        try { t.Number(); } catch (const ENaN& e) {
            EXPECT_STREQ(e.what(), "Number expected, but not found in \"Wages: $x.\"");
            throw;
        },
        ENaN);
}

TEST(TraceTest, BeforeAndAfterLast) {
    TTrace t("a, b, c");
    EXPECT_EQ(t.Before(", "), "a");
    EXPECT_EQ(t.Rest(), "b, c");
    // Without the separator Before takes all that is left.
    EXPECT_EQ(t.Before("zz"), "b, c");
    EXPECT_TRUE(t.Ends());

    TTrace e("abc");
    // An empty separator counts as one that is not found.
    EXPECT_EQ(e.Before(""), "abc");
    EXPECT_TRUE(e.Ends());

    TTrace p("Name (12) (War 1)");
    // AfterLast works from the end: it returns what follows the last separator and cuts both off
    // the text. The closing bracket stands last, so the result is empty and only the bracket goes;
    // the later cut at " (" then gives "War 1".
    EXPECT_EQ(p.AfterLast(")"), "");
    EXPECT_EQ(p.Rest(), "Name (12) (War 1");
    // A separator that is not found changes nothing here, unlike with Before.
    EXPECT_EQ(p.AfterLast("zz"), "");
    EXPECT_EQ(p.Rest(), "Name (12) (War 1");
    EXPECT_EQ(p.AfterLast(" ("), "War 1");
    EXPECT_EQ(p.Rest(), "Name (12)");
}

TEST(TraceTest, ItemsWordsAndQuotes) {
    // An item ends at a full stop, a semicolon, or a comma before a blank or the end, so "1,000"
    // stays whole. The stop and the one character after it are dropped: "a;b c" leaves " c".
    struct Case {
        const char* text;
        const char* item;
        const char* rest;
    } cases[] = {
        {"1,000 silver, 2 wood", "1,000 silver", "2 wood"},
        {"a.b", "a", ""},
        {"a;b c", "a", " c"},
        {"last,", "last", ""},
        {"whole", "whole", ""},
    };
    for (const auto& c : cases) {
        TTrace t(c.text);
        EXPECT_EQ(t.Item(), c.item) << c.text;
        EXPECT_EQ(t.Rest(), c.rest) << c.text;
    }

    TTrace w("word, next");
    EXPECT_EQ(w.Word(), "word");
    // Word leaves the comma that ended it in place, where Item would drop it.
    EXPECT_EQ(w.Rest(), ", next");

    TTrace q("\"x, y\", 5");
    // The comma inside the quotes does not end the item, and the ", " after the closing quote is
    // consumed with it.
    EXPECT_EQ(q.QuotedItem(), "x, y");
    EXPECT_EQ(q.Rest(), "5");
    TTrace empty("\"\", 7");
    EXPECT_EQ(empty.QuotedItem(), "");
    EXPECT_EQ(empty.Rest(), "7");
    // Without a closing quote the item runs to the end of the text, commas included.
    TTrace open("\"unclosed, text");
    EXPECT_EQ(open.QuotedItem(), "unclosed, text");
    EXPECT_TRUE(open.Ends());
    // Text that does not open with a quote is read as an ordinary item.
    TTrace plain("plain, more");
    EXPECT_EQ(plain.QuotedItem(), "plain");
}

TEST(TraceTest, StartPosBeyondTextIsSafe) {
    TTrace t("abc");
    // StartPos can be set from outside. Past the end it reads as an empty rest, and the text
    // itself is kept, so going back to 0 brings it all back.
    t.StartPos = 10;
    EXPECT_TRUE(t.Ends());
    EXPECT_EQ(t.Rest(), "");
    EXPECT_EQ(t.Item(), "");
    t.StartPos = 0;
    EXPECT_EQ(t.Rest(), "abc");
}

TEST(StringHelpersTest, ParseListSkipsNone) {
    std::vector<std::string> list{"old"};
    // ParseList passes each item through this function; returning it unchanged shows the bare
    // splitting.
    auto id = [](const std::string& s) { return s; };
    // The old entry must go even though the line adds none.
    ParseList("Wanted: none.", list, id);
    EXPECT_TRUE(list.empty());
    ParseList("Skills: combat [COMB] 1 (30), riding [RIDI] 2 (90).", list, id);
    EXPECT_EQ(list, (std::vector<std::string>{"combat [COMB] 1 (30)", "riding [RIDI] 2 (90)"}));
    // Without a colon there is no list, yet the two entries from before are cleared.
    ParseList("no colon here", list, id);
    EXPECT_TRUE(list.empty());
    ParseList("Ends:", list, id);
    EXPECT_TRUE(list.empty());
}

TEST(StringHelpersTest, SmallHelpers) {
    // Empty text counts as true.
    EXPECT_TRUE(StrToBool(""));
    EXPECT_FALSE(StrToBool("0"));
    EXPECT_TRUE(StrToBool("yes"));
    EXPECT_EQ(StripComment("work ;cash"), "work ");
    EXPECT_EQ(StripComment("no comment"), "no comment");
    EXPECT_EQ(Indent("   x "), 3);
    EXPECT_TRUE(IsBlank(" \t "));
    EXPECT_FALSE(IsBlank(" x"));
    // The outer quotes go and a doubled inner one becomes single.
    EXPECT_EQ(Unquote("\"a\"\"b\"", '"'), "a\"b");
    EXPECT_EQ(Unquote("\"", '"'), "");
    // Six quotes are an outer pair around two doubled ones, so two remain.
    EXPECT_EQ(Unquote("\"\"\"\"\"\"", '"'), "\"\"");
    EXPECT_EQ(Unquote("a\"\"\"b", '"'), "a\"\"b");
    EXPECT_EQ(Unquote("C:\\Reps\\", '"'), "C:\\Reps\\");
}

TEST(StringHelpersTest, FindLineAndFindKeyLine) {
    TStringList lines{"[A]", "x=1", "", "key=2", "other"};
    // i is both the start of the search and its result, and it keeps its value when nothing is
    // found.
    int i = 0;
    EXPECT_TRUE(FindLine(lines, i, "key="));
    EXPECT_EQ(i, 3);
    i = 1;
    EXPECT_FALSE(FindLine(lines, i, "missing"));
    EXPECT_EQ(i, 1);
    EXPECT_EQ(FindKeyLine(lines, 0, "key="), ""); // stops at the blank line
    // The starting line itself is searched too.
    EXPECT_EQ(FindKeyLine(lines, 3, "key="), "key=2");
    EXPECT_EQ(FindKeyLine(lines, 4, "key="), "");
}

TEST(StringHelpersTest, Paths) {
    EXPECT_EQ(MakeFullPath("/games/g", "jan_1.rep"), "/games/g/jan_1.rep");
    EXPECT_EQ(MakeFullPath("/games/g/", "jan_1.rep"), "/games/g/jan_1.rep");
    // A path that is already absolute is not joined to the folder.
    EXPECT_EQ(MakeFullPath("/games/g", "/mail/report.txt"), "/mail/report.txt");
    EXPECT_EQ(MakeRelativePath("/games/g", "/games/g/jan_1.rep"), "jan_1.rep");
    EXPECT_EQ(MakeRelativePath("/games/g/", "/games/g/jan_1.rep"), "jan_1.rep");
    // Only files directly in the folder are shortened; one in a subfolder, or in a folder that
    // differs in case, keeps its full path.
    EXPECT_EQ(MakeRelativePath("/games/g", "/games/g/sub/jan_1.rep"), "/games/g/sub/jan_1.rep");
    EXPECT_EQ(MakeRelativePath("/games/g", "/games/G/jan_1.rep"), "/games/G/jan_1.rep");
}

TEST(StringHelpersTest, WrapLine) {
    const std::string br = "\r\n";
    const std::string chars = "\t -.";
    EXPECT_EQ(WrapLine("short", br, chars, 30), "short");
    // The blank at the break stays on its line and may stand beyond the width: the first line has
    // 10 characters at a width of 9.
    EXPECT_EQ(WrapLine("aaaa bbbb cccc", br, chars, 9), "aaaa bbbb \r\ncccc");
    EXPECT_EQ(WrapLine("aaaa bbbb cccc", br, chars, 6), "aaaa \r\nbbbb \r\ncccc");
    // Quoted text is never broken; an apostrophe is an ordinary character.
    EXPECT_EQ(WrapLine("x \"aa bb cc dd\" y", br, chars, 5), "x \r\n\"aa bb cc dd\" \r\ny");
    EXPECT_EQ(WrapLine("Bob's axe is sharp", br, chars, 10), "Bob's axe \r\nis sharp");
    // An existing break ends the line without another one.
    EXPECT_EQ(WrapLine("ab\r\ncd", br, chars, 30), "ab\r\ncd");
    // Wrapping may only insert breaks: with these taken out, the line must be as before, even if
    // it has no place to break at.
    for (const std::string& line : {std::string(100, 'x'), std::string("a b c d e f g h")}) {
        std::string wrapped = WrapLine(line, br, chars, 3);
        std::string joined;
        for (char c : wrapped)
            if (c != '\r' && c != '\n') joined += c;
        EXPECT_EQ(joined, line);
    }
}

TEST(StringHelpersTest, SplitLinesAcceptsAnyLineEnd) {
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (TStringList{"a", "b", "c", "d"}));
    // An empty line in the middle is kept, but a line end at the very end starts no further line.
    EXPECT_EQ(SplitLines("a\n\nb\n"), (TStringList{"a", "", "b"}));
    EXPECT_TRUE(SplitLines("").empty());
}

// The end of an item is found wherever it stands in a long text, past commas that no
// blank follows.
TEST(ItemEndTest, FindsTheFirstStopAtAnyPlace) {
    for (size_t length = 1; length < 40; ++length) {
        // at == length stands for a text without a stop, for which ItemEnd must give npos.
        for (size_t at = 0; at <= length; ++at) {
            for (const char stop : {'.', ';', ','}) {
                std::string text(length, 'x');
                // Keeps each of these commas at least two places before the stop, so that a letter
                // always follows it.
                for (size_t i = 0; i + 2 < at; i += 3)
                    text[i] = ','; // "x,x" ends nothing
                if (at < length) {
                    text[at] = stop;
                    // A comma stops only before a blank or at the end of the text, so it gets its
                    // blank unless it is the last character.
                    if (stop == ',' && at + 1 < length) text[at + 1] = ' ';
                }
                SCOPED_TRACE(text);
                EXPECT_EQ(ItemEnd(text), at < length ? at : std::string::npos);
            }
        }
    }
}

// Texts of the few characters that end items, with blanks and letters between, at every
// length up to four words: each agrees with reading it one character at a time.
TEST(ItemEndTest, AgreesWithTheRuleOnEveryMixOfStops) {
    // The reference: the same rule in its plainest form, one character at a time.
    auto byRule = [](std::string_view t) {
        for (size_t i = 0; i < t.size(); ++i)
            if (t[i] == '.' || t[i] == ';' ||
                (t[i] == ',' && (i + 1 == t.size() || t[i + 1] == ' ')))
                return i;
        return std::string_view::npos;
    };
    // The comma stands twice so that it is drawn twice as often, being the one stop that depends
    // on what follows.
    const std::string_view alphabet = "x ,,.;";
    // A fixed seed and wrapping 32-bit arithmetic give the same texts in every run, so a failure
    // can be repeated.
    std::uint32_t seed = 12345;
    for (int round = 0; round < 20000; ++round) {
        seed = seed * 1664525 + 1013904223;
        std::string text(seed % 33, 'x');
        for (char& c : text) {
            seed = seed * 1664525 + 1013904223;
            // Mostly letters, as in reports, so that stops fall into every place of a word.
            c = seed % 4 == 0 ? alphabet[(seed >> 8) % alphabet.size()] : 'x';
        }
        SCOPED_TRACE(text);
        ASSERT_EQ(ItemEnd(text), byRule(text));
    }
}

// FindPart finds what std::string_view::find finds, from every start, for keys whose
// rarest character stands first, last or inside, and for keys longer than the text.
TEST(FindPartTest, AgreesWithFind) {
    const std::string texts[] = {"",
                                 "a",
                                 "plain (10,12) in Hopewell, contains Ax [town].",
                                 "  North : plain (1,1) in X, contains Y [city]. Northeast :",
                                 "aaaa aaab aa ab ba (( ((( : :: ::: ,, , , ,",
                                 "Orders Template (Long Format): Orders Template"};
    const std::string keys[] = {"",
                                "a",
                                " ",
                                " (",
                                ", ",
                                " :",
                                "ab",
                                "aab",
                                "((",
                                ": ",
                                "contains",
                                "Template",
                                " in ",
                                "(Long",
                                ",",
                                "x",
                                "plain (10,12) in Hopewell, contains Ax [town]. and more"};
    for (const std::string& text : texts) {
        for (const std::string& key : keys) {
            // Goes one past the end on purpose: an empty key is found at text.size() but no longer
            // at text.size() + 1.
            for (size_t from = 0; from <= text.size() + 1; ++from) {
                SCOPED_TRACE("\"" + text + "\" \"" + key + "\" from " + std::to_string(from));
                ASSERT_EQ(FindPart(text, std::string_view(key), from),
                          std::string_view(text).find(key, from));
            }
            EXPECT_EQ(Contains(text, key), text.find(key) != std::string::npos);
        }
    }
}
