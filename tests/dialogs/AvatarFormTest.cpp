// The avatars dialog and the avatars the unit list and unit page show.
#include "avatars/AvatarForm.h"

#include "DialogFixture.h"
#include "avatars/AvatarImages.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace hq::test {

// Puts two avatar packs on disk, one with pictures and one empty, and starts each test without
// filters or exported packs. The helpers add filters straight to the game and ask the form's
// avatar images which picture a unit gets.
class AvatarDialogTest : public DialogTest {
protected:
    void SetUp() override {
        // The base goes first, since it prepares the settings folder and the main form used below.
        DialogTest::SetUp();
        const std::string pack = settings.Home + "Avatars/forest";
        std::filesystem::create_directories(pack);
        std::filesystem::create_directories(settings.Home + "Avatars/empty");
        SaveLines(pack + "/pack.nfo", {"Forest Folk [ff] by Ann"});
        Picture(50, 50, Qt::red).save(QString::fromStdString(pack + "/archer.png"));
        Picture(100, 60, Qt::blue).save(QString::fromStdString(pack + "/druid.bmp"));
        SaveFile(pack + "/broken.png", "not a picture");
        // The packs are read from disk here, so this has to follow the writing of the files.
        Form().LoadAvatarPacks();
        Game().AvFilters.clear();
        settings.CurrentGame.ExportPacks.clear();
    }
    static QImage Picture(int w, int h, Qt::GlobalColor color) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(color);
        return image;
    }
    TAvFilter& Filter(const std::string& name, const std::string& pack, const std::string& avatar) {
        // The list holds pointers, so the returned reference stays valid when further filters are
        // added.
        Game().AvFilters.push_back(std::make_unique<TAvFilter>());
        TAvFilter& f = *Game().AvFilters.back();
        f.NameMask = name;
        f.PackKey = pack;
        f.AvatarName = avatar;
        return f;
    }
    // The result is 0 when nothing gives the unit a picture, 1 when one is found and 2 when the
    // pack named is not loaded. Draw returns the same codes for the last two.
    int State(const TUnit& u) { return Form().Avatars().State(Game().AvFilters, u); }
    int Draw(const TUnit& u, QPixmap& picture) {
        return Form().Avatars().DrawUnitAvatar(Game().AvFilters, u, picture);
    }
};

TEST_F(AvatarDialogTest, PacksArePicturesOfAnySizeAndUnreadableOnesAreNamed) {
    const TAvatarImages& images = Form().Avatars();
    ASSERT_EQ(images.Packs().size(), 3u);
    // A folder without a pack.nfo goes by its folder name, while forest takes the key ff from the
    // brackets in its file. An empty pack is no problem to report.
    EXPECT_EQ(images.Packs()[1].Key, "empty");
    const TAvPack& ff = images.Packs()[2];
    ASSERT_EQ(ff.Avatars.size(), 2u);
    EXPECT_EQ(ff.Avatars[0].Name, "archer");
    EXPECT_EQ(ff.Avatars[1].Name, "druid");
    ASSERT_EQ(images.Problems().size(), 1);
    EXPECT_TRUE(images.Problems()[0].contains("broken.png"));
    // 100 x 60 becomes 50 x 30, centred on the button face.
    const QImage druid = images.Picture("ff", "druid").toImage();
    ASSERT_EQ(druid.size(), QSize(50, 50));
    EXPECT_EQ(druid.pixelColor(25, 25), QColor(Qt::blue));
    // The scaled picture is 30 high in a square of 50, which leaves bands of 10 pixels above and
    // below. Row 2 lies in the upper one.
    EXPECT_NE(druid.pixelColor(25, 2), QColor(Qt::blue));
}

TEST_F(AvatarDialogTest, AGameWithoutFiltersShowsOneEmptyRowAndKeepsNone) {
    Run<TAvatarForm>(Form().AvatarsAction(), [&](TAvatarForm& d) {
        EXPECT_EQ(d.FilterGrid->rowCount(), 1);
        // A picture without a mask would give every unit that picture: it goes on closing.
        d.SelectPack(d.ItemOfPack("bin"));
        d.ImgGridSelectCell(0, 1);
        EXPECT_EQ(d.CurrentFilter()->AvatarName, "builtin2");
        d.CloseBtn->click();
    });
    // The row shown was only a blank to fill in. Without a mask it is dropped on closing, even
    // though a picture had been chosen.
    EXPECT_TRUE(Game().AvFilters.empty());
}

