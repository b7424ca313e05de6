/*
 * Puts up the program's message boxes and file dialogs, or stands in for them without a window.
 * The message methods go through Tell or Ask, which first record the message and then look at the
 * queued answers and the headless flag before opening a Qt box. The file methods do the same with
 * their requests and TakeNext. The queues and records are static, shared by the whole program, and
 * stay filled until taken or reset, so leftovers from one test reach the next.
 */
#include "controls/Dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace hq {

static bool headless = false;

void SetHeadlessDialogs(bool on) {
    headless = on;
}
bool HeadlessDialogs() {
    return headless;
}

void TMessageBox::Error(QWidget* parent, const QString& text) {
    Tell(parent, TMessageKind::Error, text);
}

void TMessageBox::Warning(QWidget* parent, const QString& text) {
    Tell(parent, TMessageKind::Warning, text);
}

void TMessageBox::Information(QWidget* parent, const QString& text) {
    Tell(parent, TMessageKind::Information, text);
}

bool TMessageBox::YesNo(QWidget* parent, const QString& text, TAnswer defaultAnswer) {
    return Ask(parent, TMessageKind::YesNo, text, defaultAnswer) == TAnswer::Yes;
}

bool TMessageBox::OkCancel(QWidget* parent, const QString& text) {
    return Ask(parent, TMessageKind::OkCancel, text, TAnswer::Yes) == TAnswer::Yes;
}

TAnswer TMessageBox::SaveDiscardCancel(QWidget* parent, const QString& text) {
    return Ask(parent, TMessageKind::SaveDiscardCancel, text, TAnswer::Yes);
}

void TMessageBox::SetNextAnswer(bool answer) {
    answers_.push_back(answer ? TAnswer::Yes : TAnswer::No);
}

void TMessageBox::SetNextAnswer(TAnswer answer) {
    answers_.push_back(answer);
}

QStringList TMessageBox::ShownTexts(TMessageKind kind) {
    QStringList texts;
    for (const auto& m : shown_)
        if (m.Kind == kind) texts << m.Text;
    return texts;
}

void TMessageBox::ResetTestHooks() {
    // The headless flag is not part of this reset; only SetHeadlessDialogs changes it.
    answers_.clear();
    shown_.clear();
}

void TMessageBox::Tell(QWidget* parent, TMessageKind kind, const QString& text) {
    shown_.push_back({kind, text, TAnswer::Yes});
    // Queued answers silence a plain message but are not used up by it: with one Yes queued, a
    // warning followed by a question leaves that Yes for the question.
    if (headless || !answers_.empty()) return;
    switch (kind) {
    case TMessageKind::Error:
        QMessageBox::critical(parent, Caption, text);
        break;
    case TMessageKind::Warning:
        QMessageBox::warning(parent, Caption, text);
        break;
    default:
        QMessageBox::information(parent, Caption, text);
        break;
    }
}

TAnswer TMessageBox::Ask(QWidget* parent, TMessageKind kind, const QString& text,
                         TAnswer defaultAnswer) {
    shown_.push_back({kind, text, defaultAnswer});
    const bool threeWay = kind == TMessageKind::SaveDiscardCancel;
    // The queue comes before the headless flag, so a queued answer also counts in headless mode.
    if (!answers_.empty()) {
        TAnswer answer = answers_.front();
        answers_.pop_front();
        // A question with two buttons has no third outcome, so a queued Cancel counts as No.
        if (!threeWay && answer == TAnswer::Cancel) answer = TAnswer::No;
        return answer;
    }
    // Nobody to answer: No, as SetHeadlessDialogs promises.
    if (headless) return TAnswer::No;
    switch (kind) {
    case TMessageKind::YesNo: {
        const auto button = defaultAnswer == TAnswer::Yes ? QMessageBox::Yes : QMessageBox::No;
        return QMessageBox::question(parent, Caption, text, QMessageBox::Yes | QMessageBox::No,
                                     button) == QMessageBox::Yes
                   ? TAnswer::Yes
                   : TAnswer::No;
    }
    case TMessageKind::SaveDiscardCancel:
        switch (QMessageBox::question(
            parent, Caption, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
            QMessageBox::Save)) {
        case QMessageBox::Save:
            return TAnswer::Yes;
        case QMessageBox::Discard:
            return TAnswer::No;
        default:
            return TAnswer::Cancel;
        }
    // Only OkCancel gets here; its Ok is reported as Yes, anything else as No.
    default:
        // "No game is loaded. Close anyway?" is an error box with a choice.
        return QMessageBox::critical(parent, Caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                                     QMessageBox::Ok) == QMessageBox::Ok
                   ? TAnswer::Yes
                   : TAnswer::No;
    }
}

QStringList TFileDialog::OpenFiles(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter) {
    requests_.push_back({caption, dir, filter});
    QStringList names;
    if (TakeNext(names)) return names;
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString TFileDialog::SaveFile(QWidget* parent, const QString& caption, const QString& dir,
                              const QString& filter, const QString& ownFile) {
    requests_.push_back({caption, dir, filter});
    QStringList names;
    // An empty list gives an empty string, the sign for cancelled; a queued name is returned
    // without the question about an existing file.
    if (TakeNext(names)) return names.value(0);
    QString chosen = dir;
    for (;;) {
        // Qt's own overwrite question is switched off because it knows no ownFile exception; the
        // check below asks instead. After a No, chosen holds the refused file, so the dialog opens
        // again at that name.
        chosen = QFileDialog::getSaveFileName(parent, caption, chosen, filter, nullptr,
                                              QFileDialog::DontConfirmOverwrite);
        if (chosen.isEmpty() || !QFileInfo::exists(chosen) ||
            QFileInfo(chosen) == QFileInfo(ownFile))
            return chosen;
        const QString question =
            QString("\"%1\" already exists. Write over it?").arg(QFileInfo(chosen).fileName());
        if (TMessageBox::YesNo(parent, question, TAnswer::No)) return chosen;
    }
}

void TFileDialog::SetNextFileNames(const QStringList& names) {
    next_.push_back(names);
}

void TFileDialog::ResetTestHooks() {
    next_.clear();
    requests_.clear();
}

bool TFileDialog::TakeNext(QStringList& names) {
    if (!next_.empty()) {
        names = next_.front();
        next_.pop_front();
        return true;
    }
    // With nothing queued, true in headless mode means an empty choice, which callers report as
    // cancelled; false tells them to open the real dialog.
    names.clear();
    return headless;
}

} // namespace hq
