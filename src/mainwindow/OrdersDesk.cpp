/*
 * Saves, copies and shows the player's orders, keeps them in files as they are edited, and checks
 * them for problems. A timer drives Tick, which compares a fingerprint of the orders with the last
 * one seen, rechecks after a change and calls Flush once the orders have stayed the same for a
 * whole interval. turn_, seen_ and dirty_ carry this state, and GameShown sets them anew after
 * reading kept orders back. The orders not in use, the template's or the player's own, wait in
 * other_ so that they can be swapped. Faction 0 stands for the player throughout.
 */
#include "mainwindow/OrdersDesk.h"

#include "controls/Dialogs.h"
#include "controls/QtText.h"
#include "mainwindow/BoxPrompts.h"
#include "mainwindow/FactionChoice.h"
#include "mainwindow/GameDocument.h"
#include "model/Game.h"
#include "orders/ComposeOrders.h"
#include "orders/KeptOrders.h"
#include "orders/OrderForm.h"
#include "settings/Config.h"
#include "text/AtlaDate.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTimer>

namespace hq {

namespace {

// The keeping of the orders fails quietly while its message is open: one message, not
// one per tick.
class TKeepingPrompts : public TBoxPrompts {
public:
    TKeepingPrompts(QWidget* parent, QTimer& timer) : TBoxPrompts(parent), timer_(timer) {}
    void ShowError(const std::string& message) override {
        // The message box runs its own event loop, in which the timer would go on firing and try
        // the failed writing again. Starting it afterwards begins a full interval.
        timer_.stop();
        TBoxPrompts::ShowError(message);
        timer_.start();
    }

private:
    QTimer& timer_;
};

} // namespace

TOrdersDesk::TOrdersDesk(TGameDocument& document, QWidget* dialogParent)
    : QObject(dialogParent), doc_(document), dialogParent_(dialogParent) {
    templateAction_ = new QAction("Go Back to the Template's Orders", this);
    templateAction_->setEnabled(false);
    connect(templateAction_, &QAction::triggered, this, [this] { SwapTemplateOrders(); });
    timer_ = new QTimer(this);
    timer_->setInterval(KeepDelayMs);
    connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
    // Runs from the start, even with no game open; Tick returns at once then.
    timer_->start();
}

TComposeOptions TOrdersDesk::ComposeOptions(int faction) const {
    TComposeOptions options;
    // Read from the settings at each call, so a changed setting counts from the next composing on.
    options.ExportPacks = doc_.Settings().CurrentGame.ExportPacks;
    options.Faction = faction;
    return options;
}

std::vector<std::string> TOrdersDesk::Composed(const TGame& game, int faction) const {
    return ComposeFactionOrders(game, faction, ComposeOptions(faction));
}

// The player's faction is 0 to the orders' functions, whatever its number.
static int OrdersNumber(const TGame& game, int faction) {
    const TFaction* player = game.PlayerFaction();
    // With player 12, faction 12 becomes 0 and faction 7 stays 7. Without a player faction every
    // number stays as it is.
    return player && faction == player->Num ? 0 : faction;
}

// The factions whose orders are written and kept, 0 for the player's (first).
static std::vector<int> WrittenFactions(const TGame& game) {
    std::vector<int> factions;
    for (int num : OrderFactions(game))
        factions.push_back(OrdersNumber(game, num));
    // The list is never empty: with no faction found, the player's orders are still written and
    // checked.
    if (factions.empty()) factions.push_back(0);
    return factions;
}

int TOrdersDesk::PreferredFaction() const {
    const TGame* game = doc_.Game();
    const TUnit* unit = doc_.CurrentUnit();
    if (!game || !unit || !unit->Faction) return 0;
    // The unit's faction counts only if OrdersFaction gives that very faction for its number. For
    // any other unit, as without a game or a current unit, the player's orders are preferred.
    if (OrdersFaction(*game, unit->Faction->Num) != unit->Faction) return 0;
    return OrdersNumber(*game, unit->Faction->Num);
}

std::vector<TOrderProblem> TOrdersDesk::Problems(int faction) const {
    if (faction == 0) return problems_;
    // Recheck fills allies_ only for the factions written; another faction gets an empty list
    // rather than a new entry in the map.
    const auto it = allies_.find(faction);
    return it == allies_.end() ? std::vector<TOrderProblem>{} : it->second;
}

// Whose orders a command works on: asked only when the player writes several factions'.
static std::optional<int> AskFaction(QWidget* parent, const QString& title, const TGame& game,
                                     int preferred) {
    const TFaction* player = game.PlayerFaction();
    // The form works with real faction numbers, so 0 is turned into the player's number for it and
    // the answer is turned back: for player 12, 0 is shown as 12 and a chosen 12 returns 0. No
    // value means the question was cancelled.
    const int shown = preferred == 0 && player ? player->Num : preferred;
    const std::optional<int> chosen = TFactionChoiceForm::Ask(parent, title, game, shown);
    if (!chosen) return std::nullopt;
    return OrdersNumber(game, *chosen);
}

// The question before saving orders the server would refuse in part; warnings (queued
// moves, a tight purse) are no reason to stop the player, and are told after saving.
static QString ErrorsQuestion(const std::vector<TOrderProblem>& problems, size_t errors) {
    QString text =
        QString("The orders have %1 %2:\n").arg(errors).arg(errors == 1 ? "error" : "errors");
    size_t listed = 0;
    for (const TOrderProblem& p : problems) {
        if (p.Kind != TProblemKind::Error) continue;
        // Ten errors are listed; the eleventh adds only the dots. The count in the first line is
        // still of all errors.
        if (++listed > 10) {
            text += "\n...";
            break;
        }
        // The problem is formatted with an empty name and its first character is cut off. That
        // text must not be empty, as substr(1) would throw.
        text += "\nLine " + ToQString(FormatProblem("", p).substr(1));
    }
    return text + "\n\nSave them anyway?";
}

void TOrdersDesk::SaveOrder() {
    TGame* game = doc_.Game();
    if (!game || game->CurTurn().Num <= 0) return;
    const std::optional<int> faction =
        AskFaction(dialogParent_, "Save Order", *game, PreferredFaction());
    if (!faction) return;
    // Edits made since the last tick are not in problems_ yet, so the check runs again before its
    // errors are counted.
    Recheck();
    const std::vector<TOrderProblem> problems = Problems(*faction);
    const size_t errors = std::count_if(problems.begin(), problems.end(), [](const auto& p) {
        return p.Kind == TProblemKind::Error;
    });
    if (errors > 0 &&
        !TMessageBox::YesNo(dialogParent_, ErrorsQuestion(problems, errors), TAnswer::No))
        return;
    // The orders the program keeps are this file: writing over it asks nothing.
    const QString kept =
        QString::fromLocal8Bit(KeptOrdersPath(*game, doc_.GameFolder(), *faction).c_str());
    const QString file = TFileDialog::SaveFile(dialogParent_, "Save Order", kept,
                                               "Orders (*.ord);;All files (*)", kept);
    if (file.isEmpty()) return;
    TBoxPrompts prompts(dialogParent_);
    // Attempt gives false when the writing failed; the player is then not told that the orders
    // were saved.
    if (!Attempt(prompts, "Saving the orders", [&] {
            return WriteOrdersFile(file.toLocal8Bit().toStdString(), Composed(*game, *faction));
        }))
        return;
    // Whatever is not an error counts as a warning: 5 problems with 2 errors leave 3.
    const size_t warnings = problems.size() - errors;
    QString saved = "The orders were saved to " + file + ".";
    if (warnings > 0)
        saved += QString(" The check warns of %1 %2; the unit list marks the units.")
                     .arg(warnings)
                     .arg(warnings == 1 ? "thing" : "things");
    emit message(saved);
}

void TOrdersDesk::CopyOrder() {
    const TGame* game = doc_.Game();
    if (!game) return;
    const std::optional<int> faction =
        AskFaction(dialogParent_, "Copy Order", *game, PreferredFaction());
    if (!faction) return;
    QApplication::clipboard()->setText(ToQString(OrdersClipboardText(Composed(*game, *faction))));
}

void TOrdersDesk::ViewOrder() {
    TGame* game = doc_.Game();
    if (!game) return;
    TOrderForm window(*game, dialogParent_);
    window.SetRuleSet(rules_);
    TComposeOptions options = ComposeOptions();
    // The window's text is composed without described lines, unlike that of Save Order and Copy
    // Order, which keep the default.
    options.DescribeLines = false;
    // With allies' orders to write, the window offers each faction's, the current unit's first.
    window.SetFactions(OrderFactionNames(*game),
                       PreferredFaction() == 0 && game->PlayerFaction() ? game->PlayerFaction()->Num
                                                                        : PreferredFaction(),
                       [game, options](int faction) {
                           // A copy for each call, so that the faction of one call does not stay
                           // in the shared options.
                           TComposeOptions o = options;
                           o.Faction = faction;
                           return ComposeFactionOrders(*game, faction, o);
                       });
    window.exec();
    // The window works on the game itself, so its edits are announced when it closes. Tick then
    // notes them at once instead of at the next interval.
    doc_.UnitsEdited();
    Tick();
}

void TOrdersDesk::GameShown() {
    TGame* game = doc_.Game();
    // While turn_ is null Flush returns without writing, so a call during the loading does not
    // write over the kept orders.
    turn_ = nullptr;
    if (!game) return;
    // Must come before Recheck at the end, which checks the orders against these rules.
    rules_ = RuleSetOfGame(
        *game, ReportPaths(doc_.Settings().Home, game->Name, doc_.Settings().CurrentGame.Reports));
    TKeptOrders kept = LoadKeptOrders(*game, doc_.GameFolder(), ComposeOptions());
    if (!kept.Error.empty()) TMessageBox::Warning(dialogParent_, ToQString(kept.Error));
    other_ = {};
    // Forgets the last game's snapshot, which must not be swapped into this one.
    otherTurn_ = nullptr;
    templateIn_ = false;
    // The swap is offered only when orders were read back and differ from the template's;
    // otherwise other_ stays empty and the action disabled.
    if (kept.Found && kept.Changed) {
        other_ = std::move(kept.Template);
        // Ties the snapshot to the turn it was taken from. SwapTemplateOrders and the action
        // compare this address before using it.
        otherTurn_ = &game->CurTurn();
        const QString date = QString::fromStdString(TurnToShortDate(game->CurTurn().Num));
        // Every faction's file that was read is named, the player's first.
        QStringList files;
        for (const std::string& path : kept.Files)
            files << QString::fromLocal8Bit(path.c_str());
        if (files.isEmpty()) files << QString::fromLocal8Bit(kept.Path.c_str());
        emit message("Your orders for " + date + " were read back from " + files.join(" and ") +
                     "; File, Go Back to the Template's Orders brings the report's back.");
        doc_.UnitsEdited();
    }
    turn_ = &game->CurTurn();
    // Taken after the kept orders are in, so that reading them back does not count as an edit and
    // is not written out again.
    seen_ = OrdersFingerprint(*game);
    dirty_ = false;
    UpdateTemplateAction();
    Recheck();
}

void TOrdersDesk::SwapTemplateOrders() {
    TGame* game = doc_.Game();
    if (!game || otherTurn_ != &game->CurTurn() || other_.Empty()) return;
    // The orders in the game must be taken before RestoreOrders replaces them. other_ then holds
    // the set that is not in use, so a second swap undoes the first.
    TOrdersSnapshot units = TakeOrders(*game);
    RestoreOrders(*game, other_);
    other_ = std::move(units);
    templateIn_ = !templateIn_;
    emit message(templateIn_ ? QString("The report's template's orders are in; File, Use Your "
                                       "Kept Orders Again brings yours back.")
                             : QString("Your kept orders are back."));
    UpdateTemplateAction();
    doc_.UnitsEdited();
    // A swap is a change like any other: it is kept.
    Tick();
}

void TOrdersDesk::UpdateTemplateAction() {
    const TGame* game = doc_.Game();
    templateAction_->setText(templateIn_ ? "Use Your Kept Orders Again"
                                         : "Go Back to the Template's Orders");
    // The same conditions as in SwapTemplateOrders; the action goes dead while another turn is
    // shown.
    templateAction_->setEnabled(game && otherTurn_ == &game->CurTurn() && !other_.Empty());
}

void TOrdersDesk::Flush() {
    TGame* game = doc_.Game();
    // Writes only for the turn that Tick or GameShown last noted. A caller about to change the
    // turn must therefore flush before the change, as afterwards this returns at once.
    if (!game || game->CurTurn().Num <= 0 || &game->CurTurn() != turn_) return;
    const std::size_t now = OrdersFingerprint(*game);
    // The fingerprint is compared besides dirty_, so that an edit no tick has seen yet is written
    // too.
    if (!dirty_ && now == seen_) return;
    TKeepingPrompts prompts(dialogParent_, *timer_);
    // One file for each faction whose orders the player writes.
    bool kept = true;
    for (int faction : WrittenFactions(*game)) {
        // After a failure the remaining factions are not tried, so one call shows one error
        // message.
        kept = kept && Attempt(prompts, "Keeping the orders", [&] {
                   return SaveKeptOrders(*game, doc_.GameFolder(), ComposeOptions(faction));
               });
    }
    if (kept) {
        // Noted only when every file was written. After a failure the old state stays, and a later
        // tick tries again.
        seen_ = now;
        dirty_ = false;
    }
}

void TOrdersDesk::Tick() {
    TGame* game = doc_.Game();
    if (!game) return;
    const std::size_t now = OrdersFingerprint(*game);
    if (&game->CurTurn() != turn_) {
        // Another turn is shown: its orders are its own, nothing was edited yet.
        turn_ = &game->CurTurn();
        seen_ = now;
        // An edit still pending for the turn just left is dropped here, as the orders now shown
        // belong to another turn.
        dirty_ = false;
        UpdateTemplateAction();
        Recheck();
        return;
    }
    if (now != seen_) {
        seen_ = now;
        // Writing waits for a tick that finds no further change: with edits before ticks 1 and 2
        // and none before tick 3, the files are written at tick 3. Long typing thus does not write
        // at each interval.
        dirty_ = true;
        Recheck();
        return;
    }
    if (dirty_) Flush();
}

void TOrdersDesk::Recheck() {
    const TGame* game = doc_.Game();
    // Cleared even without a game or for a turn numbered 0 or less; the empty list sent at the end
    // then removes the old marks.
    problems_.clear();
    allies_.clear();
    std::map<int, std::vector<std::string>> byUnit;
    if (game && game->CurTurn().Num > 0) {
        // Each faction's file is checked as the server checks it; unit numbers are the
        // world's, so the marks of all go into one list.
        for (int faction : WrittenFactions(*game)) {
            const std::string text = OrdersFileText(Composed(*game, faction));
            // A reference, so the result lands straight in the member that Problems reads:
            // problems_ for the player, an entry of allies_ for another faction.
            std::vector<TOrderProblem>& found = faction == 0 ? problems_ : allies_[faction];
            found = CheckOrdersText(text, rules_, game);
            for (const TOrderProblem& p : found)
                if (p.Unit) byUnit[p.Unit].push_back(p.Message);
        }
    }
    doc_.SetOrderProblems(std::move(byUnit));
}

} // namespace hq
