// Input that is no report, or a report cut short or garbled: the reader says what
// was wrong and never crashes, hangs, or files the report under a wrong turn.
#include "ReportFixture.h"
#include "TempDir.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>
#include <random>

using namespace hq;
using namespace hq::test;

// Feeds the reader damaged text and checks that it ends in a known state: a result code, a log
// that explains it, and a game without stray turns. The tests start from a good report and cut it,
// swap one part for something impossible, or put noise where a report or its body should be.
// ExpectSaneRead holds the checks they share; its flag tells whether an error-free result is
// acceptable for that input. Tests that expect a turn make a new game before each read, because
// the turn count is part of the check.
class BadInputTest : public ReportTest {
protected:
    // After a failed or flawed read: the log says why, and the game holds the one
    // turn of the header's date, or none when the report failed.
    void ExpectSaneRead(TReadResult result, bool mayBeClean) {
        // A plain Read passes just where the caller allows it, for example when a cut falls below
        // the orders template heading. The log is printed on failure, since the result code alone
        // does not tell which section went wrong.
        EXPECT_TRUE(result == TReadResult::Failed || result == TReadResult::ReadWithErrors ||
                    (mayBeClean && result == TReadResult::Read))
            << "result " << result << "\n"
            << LogText();
        // Both flawed and failed reads must leave at least one error line, so that no damage
        // passes silently.
        if (result != TReadResult::Read) {
            EXPECT_FALSE(ErrorLines().empty()) << LogText();
        }
        EXPECT_EQ(log.back(), "");
        // A new game already holds one turn, the history turn, so a failed read leaves 1 and any
        // other result leaves 2. ASSERT leaves this helper on failure, not the calling test.
        ASSERT_EQ(game->Turns.size(), result == TReadResult::Failed ? 1u : 2u);
        if (game->Turns.size() == 2) {
            // March, Year 3 is turn (3 - 1) * 12 + 3 = 27. The texts that come through here carry
            // that date unless the date itself was damaged.
            EXPECT_EQ(game->Turns[1]->Num, 27);
        }
        // The current turn must be the last in the list: the new turn after a read, the history
        // turn after a failure.
        EXPECT_EQ(&game->CurTurn(), game->Turns.back().get());
    }
    // Reads the text with one part of it replaced into a new game.
    TReadResult ReadReplaced(std::string text, const std::string& from, const std::string& to) {
        // A new game per call keeps the turn count at 1 or 2, however many cases a test runs.
        NewGame("t");
        // Replaces the first match. If from is not in the text, find gives npos and replace throws
        // std::out_of_range, so a case that no longer matches the fixture fails instead of reading
        // an undamaged report.
        text.replace(text.find(from), from.size(), to);
        return Read(text);
    }
};

