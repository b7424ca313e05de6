#include "controls/Dialogs.h"

#include "orders/NameForm.h"

#include <QLineEdit>
#include <QPushButton>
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
    EXPECT_EQ(TFileDialog::OpenFiles(nullptr, "Open", "/a", "Reports (*.rep)"),
              (QStringList{"/a/one.rep", "/a/two.rep"}));
    EXPECT_EQ(TFileDialog::SaveFile(nullptr, "Save", "/b", "Orders (*.ord)"), "/b/orders.ord");
    EXPECT_TRUE(TFileDialog::OpenFiles(nullptr, "Again", "/c", "").isEmpty()); // cancelled
    EXPECT_TRUE(TFileDialog::SaveFile(nullptr, "Again", "/c", "").isEmpty());
    ASSERT_EQ(TFileDialog::Requests().size(), 4u);
    EXPECT_EQ(TFileDialog::Requests()[0].Caption, "Open");
    EXPECT_EQ(TFileDialog::Requests()[0].Dir, "/a");
    EXPECT_EQ(TFileDialog::Requests()[0].Filter, "Reports (*.rep)");
    EXPECT_EQ(TFileDialog::Requests()[1].Caption, "Save");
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
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_EQ(form.Text(), "Nomads");
}
