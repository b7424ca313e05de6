// The generator's JSON rendering read as the server's: the same turn as its text.
#include "ModelDump.h"
#include "TempDir.h"
#include "TwinCompare.h"
#include "model/Game.h"
#include "repgen/RepGen.h"
#include "report/JsonReportReader.h"
#include "report/RepRead.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>

namespace {

using namespace hq;
using namespace hq::test;

// Writes the current turn as JSON text, so that two games can be compared by what they hold. The
// read result is fixed, since callers dump only after a successful read.
std::string Dump(const TGame& game) {
    std::ostringstream out;
    DumpCurrentTurn(out, game, TReadResult::Read);
    return out.str();
}

// Every object's keys ascend, as the server writes them.
void ExpectKeysInOrder(const JsonValue& v, const std::string& path) {
    // Comparing neighbours with a strict "less" also fails on a repeated key. Starting at 1 lets
    // empty objects and plain values pass without a step.
    for (size_t i = 1; i < v.members.size(); ++i)
        EXPECT_LT(v.members[i - 1].first, v.members[i].first) << path;
    for (const auto& [key, value] : v.members)
        ExpectKeysInOrder(value, path + "." + key);
    for (const auto& e : v.elements)
        ExpectKeysInOrder(e, path + "[]");
}

// One set of options is rendered as text and as JSON, each is read into a game of its own, and the
// two dumps must agree.
TEST(JsonGenTest, TheJsonReadsAsItsText) {
    struct Case {
        const char* Name;
        int Width, Height, Under, Turn;
        double Units;
    } cases[] = {
        {"tiny, the nexus", 8, 6, 4, 1, 1},
        {"small, a later turn", 16, 12, 8, 5, 2.5},
        {"no underworld", 24, 16, 0, 14, 3},
        {"crowded", 32, 24, 16, 3, 6},
        // Megabytes of JSON, which stream in as many pieces, the head among them.
        {"large", 96, 64, 32, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TRepGenOptions o;
        o.Seed = 21;
        o.Style = TRepStyle::NewOrigins;
        o.Width = c.Width;
        o.Height = c.Height;
        o.UnderWidth = o.UnderHeight = c.Under;
        o.Turn = c.Turn;
        o.UnitsPerRegion = c.Units;
        TGame fromText("text"), fromJson("json");
        TStringList log;
        // Both readings write to the same log, so the search for the address below covers the two
        // of them.
        ASSERT_EQ(ReadReportLines(fromText, SplitLines(GenerateReport(o)), "text", log),
                  TReadResult::Read)
            << JoinLines(log);
        const std::string json = GenerateJsonReport(o);
        ASSERT_EQ(ReadJsonReport(fromJson, json, "json", log), TReadResult::Read) << JoinLines(log);
        const JsonValue dump = ParseJson(Dump(fromJson));
        Compare(ParseJson(Dump(fromText)), dump, "");
        // Two empty dumps would compare equal; this makes sure there was something to compare.
        EXPECT_GT(dump["regions"].size(), 10u);
        ExpectKeysInOrder(ParseJson(json), "");
        // Its mail address, as the mail lines name it, is in the JSON and nowhere else.
        EXPECT_NE(json.find("@hexquire.test"), std::string::npos);
        EXPECT_EQ(JoinLines(log).find("@hexquire.test"), std::string::npos);
        EXPECT_EQ(Dump(fromJson).find("@hexquire.test"), std::string::npos);
    }
}

// The options start in the default style, which is refused; the same options pass once the style
// is changed.
TEST(JsonGenTest, OnlyTheNewOriginsStyleHasAJsonRendering) {
    TRepGenOptions o;
    o.Width = 8;
    o.Height = 6;
    EXPECT_THROW(GenerateJsonReport(o), std::invalid_argument);
    o.Style = TRepStyle::NewOrigins;
    const std::string json = GenerateJsonReport(o);
    // A second call must give the same text, as nothing but the options may shape it.
    EXPECT_EQ(json, GenerateJsonReport(o));
    EXPECT_TRUE(IsJsonReport(json));

    // A game gets each report's rendering beside it.
    TempDir dir;
    GenerateGame(dir.path().string(), o, 2, true);
    for (const std::string name : {"turn01", "turn02"}) {
        SCOPED_TRACE(name);
        TGame game("g");
        TStringList log;
        EXPECT_EQ(ReadReport(game, dir.file(name + ".json"), log), TReadResult::Read)
            << JoinLines(log);
        // The turn must be readable from either file and agree between the two.
        EXPECT_EQ(ReportTurn(dir.file(name + ".json")), ReportTurn(dir.file(name + ".rep")));
    }
    // Turn indexes count from 0, so turn02 is index 1. Comparing inside EXPECT_TRUE keeps a
    // failure from printing both whole reports, and a file that could not be loaded compares
    // unequal.
    EXPECT_TRUE(LoadFile(dir.file("turn02.json")) == GenerateJsonReport(GameTurnOptions(o, 2, 1)));
}

} // namespace