TEST_F(AvatarDialogTest, AFilterGivesMatchingUnitsTheChosenPicture) {
    Run<TAvatarForm>(Form().AvatarsAction(), [&](TAvatarForm& d) {
        d.SelectPack(d.ItemOfPack("ff"));
        EXPECT_EQ(d.PackLabel->text(), "ff by Ann");
        EXPECT_EQ(d.ShortLabel->text(), "ff");
        // Column 1 of the filter grid holds the name mask, which comes out as the second field of
        // the saved line.
        d.FilterGrid->item(0, 1)->setText("Captain");
        d.ImgGridSelectCell(0, 0);
        // An empty cell after the last picture changes nothing.
        d.ImgGridSelectCell(0, 3);
        d.ImgGridSelectCell(1, 0);
        EXPECT_EQ(d.CurrentFilter()->AvatarName, "archer");
        EXPECT_EQ(d.FilterPackLabel->text(), "Forest Folk");
        EXPECT_FALSE(d.Image->pixmap().isNull());
        Screenshot(d, "avatars.png");
        EXPECT_EQ(Unnamed(d), std::vector<std::string>{});
        d.CloseBtn->click();
    });
    ASSERT_EQ(Game().AvFilters.size(), 1u);
    // The filter works on the game once the dialog has closed: the captain matches the mask, the
    // rider does not.
    EXPECT_EQ(State(*captain), 1);
    EXPECT_EQ(State(*rider), 0);
    QPixmap picture;
    ASSERT_EQ(Draw(*captain, picture), 1);
    EXPECT_EQ(picture.toImage().pixelColor(25, 25), QColor(Qt::red));
    CloseAndSave();
    EXPECT_TRUE(HasLine(GameFileLines("game.dat"), "\"ff/archer\", \"Captain\", \"\", \"\""));
}

TEST_F(AvatarDialogTest, ATagGivesAPictureWhereNoFilterMatches) {
    // A tag in the description has the form [#a pack/avatar]. AvatarList counts from 0, so
    // builtin2 is entry 1.
    stranger->Description = "A trader [#a bin/builtin2]";
    beasts->Description = "[#a zoo/wolf]";
    EXPECT_EQ(State(*stranger), 1);
    EXPECT_EQ(State(*beasts), 2); // a pack that is not loaded
    QPixmap picture;
    ASSERT_EQ(Draw(*stranger, picture), 1);
    EXPECT_EQ(picture.toImage(), Form().Res().AvatarList[1].toImage());
    EXPECT_EQ(Draw(*beasts, picture), 2);
    // A filter wins over the tag.
    Filter("Merchant", "bin", "builtin3");
    ASSERT_EQ(Draw(*stranger, picture), 1);
    EXPECT_EQ(picture.toImage(), Form().Res().AvatarList[2].toImage());
}

// Both masks fit the captain, and the filter nearer the top decides. After the move Captain stands
// first, so builtin3, entry 2 of AvatarList, is drawn instead of builtin1.
TEST_F(AvatarDialogTest, MovingTheFirstFilterDownLetsTheSecondWin) {
    Filter("Cap", "bin", "builtin1");
    Filter("Captain", "bin", "builtin3");
    Run<TAvatarForm>(Form().AvatarsAction(), [&](TAvatarForm& d) {
        ASSERT_EQ(d.FilterGrid->rowCount(), 2);
        d.SetCurrentFilter(0);
        d.DownBtn->trigger();
        // The selection travels with the moved filter, so a second press acts on the same one.
        EXPECT_EQ(d.CurrentFilterIndex(), 1);
        EXPECT_EQ(d.FilterGrid->item(0, 1)->text(), "Captain");
        d.DownBtn->trigger(); // the last row stays
        EXPECT_EQ(d.CurrentFilterIndex(), 1);
        // Creating and deleting must leave the two real filters as they were, which the count and
        // the picture after closing confirm.
        d.CreateBtn->trigger();
        EXPECT_EQ(d.FilterGrid->rowCount(), 3);
        d.DeleteBtn->trigger();
        EXPECT_EQ(d.FilterGrid->rowCount(), 2);
    });
    ASSERT_EQ(Game().AvFilters.size(), 2u);
    QPixmap picture;
    Draw(*captain, picture);
    EXPECT_EQ(picture.toImage(), Form().Res().AvatarList[2].toImage());
}

TEST_F(AvatarDialogTest, ExportedPacksAreStoredInTheGameSettings) {
    // Set before the dialog opens, because the two lists are filled from it: ff is exported, and
    // bin and empty remain private.
    settings.CurrentGame.ExportPacks = {"ff"};
    Run<TAvatarForm>(Form().AvatarsAction(), [&](TAvatarForm& d) {
        EXPECT_EQ(d.ExportLV->count(), 1);
        EXPECT_EQ(d.PrivateLV->count(), 2);
        EXPECT_EQ(d.SelectedPack()->Key, "ff"); // the first exported pack is shown
        d.MovePack(d.ItemOfPack("bin"));
        EXPECT_EQ(d.ExportLV->count(), 2);
        EXPECT_EQ(d.SelectedPack()->Key, "bin");
        // MovePack sends a pack to the other list, whichever it is in. bin was moved to the
        // exported ones and ff goes back, so only bin is stored.
        d.MovePack(d.ItemOfPack("ff"));
    });
    EXPECT_EQ(settings.CurrentGame.ExportPacks, std::vector<std::string>{"bin"});
    CloseAndSave();
    EXPECT_TRUE(HasLine(GameFileLines("game.ini"), "ExportPacks=\"bin\""));
}

TEST_F(AvatarDialogTest, MarkedUnitsAndTheDoubleClickedPictureOpenTheDialog) {
    Filter("Captain", "bin", "builtin1");
    bool ran = false;
    // The driver has to wait in the queue beforehand, since the dialog opens and finishes while
    // the double click is still being delivered. Run does not fit here, as it needs a command to
    // trigger.
    QueueDriver<TAvatarForm>([&](TAvatarForm&) { ran = true; });
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(UnitPage().UnitImage, &click);
    EXPECT_TRUE(ran);
}

} // namespace hq::test
