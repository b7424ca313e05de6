#include "controls/Dialogs.h"

#include "orders/NameForm.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace hq;

namespace {

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetHeadlessDialogs(true);
        TMessageBox::ResetTestHooks();
        TFileDialog::ResetTestHooks();
    }
    void TearDown() override {
        SetHeadlessDialogs(false);
        TMessageBox::ResetTestHooks();
        TFileDialog::ResetTestHooks();
    }
};

} // namespace

TEST_F(DialogsTest, QuestionsTakeQueuedAnswersInOrder) {
    TMessageBox::SetNextAnswer(true);
    TMessageBox::SetNextAnswer(false);
    TMessageBox::Error(nullptr, "first"); // takes no answer
    EXPECT_TRUE(TMessageBox::YesNo(nullptr, "second", TAnswer::Yes));
    EXPECT_FALSE(TMessageBox::OkCancel(nullptr, "third"));
    EXPECT_FALSE(TMessageBox::YesNo(nullptr, "fourth", TAnswer::No)); // none left: No
    EXPECT_EQ(TMessageBox::PendingAnswers(), 0);
    TMessageBox::Warning(nullptr, "fifth");
    TMessageBox::Information(nullptr, "sixth");

    ASSERT_EQ(TMessageBox::Shown().size(), 6u);
    const TMessageKind kinds[] = {TMessageKind::Error,    TMessageKind::YesNo,
                                  TMessageKind::OkCancel, TMessageKind::YesNo,
                                  TMessageKind::Warning,  TMessageKind::Information};
    const char* texts[] = {"first", "second", "third", "fourth", "fifth", "sixth"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(TMessageBox::Shown()[i].Kind, kinds[i]) << i;
        EXPECT_EQ(TMessageBox::Shown()[i].Text, texts[i]) << i;
    }
    // Each question keeps the answer its default button gives.
    EXPECT_EQ(TMessageBox::Shown()[1].Default, TAnswer::Yes);
    EXPECT_EQ(TMessageBox::Shown()[3].Default, TAnswer::No);
    EXPECT_EQ(TMessageBox::ShownTexts(TMessageKind::YesNo), (QStringList{"second", "fourth"}));
}

// Save, Discard or Cancel: a Yes/No answer queued for it counts as Save or Discard, nothing
// queued as No, as for every question; a Cancel queued for a yes/no question counts as No.
TEST_F(DialogsTest, ThreeWayQuestionsAnswerSaveDiscardOrCancel) {
    const struct {
        std::vector<TAnswer> Queued;
        TAnswer Expected;
    } cases[] = {{{TAnswer::Yes}, TAnswer::Yes},
                 {{TAnswer::No}, TAnswer::No},
                 {{TAnswer::Cancel}, TAnswer::Cancel},
                 {{}, TAnswer::No}};
    for (const auto& c : cases) {
        for (TAnswer a : c.Queued)
            TMessageBox::SetNextAnswer(a);
        EXPECT_EQ(TMessageBox::SaveDiscardCancel(nullptr, "close?"), c.Expected);
    }
    TMessageBox::SetNextAnswer(TAnswer::Cancel);
    EXPECT_FALSE(TMessageBox::YesNo(nullptr, "sure?", TAnswer::No));
    EXPECT_EQ(TMessageBox::ShownTexts(TMessageKind::SaveDiscardCancel).size(), 4);
}