namespace {

// About a hundred lines with every section of a report.
std::string MediumReport() {
    // Tests below depend on details of this text: three region blocks, six units (5, 66, 13, 6, 14
    // and 7), the underworld cavern at (4,7) and the indented order of unit 6. Some headers,
    // market lists, exits and unit lines are wrapped, so a cut can also fall between a line and
    // its continuation.
    return "From: server@example.org\n"
           "\n" +
           ReportKey +
           "Errors during turn:\n"
           "Scout (5): Not enough silver.\n"
           "\n"
           "Battles during turn:\n"
           "Bandits (66) attacks Scout (5) in plain (10,12) in\n"
           "  Hopewell!\n"
           "\n"
           "Bandits (66) is destroyed!\n"
           "\n"
           "Events during turn:\n"
           "Scout (5): Earns 30 silver.\n"
           "\n"
           "Skill reports:\n"
           "\n"
           "combat [COMB] 1: A fighting\n"
           "  skill.\n"
           "\n"
           "Declared Attitudes (default Neutral):\n"
           "Hostile : Raiders (44).\n"
           "Unfriendly : none.\n"
           "Neutral : none.\n"
           "Friendly : none.\n"
           "Ally : Friends (12).\n"
           "\n"
           "Unclaimed silver: 500.\n"
           "\n"
           "plain (10,12) in Hopewell, contains Newport [city], 4012 peasants\n"
           "  (high elves), $20060.\n"
           "------------------------------------------------------------\n"
           "  It was clear last month; it will be winter next month.\n"
           "  Wages: $15.5 (Max: $1500).\n"
           "  Wanted: 100 grain [GRAI] at $21, 80 livestock [LIVE] at\n"
           "    $22.\n"
           "  For Sale: 160 high elves [HELF] at $60, unlimited leaders [LEAD]\n"
           "    at $120.\n"
           "  Entertainment available: $1003.\n"
           "  Products: 23 grain [GRAI], 14 horses [HORS].\n"
           "\n"
           "Exits:\n"
           "  North : ocean (10,10) in Atlantic Ocean.\n"
           "  Southwest : forest (9,13) in Greenwood, contains\n"
           "    Elmtown [town].\n"
           "\n"
           "There is a Gate here (Gate 12 of 30).\n"
           "\n"
           "* Scout (5), on guard, Wanderers (27), behind, 2 leaders [LEAD],\n"
           "  300 silver [SILV]. Weight: 20. Skills: combat [COMB] 1 (30). Can\n"
           "  Study: combat [COMB]; Our scout.\n"
           "- Bandits (66), 10 men [MAN].\n"
           "= Friend (13), Friends (12), man [MAN].\n"
           "\n"
           "+ Ship [101] : Longboat, needs 20.\n"
           "  * Sailor (6), Wanderers (27), 4 men [MAN].\n"
           "  % Stowaway (14), Raiders (44), man [MAN].\n"
           "\n"
           "ocean (10,10) in Atlantic Ocean.\n"
           "------------------------------------------------------------\n"
           "  It was clear last month; it will be clear next month.\n"
           "  Wages: $0.\n"
           "  Wanted: none.\n"
           "  For Sale: none.\n"
           "  Products: none.\n"
           "\n"
           "Exits:\n"
           "  South : plain (10,12) in Hopewell.\n"
           "\n"
           "cavern (4,7,underworld) in Deeps, 50 peasants (drow elves), $30.\n"
           "------------------------------------------------------------\n"
           "  It was clear last month; it will be clear next month.\n"
           "  Wages: $11 (Max: $50).\n"
           "  Wanted: none.\n"
           "  For Sale: 5 drow elves [DRLF] at $50.\n"
           "  Products: 3 iron [IRON].\n"
           "\n"
           "Exits:\n"
           "  North : tunnels (4,5,underworld) in Deeps.\n"
           "\n"
           "* Digger (7), Wanderers (27), man [MAN].\n"
           "\n"
           "\n"
           "Orders Template (Long Format):\n"
           "\n"
           "#atlantis 27 \"secret\"\n"
           "\n"
           "unit 5\n"
           ";Scout\n"
           "study COMB\n"
           "\n"
           "unit 6\n"
           "  work\n"
           "\n"
           "unit 7\n"
           "tax\n"
           "\n"
           "#end\n";
}

// Gives the index of the first line that contains the key, or lines.size() if there is none, so
// the caller can detect a miss by comparing with the size.
size_t LineOf(const TStringList& lines, std::string_view key) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(key) != std::string::npos) return i;
    return lines.size();
}

// The same seed gives the same bytes on each run with a given standard library, so a failure can
// be repeated. The standard fixes the output of mt19937 but not the mapping done by the
// distribution, so another library may give other bytes.
std::string RandomBytes(unsigned seed, size_t size) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        const int b = byte(rng);
        // Of 256 equally likely values, 31 end up as NUL and one, 7, as a line end; values from 32
        // up are kept. In 16384 bytes that makes about 1984 NULs and 64 line ends. Tabs and
        // carriage returns do not occur.
        c = static_cast<char>(b < 32 ? 0 : b); // plenty of NULs, some line ends
        // Has to follow the line above, which has already turned 7 into NUL.
        if (b == 7) c = '\n';
    }
    return bytes;
}

} // namespace

// Proves the fixture before the cut tests rely on it: if the whole text gave errors by itself, an
// error after a cut would say nothing about the cut.
TEST_F(BadInputTest, MediumFixtureReadsCleanly) {
    const std::string text = MediumReport();
    const TStringList lines = SplitLines(text);
    // The length decides how often the cut tests read: once per line in one, once per seven bytes
    // in the other.
    EXPECT_GE(lines.size(), 90u);
    EXPECT_LE(lines.size(), 120u);
    ASSERT_EQ(Read(text), TReadResult::Read) << LogText();
    EXPECT_TRUE(LogHas("..Found 3 Regions"));
    EXPECT_EQ(UnitCount(), 6u);
    // The template has this order indented by two blanks; it is stored without them.
    EXPECT_EQ(Unit(6)->Orders, TStringList{"work"});
    EXPECT_NE(Region(4, 7, true), nullptr);
}

