// Two allies' real reports in one game, as a new player makes it: a game of faction 3's
// reports, faction 4's added, the map and the units of both looked at, orders written for
// both and saved, each faction's to its own file.
#include "MainFixture.h"
#include "OrderHelpers.h"
#include "controls/PowerGrid.h"
#include "mainwindow/FactionChoice.h"
#include "mainwindow/GameDocument.h"
#include "mainwindow/OrdersDesk.h"
#include "mainwindow/RegionPanel.h"
#include "mainwindow/UnitListPanel.h"
#include "mainwindow/UnitPanel.h"
#include "manager/ManagerForm.h"
#include "map/MapLevel.h"
#include "model/Region.h"
#include "orders/ComposeOrders.h"
#include "orders/KeptOrders.h"
#include "orders/OwnSide.h"
#include "text/TextFile.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace hq::test {
namespace {

// Runs one test per pair of report folders, driving the real main window and its dialogs. The
// reports are copied to a scratch folder, loaded through the game manager, then the resulting game
// is checked in three passes: regions and listed units, orders typed in, orders saved. Dialogs are
// answered by results queued before the click or trigger that opens them, so that order matters.
// The saving pass looks for the orders which the typing pass left in the units.
struct TPair {
    // Also used as the game's name, in the screenshot names and as the test's suffix.
    const char* Name;
    const char* Player; // the folders of the player's reports and the ally's
    const char* Ally;
    int Regions; // the newest turn's regions, of every level
};

class AlliesRealGameTest : public MainWindowTest, public ::testing::WithParamInterface<TPair> {
protected:
    // The reports of a folder copied into a folder of their own (both pairs name their files
    // alike).
    std::vector<std::string> Copies(const fs::path& dir, const std::string& to) {
        std::vector<std::string> copies;
        fs::create_directories(mail.path() / to);
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".rep") {
                copies.push_back((mail.path() / to / entry.path().filename()).string());
                fs::copy_file(entry.path(), copies.back());
            }
        // A directory iterator promises no order; sorting makes the reports go in alike on each
        // run.
        std::sort(copies.begin(), copies.end());
        return copies;
    }
    // Adds 1 for a region with full information from the current turn and 0 otherwise, so places
    // remembered from older turns don't count.
    static int CountRegions(const TGame& game) {
        int n = 0;
        for (TLevel level : {TLevel::Surface, TLevel::Underworld})
            game.CurMap(level)->ForEachRegion(
                [&](const TRegion* r) { n += r->FullInfo && r->TurnNum == game.CurTurn().Num; });
        return n;
    }
    // Starting at FixedRows skips the heading rows. It uses the form pointer directly, so the form
    // must already have been made.
    std::vector<TUnit*> Listed() const {
        std::vector<TUnit*> units;
        const TPowerGrid& g = *form->UnitGrid();
        for (int r = g.FixedRows(); r < g.ViewRowCount(); ++r)
            units.push_back(static_cast<TUnit*>(g.Rows(r)->Data));
        return units;
    }
    // Goes through the grid as a player would, so the unit's level must be shown first. A unit not
    // found fails the test without stopping it; the caller has to check if it relies on the
    // selection.
    void Select(TUnit& unit) {
        TPowerGrid& g = *Form().UnitGrid();
        for (int r = g.FixedRows(); r < g.ViewRowCount(); ++r)
            if (g.Rows(r)->Data == &unit) {
                g.SelectCell(0, r);
                return;
            }
        ADD_FAILURE() << "unit " << unit.Num << " is not listed";
    }
    static void Shot(QWidget& w, const std::string& name) {
        w.grab().save(ScreenshotPath(QString::fromStdString(name)));
    }
};

