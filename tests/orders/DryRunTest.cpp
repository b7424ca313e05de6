// The dry run of the month: each rule of the order the server runs it in, on a small turn of
// its own, and what the turn alone tells (whose units, what stands where).
#include "OrdersWorld.h"
#include "orders/OrderCheck.h"

#include <gtest/gtest.h>

namespace hq {
namespace {

using test::TOrdersWorld;

// Faction 27's traders in a plain town (10,10) that sells horses and buys swords, with a
// plain to the north (10,8) whose own north leads nowhere, a forest north-east of that, and
// the ocean to the north-east (11,9). Trader 1 holds 100 silver, 3 swords and 2 orcs; porter
// 2 holds 2 orcs; a stranger (3) of faction 5 stands beside them, another (4) far away.
struct TMonth : TOrdersWorld {
    TMonth() {
        home = Region(10, 10);
        home->TownName = "Newport";
        north = Region(10, 8);
        forest = Region(11, 7, "forest", false, 0.5);
        sea = Region(11, 9, "ocean");
        Exit(home, 1, north);
        Exit(home, 2, sea);
        Exit(north, 2, forest);
        Exit(north, 4, home);
        Exit(forest, 5, north);
        Exit(sea, 5, home);
        far = Region(20, 20);
        trader = Unit(Own, home, 1, "Trader");
        porter = Unit(Own, home, 2, "Porter");
        Unit(Other, home, 3, "Stranger");
        Unit(Other, far, 4, "Far away");
        silver = Item("SILV", "silver", "silver", ItemType::Silver, 0);
        sword = Item("SWOR", "sword", "swords", ItemType::Weaponry, 1);
        horse = Item("HORS", "horse", "horses", ItemType::Horses, 50);
        orc = Item("ORC", "orc", "orcs", ItemType::Men, 10);
        Give(trader, silver, 100);
        Give(trader, sword, 3);
        Give(trader, orc, 2);
        Give(porter, orc, 2);
        home->ForSale.push_back({horse, 5, 40});
        home->Wanted.push_back({sword, 10, 30});
        home->Products.push_back({Item("GRAI", "grain", "grain", ItemType::Materials, 5), 20, 0});
        home->Wages = 12;
    }
    TSkill Skill(const std::string& code, int level, const std::string& name) {
        TSkillData* s = Turn->FindOrAddSkill(code, level);
        s->Name = name;
        return {s, 30 * level};
    }
    // The problems of the file with these lines, "line: message" with "warning: " where so.
    std::vector<std::string> Check(const std::string& lines, TRuleSet rules = TRuleSet::Standard) {
        std::vector<std::string> m;
        const std::string text = "#atlantis 27 \"secret\"\n" + lines + "\n#end\n";
        for (const TOrderProblem& p : CheckOrdersText(text, rules, &Game))
            m.push_back(std::to_string(p.Line) + ": " +
                        (p.Kind == TProblemKind::Warning ? "warning: " : "") + p.Message);
        return m;
    }