// Cuts between lines. Without the date line the read must fail. With the date but without the
// template heading it may not be error-free, since a missing template counts as an error. Below
// the heading either is accepted.
TEST_F(BadInputTest, ReportCutAtEveryLine) {
    const TStringList lines = SplitLines(MediumReport());
    const size_t date = LineOf(lines, "March, Year 3");
    const size_t templ = LineOf(lines, "Orders Template");
    // If the heading were missing, templ would equal lines.size() and no cut in the loop would be
    // allowed an error-free result.
    ASSERT_LT(templ, lines.size());
    // The first n lines have the indexes 0 to n - 1, so n == date still lacks the date line and n
    // == templ still lacks the heading. Hence the bounds n <= date and n > templ below.
    for (size_t n = 0; n < lines.size(); ++n) {
        SCOPED_TRACE("first " + std::to_string(n) + " lines");
        NewGame("t");
        log.clear();
        const TReadResult result =
            ReadReportLines(*game, TStringList(lines.begin(), lines.begin() + n), "fixture", log);
        ExpectSaneRead(result, n > templ);
        if (n <= date) {
            EXPECT_EQ(result, TReadResult::Failed);
        }
    }
}

// Cuts inside lines as well, so that a number, a bracket or a word can stop half-way.
TEST_F(BadInputTest, ReportCutAtByteOffsets) {
    const std::string text = MediumReport();
    // 13 and 15 are the lengths of the two search strings, so both offsets point just behind the
    // text found. The year has a single digit, so no shorter cut leaves another year that could
    // pass for a date.
    const size_t dateEnd = text.find("March, Year 3") + 13;
    const size_t templEnd = text.find("Orders Template") + 15;
    for (size_t cut = 0; cut < text.size(); cut += 7) {
        SCOPED_TRACE("first " + std::to_string(cut) + " bytes");
        NewGame("t");
        const TReadResult result = Read(text.substr(0, cut));
        ExpectSaneRead(result, cut >= templEnd);
        if (cut < dateEnd) {
            EXPECT_EQ(result, TReadResult::Failed);
        }
    }
}

TEST_F(BadInputTest, EmptyAndBinaryFilesAreNoReports) {
    TempDir dir;
    // Nothing at all, nothing but line ends, noise in two sizes, and 1 MiB in one line without a
    // line end.
    const std::string contents[] = {"", "\n\n\n", RandomBytes(1, 1 << 16), RandomBytes(2, 4096),
                                    std::string(1 << 20, 'x')};
    int n = 0;
    for (const std::string& bytes : contents) {
        SCOPED_TRACE(n);
        const std::string path = dir.file("f" + std::to_string(n++) + ".rep");
        SaveFile(path, bytes);
        // The check below wants exactly one error line, so those of earlier files must not remain.
        log.clear();
        EXPECT_EQ(ReadReport(*game, path, log), TReadResult::Failed);
        EXPECT_EQ(ErrorLines(), TStringList{"This maybe not an Atlantis report - wrong header."});
        // The same game takes the five files in turn, so a turn left behind by one of them would
        // still be counted after the next.
        EXPECT_EQ(game->Turns.size(), 1u);
        // 0 stands for a file that can be opened but holds no report header. ReportTurn gives -1
        // for a file it cannot open and throws for a header without a usable date.
        EXPECT_EQ(ReportTurn(path), 0);
    }
}

// The header is whole, so the turn must be made and kept although the rest makes no sense.
// Together the two checks leave ReadWithErrors as the one result that passes.
TEST_F(BadInputTest, GarbageAfterAGoodHeader) {
    const std::string head = "Atlantis Report For:\nWanderers (27)\nMarch, Year 3\n";
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        NewGame("t");
        const TReadResult result = Read(head + RandomBytes(seed, 1 << 14));
        ExpectSaneRead(result, false);
        EXPECT_EQ(game->Turns.size(), 2u);
    }
}

