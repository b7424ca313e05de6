// The orders editor as the player types in it, in the orders window and on the unit page:
// completion by Ctrl+Space and after a pause, taking an entry with Enter or Tab, marks on bad
// lines with their messages for the eye and for screen readers, and the window's problem list.
#include "OrderHelpers.h"
#include "PanelFixture.h"
#include "orders/ComposeOrders.h"
#include "orders/OrderForm.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTextBlock>
#include <QThread>
#include <QToolTip>
#include <QTreeWidget>

namespace hq::test {
namespace {

// Runs the event loop until the condition holds; false when it never does.
bool Eventually(const std::function<bool()>& holds) {
    QElapsedTimer waited;
    waited.start();
    while (!holds()) {
        if (waited.elapsed() > 5000) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

void DoubleClick(QWidget* w, QPoint at) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

class OrderEditorTest : public PanelTest {
protected:
    // A key as the application delivers it: to the open list first, as a popup takes keys.
    static void Press(TOrderEditor* editor, int key, Qt::KeyboardModifiers mods = {},
                      const QString& text = {}) {
        QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                        : static_cast<QWidget*>(editor);
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(to, &press);
    }
    static void Type(TOrderEditor* editor, const QString& text) {
        for (const QChar c : text)
            Press(editor, c == ' ' ? Qt::Key_Space : Qt::Key_A, {}, QString(c));
    }
    static QString Line(TOrderEditor* editor) { return editor->textCursor().block().text(); }
    static QStringList Entries(TOrderEditor* editor) {
        QStringList texts;
        QAbstractItemModel* m = editor->Completer()->completionModel();
        for (int r = 0; r < m->rowCount(); ++r)
            texts << m->index(r, 0).data(Qt::AccessibleTextRole).toString();
        return texts;
    }
    // The orders window on the game's orders, shown and active, the cursor at the end of the
    // line that holds `after`.
    void OpenWindow(TOrderForm& w, const QString& after) {
        w.SetLines(ComposeOrders(*Form().Game()));
        w.show();
        QApplication::setActiveWindow(&w);
        w.OrderMemo->setFocus();
        QTextCursor c = w.OrderMemo->document()->find(after);
        ASSERT_FALSE(c.isNull()) << after.toStdString();
        c.movePosition(QTextCursor::EndOfBlock);
        w.OrderMemo->setTextCursor(c);
    }
    void Shot(QWidget& w, const QString& name) { w.grab().save(ScreenshotPath(name)); }
};

TEST_F(OrderEditorTest, CompletionOpensByKeyAndAfterAPauseAndTakesTheEntry) {
    city->TurnNum = 2;
    TOrderForm w(*Form().Game(), &Form());
    OpenWindow(w, "unit 101; Captain");
    TOrderEditor* e = w.OrderMemo;
    Press(e, Qt::Key_Return);
    Type(e, "  gi");
    Press(e, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(e->CompletionShown());
    EXPECT_EQ(Entries(e).value(0), "give, give (<unit>|0) (unit|(all|<number>) [unfinished] "
                                   "(<item>|<class>) [except <number>])");
    Press(e, Qt::Key_Return);
    EXPECT_FALSE(e->CompletionShown());
    EXPECT_EQ(Line(e), "  give");
    // After a blank and a pause the list opens by itself: the region's units, named.
    Type(e, " ");
    ASSERT_TRUE(Eventually([&] { return e->CompletionShown(); }));
    EXPECT_EQ(Entries(e).mid(0, 3),
              (QStringList{"102, Riders, Iron Wolves", "103, Caravan, Iron Wolves",
                           "201, Merchant, Sea Traders"}));
    // Typing narrows the open list; Down and Tab take the second entry and stay here.
    Type(e, "Wol");
    EXPECT_EQ(Entries(e), QStringList{"999, Wolves, Monsters"});
    Type(e, "x");
    EXPECT_FALSE(e->CompletionShown()) << "nothing fits any more";
    Press(e, Qt::Key_Backspace);
    Press(e, Qt::Key_Backspace);
    Press(e, Qt::Key_Backspace);
    Press(e, Qt::Key_Backspace);
    Type(e, "1");
    Press(e, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(e->CompletionShown());
    Press(e, Qt::Key_Down);
    Press(e, Qt::Key_Tab);
    EXPECT_EQ(Line(e), "  give 103");
    EXPECT_EQ(w.focusWidget(), e);
    // Escape closes the list and leaves the text and the window as they are.
    Type(e, " 1 ");
    Press(e, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(e->CompletionShown());
    EXPECT_EQ(Entries(e).mid(0, 2), (QStringList{"leader, LEAD, 1 held", "sword, SWOR, 2 held"}));
    Shot(*e->Completer()->popup(), "orders-editor-completion.png");
    Press(e, Qt::Key_Escape);
    EXPECT_FALSE(e->CompletionShown());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Line(e), "  give 103 1 ");
    // Tab with no list open leaves the editor and types nothing.
    QApplication::setActiveWindow(&w);
    e->setFocus();
    Press(e, Qt::Key_Tab, {}, "\t");
    EXPECT_NE(QApplication::focusWidget(), e);
    EXPECT_FALSE(w.Text().contains('\t'));
}

TEST_F(OrderEditorTest, ABadLineIsMarkedAndTheListGoesToIt) {
    city->TurnNum = 2; // the game knows no password: the header gets a warning
    TOrderForm w(*Form().Game(), &Form());
    OpenWindow(w, "unit 102; Riders");
    TOrderEditor* e = w.OrderMemo;
    ASSERT_EQ(w.ProblemList->topLevelItemCount(), 1);
    ASSERT_TRUE(e->MarkOf(1));
    EXPECT_EQ(e->MarkOf(1)->Kind, TProblemKind::Warning);
    Press(e, Qt::Key_Return);
    Type(e, "  dance");
    const int line = e->textCursor().blockNumber() + 1;
    ASSERT_TRUE(Eventually([&] { return e->MarkOf(line) != nullptr; }));
    EXPECT_EQ(e->MarkOf(line)->Kind, TProblemKind::Error);
    const QString said = "Line " + QString::number(line) + ": error: dance is not a valid order.";
    EXPECT_EQ(e->MarkText(line), said);
    // The mark's tool tip, the margin's list for a screen reader, the cursor line's description.
    const QRect r = e->MarkRect(line);
    QHelpEvent hover(QEvent::ToolTip, r.center(), e->Margin()->mapToGlobal(r.center()));
    QApplication::sendEvent(e->Margin(), &hover);
    EXPECT_EQ(QToolTip::text(), said);
    QAccessibleInterface* margin = QAccessible::queryAccessibleInterface(e->Margin());
    ASSERT_EQ(margin->childCount(), 2);
    EXPECT_EQ(margin->child(1)->text(QAccessible::Name), said);
    EXPECT_EQ(margin->child(1)->role(), QAccessible::ListItem);
    const QString description =
        QAccessible::queryAccessibleInterface(e)->text(QAccessible::Description);
    EXPECT_TRUE(description.endsWith(said)) << description.toStdString();
    w.resize(520, 480);
    QApplication::processEvents();
    Shot(w, "orders-editor-marks.png");

    // The list holds the file's problems; Enter on one goes to its line, the window stays.
    ASSERT_EQ(w.ProblemList->topLevelItemCount(), 2);
    QTreeWidgetItem* dance = w.ProblemList->topLevelItem(1);
    EXPECT_EQ(dance->text(0).toInt(), line);
    EXPECT_EQ(dance->text(1), "102");
    EXPECT_EQ(dance->text(2), "error: dance is not a valid order.");
    e->GoToLine(1);
    w.ProblemList->setFocus();
    w.ProblemList->setCurrentItem(dance);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w.ProblemList, &enter);
    EXPECT_EQ(e->textCursor().blockNumber() + 1, line);
    EXPECT_EQ(QApplication::focusWidget(), e);
    EXPECT_TRUE(w.isVisible());
    // So does a double click.
    QTreeWidgetItem* header = w.ProblemList->topLevelItem(0);
    w.ProblemList->setCurrentItem(header);
    const QRect row = w.ProblemList->visualItemRect(header);
    DoubleClick(w.ProblemList->viewport(), row.center());
    EXPECT_EQ(e->textCursor().blockNumber() + 1, 1);
    // Fixed, the mark goes.
    e->GoToLine(line);
    QTextCursor c = e->textCursor();
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    e->CheckNow();
    EXPECT_FALSE(e->MarkOf(line));
    EXPECT_EQ(w.ProblemList->topLevelItemCount(), 1);
    EXPECT_EQ(UnnamedControls(w), std::vector<std::string>{});
}

TEST_F(OrderEditorTest, TheUnitPageCompletesAndMarksTheUnitsOwnOrders) {
    captain->Orders = {"work"};
    Form().show();
    SelectUnit(rider);
    SelectUnit(captain);
    Form().InfoPControl()->setCurrentIndex(1);
    UnitPage().UnitTabs->setCurrentIndex(TUnitPanel::utOrders);
    QApplication::setActiveWindow(&Form());
    TOrderEditor* e = UnitPage().OrderMemo;
    e->setFocus();
    e->moveCursor(QTextCursor::End);
    ASSERT_EQ(e->toPlainText(), "work");
    Press(e, Qt::Key_Return);
    Type(e, "give 2");
    Press(e, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(e->CompletionShown());
    EXPECT_EQ(Entries(e), QStringList{"201, Merchant, Sea Traders"});
    Press(e, Qt::Key_Enter);
    Type(e, " 5 swords");
    EXPECT_EQ(Orders(*captain), (std::vector<std::string>{"work", "give 201 5 swords"}));
    ASSERT_TRUE(Eventually([&] { return e->MarkOf(2) != nullptr; }));
    EXPECT_TRUE(e->MarkText(2).startsWith("Line 2: ")) << e->MarkText(2).toStdString();
    EXPECT_FALSE(e->MarkOf(1));
    Shot(*Form().UnitSheet(), "orders-editor-unit-page.png");
    // Another faction's unit: nothing to complete, nothing marked.
    SelectUnit(stranger);
    EXPECT_FALSE(e->Complete());
    EXPECT_TRUE(e->Marks().empty());
}

} // namespace
} // namespace hq::test
