// The rule-set data the program ships: the same facts as the server's own data sheets, and
// what the program derives from them (which items GIVE takes, which objects BUILD makes, how
// far a race may study) the same as the sheets derive.
#include "rules/RuleBook.h"

#include "MiniJson.h"
#include "RulesFromJson.h"
#include "settings/ShippedFiles.h"
#include "text/Errors.h"
#include "text/TextFile.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace hq {
namespace {

using test::JsonValue;

// One parameter of RuleSheetTest. File is looked for under the shared folder's "rules", Shipped is
// the name handed to ShippedFile, and Rules picks the book to compare. The three must speak of the
// same rule set, or each comparison sets one game's facts against another's.
struct TSheet {
    const char* File;
    const char* Shipped;
    TRuleSet Rules;
};
const TSheet Sheets[] = {{"standard.json", "rules/standard.rules", TRuleSet::Standard},
                         {"neworigins.json", "rules/neworigins.rules", TRuleSet::NewOrigins}};

// Without HEXQUIRE_SHARED in the environment there is no sheet, and the caller gets nullopt
// instead of a failure.
std::optional<std::string> SheetText(const TSheet& sheet) {
    const char* shared = std::getenv("HEXQUIRE_SHARED");
    if (!shared) return std::nullopt;
    return LoadFile((std::filesystem::path(shared) / "rules" / sheet.File).string());
}

class RuleSheetTest : public ::testing::TestWithParam<TSheet> {
protected:
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so the bodies may use
    // *text_ and sheet_ without a check. It has to stand before ParseJson, which dereferences
    // text_.
    void SetUp() override {
        text_ = SheetText(GetParam());
        if (!text_) GTEST_SKIP() << "HEXQUIRE_SHARED does not hold the rule-set data sheets";
        sheet_ = test::ParseJson(*text_);
    }
    const TRuleBook& Book() const { return RuleBook(GetParam().Rules); }
    std::optional<std::string> text_;
    JsonValue sheet_;
};

TEST_P(RuleSheetTest, TheShippedFileIsTheSheetsFacts) {
    const TRuleFacts facts = RulesFromJson(*text_);
    // The text is compared whole, so a change in how WriteRuleFacts lays out a line fails here
    // even when the facts are the same.
    EXPECT_EQ(WriteRuleFacts(facts), *ShippedFile(GetParam().Shipped))
        << "write it anew with hexquire-rulesdata";
    EXPECT_TRUE(Book().Facts() == facts);
    // Writing and reading back must lose nothing. Otherwise the shipped text could match while the
    // facts a program reads from it differ.
    EXPECT_TRUE(ReadRuleFacts(WriteRuleFacts(facts)) == facts);
}

TEST_P(RuleSheetTest, ItemsAsTheSheetDerivesThem) {
    const auto& items = Book().Facts().Items;
    // Items are paired with the sheet by position, so the sizes must agree before any index is
    // used, and both sides must keep the same order.
    ASSERT_EQ(items.size(), sheet_["items"].size());
    int enabled = 0, giveable = 0, producible = 0;
    for (size_t n = 0; n < items.size(); ++n) {
        const TRuleItem& i = items[n];
        const JsonValue& j = sheet_["items"][n];
        SCOPED_TRACE(i.Code);
        EXPECT_EQ(i.Enabled(), j["enabled"].Bool());
        EXPECT_EQ(i.Giveable(), j["giveable"].Bool());
        EXPECT_EQ(i.Transportable(), j["transportable"].Bool());
        EXPECT_EQ(i.Producible(), j["producible"].Bool());
        EXPECT_EQ(i.Is(TRuleItem::Ship), j["is_ship"].Bool());
        std::vector<std::string> tokens;
        for (const JsonValue& t : j["order_tokens"].elements)
            tokens.push_back(t.Str());
        EXPECT_EQ(i.Tokens(), tokens);
        // Only some items carry a "ship" part. For those, Enabled() has to agree with a second
        // flag of the sheet, "buildable", besides "enabled" above.
        if (j.Has("ship")) {
            EXPECT_EQ(i.Sailors(), j["ship"]["sailors"].Int());
            EXPECT_EQ(i.ShipCapacity(), j["ship"]["capacity"].Int());
            EXPECT_EQ(i.Enabled(), j["ship"]["buildable"].Bool());
        }
        // Each bool adds 0 or 1, so the sums count the items for which the method says yes.
        enabled += i.Enabled(), giveable += i.Giveable(), producible += i.Producible();
    }
    EXPECT_EQ(enabled, sheet_["counts"]["items_enabled"].Int());
    const bool standard = GetParam().Rules == TRuleSet::Standard;
    // The enabled items are counted against the sheet's own total, but these two totals are
    // written here by hand. A changed sheet that makes one more item giveable under Standard needs
    // 104 in place of 103.
    EXPECT_EQ(giveable, standard ? 103 : 119);
    EXPECT_EQ(producible, standard ? 45 : 54);
}

// Where one word names several items, each of the server's parsers takes the first in
// table order that it accepts.
TEST_P(RuleSheetTest, AWordOfSeveralItemsNamesTheFirstEachParserTakes) {
    const JsonValue& ambiguous = sheet_["ambiguous_item_tokens"];
    // With an empty list the loop below would check nothing and the test would still pass.
    ASSERT_GT(ambiguous.size(), 0u);
    for (const JsonValue& a : ambiguous.elements) {
        const auto& named = Book().ItemsNamed(NameKey(a["token"].Str()));
        SCOPED_TRACE(a["token"].Str());
        ASSERT_EQ(named.size(), a["candidates"].size());
        // Walks the candidates in the order ItemsNamed gives them and returns the code of the
        // first one the given method accepts. When none is accepted it returns an empty string,
        // and the sheet's entry must then be empty too.
        auto first = [&](bool (TRuleItem::*accepts)() const) {
            for (const TRuleItem* i : named)
                if ((i->*accepts)()) return i->Code;
            return std::string();
        };
        // This parser accepts every item, so its answer is simply the front of the list, which
        // also ties the order of ItemsNamed to the sheet's.
        EXPECT_EQ(named.front()->Code, a["parse_all_items"].Str());
        EXPECT_EQ(first(&TRuleItem::Enabled), a["parse_enabled_item"].Str());
        EXPECT_EQ(first(&TRuleItem::Giveable), a["parse_giveable_item"].Str());
        EXPECT_EQ(first(&TRuleItem::Transportable), a["parse_transportable_item"].Str());
    }
}

TEST_P(RuleSheetTest, SkillsObjectsAndRacesAsTheSheetDerivesThem) {
    const TRuleFacts& f = Book().Facts();
    ASSERT_EQ(f.Skills.size(), sheet_["skills"].size());
    for (size_t n = 0; n < f.Skills.size(); ++n) {
        const JsonValue& j = sheet_["skills"][n];
        SCOPED_TRACE(f.Skills[n].Code);
        EXPECT_EQ(f.Skills[n].Enabled(), j["enabled"].Bool());
        EXPECT_EQ(f.Skills[n].Studyable(), j["studyable"].Bool());
        EXPECT_EQ(f.Skills[n].Teachable(), j["teachable"].Bool());
        // The addresses are compared, not the contents: the lookup must return the very element of
        // the book's own list. For that reason f is a reference, as a copy of the facts would hold
        // its skills elsewhere.
        EXPECT_EQ(Book().SkillNamed(NameKey(j["name"].Str())), &f.Skills[n]);
    }
    ASSERT_EQ(f.Objects.size(), sheet_["objects"].size());
    for (size_t n = 0; n < f.Objects.size(); ++n) {
        const JsonValue& j = sheet_["objects"][n];
        SCOPED_TRACE(f.Objects[n].Name);
        EXPECT_EQ(f.Objects[n].Buildable(), j["buildable"].Bool());
        EXPECT_EQ(f.Objects[n].IsShip(), j["is_ship"].Bool());
    }
    for (const JsonValue& j : sheet_["races"].elements) {
        const TRuleRace* race = Book().Race(j["code"].Str());
        // The race is dereferenced from here on, so a code the book lacks ends the test at this
        // point.
        ASSERT_TRUE(race);
        SCOPED_TRACE(race->Code);
        EXPECT_EQ(Book().Item(race->Code)->Enabled(), j["enabled"].Bool());
        // A specialty whose skill the book does not know is passed over, not failed.
        for (const JsonValue& s : j["specialties"].elements)
            if (const TRuleSkill* skill = Book().Skill(s["skill"].Str())) {
                EXPECT_EQ(Book().SkillMax(*race, *skill), s["max_level"].Int());
            }
        // The sheet gives one limit for magic as a whole; it is checked through a single skill,
        // FORC.
        EXPECT_EQ(Book().SkillMax(*race, *Book().Skill("FORC")), j["magic_max_level"].Int());
    }
}

// The returned word becomes the last part of the test's name, as in
// "Sheets/RuleSheetTest.ItemsAsTheSheetDerivesThem/standard". GoogleTest requires these words to
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sheets, RuleSheetTest, ::testing::ValuesIn(Sheets), [](const auto& info) {
    return info.param.Rules == TRuleSet::Standard ? "standard" : "neworigins";
});

