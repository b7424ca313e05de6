// The frame of the reader: finding the report, its header, the order of the
// sections, the log and the result codes.
#include "ModelDump.h"
#include "ReportFixture.h"
#include "TempDir.h"
#include "model/UnitLoad.h"
#include "text/TextFile.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

using namespace hq;
using namespace hq::test;

using FrameTest = ReportTest;

// The points in the faction line are matched by their word, not by their place: "Magic 3, War 1"
// gives the same fields as the usual order would. A word that is absent leaves its points at 0,
// and a line without the second bracket leaves all of them at 0. The faction's name may contain
// blanks.
TEST_F(FrameTest, HeaderGivesFactionTurnAndPoints) {
    struct Case {
        std::string factionLine;
        std::string name;
        int num, war, trade, magic, martial;
    } cases[] = {
        {"Wanderers (27) (War 1, Trade 2, Magic 2)", "Wanderers", 27, 1, 2, 2, 0},
        {"Wanderers (27)", "Wanderers", 27, 0, 0, 0, 0},
        {"Wanderers (27) (Magic 3, War 1)", "Wanderers", 27, 1, 0, 3, 0},
        // Newer servers name war points "Martial"; the other words keep their meaning.
        {"Test (3) (Martial 1, Magic 1)", "Test", 3, 0, 0, 1, 1},
        {"Iron Wolves of the North (3) (Trade 4)", "Iron Wolves of the North", 3, 0, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factionLine);
        NewGame("t");
        std::string text = Report(Block(10, 12));
        // 40 is the length of the default faction line being replaced; it has to change together
        // with that text.
        text.replace(text.find("Wanderers (27) (War 1, Trade 2, Magic 2)"), 40, c.factionLine);
        EXPECT_EQ(Read(text), TReadResult::Read) << LogText();
        ASSERT_EQ(game->Turns.size(), 2u);
        // The turn comes from the date, March of Year 3, and not from the faction number, which
        // happens to be 27 as well. The cases with faction 3 tell the two apart.
        EXPECT_EQ(game->CurTurn().Num, 27);
        EXPECT_EQ(game->PlayerFaction()->Name, c.name);
        EXPECT_EQ(game->PlayerFaction()->Num, c.num);
        // Compares pointers: the game's player faction must refer to the very data object that the
        // current turn holds, not to a copy.
        EXPECT_EQ(game->PlayerFaction()->Data, game->CurTurn().FindFactionData(c.num));
        EXPECT_EQ(game->CurTurn().WarPoints, c.war);
        EXPECT_EQ(game->CurTurn().TradePoints, c.trade);
        EXPECT_EQ(game->CurTurn().MagicPoints, c.magic);
        EXPECT_EQ(game->CurTurn().MartialPoints, c.martial);
        EXPECT_EQ(game->CurTurn().Unclaimed, 500);
    }
}

// The header's rule set is the turn's; its races are men where the reference data does not
// know them (humans of New Origins), while the records keep the type their files gave, none.
TEST_F(FrameTest, HeaderNamesTheRuleSetWhoseItemsTheDataLacks) {
    // The last case has no version lines. Its rule set is empty, yet the humans and goblins below
    // must be counted just the same.
    const struct {
        const char* Lines;
        const char* RuleSet;
    } cases[] = {
        {"Atlantis Engine Version: 5.2.5 (beta)\nNewOrigins, Version: 3.0.0 (beta)\n\n",
         "NewOrigins"},
        {"Atlantis Engine Version: 5.2.5\nWyreth, Version: 2.0.0\n\n", "Wyreth"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Lines);
        NewGame("t");
        std::string text = Report(Block(10, 12, "plain", "Hopewell",
                                        "* Diggers (5), Wanderers (27), 6 humans [HUMN], 2 "
                                        "camels [CAME], 5 silver [SILV].\n"
                                        "- Goblin Horde (8), 12 goblins [GOBL].\n"));
        // Puts the version lines below the date and ahead of the first section.
        text.insert(text.find("Declared Attitudes"), c.Lines);
        ASSERT_EQ(Read(text), TReadResult::Read) << LogText();
        EXPECT_EQ(game->CurTurn().RuleSet, c.RuleSet);
        const TUnit& diggers = *game->PlayerFaction()->Units.front();
        // Just the humans count: 6, not 13 with the 2 camels and 5 silver.
        EXPECT_EQ(CountItems(diggers, ItemType::Men), 6);
        // The count above must not come from a changed record: the item's own type stays Unknown.
        EXPECT_EQ(diggers.Items.front().Data->Type, ItemType::Unknown);
        EXPECT_EQ(UnitRace(diggers)->Code, "HUMN");
        // Every rule set knows goblins as monsters, though the reference data does not.
        // The unknown faction's units: the horde.
        const TUnit& horde = *game->CurTurn().Factions[0]->Units.front();
        // Makes sure that the counts below are taken from the horde and not from some other unit.
        ASSERT_EQ(horde.Num, 8);
        EXPECT_EQ(CountItems(horde, ItemType::Monsters), 12);
        EXPECT_EQ(CountItems(horde, ItemType::Men), 0);
    }
}