TEST_F(DialogsTest, FileDialogsReturnQueuedNamesAndRecordTheRequest) {
    TFileDialog::SetNextFileNames({"/a/one.rep", "/a/two.rep"});
    TFileDialog::SetNextFileName("/b/orders.ord");
    // One queued entry serves one call: both names go to OpenFiles together, which leaves the
    // single name for SaveFile.
    EXPECT_EQ(TFileDialog::OpenFiles(nullptr, "Open", "/a", "Reports (*.rep)"),
              (QStringList{"/a/one.rep", "/a/two.rep"}));
    EXPECT_EQ(TFileDialog::SaveFile(nullptr, "Save", "/b", "Orders (*.ord)"), "/b/orders.ord");
    EXPECT_TRUE(TFileDialog::OpenFiles(nullptr, "Again", "/c", "").isEmpty()); // cancelled
    EXPECT_TRUE(TFileDialog::SaveFile(nullptr, "Again", "/c", "").isEmpty());
    // Cancelled requests are recorded as well, hence four.
    ASSERT_EQ(TFileDialog::Requests().size(), 4u);
    EXPECT_EQ(TFileDialog::Requests()[0].Caption, "Open");
    EXPECT_EQ(TFileDialog::Requests()[0].Dir, "/a");
    EXPECT_EQ(TFileDialog::Requests()[0].Filter, "Reports (*.rep)");
    EXPECT_EQ(TFileDialog::Requests()[1].Caption, "Save");
}

// The real save dialog, its choices made by a timer: an existing file is written over only
// after a question whose default is No (No goes back to the dialog), except the program's own.
TEST_F(DialogsTest, SavingOverAnExistingFileAsksUnlessTheFileIsTheProgramsOwn) {
    SetHeadlessDialogs(false);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString kept = dir.filePath("dec_2.ord"), other = dir.filePath("other.ord"),
                  fresh = dir.filePath("fresh.ord");
    for (const QString& path : {kept, other}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct TCase {
        QStringList Chosen; // what the player picks in each dialog shown
        std::vector<TAnswer> Answers;
        QString Result;
        int Questions;
    } cases[] = {
        {{fresh}, {}, fresh, 0},
        {{kept}, {}, kept, 0},
        {{other}, {TAnswer::Yes}, other, 1},
        {{other, fresh}, {TAnswer::No}, fresh, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Result.toStdString());
        TMessageBox::ResetTestHooks();
        for (TAnswer a : c.Answers)
            TMessageBox::SetNextAnswer(a);
        QStringList picks = c.Chosen;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d || picks.isEmpty()) return;
            // Typed into the name box, as a player does: selecting waits for the folder's listing.
            d->findChild<QLineEdit*>("fileNameEdit")->setText(picks.takeFirst());
            static_cast<QDialog*>(d)->accept(); // the file dialog's own accept, as Save does
        });
        driver.start(10);
        EXPECT_EQ(TFileDialog::SaveFile(nullptr, "Save Order", kept, "Orders (*.ord)", kept),
                  c.Result);
        EXPECT_TRUE(picks.isEmpty());
        const QStringList asked = TMessageBox::ShownTexts(TMessageKind::YesNo);
        ASSERT_EQ(asked.size(), c.Questions);
        for (const TShownMessage& m : TMessageBox::Shown()) {
            EXPECT_EQ(m.Text, "\"other.ord\" already exists. Write over it?");
            EXPECT_EQ(m.Default, TAnswer::No);
        }
    }
}

TEST_F(DialogsTest, NameFormGivesTheEditedTextOrNothing) {
    TNameForm::SetNextResult(QString("Forest Owls"));
    EXPECT_EQ(TNameForm::Ask(nullptr, "Name", "old"), std::optional<QString>("Forest Owls"));
    EXPECT_EQ(TNameForm::LastCaption(), "Name");
    EXPECT_EQ(TNameForm::LastText(), "old");
    TNameForm::SetNextResult(std::nullopt);
    EXPECT_EQ(TNameForm::Ask(nullptr, "Name", "old"), std::nullopt);
    EXPECT_EQ(TNameForm::Ask(nullptr, "Name", "old"), std::nullopt); // headless: cancelled

    // The form itself: caption, text and buttons.
    TNameForm form;
    form.SetCaption("Rename game");
    form.SetText("Wanderers");
    EXPECT_EQ(form.windowTitle(), "Rename game");
    EXPECT_EQ(form.NameEdit->text(), "Wanderers");
    EXPECT_TRUE(form.OkBtn->isDefault());
    TNameForm::SetNextResult(QString("Nomads"));
    // The queued result also stands in for the user on a form object, replacing "Wanderers"
    // without a click.
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_EQ(form.Text(), "Nomads");
}
