// Reports in the forms of older servers and other rule sets: whole-number wages, no
// peasant race, ships as objects of their own, unit lines without weight and capacity,
// names that end in a blank, lines before the report's key line, object lines wrapped
// anywhere.
#include "ReportFixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace hq;
using namespace hq::test;

namespace {

const std::string Dashes = "------------------------------------------------------------\n";

// A block as older servers wrote it: no peasant race, wages in whole silver.
std::string OlderBlock(const std::string& units) {
    // The units go after the exits, and an empty string gives a block without any. The checks
    // below repeat the figures written here, such as 4012 peasants and wages of 15, so the two
    // change together.
    return "plain (10,12) in Hopewell, contains Newport [city], 4012 peasants, $20060.\n" + Dashes +
           "  It was clear last month; it will be winter next month.\n"
           "  Wages: $15 (Max: $1500).\n"
           "  Wanted: none.\n"
           "  For Sale: 160 men [MAN] at $60, 32 leaders [LEAD] at $120.\n"
           "  Entertainment available: $1003.\n"
           "  Products: 23 grain [GRAI].\n"
           "\n"
           "Exits:\n"
           "  North : ocean (10,10) in Atlantic Ocean.\n"
           "\n" +
           units + "\n";
}

} // namespace

class OlderServersTest : public ReportTest {
protected:
    // Returns a reference, so it cannot use ASSERT, which needs a void function. It throws for a
    // missing unit, and the loop at the end of the test turns that into a failure of the one case.
    TUnit& UnitNum(int num) {
        TUnit* u = Unit(num);
        if (!u) throw std::runtime_error("no unit " + std::to_string(num));
        return *u;
    }
};