// Three harmless variations of the top of a report: mail headers above the key line, blank and
// comment lines below it, and a key line with other words around "Report For:". None may change
// the faction, the turn or the regions.
TEST_F(FrameTest, MailHeadersAndCommentLinesAroundTheKeyLineReadTheSame) {
    // Drops the first line, the key line, so that each case can supply its own.
    const std::string body = ReportHead.substr(ReportHead.find('\n') + 1);
    const std::string cases[] = {
        "From: server@example.org\nSubject: turn report\n\nAtlantis Report For:\n" + body,
        "Atlantis Report For:\n; a comment\n\n   \n;\n" + body,
        "Someone's Report For: you\n" + body,
    };
    for (const std::string& head : cases) {
        SCOPED_TRACE(head);
        NewGame("t");
        EXPECT_EQ(Read(head + Block(10, 12) + TemplateHead + "#end\n"), TReadResult::Read)
            << LogText();
        EXPECT_EQ(game->CurTurn().Num, 27);
        EXPECT_EQ(game->PlayerFaction()->Num, 27);
        EXPECT_EQ(game->PlayerFaction()->Name, "Wanderers");
        EXPECT_NE(Region(10, 12), nullptr);
    }
}

// A date that cannot be read must not put the report into some other turn.
TEST_F(FrameTest, UnreadableDateStopsTheReportWithoutATurn) {
    // Covers a missing year, an unknown month, years below 1, a year without a number and a
    // misplaced blank line. Year 0 has to be refused outright: counted on, it would give turn (0 -
    // 1) * 12 + 3 = -9.
    struct Case {
        std::string date;
        std::string logged; // a part of the error line
    } cases[] = {
        {"March 3", "\"March 3\""},
        {"Smarch, Year 3", "\"Smarch, Year 3\""},
        {"March, Year 0", "\"March, Year 0\""},
        {"March, Year -2", "\"March, Year -2\""},
        {"March, Year", "\"March, Year\""},
        {"\nMarch, Year 3", "\"\""}, // a blank line between faction and date breaks the date
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        NewGame("t");
        EXPECT_EQ(Read(ReportOf(c.date, Block(10, 12), "unit 5\nwork\n")), TReadResult::Failed);
        // Exactly one error: the reader stops at the date and does not go on to complain about the
        // sections below.
        ASSERT_EQ(ErrorLines().size(), 1u) << LogText();
        // The message quotes the line that was taken for the date; after a stray blank line that
        // is the empty string.
        EXPECT_NE(ErrorLines()[0].find(c.logged), std::string::npos) << ErrorLines()[0];
        EXPECT_EQ(game->Turns.size(), 1u);
        // The block in the text must not end up in the history turn, which is the one turn there
        // is when no new one was made.
        EXPECT_TRUE(game->HistoryTurn().Overworld->IsEmpty());
        EXPECT_FALSE(LogHas("..Found"));
        EXPECT_EQ(log.back(), "");
    }
}