// Words of the report grammar in random order: every shape the reader may meet half-way.
TEST_F(BadInputTest, ShuffledReportWords) {
    // The line end is listed four times to raise its odds: 4 of 67 entries, so a text of 80 words
    // gets about five line breaks. Adding many other words without more line ends makes the lines
    // longer.
    const std::string words[] = {"\n",
                                 "\n",
                                 "\n",
                                 "\n",
                                 "  ",
                                 "    ",
                                 "-------------",
                                 "Orders Template",
                                 "#atlantis 27 \"",
                                 "unit ",
                                 "#end",
                                 "* ",
                                 "- ",
                                 "= ",
                                 "+ ",
                                 "(",
                                 ")",
                                 "[",
                                 "]",
                                 ",",
                                 ", ",
                                 ".",
                                 ";",
                                 ": ",
                                 " : ",
                                 "contains ",
                                 " peasants",
                                 "$",
                                 "12",
                                 "3",
                                 "-4",
                                 "plain",
                                 " (10,12) in Hopewell",
                                 " (0,0,nexus) in The Void",
                                 "underworld",
                                 "Exits:",
                                 "North : ",
                                 "Southwest :",
                                 "There is a Gate here (Gate ",
                                 " of ",
                                 "last month; ",
                                 " was ",
                                 " will be ",
                                 " next",
                                 "Wages: $",
                                 "Max: $",
                                 "Wanted: ",
                                 "For Sale: ",
                                 "Products: ",
                                 "Entertainment",
                                 "unlimited ",
                                 " at $",
                                 "Skills: ",
                                 "Combat spell: ",
                                 "Can Study: ",
                                 "Faction ",
                                 "on guard",
                                 "needs ",
                                 "Battles during turn:",
                                 "Errors during turn:",
                                 "Events during turn:",
                                 "Skill reports:",
                                 "Declared Attitudes (default ",
                                 "Unclaimed silver",
                                 " in ",
                                 "!",
                                 "none."};
    const std::string head = "Atlantis Report For:\nWanderers (27)\nMarch, Year 3\n";
    // Seeded once, outside the loop, so the rounds differ from each other while the series as a
    // whole can be repeated.
    std::mt19937 rng(27);
    std::uniform_int_distribution<size_t> pick(0, std::size(words) - 1);
    for (int round = 0; round < 400; ++round) {
        std::string text = head;
        for (int w = 0; w < 80; ++w)
            text += words[pick(rng)];
        // There is no seed per round, so the printed text is the direct way to get a failing input
        // back.
        SCOPED_TRACE(text);
        NewGame("t");
        const TReadResult result = Read(text);
        ExpectSaneRead(result, true);
        if (HasFailure()) break;
    }
}

