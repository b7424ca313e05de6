// The orders editor's reading of a line: what each word is, and what the completion offers at
// the cursor, for the unit whose orders hold the line.
#include "orders/OrderSyntax.h"

#include "OrdersWorld.h"
#include "orders/EditorNames.h"
#include "orders/EditorProblems.h"

#include <gtest/gtest.h>

namespace hq {
namespace {

// Unit 12 "Ogres" of faction 27 stands in (10,10) with unit 13 and the stranger 40; north of
// it lies (10,8) forest. It holds 3 swords and 200 silver, knows combat, can study riding.
class OrderSyntaxTest : public ::testing::Test {
protected:
    OrderSyntaxTest() {
        TRegion* here = w.Region(10, 10);
        TRegion* north = w.Region(10, 8, "forest");
        north->Name = "Greywood";
        test::TOrdersWorld::Exit(here, 1, north);
        here->ForSale = {{w.Item("HORS", "horse", "horses"), 10, 50}};
        unit = w.Unit(w.Own, here, 12, "Ogres");
        scouts = w.Unit(w.Own, here, 13, "Scouts");
        w.Unit(w.Other, here, 40, "Stranger");
        w.Unit(w.Own, north, 14, "Far away");
        test::TOrdersWorld::Give(unit, w.Item("SWOR", "sword", "swords"), 3);
        test::TOrdersWorld::Give(unit, w.Item("SILV", "silver", "silver"), 200);
        unit->Skills.push_back({w.Turn->FindOrAddSkill("COMB", 1), 30});
        TSkillData* ride = w.Turn->FindOrAddSkill("RIDI", 1);
        ride->Name = "riding";
        unit->CanStudy.push_back({ride, 0});
    }

    // "word:Class" for each part of the line.
    std::string Classes(std::string_view line, TRuleSet rules = TRuleSet::Standard) {
        const TEditorNames names(rules, &w.Game);
        std::string out;
        for (const TWordSpan& s : ClassifyLine(line, names, unit)) {
            static const char* const classes[] = {
                "Plain",     "Order",  "Structure", "Keyword", "Skill",  "Item",   "Object", "Unit",
                "Direction", "Number", "Text",      "Comment", "Region", "Repeat", "Unknown"};
            out += (out.empty() ? "" : " ") + std::string(line.substr(s.Start, s.Length)) + ":" +
                   classes[static_cast<int>(s.Class)];
        }
        return out;
    }

    // The first candidates at the "|" of the line: "text" or "text (description)".
    std::vector<std::string> Offered(std::string_view marked, size_t first = 4,
                                     TRuleSet rules = TRuleSet::Standard,
                                     TEditScope scope = TEditScope::Unit,
                                     const TUnit* who = nullptr) {
        const size_t cursor = marked.find('|');
        const std::string line =
            std::string(marked.substr(0, cursor)) + std::string(marked.substr(cursor + 1));
        const TEditorNames names(rules, &w.Game);
        std::vector<std::string> out;
        const TUnit* at = who ? who : unit;
        for (const TCandidate& c : CompleteAt(line, cursor, names, at, scope).Candidates) {
            if (out.size() == first) break;
            out.push_back(c.Description.empty() ? c.Text : c.Text + " (" + c.Description + ")");
        }
        return out;
    }