    TRegion *home, *north, *forest, *sea, *far;
    TUnit *trader, *porter;
    TItemData *silver, *sword, *horse, *orc;
};

using TLines = std::vector<std::string>;

TEST(DryRunTest, GiveRunsBeforeBuyAndInTheRegionsOrderOfUnits) {
    TMonth m;
    // Bought goods come after GIVE: they cannot be given on the same month.
    EXPECT_EQ(m.Check("unit 1\nbuy 2 horses\ngive 2 2 horses"),
              TLines{"4: the unit gives 2 horses, but it holds none when GIVE runs (before TAX, "
                     "SELL and BUY)."});
    // Every line that gives more than is left is told, not only the first.
    EXPECT_EQ(m.Check("unit 1\ngive 2 2 swor\ngive 2 2 swor\ngive 3 1 swor\ngive 3 1 swor"),
              (TLines{"4: the unit gives 2 swords, but it holds only 1 when GIVE runs (before "
                      "TAX, SELL and BUY).",
                      "6: the unit gives 1 sword, but it holds none when GIVE runs (before TAX, "
                      "SELL and BUY)."}));
    // What a unit before it in the region's order gives, it may give on; not the reverse.
    // The trader comes first, whatever the file's order.
    EXPECT_EQ(m.Check("unit 2\ngive 3 3 swor\nunit 1\ngive 2 3 swor"), TLines{});
    EXPECT_EQ(m.Check("unit 2\ngive 1 2 orcs\nunit 1\ngive 3 4 orcs"),
              TLines{"5: the unit gives 4 orcs, but it holds only 2 when GIVE runs (before TAX, "
                     "SELL and BUY)."});
    // Only to units in the region: one seen elsewhere gets nothing.
    EXPECT_EQ(m.Check("unit 1\ngive 3 1 swor\ngive 4 1 swor"),
              TLines{"4: give 4: unit 4 is not in the unit's region: the order fails for it."});
    // TAKE FROM takes what the other unit holds then.
    EXPECT_EQ(m.Check("unit 2\ntake from 1 4 swor"),
              TLines{"3: the unit takes 4 swords from unit 1, but that unit holds only 3 when "
                     "GIVE runs (before TAX, SELL and BUY)."});
}

TEST(DryRunTest, TaxAndSellPayForBuyingAndWorkDoesNot) {
    TMonth m;
    m.trader->Items.erase(m.trader->Items.begin(), m.trader->Items.begin() + 1); // no silver
    EXPECT_EQ(m.Check("unit 1\nbuy 2 horses\nsell 3 swor"), TLines{}) << "$90 for $80";
    EXPECT_EQ(m.Check("unit 1\nbuy 3 horses\nsell 3 swor"),
              TLines{"3: warning: the unit buys 3 horses for $120 but has only $90 when BUY runs "
                     "(after TAX and SELL, before WORK pays)."});
    EXPECT_EQ(m.Check("unit 1\nwork\nbuy 1 horse"),
              TLines{"4: warning: the unit buys 1 horse for $40 but has only $0 when BUY runs "
                     "(after TAX and SELL, before WORK pays)."});
    m.home->Silver = 200;
    EXPECT_EQ(m.Check("unit 1\nbuy 2 horses\ntax"), TLines{}) << "what tax may bring";
    // The market: what it buys and sells, and how much of it.
    EXPECT_EQ(m.Check("unit 1\nsell 4 swor\nsell 1 orc\nbuy 6 horses\nbuy 1 swor"),
              (TLines{"3: warning: the unit sells 4 swords but holds only 3 when SELL runs.",
                      "4: SELL: the market of the unit's region does not buy orcs.",
                      "5: warning: the market sells only 5 horses.",
                      "5: warning: the unit buys 5 horses for $200 but has only $90 when BUY "
                      "runs (after TAX and SELL, before WORK pays).",
                      "6: BUY: the market of the unit's region does not sell swords."}));
}

TEST(DryRunTest, ARouteStepsOnFromWhereTheLastStepEnded) {
    TMonth m;
    // The second move starts in the north plain, whose north leads nowhere: that step is
    // the fault, told with where it starts, and the first is none.
    EXPECT_EQ(m.Check("unit 1\nmove N\nmove N"),
              TLines{"4: move N: no exit leads North from (10,8)."});
    EXPECT_EQ(m.Check("unit 1\nmove N\nmove S"), TLines{}) << "back home";
    EXPECT_EQ(m.Check("unit 1\nmove NE"),
              TLines{"3: move NE: (11,9) is ocean, which cannot be entered by land."});
    // Leaving the forest costs two points of a walker's two: what follows waits.
    EXPECT_EQ(m.Check("unit 1\nmove N NE SW"),
              TLines{"3: warning: MOVE: Unit has insufficient movement points; remaining moves "
                     "queued."});
    // A winged unit flies over the ocean.
    TOrdersWorld::Give(m.porter,
                       m.Item("WING", "winged horse", "winged horses", ItemType::Horses, 50), 1);
    TOrdersWorld::Give(m.porter, m.silver, 20); // its upkeep over the sea
    EXPECT_EQ(m.Check("unit 2\nmove NE"), TLines{});
    // A unit heavier than its men and mounts carry does not move.
    TItemData* stone = m.Item("STON", "stone", "stone", ItemType::Materials, 50);
    TOrdersWorld::Give(m.trader, stone, 3);
    EXPECT_EQ(m.Check("unit 1\nadvance N"),
              TLines{"3: MOVE: Unit is overloaded and cannot move."}); // the server's words
    EXPECT_EQ(m.Check("unit 1\nsail N"),
              TLines{"3: SAIL: the unit is on no ship: ENTER one first."});
}

// A teacher and a student may not move themselves (both orders take the month), but a ship
// carries whoever is aboard before TEACH acts.
TEST(DryRunTest, TeachingIsWhereTheUnitsStandAfterMoving) {
    TMonth m;
    m.trader->Skills.push_back(m.Skill("COMB", 2, "combat"));
    m.porter->Skills.push_back(m.Skill("COMB", 1, "combat"));
    EXPECT_EQ(m.Check("unit 1\nteach 2\nunit 2\nstudy COMB"), TLines{});
    TUnit* sailors = m.Unit(m.Own, m.home, 7, "Sailors");
    TOrdersWorld::Give(sailors, m.orc, 4);
    TOrdersWorld::Give(sailors, m.silver, 100); // the crew's upkeep and the student's study
    sailors->Skills.push_back(m.Skill("SAIL", 1, "sailing"));
    auto ship = std::make_unique<TStruct>();
    ship->Data = m.Turn->FindOrAddStruct("Longship");
    ship->Name = "Wave [101]";
    ship->Num = 101;
    ship->Units = {sailors, m.porter};
    sailors->Struct = m.porter->Struct = ship.get();
    m.home->Structs.push_back(std::move(ship));
    EXPECT_EQ(m.Check("unit 1\nteach 2\nunit 2\nstudy COMB\nunit 7\nsail NE"),
              TLines{"3: teach 2: the student is not in the teacher's region after the moves."});
    EXPECT_EQ(m.Check("unit 1\nteach 2\nunit 2\nstudy COMB\nunit 7\nsail NE SW"), TLines{});
    EXPECT_EQ(m.Check("unit 2\nsail NE"), TLines{}) << "only the owner sails the ship";
    EXPECT_EQ(m.Check("unit 7\nsail N"),
              TLines{"3: sail N: a ship sails on the ocean and from it to the coast, not over "
                     "land from (10,10)."});
    sailors->Skills.clear();
    EXPECT_EQ(m.Check("unit 7\nsail NE"),
              TLines{"3: SAIL: a Longship needs 4 levels of sailing among its crew; it has 0."});
    EXPECT_EQ(m.Check("unit 1\nteach 2\nunit 2\nwork"),
              TLines{"3: teach 2: the student studies nothing this month."});
    EXPECT_EQ(m.Check("unit 2\nteach 1\nunit 1\nstudy COMB"),
              TLines{"3: teach 1: the teacher knows combat no better than the student (level 2)."});
    EXPECT_EQ(m.Check("unit 1\nteach 4"),
              TLines{"3: teach 4: unit 4 is not in the unit's region: the order fails for it."});
    EXPECT_EQ(m.Check("unit 1\nteach 99\nattack 99"),
              (TLines{"3: warning: teach 99: unit 99 is not seen in the unit's region: the order "
                      "fails unless "
                      "it is there unseen.",
                      "4: warning: attack 99: unit 99 is not seen in the unit's region: the order "
                      "fails unless "
                      "it is there unseen."}));
}

TEST(DryRunTest, StudyingFollowsTheRuleSet) {
    TMonth m;
    m.Turn->Unclaimed = 1000;
    m.trader->Skills.push_back(m.Skill("COMB", 3, "combat"));
    // Orcs of the standard rules reach combat 4, nothing else beyond 1 and no magic; a unit
    // without leaders may know one skill; farsight needs pattern and spirit first.
    EXPECT_EQ(m.Check("unit 1\nstudy COMB"), TLines{});
    EXPECT_EQ(m.Check("unit 2\nstudy TACT\nturn\nstudy TACT\nendturn"), TLines{});
    m.trader->Skills[0] = m.Skill("COMB", 4, "combat");
    EXPECT_EQ(m.Check("unit 1\nstudy COMB"),
              TLines{"3: study COMB: the unit's race may not study combat to level 5."});
    EXPECT_EQ(m.Check("unit 1\nstudy FORC"),
              TLines{"3: study FORC: the unit's race may not study force to level 1."});
    EXPECT_EQ(m.Check("unit 1\nstudy TACT"),
              TLines{"3: study TACT: in these rules a unit without leaders may know one skill "
                     "only."});
    EXPECT_EQ(m.Check("unit 1\nstudy TACT", TRuleSet::NewOrigins), TLines{});
    TItemData* leader = m.Item("LEAD", "leader", "leaders", ItemType::Men, 10);
    TUnit* mage = m.Unit(m.Own, m.home, 5, "Mage");
    TOrdersWorld::Give(mage, leader, 1);
    EXPECT_EQ(m.Check("unit 5\nstudy FARS"),
              TLines{"3: study FARS: the unit needs pattern 1 before it may study farsight."});
    // Study costs silver, which the units beside it and the unclaimed silver may pay.
    EXPECT_EQ(m.Check("unit 5\nstudy TACT"), TLines{});
    m.Turn->Unclaimed = 0;
    m.trader->Items.erase(m.trader->Items.begin(), m.trader->Items.begin() + 1);
    EXPECT_EQ(m.Check("unit 5\nstudy TACT"),
              (TLines{"2: warning: the unit's men need $20 upkeep at the month's end, and the "
                      "player's silver in the region and unclaimed falls $8 short: men would "
                      "starve.",
                      "3: study TACT: studying costs $200 this month, but the unit, the player's "
                      "units beside it and the unclaimed silver hold only $0 then."}));
}

TEST(DryRunTest, MenWhoseUpkeepNobodyPaysStarve) {
    TMonth m;
    TUnit* band = m.Unit(m.Own, m.north, 6, "Band");
    TOrdersWorld::Give(band, m.orc, 10);
    TOrdersWorld::Give(band, m.silver, 30);
    EXPECT_EQ(m.Check("unit 6\nidle"),
              TLines{"2: warning: the unit's men need $100 upkeep at the month's end, and the "
                     "player's silver in the region and unclaimed falls $70 short: men would "
                     "starve."});
    // A unit without a month-long order works; the wages pay where the unit works, and the
    // faction's unclaimed silver pays the rest.
    EXPECT_EQ(m.Check("unit 6\nguard 1"), m.Check("unit 6\nidle"));
    m.north->Wages = 10;
    EXPECT_EQ(m.Check("unit 6\nwork"), TLines{});
    EXPECT_EQ(m.Check("unit 6\nguard 1"), TLines{});
    m.Turn->Unclaimed = 70;
    EXPECT_EQ(m.Check("unit 6\nidle"), TLines{});
    EXPECT_EQ(m.Check("unit 6\nclaim 100\nidle"),
              TLines{"3: warning: CLAIM: Don't have that much unclaimed silver."});
    // Giving the silver away leaves the men to the others in the region.
    EXPECT_EQ(m.Check("unit 6\nidle\ngive 0 30 silv"),
              TLines{"2: warning: the unit's men need $100 upkeep at the month's end, and the "
                     "player's silver in the region and unclaimed falls $30 short: men would "
                     "starve."});
}

TEST(DryRunTest, OrdersNeedWhatTheirOutcomeNeeds) {
    TMonth m;
    m.trader->Skills.push_back(m.Skill("FARM", 1, "farming"));
    TStructData* towerType = m.Turn->FindOrAddStruct("Tower");
    auto tower = std::make_unique<TStruct>();
    tower->Data = towerType;
    tower->Name = "Hold [1]";
    tower->Num = 1;
    tower->Units.push_back(m.porter);
    m.porter->Struct = tower.get();
    m.home->Structs.push_back(std::move(tower));
    EXPECT_EQ(m.Check("unit 1\nproduce GRAI\nunit 2\nname object \"Keep\"\nenter 1"), TLines{});
    EXPECT_EQ(m.Check("unit 1\nproduce IRON\nunit 2\nproduce GRAI\nunit 1\nproduce 2 SWOR"),
              (TLines{"3: PRODUCE: producing iron needs mining 1.",
                      "5: PRODUCE: producing grain needs farming 1.",
                      "7: PRODUCE: producing swords needs weaponsmith 1."}));
    m.trader->Skills.push_back(m.Skill("WEAP", 1, "weaponsmith"));
    m.trader->Skills.push_back(m.Skill("BUIL", 1, "building"));
    EXPECT_EQ(m.Check("unit 1\nproduce SWOR\nunit 1\nbuild Tower\nunit 1\nbuild Lair"),
              (TLines{"3: PRODUCE: each of the swords takes 1 iron, which the unit does not hold "
                      "then.",
                      "5: BUILD: building a Tower takes 1 stone at each step, which the unit does "
                      "not hold then.",
                      "7: BUILD: a Lair cannot be built."}));
    EXPECT_EQ(m.Check("unit 1\nproduce RING"),
              TLines{"3: PRODUCE: rings of invisibility are not produced: a mage makes them with "
                     "CAST CRRI."});
    EXPECT_EQ(m.Check("unit 1\nname object \"Keep\"\nenter 7\nname city \"Port\"\nentertain\n"
                      "cast FARS"),
              (TLines{"3: NAME OBJECT: the unit is in no object: ENTER it first.",
                      "4: ENTER 7: there is no object 7 in the unit's region.",
                      "6: ENTERTAIN: the unit knows no entertainment.",
                      "7: CAST: the unit does not know farsight."}));
    m.home->TownName.clear();
    EXPECT_EQ(m.Check("unit 2\nname city \"Port\""),
              TLines{"3: NAME CITY: there is no settlement in the unit's region to name."});
    EXPECT_EQ(m.Check("unit 1\ntransport 2 1 swor"),
              TLines{"3: warning: the standard rules never carry out TRANSPORT."});
}

TEST(DryRunTest, TheFileMustBeTheGamesFactions) {
    TMonth m;
    const auto problems = CheckOrdersText("#atlantis 28 \"nonsense\"\nunit 3\nwork\nunit 1\n"
                                          "work\n#end\n",
                                          TRuleSet::Standard, &m.Game);
    std::vector<std::string> messages;
    for (const TOrderProblem& p : problems) {
        messages.push_back(std::to_string(p.Line) + ": " + p.Message);
        EXPECT_TRUE(p.FromModel);
    }
    EXPECT_EQ(messages,
              (TLines{"1: these orders are for faction 28, but the game's reports are "
                      "faction 27's.",
                      "1: the password is not the one of the game's reports: the "
                      "server takes no orders with a wrong password.",
                      "2: no unit 3 of yours in this turn: the server ignores its orders."}));
    m.Turn->RuleSet = "Havilah";
    EXPECT_EQ(m.Check("unit 1\nwork"),
              TLines{"1: warning: The report names the rule set \"Havilah\", which this program "
                     "does not know: the orders are checked against the standard rules."});
}

} // namespace
} // namespace hq
