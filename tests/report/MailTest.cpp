// Reports as mail programs save them: quoted-printable, with the mail's headers or without.
#include "ModelDump.h"
#include "ReportFixture.h"
#include "TempDir.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace hq;
using namespace hq::test;

namespace {

class MailTest : public ReportTest {
protected:
    std::string Dump() const {
        std::ostringstream out;
        DumpCurrentTurn(out, *game, TReadResult::Read);
        return out.str();
    }
};

} // namespace

// A soft break inside an item, a faction line too long for one mail line, "=" of the
// report's own and blanks at line ends: decoded, the report reads as sent.
TEST_F(MailTest, QuotedPrintableMailReadsAsTheReport) {
    // The "= Friend" line puts an equals sign at the start of a line and "Mode=fast" puts one
    // inside a word; both have to survive encoding and decoding.
    std::string plain =
        Report(Block(10, 12, "plain", "Hopewell",
                     "* Guards (5), Wanderers of the Western Marches (27), avoiding, behind, "
                     "500 swords [SWOR], 120 silver [SILV].\n"
                     "= Friend (8), Friends (12), man [MAN]; Says Mode=fast.\n"),
               "unit 5\nwork\n");
    plain.replace(plain.find("Ally : none."), 12, "Ally : Friends (12).");
    const std::string longFaction =
        "Wanderers of the Western Marches (27) (War 1, Trade 2, Magic 2, Martial 1, Other 0)";
    // The new faction text is 83 characters long, more than the 76 that quoted-printable allows in
    // a line, so the encoder has to break it.
    plain.replace(plain.find("Wanderers (27) (War 1, Trade 2, Magic 2)"), 40, longFaction);
    // A line of blanks ends the exits: "=20" at its end.
    plain.replace(plain.find("  none\n\n"), 8, "  none\n  \n");
    ASSERT_EQ(Read(plain), TReadResult::Read) << LogText();
    // The dump of the unencoded report is the yardstick for the cases below.
    const std::string asIs = Dump();

    const std::string mail = QuotedPrintableMail(plain);
    // These four checks are on the encoded text itself: the long faction and the item are broken
    // across lines, and the equals sign and the end blank are escaped. Otherwise the cases could
    // pass without any decoding.
    ASSERT_EQ(mail.find(longFaction), std::string::npos) << mail;
    ASSERT_EQ(mail.find("500 swords"), std::string::npos) << mail;
    ASSERT_NE(mail.find("=3D Friend"), std::string::npos) << mail;
    ASSERT_NE(mail.find(" =20\n"), std::string::npos) << mail;
    std::string crLfHeaders;
    for (const std::string& line : SplitLines(QuotedPrintableHeaders))
        crLfHeaders += line + "\r\n";
    const struct Case {
        std::string name, text;
    } cases[] = {
        {"with the mail's headers", QuotedPrintableHeaders + mail},
        {"without them", mail},
        {"with the mail's line ends", crLfHeaders + QuotedPrintableMail(plain, "\r\n")},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, because a game refuses a second report of a month it already
        // holds.
        NewGame("t");
        EXPECT_EQ(Read(c.text), TReadResult::Read) << LogText();
        ASSERT_NE(Unit(5), nullptr);
        EXPECT_EQ(Unit(5)->Items.size(), 2u);
        EXPECT_EQ(Player()->Name, "Wanderers of the Western Marches");
        ASSERT_NE(Unit(8), nullptr);
        EXPECT_EQ(Unit(8)->Description, "Says Mode=fast");
        EXPECT_EQ(Dump(), asIs);
        const std::string path = dir.file("mail.txt");
        SaveFile(path, c.text);
        // ReportTurn has to find the turn in the encoded file as well: March of Year 3 is 2 * 12 +
        // 3 = 27.
        EXPECT_EQ(ReportTurn(path), 27);
    }
}

// Text that looks quoted-printable only in part is read as it stands.
TEST_F(MailTest, ReportsThatAreNotEncodedAreNeverDecoded) {
    // The comment goes right before "unit 5" in the orders. With ";total=" there, the line ends in
    // an equals sign, just like a soft break.
    auto report = [](const std::string& says, const std::string& units,
                     const std::string& comment) {
        return Report(Block(10, 12, "plain", "Hopewell",
                            "* Guards (5), Wanderers (27), man [MAN]; " + says + ".\n" + units),
                      comment + "unit 5\nwork\n");
    };
    // In quoted-printable an equals sign is followed by two hex digits or a line end. One followed
    // by a blank shows that the text is not encoded.
    const std::string marker = "= Friend (8), Friends (12), man [MAN].\n";
    const struct Case {
        std::string name, text, says;
    } cases[] = {
        {"a soft break and escapes beside an attitude marker",
         report("Says x=3D y=20", marker, ";total=\n"), "Says x=3D y=20"},
        {"the same under headers that call it encoded",
         QuotedPrintableHeaders + report("Says x=3D y=20", marker, ";total=\n"), "Says x=3D y=20"},
        {"a soft break without escapes", report("Says hello", "", ";total=\n"), "Says hello"},
        {"escapes without a soft break", report("Says x=3D y=20", "", ""), "Says x=3D y=20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame("t");
        EXPECT_EQ(Read(c.text), TReadResult::Read) << LogText();
        ASSERT_NE(Unit(5), nullptr);
        // If it were decoded, "x=3D y=20" would turn into "x= y" and a blank.
        EXPECT_EQ(Unit(5)->Description, c.says);
        // Taking ";total=" for a soft break would join "unit 5" to the comment, and the order
        // would lose its unit.
        EXPECT_EQ(Unit(5)->Orders, TStringList{"work"});
    }
}