TEST_F(OlderServersTest, OlderFormsReadInFull) {
    // All the report texts are built up front, but a check runs only after the loop has read its
    // report. The lambdas look up regions and units at that moment, so they see the game of their
    // own case.
    struct Case {
        std::string name;
        std::string report;
        std::function<void()> check;
    } cases[] = {
        {"region line without a peasant race, whole-number wages", Report(OlderBlock("")),
         [&] {
             // The loop has already asserted that this region exists, so the checks use it without
             // a test for null.
             const TRegion* r = Region(10, 12);
             EXPECT_EQ(r->TownName, "Newport");
             EXPECT_EQ(r->Peasants, 4012);
             // The region line gives peasants without a race. In this block MAN is named in the
             // For Sale line alone. The pointer is asserted before its code is read.
             ASSERT_NE(r->Race, nullptr);
             EXPECT_EQ(r->Race->Code, "MAN");
             EXPECT_EQ(r->Silver, 20060);
             EXPECT_EQ(r->Wages, 15);
             EXPECT_EQ(r->MaxWages, 1500);
             EXPECT_EQ(r->Entertainment, 1003);
             EXPECT_EQ(r->ForSale.size(), 2u);
         }},
        {"wages without a maximum",
         [] {
             // The lambda is called on the spot, because the replacement needs a string it can
             // change while the table is being filled.
             std::string text = Report(OlderBlock(""));
             text.replace(text.find("$15 (Max: $1500)"), 16, "$15");
             return text;
         }(),
         [&] {
             EXPECT_EQ(Region(10, 12)->Wages, 15);
             // With no maximum in the line the field is 0. The entertainment check shows that the
             // lines after the shortened one are still read.
             EXPECT_EQ(Region(10, 12)->MaxWages, 0);
             EXPECT_EQ(Region(10, 12)->Entertainment, 1003);
         }},
        // Without items the skills are the unit's first sentence, not its items.
        {"unit lines without weight and capacity",
         Report(
             OlderBlock("* Scouts (1234), Wanderers (27), avoiding, 2 leaders [LEAD], 30 silver\n"
                        "  [SILV]. Skills: combat [COMB] 1 (30). Can Study: tactics [TACT].\n"
                        "* Mule (9), Wanderers (27). Skills: combat [COMB] 2 (90), stealth\n"
                        "  [STEA] 1 (30). Combat spell: fire [FIRE] 1; A lone mage.\n"
                        "- Ghost (66), Others (4).\n")),
         [&] {
             const TUnit& scouts = UnitNum(1234);
             // The second item is wrapped between "30 silver" and its code, so a count of 2 also
             // shows that the line was joined.
             EXPECT_EQ(scouts.Items.size(), 2u);
             ASSERT_EQ(scouts.Skills.size(), 1u);
             // Days is the number in brackets and Level the one before it: "combat [COMB] 1 (30)"
             // gives level 1 and 30 days.
             EXPECT_EQ(scouts.Skills[0].Days, 30);
             ASSERT_EQ(scouts.CanStudy.size(), 1u);
             const TUnit& mule = UnitNum(9);
             EXPECT_TRUE(mule.Items.empty());
             ASSERT_EQ(mule.Skills.size(), 2u);
             EXPECT_EQ(mule.Skills[0].Data->Code, "COMB");
             EXPECT_EQ(mule.Skills[0].Data->Level, 2);
             EXPECT_EQ(mule.Skills[0].Days, 90);
             EXPECT_EQ(mule.Skills[1].Data->Code, "STEA");
             ASSERT_NE(mule.CombatSpell, nullptr);
             EXPECT_EQ(mule.CombatSpell->Code, "FIRE");
             EXPECT_EQ(mule.Description, "A lone mage");
             // Had the skills been taken for items, COMB would have been entered among the turn's
             // items.
             EXPECT_EQ(Turn().Items.Find("COMB"), nullptr);
             // The shortest form of a unit line, with just a name and a faction, still gives the
             // unit its faction.
             EXPECT_EQ(UnitNum(66).Faction->Num, 4);
         }},
        {"ship as an object of its own",
         Report(OlderBlock("+ Ship [101] : Longboat, needs 20.\n"
                           "  * Sailors (55), Wanderers (27), 4 men [MAN]. Skills: sailing [SAIL]\n"
                           "    1 (30).\n"
                           "\n"
                           "+ Swan [102] : Longboat; A white hull.\n"
                           "  - Crew (56), Others (4), 4 men [MAN].\n")),
         [&] {
             // The name stands before the number in brackets and the type after the colon: "Ship
             // [101] : Longboat, needs 20." gives "Ship", "Longboat" and 20.
             const TRegion* r = Region(10, 12);
             ASSERT_EQ(r->Structs.size(), 2u);
             EXPECT_EQ(r->Structs[0]->Name, "Ship");
             EXPECT_EQ(r->Structs[0]->Data->Name, "Longboat");
             EXPECT_EQ(r->Structs[0]->Needs, 20);
             // Compares pointers: the ship lists the very unit that a search by number finds.
             EXPECT_EQ(r->Structs[0]->Units, TUnitList{&UnitNum(55)});
             EXPECT_EQ(r->Structs[1]->Name, "Swan");
             // Both ships share one record for the type Longboat, although one line goes on with
             // "needs" and the other with a description.
             EXPECT_EQ(r->Structs[1]->Data, r->Structs[0]->Data);
             EXPECT_EQ(r->Structs[1]->Units, TUnitList{&UnitNum(56)});
             EXPECT_EQ(UnitNum(55).Skills.size(), 1u);
         }},
        // 4.0.9 wraps object lines anywhere, even between "needs" and its number, and
        // indents the continuation by any run of blanks.
        {"object lines wrapped before a number or the type",
         Report(OlderBlock("+ Sea Hawk [105] : Galleon, needs\n"
                           "  12.\n"
                           "  * Sailors (55), Wanderers (27), 4 men [MAN].\n"
                           "\n"
                           "+ Swan [106] :\n"
                           "      Longboat, needs\n"
                           "\t7.\n")),
         [&] {
             const TRegion* r = Region(10, 12);
             ASSERT_EQ(r->Structs.size(), 2u);
             EXPECT_EQ(r->Structs[0]->Name, "Sea Hawk");
             EXPECT_EQ(r->Structs[0]->Data->Name, "Galleon");
             EXPECT_EQ(r->Structs[0]->Needs, 12);
             EXPECT_EQ(r->Structs[0]->Units, TUnitList{&UnitNum(55)});
             // Here the type itself is on the next line and the number on a third, indented by six
             // blanks and then by a tab; it must read like a line in one piece.
             EXPECT_EQ(r->Structs[1]->Data->Name, "Longboat");
             EXPECT_EQ(r->Structs[1]->Needs, 7);
         }},
        // The name keeps its blank; the report shows a second one before the number. At a
        // line's end the blank is lost: mail adds and drops blanks there.
        {"names that end in a blank",
         [] {
             // One of the two blanks belongs to the name and the other separates it from the
             // number: "Scouts  (1234)" gives "Scouts " and 1234. Blanks inside a name, as in
             // "Free  Men", are kept as well.
             std::string text = Report(OlderBlock(
                 "* Scouts  (1234), on guard, Wanderers  (27), 2 leaders [LEAD].\n"
                 "- Bandits  (66), Free  Men  (12), 10 men [MAN].\n"
                 "* A unit with a long name that ends in a blank and wraps right after it \n"
                 "  (77), Wanderers  (27), man [MAN].\n"
                 "\n"
                 "+ Great Ship  [101] : Longboat.\n"
                 "  * Sailors  (55), Wanderers  (27), 4 men [MAN].\n"));
             // Searching with "(War" finds the heading of the report's own faction rather than a
             // unit line. The 14 characters replaced are "Wanderers (27)", so the points after
             // them stay.
             text.replace(text.find("Wanderers (27) (War"), 14, "Wanderers  (27)");
             text.replace(text.find("Ally : none."), 12, "Ally : Free  Men  (12), Kin  (13).");
             return text;
         }(),
         [&] {
             EXPECT_EQ(Player()->Name, "Wanderers ");
             EXPECT_EQ(Player()->Num, 27);
             // Shows that the faction points are still read after a name with an extra blank.
             EXPECT_EQ(Turn().WarPoints, 1);
             EXPECT_EQ(UnitNum(1234).Name, "Scouts ");
             EXPECT_TRUE(UnitNum(1234).Flags[FlagOnGuard]);
             // The unit's faction must be the player's own record, not a second one made because
             // of the blank.
             EXPECT_EQ(UnitNum(1234).Faction, Player());
             EXPECT_EQ(UnitNum(66).Name, "Bandits ");
             EXPECT_EQ(UnitNum(66).Faction->Num, 12);
             EXPECT_EQ(UnitNum(66).Faction->Name, "Free  Men ");
             // Attitude 5 comes from the Ally line, where this faction was put in above.
             EXPECT_EQ(UnitNum(66).Faction->Attitude, 5);
             EXPECT_EQ(Turn().FindOrAddFaction(13)->Name, "Kin ");
             EXPECT_EQ(UnitNum(77).Name,
                       "A unit with a long name that ends in a blank and wraps right after it");
             EXPECT_EQ(UnitNum(77).Faction, Player());
             EXPECT_EQ(Region(10, 12)->Structs[0]->Name, "Great Ship ");
             EXPECT_EQ(UnitNum(55).Name, "Sailors ");
         }},
        // Mail headers, even a subject that quotes the key line, stand before the report.
        {"lines before the key line",
         "From: server@example.org\n"
         "Subject: Atlantis Report For: Wanderers (27)\n"
         "X-Mailer: Atlantis\n"
         "\n"
         "Turn report follows.\n" +
             Report(OlderBlock("* Scouts (1234), Wanderers (27), 2 leaders [LEAD].\n")),
         [&] {
             EXPECT_EQ(Turn().Num, 27);
             EXPECT_EQ(Player()->Name, "Wanderers");
             EXPECT_EQ(UnitNum(1234).Faction, Player());
             // The unclaimed silver comes from the body of the report, so this shows that reading
             // began at the real key line and not at the subject that quotes it.
             EXPECT_EQ(Turn().Unclaimed, 500);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These reports are of the same month, and a game that already held it would refuse the
        // next one.
        NewGame("t");
        EXPECT_EQ(Read(c.report), TReadResult::Read) << LogText();
        // A new game already holds one turn, the history, so a report that was read makes two.
        ASSERT_EQ(game->Turns.size(), 2u);
        ASSERT_NE(Region(10, 12), nullptr);
        EXPECT_TRUE(Region(10, 12)->FullInfo);
        // Catches what UnitNum throws, so a missing unit fails its own case under its trace and
        // the cases after it still run.
        try {
            c.check();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}
