#include "text/TextFile.h"

#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace hq;

TEST(TextFileTest, SavesCrLfAndReadsAnyLineEnd) {
    TempDir dir;
    const std::string path = dir.file("a.txt");
    SaveLines(path, {"one", "", "three"});
    EXPECT_EQ(*LoadFile(path), "one\r\n\r\nthree\r\n");
    EXPECT_EQ(*LoadLines(path), (TStringList{"one", "", "three"}));
    EXPECT_FALSE(LoadLines(dir.file("missing.txt")));
    EXPECT_FALSE(LoadLines(dir.path().string()));
}

// The reports' loader gives the bytes LoadFile gives, of any size, and nothing where
// LoadFile gives nothing.
TEST(TextFileTest, BytesAreWhatLoadFileReads) {
    TempDir dir;
    std::string big;
    for (int i = 0; big.size() < 300000; ++i)
        big += "line " + std::to_string(i) + (i % 3 ? "\r\n" : "\n");
    for (const std::string& text :
         {std::string(), std::string("one\r\ntwo"), std::string("a\0b", 3), big}) {
        const std::string path = dir.file("f.txt");
        SaveFile(path, text);
        const std::optional<TFileBytes> bytes = LoadFileBytes(path);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(bytes->view(), *LoadFile(path));
        EXPECT_EQ(bytes->size(), text.size());
    }
    EXPECT_FALSE(LoadFileBytes(dir.file("missing.txt")));
    EXPECT_FALSE(LoadFileBytes(dir.path().string()));
}

TEST(TextFileTest, FailedSaveReportsAndLeavesNothingBehind) {
    TempDir dir;
    // A folder in the file's place: the new text can be written but cannot replace it.
    const std::string path = dir.file("taken");
    std::filesystem::create_directory(path);
    SaveFile(path + "/inner.txt", "old");
    EXPECT_THROW(SaveFile(path, "new"), EFileError);
    EXPECT_EQ(*LoadFile(path + "/inner.txt"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    EXPECT_THROW(SaveFile(dir.file("no/such/folder.txt"), "x"), EFileError);
}

TEST(TextFileTest, EscapesKeepAValueOnItsLineAndPlainTextAsItIs) {
    const struct {
        std::string text;
        bool bracket;
        std::string escaped;
    } cases[] = {
        {"plain, text. with; 'quotes' and C:\\back\\slashes\\", false,
         "plain, text. with; 'quotes' and C:\\back\\slashes\\"},
        {"[x] : y", false, "[x] : y"},
        {"[x] : y", true, "\"[x] : y"},
        {"say \"hi\"", false, "say \"\"hi\"\""},
        {"a\r\nb\rc\nd", false, "a\"r\"nb\"rc\"nd"},
        {"\"r", true, "\"\"r"},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EscapeText(c.text, c.bracket), c.escaped);
        EXPECT_EQ(UnescapeText(c.escaped), c.text);
        const std::string quoted = QuoteText(c.text);
        EXPECT_EQ(QuotedTextEnd(quoted + ", \"next\""), quoted.size() - 1);
    }
    EXPECT_EQ(QuotedTextEnd("\"unclosed \"\""), std::string_view::npos);
    // A quote before any other character stays, as hand-made files may have it.
    EXPECT_EQ(UnescapeText("a\"b\""), "a\"b\"");
}

TEST(TextFileTest, QuotedFieldsReadEscapedAndOlderValues) {
    TTrace t("\"The \"\"Best\"\", of. all\", plain. \"two\"r\"nlines\", \"older 'one'\", \"open");
    EXPECT_EQ(QuotedField(t), "The \"Best\", of. all");
    EXPECT_EQ(QuotedField(t), "plain");
    EXPECT_EQ(QuotedField(t), "two\r\nlines");
    EXPECT_EQ(QuotedField(t), "older 'one'");
    EXPECT_EQ(QuotedField(t), "open");
    EXPECT_TRUE(t.Ends());
}
