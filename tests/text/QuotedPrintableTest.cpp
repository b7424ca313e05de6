/*
 * Checks decoding of quoted-printable mail text and the two questions asked about it: where an
 * encoded body starts, and whether lines without a usable header look encoded. The functions take
 * the text as a list of lines with an index into it.
 */
#include "text/QuotedPrintable.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

using namespace hq;

using Lines = std::vector<std::string_view>;

TEST(QuotedPrintableTest, DecodesSoftBreaksAndEscapesOnly) {
    // Lines before from are copied undecoded. Each line gets a line feed unless a soft break joins
    // it to the next, so "last=" ends without one. Escapes need two uppercase hex digits and yield
    // raw bytes: =E9 becomes the single byte E9.
    const struct Case {
        Lines lines;
        size_t from;
        std::string text;
    } cases[] = {
        {{"Wages: $1=", "5."}, 0, "Wages: $15.\n"},
        {{"=3D Guard (6)=20", "next"}, 0, "= Guard (6) \nnext\n"},
        {{"=E9t=C3=A9"}, 0, "\xE9t\xC3\xA9\n"},
        // Not escapes: the "=" stays.
        {{"a = b, Mode=fast, =3d, =4"}, 0, "a = b, Mode=fast, =3d, =4\n"},
        // Blanks after a soft break are the mail's.
        {{"soft = \t", "end"}, 0, "soft end\n"},
        {{"To: x=3D", "", "body=3D"}, 2, "To: x=3D\n\nbody=\n"},
        {{"last="}, 0, "last"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lines[0]));
        EXPECT_EQ(DecodeQuotedPrintable(c.lines, c.from), c.text);
    }
}

TEST(QuotedPrintableTest, BodyStartsAfterTheHeadersThatDeclareIt) {
    constexpr size_t none = std::string_view::npos;
    // end is the index where the report starts, and only headers above it count, the nearest one
    // deciding. An 8bit header after a quoted-printable one therefore gives none. Header name and
    // value match in any case.
    const struct Case {
        const char* name;
        Lines lines;
        size_t end;
        size_t body;
    } cases[] = {
        {"one mail",
         {"From: a", "Content-Transfer-Encoding: Quoted-Printable", "", "Atlantis Report For:"},
         3,
         3},
        {"any case, more headers after it",
         {"content-transfer-encoding:  quoted-printable", "X-Mailer: m", "", "body"},
         3,
         3},
        {"the part holding the report counts",
         {"Content-Transfer-Encoding: 7bit", "", "--b",
          "Content-Transfer-Encoding: quoted-printable", "", "body"},
         5,
         5},
        {"the last header before the report counts",
         {"Content-Transfer-Encoding: quoted-printable", "", "--b",
          "Content-Transfer-Encoding: 8bit", "", "body"},
         5,
         none},
        {"no blank line before the report",
         {"Content-Transfer-Encoding: quoted-printable", "x"},
         2,
         2},
        {"a header below the report's start",
         {"body", "Content-Transfer-Encoding: quoted-printable"},
         1,
         none},
        {"no header", {"From: a", "", "body"}, 2, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QuotedPrintableBody(c.lines, c.end), c.body);
    }
}

TEST(QuotedPrintableTest, PlainlyEncodedTextNeedsSoftBreaksEscapesAndNoOtherEquals) {
    // escapesOnly asks that each "=" be a soft break or a valid escape; plainly also wants at
    // least one of both kinds. "a long line=" followed by "ends here" has no escape, so only
    // escapesOnly holds. Lines before from are not looked at, which lets "= Guard (6)" pass when
    // from is 1.
    const struct Case {
        Lines lines;
        size_t from;
        bool plainly, escapesOnly;
    } cases[] = {
        {{"a long line=", "ends =3D here"}, 0, true, true},
        {{"a=", "b =20"}, 0, true, true},
        {{"= Guard (6)", "a=", "b=3D"}, 1, true, true},
        {{"a long line=", "ends here"}, 0, false, true},
        {{"no soft break =3D"}, 0, false, true},
        {{"a=", "b=3D", "= Guard (6)"}, 0, false, false},
        {{"a=", "b=3D", "Mode=fast"}, 0, false, false},
        {{";=====", "=3D"}, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lines[0]));
        EXPECT_EQ(PlainlyQuotedPrintable(c.lines, c.from), c.plainly);
        EXPECT_EQ(HasOnlyEscapes(c.lines, c.from), c.escapesOnly);
    }
}