TEST_P(AlliesRealGameTest, MadeFromBothFactionsReportsWithOrdersForBoth) {
    const TPair& pair = GetParam();
    const auto own = RealReports(pair.Player), ally = RealReports(pair.Ally);
    if (!own || !ally) GTEST_SKIP() << "the real reports are not here";
    const auto mine = Copies(*own, "own"), theirs = Copies(*ally, "ally");
    // Only queued here: it runs when OpenGameManager opens the dialog below, while the captured
    // locals are still alive.
    QueueManagerDriver([&](TManagerForm& dialog) {
        TNameForm::SetNextResult(pair.Name);
        dialog.NewGameBtn->click();
        TFileDialog::SetNextFileNames([&] {
            QStringList files;
            for (const auto& r : mine)
                files << QString::fromStdString(r);
            return files;
        }());
        dialog.AddBtn->click();
        // Checked between the two additions, while only the first faction's reports are in.
        EXPECT_FALSE(dialog.RepGrid->AllCols(3)->Visible()) << "one faction: no faction column";
        QStringList files;
        for (const auto& r : theirs)
            files << QString::fromStdString(r);
        TFileDialog::SetNextFileNames(files);
        dialog.AddBtn->click();
        EXPECT_TRUE(dialog.RepGrid->AllCols(3)->Visible());
        dialog.show();
        Shot(dialog, std::string("allies-manager-") + pair.Name + ".png");
        dialog.ReadBtn->click();
        dialog.CloseBtn->click();
    });
    Form().resize(1200, 800);
    Form().OpenGameManager();
    ASSERT_NE(Form().Game(), nullptr);
    TGame& game = *Form().Game();
    Form().show();
    QApplication::processEvents();
    EXPECT_EQ(CountRegions(game), pair.Regions);
    // Stops the test here if a side is missing, since both entries are dereferenced next.
    ASSERT_EQ(SideFactions(game).size(), 2u);
    TFaction& player = *SideFactions(game)[0];
    TFaction& friendFaction = *SideFactions(game)[1];
    EXPECT_EQ(player.Num, 3);
    EXPECT_EQ(friendFaction.Num, 4);

    // Every unit of both factions is listed under the player's side, on the level it is on.
    TUnitListPanel& list = *Form().UnitList();
    list.RegionCombo->setCurrentIndex(0);
    // Qt emits activated only for the user's choice, not for setCurrentIndex, so it is sent by
    // hand.
    emit list.RegionCombo->activated(0);
    list.MyFactionBtn->click();
    EXPECT_EQ(list.FactionCombo->currentText(), "<my side>");
    // Summed over both levels: a unit shown on neither makes its sum too small, one shown on both
    // too large. Units of any faction but the player's go into the second count, so a stranger's
    // would show up there.
    std::size_t listed[2] = {};
    for (TLevel level : {TLevel::Underworld, TLevel::Surface}) {
        Form().Document().SetLevel(level);
        QApplication::processEvents();
        for (TUnit* u : Listed())
            ++listed[u->Faction == &player ? 0 : 1];
        Shot(Form(), std::string("allies-window-") + pair.Name +
                         (level == TLevel::Surface ? "" : "-underworld") + ".png");
    }
    EXPECT_EQ(listed[0], player.Units.size());
    EXPECT_EQ(listed[1], friendFaction.Units.size());

    // Orders for one unit of each; the ally's unit page shows its skills.
    TUnit& mineUnit = *player.Units.front();
    TUnit& allyUnit = *friendFaction.Units.front();
    // The ally comes last, so its page is the one still open for the skill check and the picture.
    for (TUnit* u : {&mineUnit, &allyUnit}) {
        Form().Document().SetLevel(LevelOf(*u->Region));
        Select(*u);
        ASSERT_EQ(Form().Document().CurrentUnit(), u);
        TUnitPanel& page = *Form().UnitPanel();
        ASSERT_FALSE(page.OrderMemo->isReadOnly()) << u->Num;
        // Selecting everything makes the insertion replace the unit's earlier orders, hence
        // exactly one order is expected.
        page.OrderMemo->selectAll();
        page.OrderMemo->insertPlainText("work");
        EXPECT_EQ(Orders(*u), (std::vector<std::string>{"work"}));
    }
    EXPECT_GT(Form().UnitPanel()->SkillGrid->ViewRowCount(), 0) << "the ally's skills are known";
    Form().InfoPControl()->setCurrentWidget(Form().UnitPanel()->parentWidget());
    Shot(Form(), std::string("allies-ally-unit-") + pair.Name + ".png");

    // Each is saved to its faction's file, the current unit's faction offered first.
    for (TUnit* u : {&allyUnit, &mineUnit}) {
        Form().Document().SetLevel(LevelOf(*u->Region));
        Select(*u);
        // No faction has this number, so the check below also fails if the choice never opens.
        int offered = -1;
        TFactionChoiceForm::SetNextDriver([&](TFactionChoiceForm& d) {
            // Reads the offered faction and leaves it as it is.
            offered = d.Chosen();
            return true;
        });
        const std::string file =
            KeptOrdersPath(game, Form().Document().GameFolder(), u == &mineUnit ? 0 : 4);
        // Whatever the check says of the template's orders, they are saved.
        Form().OrdersDesk()->Recheck();
        const auto problems = Form().OrdersDesk()->Problems(u == &mineUnit ? 0 : 4);
        if (std::any_of(problems.begin(), problems.end(),
                        [](const TOrderProblem& p) { return p.Kind == TProblemKind::Error; }))
            TMessageBox::SetNextAnswer(true);
        // The answers must be queued before the trigger, which opens the dialogs.
        TFileDialog::SetNextFileName(QString::fromStdString(file));
        Form().SaveOrderAction()->trigger();
        EXPECT_EQ(offered, u->Faction->Num);
        const auto text = LoadFile(file);
        ASSERT_TRUE(text) << file;
        EXPECT_TRUE(text->starts_with("#atlantis " + std::to_string(u->Faction->Num)))
            << text->substr(0, 40);
        // The order must directly follow its unit's heading, indented by two spaces, with nothing
        // else on the line.
        EXPECT_NE(
            text->find("unit " + std::to_string(u->Num) + "; " + u->Name.str() + "\n  work\n"),
            std::string::npos)
            << file;
    }
}

// The last argument names each test by its pair, ending in /standard or /neworigins; GoogleTest
// needs these names unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Pairs, AlliesRealGameTest,
                         ::testing::Values(TPair{"standard", "standard-faction3",
                                                 "standard-faction4", 33},
                                           TPair{"neworigins", "neworigins-multilevel-faction3",
                                                 "neworigins-multilevel-faction4", 14}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace hq::test
