/*
 * Shows a turn's orders in an editor with the list of their problems below, and reads the edited
 * text back into the game. Text comes in through SetLines, or through the composer given to
 * SetFactions; each check of the editor refills the list, from which a row leads back to its line.
 * Closing the window and changing the faction both go through ReadBack first, and a number that
 * cannot be read stops either. faction_ says whose text is on the screen, with 0 for the first
 * faction of the list, so it must change only after the old text has been read back.
 */
#include "orders/OrderForm.h"

#include "controls/HelpContext.h"
#include "controls/QtText.h"
#include "model/Game.h"
#include "orders/ComposeOrders.h"
#include "orders/EditorNames.h"
#include "orders/OrderCheck.h"
#include "orders/OrdersReader.h"
#include "orders/RuleSet.h"
#include "report/RepRead.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace hq {

namespace {

// The order must match the header labels set in the constructor.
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
    // The filter sees Enter before the list and the dialog do.
    ProblemList->installEventFilter(this);
    connect(ProblemList, &QTreeWidget::itemDoubleClicked, this, [this] { ShowProblemLine(); });
    connect(OrderMemo, &TOrderEditor::problemsChanged, this, [this] { FillProblems(); });
    auto* caption = new QLabel("&Problems:", this);
    caption->setBuddy(ProblemList);
    // Somewhere for Tab to go: closing reads the orders back, as Escape does.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so it takes the same way as Escape: reject, then done,
    // which reads the orders back.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    FactionCombo = new QComboBox(this);
    FactionCombo->setAccessibleName("Faction whose orders are shown");
    factionCaption_ = new QLabel("&Faction:", this);
    factionCaption_->setBuddy(FactionCombo);
    auto* factionRow = new QHBoxLayout;
    factionRow->setContentsMargins(4, 4, 4, 0);
    factionRow->addWidget(factionCaption_);
    factionRow->addWidget(FactionCombo, 1);
    factionCaption_->hide();
    FactionCombo->hide();
    // The activated signal comes only from the user's choice, not from setCurrentIndex, so
    // ChooseFaction can put the old entry back without being called again.
    connect(FactionCombo, &QComboBox::activated, this,
            [this](int index) { ChooseFaction(FactionCombo->itemData(index).toInt()); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->addLayout(factionRow);
    layout->addWidget(OrderMemo, 4);
    layout->addWidget(caption);
    layout->addWidget(ProblemList, 1);
    layout->addWidget(buttons);
    // Comes after the check and problemsChanged are connected, since it runs the first check.
    SetRuleSet(rules_);
    resize(520, 560);
}

// SetNames drops the marks found under the old rules, and CheckNow finds them again under the new.
// The check reads rules_ when it runs, so rules_ is set first.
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
    // Checks now, so that the list fits the new text without the typing pause.
    OrderMemo->CheckNow();
}

void TOrderForm::SetFactions(const std::vector<std::pair<int, std::string>>& factions, int current,
                             TComposer compose) {
    compose_ = std::move(compose);
    FactionCombo->clear();
    for (const auto& [num, name] : factions)
        FactionCombo->addItem(ToQString(name), num);
    const bool several = factions.size() > 1;
    FactionCombo->setVisible(several);
    factionCaption_->setVisible(several);
    // A number that is not in the list gives -1 and falls back to the first entry. With factions
    // 12 and 40, a current of 40 gives index 1 and faction_ 40, while 12 or an unknown 99 gives
    // index 0 and faction_ 0.
    const int index = std::max(FactionCombo->findData(current), 0);
    FactionCombo->setCurrentIndex(index);
    faction_ = index == 0 ? 0 : current;
    if (compose_) SetLines(compose_(faction_));
}

void TOrderForm::ChooseFaction(int faction) {
    const int index = FactionCombo->findData(faction);
    if (index < 0) return;
    // Both values follow the rule that the first entry counts as 0. With 12 and 40 listed and 40
    // on the screen, choosing 12 makes now 0 and shown 1, the index to return to if the change is
    // refused.
    const int now = index == 0 ? 0 : faction;
    const int shown = faction_ == 0 ? 0 : FactionCombo->findData(faction_);
    if (now == faction_ || !compose_) {
        FactionCombo->setCurrentIndex(shown);
        return;
    }
    // The text shown goes into its faction's units first; a unit line without a number
    // keeps it on the screen for the correction.
    if (!ReadBack()) {
        FactionCombo->setCurrentIndex(shown);
        return;
    }
    // Only now, because ReadBack uses faction_ to decide whose orders the text holds.
    faction_ = now;
    FactionCombo->setCurrentIndex(index);
    SetLines(compose_(faction_));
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
        // The line number is also stored as data, from which ShowProblemLine takes it.
        row->setData(LineColumn, Qt::UserRole, p.Line);
        row->setText(UnitColumn, p.Unit ? QString::number(p.Unit) : QString());
        row->setText(ProblemColumn, ToQString(KindAndMessage(p)));
        row->setForeground(ProblemColumn, error ? QColor(176, 0, 0) : QColor(128, 80, 0));
    }
    ProblemList->resizeColumnToContents(LineColumn);
    ProblemList->resizeColumnToContents(UnitColumn);
    // With a current row, Enter works as soon as the list gets the focus.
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

// Returns false only when a number could not be read, after telling the user; other exceptions
// pass on to the caller. A faction_ of 0, one that yields no faction and the player's own all take
// the plain way.
bool TOrderForm::ReadBack() {
    const std::string text = ToLatin1(Text());
    try {
        TFaction* ally = faction_ != 0 ? OrdersFaction(game_, faction_) : nullptr;
        if (!ally || ally == game_.PlayerFaction()) {
            ReadOrdersText(game_, text);
        } else {
            // An ally's text carries the ally's password, not the player's.
            const std::vector<std::string_view> lines = SplitLineViews(text);
            // Finds the first line containing "#atlantis"; without one, header equals the number
            // of lines. The lines are views into text, which must outlive them.
            size_t header = 0;
            while (header < lines.size() && !Contains(lines[header], "#atlantis"))
                ++header;
            // The game's password is lent to the ally while its text is read. If own is A, the
            // ally's is B and the reading changes it to C, the exchange stores C for the ally and
            // puts A back.
            const std::string own = game_.Password;
            game_.Password = FactionPassword(game_, faction_);
            try {
                ReadTemplateLines(game_, ally, lines, header);
            } catch (...) {
                // The same swap back on failure, since the player would otherwise be left with the
                // ally's password. The rethrow lets the handler below report a bad number.
                SetFactionPassword(game_, faction_, std::exchange(game_.Password, own));
                throw;
            }
            SetFactionPassword(game_, faction_, std::exchange(game_.Password, own));
        }
    } catch (const ENaN& e) {
        TMessageBox::Error(this, QString::fromLocal8Bit(e.what()));
        return false;
    }
    return true;
}

// Accepting, rejecting and closing the window all end here. An exec with a driver or with headless
// dialogs sets its result without calling done, so it does not read the orders back by itself.
void TOrderForm::done(int result) {
    if (!ReadBack()) return; // the window stays open for the correction
    TDrivenDialog::done(result);
}

} // namespace hq
