#include "settings/ConfigFields.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace hq;

namespace {

// Each number of each field gets a code of its own; in pass p it reads Min + bit p of its
// code. Over the passes any two codes differ somewhere, so a key read into another field's
// place, or a list read one slot off, changes the text written back.
constexpr int Passes = 8;
constexpr int CodesPerField = 16;

// Line by line, so that a failure names the key.
void ExpectSameLines(const TStringList& got, const TStringList& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(got[i], want[i]);
}

int Sample(const TRange& range, int code, int pass) {
    return range.Min + ((code >> pass) & 1);
}

template <class S> void AddSampleLines(TStringList& lines, const S& section, int pass) {
    const auto fields = FieldsOf(section);
    ASSERT_LE(fields.size() * CodesPerField, 1u << Passes);
    for (size_t i = 0; i < fields.size(); ++i) {
        const TField<S>& f = fields[i];
        const int code = static_cast<int>(i) * CodesPerField + 1;
        const std::string text = std::string(f.Key) + " \"" + std::to_string(pass) + "\" C:\\x\\";
        switch (f.Kind) {
        case TFieldKind::Flag:
            lines.push_back(WriteFlag(f.Key, Sample(f.Range, code, pass) != 0));
            break;
        case TFieldKind::Int:
            lines.push_back(WriteInt(f.Key, Sample(f.Range, code, pass)));
            break;
        case TFieldKind::Point:
            lines.push_back(
                WritePoint(f.Key, {Sample(f.Range, code, pass), Sample(f.Range, code + 1, pass)}));
            break;
        case TFieldKind::Str:
            lines.push_back(WriteStr(f.Key, text));
            break;
        case TFieldKind::IntList: {
            ASSERT_LT(f.Count, CodesPerField) << f.Key;
            std::vector<int> v;
            for (int s = 0; s < f.Count; ++s)
                v.push_back(Sample(f.Range, code + s, pass));
            lines.push_back(WriteIntList(f.Key, v));
            break;
        }
        case TFieldKind::StrList:
            // Never empty: an empty game list would undo the selected game.
            lines.push_back(WriteStrList(f.Key, {text, "second " + std::to_string(pass)}));
            break;
        }
    }
}

} // namespace

// Text made from the tables alone reads into the settings and is written back unchanged:
// every key of every section is read into the field it is written from.
TEST(ConfigFieldsTest, EveryFieldOfEverySectionRoundTrips) {
    for (int pass = 0; pass < Passes; ++pass) {
        SCOPED_TRACE(pass);
        TStringList text{"[Program]", WriteStr("Version", ProgramVersion), ""};
        const TConfig shape;
        ForEachSection(shape, [&](const auto& section, bool) {
            text.emplace_back(section.Header);
            AddSampleLines(text, section, pass);
            text.emplace_back();
        });
        TConfig config;
        config.ReadLines(text);
        ExpectSameLines(config.WriteLines(), text);

        TStringList game{"[Game]", std::string("Version=") + ProgramVersion};
        AddSampleLines(game, TCurrentGameConfig{}, pass);
        TCurrentGameConfig gameConfig;
        gameConfig.ReadLines(game);
        ExpectSameLines(gameConfig.WriteLines("/games/Old World"), game);
    }
}

// Whatever a file says, a number comes out in a range the program can compute with.
TEST(ConfigFieldsTest, HostileNumbersAreBroughtIntoRange) {
    std::string hugeList = "TerrainColors=";
    for (int i = 0; i < 100000; ++i)
        hugeList += "2147483647,";
    std::string allWhite = "TerrainColors=16777215";
    for (int i = 1; i < 12; ++i)
        allWhite += ",16777215";
    const struct {
        std::string header, text;
        TStringList want; // lines of the section as written back
    } cases[] = {
        {"[Main Window]",
         "SplitterPos=2147483647\nMainTab=-2147483648\nUnitTab=2147483647",
         {"SplitterPos=10000", "MainTab=0", "UnitTab=99"}},
        {"[Main Window]", "SplitterPos=-2147483648", {"SplitterPos=0"}},
        {"[Map]",
         "FogType=2147483647\nSettlText=-1\nScouts=-2147483648",
         {"FogType=2", "SettlText=0", "Scouts=0"}},
        {"[Game Manager]", "KeepReps=0", {"KeepReps=1"}},
        {"[Game Manager]", "KeepReps=2147483647", {"KeepReps=100"}},
        {"[Game Manager]", "GameIndex=1\nGames=\"a\", \"b\"", {"GameIndex=1"}},
        {"[Game Manager]", "GameIndex=2\nGames=\"a\", \"b\"", {"GameIndex=-1"}},
        {"[Game Manager]", "GameIndex=-2147483648\nGames=\"a\"", {"GameIndex=-1"}},
        {"[MiniMap]",
         "X=-2147483648\nY=2147483647\nWidth=-2147483648\nHeight=2147483647",
         {"X=-32768", "Y=32767", "Width=150", "Height=10000"}},
        {"[MiniMap]",
         "TerrainColors=-1,16777216",
         {"TerrainColors=0,16777215,0,0,0,0,0,0,0,0,0,0"}},
        {"[MiniMap]", hugeList, {allWhite}},
        {"[Attitudes]",
         "Colors=-2147483648,2147483647\nOverDefault=-2147483648",
         {"Colors=0,16777215,0,0,0", "OverDefault=1,0,0,0,0"}},
        {"[ItemEdit]", "Filters=2147483647,-2147483648", {"Filters=1,0,0,0,0,0,0,0,0"}},
        {"[StructEdit]", "Filters=-5,2", {"Filters=0,1,0,0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header + " " + c.text.substr(0, 60));
        TConfig config;
        config.ReadLines(SplitLines(c.header + "\n" + c.text));
        const TStringList lines = config.WriteLines();
        const auto section = std::find(lines.begin(), lines.end(), c.header);
        const auto end = std::find(section, lines.end(), std::string());
        for (const auto& want : c.want)
            EXPECT_NE(std::find(section, end, want), end) << want;
    }

    TCurrentGameConfig game;
    game.ReadLines({"MaxX=2147483647", "MaxY=-2147483648", "Selected=-2147483648,2147483647"});
    EXPECT_EQ(game.MaxX, 65536);
    EXPECT_EQ(game.MaxY, 0);
    EXPECT_EQ(game.Selected, (TPoint{-65536, 65536}));

    // A number that no int holds stays what the readers document: not a number, and its
    // line a bad one.
    TConfig config;
    const TIniRead read = config.ReadLines({"[Game Manager]", "KeepReps=99999999999"});
    EXPECT_EQ(
        read.BadLines,
        (std::vector<TBadLine>{{2, "Number expected, but not found in \"KeepReps=99999999999\""}}));
    EXPECT_EQ(game.ReadLines({"Server=\"s\"", "MaxX=-2147483649"}).BadLines.size(), 1u);
    EXPECT_EQ(game.MaxX, 65536);
}