// The facts the orders rely on most, without the sheets.
TEST(RuleBookTest, TheShippedBooksKnowWhatTheRuleSetsChange) {
    const TRuleBook& standard = RuleBook(TRuleSet::Standard);
    const TRuleBook& no = RuleBook(TRuleSet::NewOrigins);
    EXPECT_EQ(standard.Facts().Name, "Wyreth");
    EXPECT_EQ(no.Facts().Name, "NewOrigins");
    // A disabled item or skill stays in the book: Item still finds it and only Enabled() says no.
    // The next line asks in small letters, since codes are found in either case.
    EXPECT_FALSE(standard.Item("CAME")->Enabled());
    EXPECT_TRUE(no.Item("came")->Enabled());
    EXPECT_FALSE(no.Skill("RANC")->Enabled());
    EXPECT_EQ(no.SkillNamed("manipulation")->Code, "MANI");
    // SkillNamed is asked with a key, so a word written with an underscore goes through NameKey
    // first.
    EXPECT_EQ(no.SkillNamed(NameKey("horse_training"))->Code, "HORS");
    EXPECT_EQ(standard.ItemsNamed("goblin").front()->Code, "GOBL");
    EXPECT_EQ(no.ObjectsNamed("magical fortress").front()->Skill.Amount, 3);
    EXPECT_EQ(standard.Global("SKILL_LIMIT_NONLEADERS"), 1);
    const TRuleRace& humans = *no.Race("HUMN");
    // The limit depends on race and skill together: humans reach 4 in COMB but only 2 in XBOW.
    EXPECT_EQ(no.SkillMax(humans, *no.Skill("COMB")), 4);
    EXPECT_EQ(no.SkillMax(humans, *no.Skill("XBOW")), 2);
    EXPECT_EQ(no.SkillMax(*no.Race("LEAD"), *no.Skill("FIRE")), 5);
}

