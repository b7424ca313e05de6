// The rule set of a game, told by the report its current turn was read from.
#include "orders/RuleSet.h"

#include "TempDir.h"
#include "model/Game.h"
#include "report/RepRead.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>
#include <string>

using namespace hq;

namespace {

// A JSON report of March, Year 1 that names its rule set after a list of attitudes.
std::string JsonReport(const std::string& ruleset, int hostiles) {
    std::string attitudes;
    for (int n = 0; n < hostiles; ++n)
        attitudes += std::string(n ? ", " : "") +
                     R"({"name": "Raiders of the far hills", "number": )" +
                     std::to_string(100 + n) + "}";
    return R"({"attitudes": {"default": "neutral", "hostile": [)" + attitudes +
           R"(]}, "date": {"month": "March", "year": 1}, "engine": {"ruleset": ")" + ruleset +
           R"(", "ruleset_version": "3.0.0", "version": "5.2.5"}, "name": "Delvers", "number": 3,
  "unclaimed_silver": 10})";
}

TEST(RuleSetTest, AJsonGameKnowsItsRulesFromTheEngine) {
    struct Case {
        std::string Name;
        std::string Text;
        TRuleSet Rules;
    } cases[] = {
        {"new origins", JsonReport("NewOrigins", 1), TRuleSet::NewOrigins},
        {"another rule set", JsonReport("Wyreth", 1), TRuleSet::Standard},
        {"no engine", R"({"date": {"month": "March", "year": 1}, "number": 3})",
         TRuleSet::Standard},
        // The engine stands beyond the first kilobytes that the head holds.
        {"long attitudes", JsonReport("NewOrigins", 400), TRuleSet::NewOrigins},
        // The text only names the rule set: a JSON name is no text line.
        {"text",
         "Atlantis Report For:\nDelvers (3)\nMarch, Year 1\n\nAtlantis Engine Version: "
         "5.2.5\nNewOrigins, Version: 3.0\n",
         TRuleSet::NewOrigins},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir dir;
        const std::string path = dir.file("report.3");
        SaveFile(path, c.Text);
        TGame game("g");
        TStringList log;
        ASSERT_NE(ReadReport(game, path, log), TReadResult::Failed) << JoinLines(log);
        EXPECT_EQ(RuleSetOfGame(game, {dir.file("other.json"), path}), c.Rules);
    }
    EXPECT_GT(JsonReport("NewOrigins", 400).size(), 16000u);
}

} // namespace
