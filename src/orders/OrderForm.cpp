#include "orders/OrderForm.h"

#include "controls/HelpContext.h"
#include "controls/QtText.h"
#include "orders/EditorNames.h"
#include "orders/OrderCheck.h"
#include "orders/OrdersReader.h"
#include "orders/RuleSet.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace hq {

namespace {

enum TColumn { LineColumn, UnitColumn, ProblemColumn };

} // namespace

TOrderForm::TOrderForm(TGame& game, QWidget* parent)
    : TDrivenDialog(parent), game_(game), rules_(RuleSetOfGame(game, {})) {
    setWindowTitle("Orders");
    SetHelpContext(this, THelpContext::Orders);
    OrderMemo = new TOrderEditor(this);
    OrderMemo->setAccessibleName("Orders file");
    OrderMemo->setAccessibleDescription("The orders of the turn; edits are read back on closing");
    OrderMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    OrderMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The window's text is what goes out; the server never reads a last line without its end.
    OrderMemo->SetCheck(
        [this](const std::string& text) { return CheckOrdersText(text + "\n", rules_, &game_); });
    ProblemList = new QTreeWidget(this);
    ProblemList->setAccessibleName("Problems of the orders");
    ProblemList->setAccessibleDescription("Enter or a double click goes to the problem's line");
    ProblemList->setHeaderLabels({"Line", "Unit", "Problem"});
    ProblemList->setRootIsDecorated(false);
    ProblemList->setUniformRowHeights(true);
    ProblemList->header()->setStretchLastSection(true);
    ProblemList->installEventFilter(this);
    connect(ProblemList, &QTreeWidget::itemDoubleClicked, this, [this] { ShowProblemLine(); });
    connect(OrderMemo, &TOrderEditor::problemsChanged, this, [this] { FillProblems(); });
    auto* caption = new QLabel("&Problems:", this);
    caption->setBuddy(ProblemList);
    // Somewhere for Tab to go: closing reads the orders back, as Escape does.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->addWidget(OrderMemo, 4);
    layout->addWidget(caption);
    layout->addWidget(ProblemList, 1);
    layout->addWidget(buttons);
    SetRuleSet(rules_);
    resize(520, 560);
}

void TOrderForm::SetRuleSet(TRuleSet rules) {
    rules_ = rules;
    OrderMemo->SetNames(std::make_shared<TEditorNames>(rules_, &game_), TEditScope::File);
    OrderMemo->CheckNow();
}

void TOrderForm::SetLines(const TStringList& lines) {
    QStringList text;
    for (const std::string& l : lines)
        text << ToQString(l);
    OrderMemo->setPlainText(text.join('\n'));
    OrderMemo->moveCursor(QTextCursor::Start);
    OrderMemo->CheckNow();
}

QString TOrderForm::Text() const {
    return OrderMemo->toPlainText();
}

void TOrderForm::FillProblems() {
    ProblemList->clear();
    for (const TOrderProblem& p : OrderMemo->Problems()) {
        const bool error = p.Kind == TProblemKind::Error;
        auto* row = new QTreeWidgetItem(ProblemList);
        row->setText(LineColumn, QString::number(p.Line));
        row->setData(LineColumn, Qt::UserRole, p.Line);
        row->setText(UnitColumn, p.Unit ? QString::number(p.Unit) : QString());
        row->setText(ProblemColumn, ToQString(KindAndMessage(p)));
        row->setForeground(ProblemColumn, error ? QColor(176, 0, 0) : QColor(128, 80, 0));
    }
    ProblemList->resizeColumnToContents(LineColumn);
    ProblemList->resizeColumnToContents(UnitColumn);
    if (ProblemList->topLevelItemCount() > 0 && !ProblemList->currentItem())
        ProblemList->setCurrentItem(ProblemList->topLevelItem(0));
}

void TOrderForm::ShowProblemLine() {
    const QTreeWidgetItem* row = ProblemList->currentItem();
    if (!row) return;
    OrderMemo->GoToLine(row->data(LineColumn, Qt::UserRole).toInt());
    OrderMemo->setFocus(Qt::OtherFocusReason);
}

bool TOrderForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ProblemList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ShowProblemLine();
            return true; // not the dialog's: Enter does not close it
        }
    }
    return TDrivenDialog::eventFilter(watched, event);
}

bool TOrderForm::ReadBack() {
    const std::string text = ToLatin1(Text());
    try {
        ReadOrdersText(game_, text);
    } catch (const ENaN& e) {
        TMessageBox::Error(this, QString::fromLocal8Bit(e.what()));
        return false;
    }
    return true;
}

void TOrderForm::done(int result) {
    if (!ReadBack()) return; // the window stays open for the correction
    TDrivenDialog::done(result);
}

} // namespace hq