// The sections stand in the text as errors, battles, events, skills, attitudes, silver, regions
// and template, but the log has errors, battles and events last. By then unit 5 and region (10,12)
// have been read, and the lines about them can be attached, as the checks at the end show.
TEST_F(FrameTest, CleanReportLogsEverySectionAndOneRunningRegionCount) {
    const std::string text =
        ReportKey +
        "Errors during turn:\n"
        "Scout (5): Not enough silver.\n"
        "\n"
        "Battles during turn:\n"
        "Bandits (66) attacks Scout (5) in plain (10,12) in Hopewell!\n"
        "\n"
        "Bandits (66) is destroyed!\n"
        "\n"
        "Events during turn:\n"
        "Scout (5): Earns 30 silver.\n"
        "\n"
        "Skill reports:\n"
        "\n"
        "combat [COMB] 1: A fighting skill.\n"
        "\n" +
        NoAttitudes +
        Block(10, 12, "plain", "Hopewell", "* Scout (5), Wanderers (27), 2 men [MAN].\n") +
        Block(11, 13) + Block(12, 14) + TemplateHead + "unit 5\nwork\n#end\n";
    EXPECT_EQ(Read(text), TReadResult::Read);
    // The whole log is compared, so a new or reordered log line has to be entered here. The three
    // blocks share one count line, written once with the final number.
    EXPECT_EQ(log,
              (TStringList{"Reading fixture", "..Report header", "..Skill reports", "..Attitudes",
                           "..Unclaimed silver", "..Found 3 Regions", "..Orders Template",
                           "..Errors", "..Battles section", "..Events", "Report OK.", ""}));
    EXPECT_EQ(Unit(5)->Errors, TStringList{"Not enough silver."});
    EXPECT_EQ(Unit(5)->Events, TStringList{"Earns 30 silver."});
    EXPECT_EQ(Unit(5)->Orders, TStringList{"work"});
    EXPECT_NE(Region(10, 12)->Battle, nullptr);
}