    test::TOrdersWorld w;
    TUnit* unit = nullptr;
    TUnit* scouts = nullptr;
};

TEST_F(OrderSyntaxTest, EachWordIsReadByItsPlaceInTheOrder) {
    const struct {
        const char* Line;
        const char* Classes;
        TRuleSet Rules = TRuleSet::Standard;
    } cases[] = {
        {"study \"herb lore\" 2", "study:Order \"herb lore\":Skill 2:Number"},
        {"STUDY Comb", "STUDY:Order Comb:Skill"},
        {"study flying", "study:Order flying:Unknown"},
        // Units of the region are units; another number is only a number.
        {"give 13 2 swords", "give:Order 13:Unit 2:Number swords:Item"},
        {"give 14 2 SWOR", "give:Order 14:Number 2:Number SWOR:Item"},
        {"give 40 all weapons except 1",
         "give:Order 40:Unit all:Keyword weapons:Item except:Keyword 1:Number"},
        {"give new 2 unit", "give:Order new:Keyword 2:Number unit:Keyword"},
        {"give 13 2 swrods", "give:Order 13:Unit 2:Number swrods:Unknown"},
        {"teach 13 40 x", "teach:Order 13:Unit 40:Unit x:Unknown"},
        {"take from 40 1 horse", "take:Order from:Keyword 40:Unit 1:Number horse:Item"},
        {"move n NE in 3 up s", "move:Order n:Direction NE:Direction in:Keyword 3:Number "
                                "up:Unknown s:Plain"},
        {"sail in", "sail:Order in:Unknown"},
        {"build Tower complete", "build:Order Tower:Object complete:Keyword"},
        {"build longship", "build:Order longship:Item"},
        {"produce 5 swords", "produce:Order 5:Number swords:Item"},
        {"guard 1 extra", "guard:Order 1:Keyword extra:Plain"},
        {"name unit \"Big; Ogres\" ; named", "name:Order unit:Keyword \"Big; Ogres\":Text "
                                             "; named:Comment"},
        {"@work", "@:Repeat work:Order"},
        {"; plain (10,10) in Skottskog", "; plain (10,10) in Skottskog:Region"},
        {"unit 13 ; Scouts", "unit:Structure 13:Unit ; Scouts:Comment"},
        {"dance 3", "dance:Unknown 3:Plain"},
        // The rule set decides the order words and the faction types.
        {"prepare sword", "prepare:Unknown sword:Plain"},
        {"prepare sword", "prepare:Order sword:Item", TRuleSet::NewOrigins},
        {"faction war 2 magic 3", "faction:Order war:Keyword 2:Number magic:Keyword 3:Number"},
        {"faction martial 3", "faction:Order martial:Unknown 3:Plain"},
        {"faction martial 3 magic 2",
         "faction:Order martial:Keyword 3:Number magic:Keyword 2:Number", TRuleSet::NewOrigins},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Classes(c.Line, c.Rules), c.Classes) << c.Line;
}

TEST_F(OrderSyntaxTest, TheCompletionFollowsTheGrammarAtTheCursor) {
    using V = std::vector<std::string>;
    const struct {
        const char* Line;
        V First;
        size_t Count = 4;
    } cases[] = {
        // Order words at the start, only of the rule set; what is typed narrows them.
        {"a|", {"address (address <text>)", "advance (advance [<step>...])"}, 2},
        {"@stu|", {"study (study <skill> [<number>])"}},
        {"STU|DY 3", {"study (study <skill> [<number>])"}},
        // Skills the unit can study first, then the rule set's by name.
        {"study |", {"riding (RIDI, can study to level 1)", "armorcraft (ACRA)"}, 2},
        {"study \"herb|", {"\"herb lore\" (HERB)"}},
        {"forget |", {"combat (COMB, known at level 1)"}, 1},
        {"cast |", {"\"bird lore\" (BIRD)"}, 1},
        // GIVE: the units of the region by number, with their names; then the amounts, then
        // what the unit holds, in the plural after an amount above one.
        {"give |", {"13 (Scouts, Ogres)", "40 (Stranger)", "new", "faction"}},
        {"give Str|", {"40 (Stranger)"}},
        {"give 13 |", {"3 (all the unit's swords)", "200 (all the unit's silver)", "unit", "all"}},
        {"give 13 3 |", {"swords (SWOR, 3 held)", "silver (SILV, 200 held)"}, 2},
        {"give 13 1 sw|", {"sword (SWOR, 3 held)"}, 1},
        {"take from 40 |", {"all"}, 1},
        {"buy 1 |", {"horse (HORS, for sale here)"}, 1},
        // Directions with where they lead, step after step.
        {"move |", {"n (north: forest (10,8) in Greywood)", "ne (northeast)"}, 2},
        {"move n |", {"n (north)"}, 1},
        {"move nor|", {"north (north: forest (10,8) in Greywood)"}, 1},
        {"sail |",
         {"n (north: forest (10,8) in Greywood)", "ne (northeast)", "se (southeast)", "s (south)"}},
        {"guard |", {"1 (on)", "0 (off)"}},
        {"faction |",
         {"war (faction points)", "trade (faction points)", "magic (faction points)", "generic"}},
        // Nothing where anything goes, after the end of the order, or in a comment.
        {"name unit |", {}},
        {"work |", {}},
        {"study combat ; |", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Offered(c.Line, c.Count), c.First) << c.Line;
    // New Origins has its own faction types and orders.
    EXPECT_EQ(Offered("faction |", 3, TRuleSet::NewOrigins),
              (V{"martial (faction points)", "magic (faction points)", "generic"}));
    EXPECT_EQ(Offered("an|", 1, TRuleSet::NewOrigins), (V{"annihilate (annihilate region "
                                                          "<number> <number> [<number>])"}));
    EXPECT_EQ(Offered("an|"), V{});
    // Unit lines belong to a whole file.
    EXPECT_EQ(Offered("un|", 4), V{});
    EXPECT_EQ(Offered("un|", 4, TRuleSet::Standard, TEditScope::File), (V{"unit (unit <number>)"}));
    EXPECT_EQ(Offered("unit 1|", 2, TRuleSet::Standard, TEditScope::File),
              (V{"12 (Ogres, Ogres)", "13 (Scouts, Ogres)"}));
}

// What the report does not list, the rule set's race table tells: the unit's own skills to
// raise first, then its race's specialties; without leaders the standard rules allow one skill.
TEST_F(OrderSyntaxTest, StudyOffersWhatTheRacesMayLearnFirst) {
    using V = std::vector<std::string>;
    TSkillData* combat = w.Turn->FindOrAddSkill("COMB", 1);
    TSkillData* ships = w.Turn->FindOrAddSkill("SHIP", 1);
    scouts->Skills.push_back({combat, 30});
    test::TOrdersWorld::Give(scouts, w.Item("VIKI", "viking", "vikings"), 2);
    EXPECT_EQ(Offered("study |", 2, TRuleSet::Standard, TEditScope::Unit, scouts),
              (V{"combat (COMB, can study to level 3)", "armorcraft (ACRA)"}));
    scouts->Skills = {{ships, 30}};
    scouts->Items = {{w.Item("HELF", "high elf", "high elves"), 2, 0}};
    EXPECT_EQ(
        Offered("study |", 3, TRuleSet::NewOrigins, TEditScope::Unit, scouts),
        (V{"shipbuilding (SHIP, can study to level 5)", "fishing (FISH, can study to level 5)",
           "\"horse training\" (HORS, can study to level 5)"}));
}

// An ally whose report joined the turn is of the player's side: its units are his to write
// orders for, a stranger's are not.
TEST_F(OrderSyntaxTest, TheAlliesUnitsAreOwnUnits) {
    TFaction* ally = w.Turn->FindOrAddFaction(28);
    TUnit* allied = w.Unit(ally, w.Region(10, 10), 50, "Kell Traders");
    const auto owned = [&](const TUnit* u) {
        return TEditorNames(TRuleSet::Standard, &w.Game).OwnUnit(u->Num) == u;
    };
    EXPECT_TRUE(owned(unit));
    const std::string before = Classes("unit 50");
    EXPECT_FALSE(owned(allied)) << "not before its report joins";
    ally->OwnSide = true;
    ally->Report = std::make_unique<TFactionReport>();
    EXPECT_TRUE(owned(allied));
    EXPECT_EQ(Classes("unit 50"), "unit:Structure 50:Unit");
    EXPECT_NE(before, Classes("unit 50"));
}

TEST_F(OrderSyntaxTest, TheWordAtTheCursorIsWhatTheChoiceReplaces) {
    const TEditorNames names(TRuleSet::Standard, &w.Game);
    const std::string line = "give 13 3 \"swo\" ; x";
    const struct {
        size_t Cursor, Start, End;
        const char* Typed;
    } cases[] = {
        {14, 10, 15, "swo"}, {12, 10, 15, "s"}, {9, 8, 9, "3"}, {4, 0, 4, "give"}, {5, 5, 5, ""}};
    for (const auto& c : cases) {
        const TCompletion got = CompleteAt(line, c.Cursor, names, unit, TEditScope::Unit);
        EXPECT_EQ(got.Start, c.Start) << c.Cursor;
        EXPECT_EQ(got.End, c.End) << c.Cursor;
        EXPECT_EQ(got.Typed, c.Typed) << c.Cursor;
    }
}

TEST(LineMarksTest, EachLineGetsOneMarkOfItsWorstProblem) {
    const std::vector<TOrderProblem> problems = {
        {2, 12, "queued", true, TProblemKind::Warning},
        {2, 12, "Invalid item.", false, TProblemKind::Error},
        {3, 12, "no password", false, TProblemKind::Warning},
        {9, 0, "Missing #end", false, TProblemKind::Warning},
    };
    const std::vector<TLineMark> marks = LineMarks(problems, 4);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].Line, 2);
    EXPECT_EQ(marks[0].Kind, TProblemKind::Error);
    EXPECT_EQ(marks[0].Text(), "error: Invalid item.\nwarning: queued");
    EXPECT_EQ(marks[1].Kind, TProblemKind::Warning);
    EXPECT_EQ(marks[2].Line, 4) << "past the end: on the last line";
}

TEST_F(OrderSyntaxTest, AUnitsProblemsComeBackToItsOwnLines) {
    w.Game.Password = "pw";
    unit->Orders = {"work", "give 13 2 swrods", "study riding"};
    w.Own->Units.back()->Orders = {"dance"}; // another unit's problem stays its own
    std::vector<std::string> got;
    for (const TOrderProblem& p : UnitOrderProblems(w.Game, *unit, TRuleSet::Standard))
        got.push_back(std::to_string(p.Line) + ": " + p.Message);
    EXPECT_EQ(got, (std::vector<std::string>{
                       "2: GIVE: Invalid item.", "3: STUDY: Overwriting previous month-long order.",
                       "3: study riding: in these rules a unit without leaders may know one "
                       "skill only."}));
}

} // namespace
} // namespace hq