TEST(RuleBookTest, RuleSetsByTheNamesReportsGive) {
    const struct {
        const char* Name;
        TRuleSet Rules;
        bool Known;
    } cases[] = {
        {"Wyreth", TRuleSet::Standard, true},       {"Standard Atlantis", TRuleSet::Standard, true},
        {"NewOrigins", TRuleSet::NewOrigins, true}, {"neworigins", TRuleSet::NewOrigins, true},
        {"Havilah", TRuleSet::Standard, false},     {"", TRuleSet::Standard, false}};
    for (const auto& c : cases) {
        // Starts as the opposite of the expected answer, so a call that leaves the flag untouched
        // fails. An unknown name still yields a usable set, Standard, and only the flag tells it
        // from a real match.
        bool known = !c.Known;
        EXPECT_EQ(RuleSetNamed(c.Name, &known), c.Rules) << c.Name;
        EXPECT_EQ(known, c.Known) << c.Name;
    }
}

TEST(RuleBookTest, ABrokenDataFileNamesItsLine) {
    const char* bad[] = {"item SWOR|sword",
                         "item SWOR|sword|swords|weight=heavy",
                         "item SWOR|sword|swords|x=1",
                         "item SWOR|sword|swords|type=sharp",
                         "skill COMB|combat|depends=TACT",
                         "dragon DRAG",
                         "object",
                         "race LEAD|levels=5,5"};
    for (const char* line : bad) {
        try {
            ReadRuleFacts(std::string("; comment\nruleset A|1|2\n") + line + "\n");
            // Reached only when the reader accepted the line. ADD_FAILURE does not leave the loop,
            // so the remaining lines are still tried.
            ADD_FAILURE() << line;
        } catch (const EError& e) {
            EXPECT_NE(std::string(e.what()).find("line 3:"), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace hq