TEST_F(BadInputTest, LineOfAMegabyte) {
    const std::string huge(1 << 20, 'a');
    const std::string good =
        Report(Block(10, 12, "plain", "Hopewell", "* Scout (5), Wanderers (27), man [MAN].\n"));
    // A case's from must match what Report and Block produce to the letter, or ReadReplaced
    // throws. The unit number case has 1048576 digits, so it tries the conversion to a number as
    // well as the length of the line.
    struct Case {
        std::string what, from, to;
        TReadResult result;
    } cases[] = {
        {"faction line", "Wanderers (27) (War 1, Trade 2, Magic 2)", huge,
         TReadResult::ReadWithErrors},
        {"region header", "plain (10,12) in Hopewell, 100 peasants (men), $200.", huge,
         TReadResult::ReadWithErrors},
        {"unit line", "* Scout (5), Wanderers (27), man [MAN].", "* " + huge,
         TReadResult::ReadWithErrors},
        {"unit number", "* Scout (5)", "* Scout (" + std::string(1 << 20, '9') + ")",
         TReadResult::ReadWithErrors},
        {"exit line", "  none\n", "  North : " + huge + "\n", TReadResult::ReadWithErrors},
        {"date line", "March, Year 3", "March, Year " + huge, TReadResult::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TReadResult result = ReadReplaced(good, c.from, c.to);
        EXPECT_EQ(result, c.result);
        ExpectSaneRead(result, false);
        // ExpectSaneRead ties the turn count to the result that came back; this ties it to the
        // expected one. Of these cases just the date line costs the turn.
        EXPECT_EQ(game->Turns.size(), c.result == TReadResult::Failed ? 1u : 2u);
    }
}

// The key line is there, but at most blank and comment lines follow, so the header runs out of
// text. This error differs from the one for a text without a key line.
TEST_F(BadInputTest, KeyLineAsTheLastLine) {
    for (const std::string text : {"Atlantis Report For:", "mail\n\nAtlantis Report For:\n\n;\n"}) {
        SCOPED_TRACE(text);
        NewGame("t");
        EXPECT_EQ(Read(text), TReadResult::Failed);
        EXPECT_EQ(ErrorLines(), TStringList{"Read after end of report"});
        EXPECT_EQ(game->Turns.size(), 1u);
    }
}

// Coordinates beyond any world and numbers no report could mean are refused
// where they stand: that block, exit or battle is skipped and the rest is read.
TEST_F(BadInputTest, NumbersOutOfRangeSkipOnlyWhatHoldsThem) {
    const std::string units = "* Scout (5), Wanderers (27), 2 men [MAN].\n";
    std::string exits = Block(10, 12, "plain", "Hopewell", units);
    // 7 is the length of the placeholder line. Two real exits take its place, so that one can be
    // broken while the other stays good.
    exits.replace(exits.find("  none\n"), 7,
                  "  North : ocean (10,10) in Atlantic Ocean.\n"
                  "  South : ocean (10,14) in Atlantic Ocean.\n");
    // The battle section stands below the whole report and names (10,12) by its own coordinates,
    // so the battle can be read even where that region's block is refused.
    const std::string good = Report(exits + Block(20, 20, "swamp", "Fen")) +
                             "Battles during turn:\n"
                             "Bandits (66) attacks Scout (5) in plain (10,12) in Hopewell!\n"
                             "\n"
                             "Events during turn:\n"
                             "\n";
    // The flags show how far a refusal reaches. A bad number in a block's header costs the whole
    // block. A bad market number leaves the wages read but costs the exits and units below it. A
    // bad exit, unit number or battle costs just itself. The long from strings pin the match to
    // the For Sale line above Entertainment and Products.
    struct Case {
        std::string what, from, to;
        bool market, exit, battle, next; // still read: the block's market and exits, the
        int unit;                        // battle, the next block; the unit (-1: either)
    } cases[] = {
        {"block far east", "plain (10,12)", "plain (70000,12)", false, false, true, true, 0},
        {"block far south", "plain (10,12)", "plain (10,-2000000000)", false, false, true, true, 0},
        {"underworld block", "swamp (20,20)", "swamp (20,65538,underworld)", true, true, true,
         false, 1},
        {"exit", "ocean (10,14)", "ocean (10,2147483647)", true, false, true, true, 1},
        {"battle", "in plain (10,12) in Hopewell!", "in plain (99999999,12) in Hopewell!", true,
         true, false, true, 1},
        {"unit number", "Scout (5), W", "Scout (2000000000), W", true, true, true, true, 0},
        {"market amount", "20 men [MAN] at $40.\n  Entertainment available: $10.\n  Products",
         "1000000001 men [MAN] at $40.\n  Entertainment available: $10.\n  Products", true, false,
         true, true, 0},
        {"price", "[MAN] at $40.\n  Entertainment available: $10.\n  Products",
         "[MAN] at $-40.\n  Entertainment available: $10.\n  Products", true, false, true, true, 0},
        {"peasants", "100 peasants", "-100 peasants", false, false, true, true, 0},
        {"skill level", "2 men [MAN].",
         "2 men [MAN]. Skills: combat [COMB] 2147483647 (30). Can Study: combat [COMB].", true,
         true, true, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TReadResult result = ReadReplaced(good, c.from, c.to);
        EXPECT_EQ(result, TReadResult::ReadWithErrors) << LogText();
        // Checked ahead of ExpectSaneRead, which would also accept a failed read with one turn.
        ASSERT_EQ(game->Turns.size(), 2u);
        ExpectSaneRead(result, false);
        const TRegion* r = Region(10, 12);
        // The region may exist although its block was refused, because the battle line names it
        // too. So a non-null pointer is not enough here, and FullInfo and the wages are asked for.
        EXPECT_EQ(r != nullptr && r->FullInfo && r->Wages == 15, c.market);
        // Index 4 is South: the exit case spoils the South line alone and expects this entry to be
        // null.
        EXPECT_EQ(r != nullptr && r->Exits[4] != nullptr, c.exit);
        EXPECT_EQ(r != nullptr && r->Battle != nullptr, c.battle);
        EXPECT_EQ(Region(20, 20) != nullptr, c.next);
        if (c.unit >= 0) {
            EXPECT_EQ(Unit(5) != nullptr, c.unit == 1);
        }
    }
}