// A section that is absent does not stop the read. Each one missing gives one warning, and a
// warning is enough to turn the result into ReadWithErrors.
TEST_F(FrameTest, MissingSectionsAreWarningsThatCountAsErrors) {
    const std::string unit = "* Scout (5), Wanderers (27), 2 men [MAN].\n";
    const std::string full = Report(Block(10, 12, "plain", "Hopewell", unit), "unit 5\nwork\n");
    // The attitudes run from their heading up to the silver line. They are cut out of the finished
    // text, so they match it exactly when erased below.
    const std::string attitudes =
        full.substr(full.find("Declared"), full.find("Unclaimed") - full.find("Declared"));
    const std::string silver = "Unclaimed silver: 500.\n";
    // Takes everything from the heading to the end of the text, orders included.
    const std::string templ = full.substr(full.find("Orders Template"));
    struct Case {
        std::vector<std::string> cut;
        TStringList errors;
    } cases[] = {
        {{attitudes}, {"Warning! Attitudes not found!"}},
        {{silver}, {"Warning! Unclaimed silver not found!"}},
        {{templ}, {"Warning! Orders Template not found!"}},
        {{attitudes, silver},
         {"Warning! Attitudes not found!", "Warning! Unclaimed silver not found!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errors.front());
        NewGame("t");
        std::string text = full;
        for (const auto& part : c.cut)
            text.erase(text.find(part), part.size());
        EXPECT_EQ(Read(text), TReadResult::ReadWithErrors);
        // Compares the warnings in order: attitudes come before silver when both are missing.
        EXPECT_EQ(ErrorLines(), c.errors);
        EXPECT_TRUE(LogHas("Found " + std::to_string(c.errors.size()) + " error(s)!"));
        // What was there is kept.
        ASSERT_NE(Region(10, 12), nullptr);
        ASSERT_NE(Unit(5), nullptr);
        // The unit must point to the same region object that the turn hands out for (10,12).
        EXPECT_EQ(Unit(5)->Region, Region(10, 12));
    }
}

// A missing number abandons its block; the next block is read, and the
// running count starts a new log line below the error.
TEST_F(FrameTest, MissingNumberInARegionAbandonsOnlyItsBlock) {
    const std::string good = Block(10, 12);
    const std::string last = Block(30, 30, "forest", "Deepwood");
    // The bad headers fail at different points: in either coordinate, at the peasants, at the
    // money, and at a missing race. The message quotes the text around the spot, and logged is a
    // part of that quote.
    struct Case {
        std::string badHeader;
        std::string logged;
    } cases[] = {
        {"plain (x,14) in Nowhere.", "\"plain (x,14) in Nowhere\""},
        {"plain (11,) in Nowhere.", "\"plain (11,) in Nowhere\""},
        {"plain (11,13) in Nowhere, many peasants (men), $200.", "many peasants"},
        {"plain (11,13) in Nowhere, 100 peasants (men), $lots.", "$lots"},
        {"plain (11,13) in Nowhere, 100 peasants, lots.", "peasants, lots"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badHeader);
        NewGame("t");
        std::string bad =
            Block(11, 13, "plain", "Nowhere", "* Lost (6), Wanderers (27), man [MAN].\n");
        // Swaps just the first line of the block, so its body and the unit Lost (6) remain below a
        // header that cannot be read.
        bad.replace(0, bad.find('\n'), c.badHeader);
        EXPECT_EQ(Read(Report(good + bad + last)), TReadResult::ReadWithErrors);
        ASSERT_EQ(ErrorLines().size(), 1u) << LogText();
        // rfind with position 0 matches at the start alone, so 0 means that the message begins
        // with these words.
        EXPECT_EQ(ErrorLines()[0].rfind("Number expected, but not found in \"", 0), 0u);
        EXPECT_NE(ErrorLines()[0].find(c.logged), std::string::npos) << ErrorLines()[0];
        // The log has error lines indented by four blanks, while ErrorLines gives them without.
        const auto at = std::find(log.begin(), log.end(), "    " + ErrorLines()[0]);
        ASSERT_NE(at, log.end());
        // The bad block is already counted when its header fails: the good one and the bad one
        // make 2. The count then starts afresh, and the last block gives 1, with the singular
        // word.
        EXPECT_EQ(*(at - 1), "..Found 2 Regions");
        EXPECT_EQ(*(at + 1), "..Found 1 Region");
        ASSERT_NE(Region(10, 12), nullptr);
        ASSERT_NE(Region(30, 30), nullptr);
        // These values show that the last block was read through and not merely entered after the
        // error.
        EXPECT_TRUE(Region(30, 30)->FullInfo);
        EXPECT_EQ(Region(30, 30)->Name, "Deepwood");
        EXPECT_EQ(Region(30, 30)->Wages, 15);
    }
}

TEST_F(FrameTest, ReadReportLoadsAFileWithAnyLineEnds) {
    TempDir dir;
    const std::string path = dir.file("mon_27.rep");
    SaveLines(path, SplitLines(Report(Block(10, 12))));
    EXPECT_EQ(ReadReport(*game, path, log), TReadResult::Read) << LogText();
    EXPECT_EQ(log.front(), "Reading " + path);
    EXPECT_EQ(game->CurTurn().Num, 27);
    EXPECT_NE(Region(10, 12), nullptr);

    // The log is compared as a whole below, so the lines of the first read have to go.
    log.clear();
    const std::string missing = dir.file("missing.rep");
    EXPECT_EQ(ReadReport(*game, missing, log), TReadResult::Failed);
    EXPECT_EQ(log,
              (TStringList{"Reading " + missing, "    Cannot open file \"" + missing + "\".", ""}));
    // The failed second read leaves the turn from the first one in the game, next to the history
    // turn.
    EXPECT_EQ(game->Turns.size(), 2u);
}

// Mail programs and pasting leave blanks at line ends: the report reads as without them,
// wrapped lines too.
TEST_F(FrameTest, BlanksAtLineEndsChangeNothing) {
    // The unit line and, below, the For Sale line are wrapped, because a blank at the end of a
    // line matters most where the next line continues it.
    std::string block = Block(10, 12, "plain", "Hopewell",
                              "* Guards (5), Wanderers (27), avoiding,\n"
                              "  500 swords [SWOR], 2 men [MAN].\n");
    // 33 is the length of the line being replaced, line end included. The new text breaks between
    // "at" and the price, so the price is found just when the two lines are joined properly.
    block.replace(block.find("  For Sale: 20 men [MAN] at $40.\n"), 33,
                  "  For Sale: 20 men [MAN] at $40, 30 wood [WOOD] at\n    $75.\n");
    std::string plain = Report(block, "unit 5\nwork\n");
    plain.replace(plain.find("Ally : none."), 12, "Ally : Friends (12).");
    // Takes whatever game the fixture holds when it is called, so it works after NewGame too. The
    // result passed in is fixed, so the dumps compare the turns alone.
    auto dump = [&] {
        std::ostringstream out;
        DumpCurrentTurn(out, *game, TReadResult::Read);
        return out.str();
    };
    ASSERT_EQ(Read(plain), TReadResult::Read) << LogText();
    const std::string asIs = dump();
    for (const std::string end : {" ", "\t", "   "}) {
        SCOPED_TRACE("\"" + end + "\"");
        NewGame("t");
        std::string text;
        // Blank lines get the blanks as well, so the lines that part sections and blocks are no
        // longer empty.
        for (const std::string& line : SplitLines(plain))
            text += line + end + "\n";
        EXPECT_EQ(Read(text), TReadResult::Read) << LogText();
        ASSERT_NE(Unit(5), nullptr);
        ASSERT_EQ(Unit(5)->Items.size(), 2u);
        EXPECT_EQ(Unit(5)->Items[0].Amount, 500);
        EXPECT_TRUE(Unit(5)->Flags[2]);
        EXPECT_EQ(Unit(5)->Orders, TStringList{"work"});
        ASSERT_EQ(Region(10, 12)->ForSale.size(), 2u);
        EXPECT_EQ(Region(10, 12)->ForSale[1].Price, 75);
        // The value for Ally. FindOrAddFaction would add a missing faction, so it is the attitude
        // that proves the line was read, not the lookup.
        EXPECT_EQ(Turn().FindOrAddFaction(12)->Attitude, 5);
        // The checks above name the likely breaks; this one compares the full dump with that of
        // the text without blanks.
        EXPECT_EQ(dump(), asIs);
    }
}

// A report read from its file and the same report given as lines make the same turn and
// the same log. The file's lines stand in one text, which the reader searches as a whole:
// keys a block lacks, keys that only a unit line holds, the template's heading in a unit
// line, towns parted by "." and line ends of every kind.
TEST(FileAndLinesTest, ReadAlike) {
    // The texts behind the semicolons are decoys: they hold a wages key and the template's heading
    // inside unit lines, where a search through the whole text could mistake them for the real
    // ones.
    const std::string units = "* Scout (5), Wanderers (27), man [MAN]; Says Wages: $99.\n"
                              "- Guard (6), Others (40), 2 swords [SWOR], man [MAN]; Orders "
                              "Template (Long Format) is painted on his shield.\n";
    // This block loses its own Wages and For Sale lines. A search that ran past the part where
    // they belong would find the decoy in the unit line or the wages of the block after it.
    std::string bare = Block(11, 12, "forest", "Deepwood", units);
    for (const char* line : {"  Wages: $15 (Max: $150).\n", "  For Sale: 20 men [MAN] at $40.\n"})
        bare.erase(bare.find(line), std::string(line).size());
    const std::string exits = "  North : plain (10,11) in Hopewell, contains Ax [town].\n"
                              "  South : plain (10,13) in Hopewell. contains By [village].\n"
                              "  Northwest : ocean (9,12) in Atlantis Ocean.\n";
    const std::string sections = "Errors during turn:\nScout (5): Unknown skill.\n\n"
                                 "Events during turn:\nGuard (6): Earns 30 silver.\n"
                                 "A comet is seen.\n\n";
    std::string withSections = Report(WithExits(Block(10, 12, "plain", "Hopewell", units), exits) +
                                          bare + Block(10, 12, "plain", "Hopewell"),
                                      "unit 5\n  work\n");
    // Inserts the sections behind the first blank line of the report, ahead of what follows there.
    withSections.insert(withSections.find("\n\n") + 2, sections);
    // Splits the text into lines and joins them again with the given line end, which the last line
    // gets too.
    auto lineEnds = [](std::string text, const char* end) {
        std::string out;
        for (const std::string& line : SplitLines(text))
            out += line + end;
        return out;
    };
    const std::string cases[] = {withSections, lineEnds(withSections, "\r\n"),
                                 lineEnds(withSections, "\r"),
                                 Report(bare + WithExits(Block(10, 12), exits), "unit 6\n  work\n"),
                                 Report(Block(10, 12, "plain", "Hopewell", units))};
    TempDir dir;
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        const std::string path = dir.file("report.rep");
        SaveFile(path, text);
        // Separate games and logs, so neither read can influence the other.
        TGame fromFile("file"), fromLines("lines");
        TStringList fileLog, linesLog;
        const TReadResult fileResult = ReadReport(fromFile, path, fileLog);
        // The path is passed as the name here too; otherwise the "Reading" lines of the two logs
        // would differ.
        EXPECT_EQ(ReadReportLines(fromLines, SplitLines(text), path, linesLog), fileResult);
        EXPECT_EQ(fileLog, linesLog);
        std::ostringstream fileDump, linesDump;
        DumpCurrentTurn(fileDump, fromFile, fileResult);
        DumpCurrentTurn(linesDump, fromLines, fileResult);
        EXPECT_EQ(fileDump.str(), linesDump.str());
        // Two empty dumps would be equal as well, so this makes sure that the units were read.
        EXPECT_NE(fileDump.str().find("Scout"), std::string::npos);
    }
}

// The answer has four forms: the turn number, 0 for a file without a report header, -1 for a file
// that cannot be opened, and an EError for a header whose date cannot be used.
TEST(ReportTurnTest, TellsTheTurnWithoutReadingTheReport) {
    TempDir dir;
    // The number is (year - 1) * 12 + month: December of Year 2 gives 12 + 12 = 24, May of Year 2
    // gives 12 + 5 = 17. The cases also cover comment lines and CR LF line ends.
    struct Case {
        std::string text;
        int turn;
    } cases[] = {
        {"Dear player,\nthis is no report.\n", 0},
        {"", 0},
        {"Atlantis Report For:\nWanderers (27)\nJanuary, Year 1\n", 1},
        {"From: server\n\nAtlantis Report For:\n;note\n\nWanderers (27)\nMarch, Year 3\n", 27},
        {"Atlantis Report For:\r\nWanderers (27)\r\nDecember, Year 2\r\n", 24},
        // A mail subject quoting the key line is not the report's header.
        {"Subject: Atlantis Report For: Wanderers (27)\nFrom: server\n\nAtlantis Report For:\n"
         "Wanderers (27)\nMay, Year 2\n",
         17},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string path = dir.file("r" + std::to_string(n++) + ".rep");
        SaveFile(path, c.text);
        EXPECT_EQ(ReportTurn(path), c.turn);
    }
    EXPECT_EQ(ReportTurn(dir.file("missing.rep")), -1);
    // A directory exists but cannot be read as a file, and it counts as one that cannot be opened.
    EXPECT_EQ(ReportTurn(dir.path().string()), -1);

    // A header that cannot give a date is no turn at all; the caller hears why.
    for (const std::string text : {"Atlantis Report For:\n", "Atlantis Report For:\nW (1)\n",
                                   "Atlantis Report For:\nW (1)\nSmarch, Year 2\n",
                                   "Atlantis Report For:\nW (1)\nMarch, Year 2000000000\n"}) {
        SCOPED_TRACE(text);
        const std::string path = dir.file("bad.rep");
        SaveFile(path, text);
        // The last text has a valid month and a numeric year, but its turn would be 1999999999 *
        // 12 + 3 = 23999999991, too large for a 32-bit int. It must throw and not return a wrapped
        // number.
        EXPECT_THROW(ReportTurn(path), EError);
    }
}
