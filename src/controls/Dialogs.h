#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

class QWidget;

namespace hq {

// While set, no modal window of the program is ever shown: a message box takes its answer
// from the queue below (No or Cancel when it is empty), a file dialog its names, a small
// dialog its next result (cancel when none was set). Widget tests set it so that nothing
// can wait for a click that never comes.
void SetHeadlessDialogs(bool headless);
bool HeadlessDialogs();

enum class TMessageKind { Error, Warning, Information, YesNo, OkCancel, SaveDiscardCancel };

// The answers of a question, and which one Enter gives.
enum class TAnswer { Yes, No, Cancel };

struct TShownMessage {
    TMessageKind Kind;
    QString Text;
    TAnswer Default = TAnswer::Yes; // for questions: the answer of the default button
};

// The program's message boxes, captioned "Hexquire". Questions answered from the test
// queue show no window at all; plain messages show none while answers are queued.
//
// Every yes/no question names its default answer: where Yes would destroy work (orders, a
// file, a setting) the default is No, so that Enter never throws work away.
class TMessageBox {
public:
    static void Error(QWidget* parent, const QString& text);
    static void Warning(QWidget* parent, const QString& text);
    static void Information(QWidget* parent, const QString& text);
    // True for Yes; Enter gives the default answer (Yes or No).
    static bool YesNo(QWidget* parent, const QString& text, TAnswer defaultAnswer);
    static bool OkCancel(QWidget* parent, const QString& text); // true for OK
    // Save, Discard or Cancel (Yes, No, Cancel); Enter saves, Escape cancels.
    static TAnswer SaveDiscardCancel(QWidget* parent, const QString& text);

    // Test hooks. Each question takes the oldest queued answer (true: Yes or OK).
    static void SetNextAnswer(bool answer);
    static void SetNextAnswer(TAnswer answer);
    static int PendingAnswers() { return static_cast<int>(answers_.size()); }
    // Every message asked for, shown or not, oldest first.
    static const std::vector<TShownMessage>& Shown() { return shown_; }
    static QStringList ShownTexts(TMessageKind kind);
    static void ResetTestHooks();

    static inline const QString Caption = QStringLiteral("Hexquire");

private:
    static void Tell(QWidget* parent, TMessageKind kind, const QString& text);
    static TAnswer Ask(QWidget* parent, TMessageKind kind, const QString& text,
                       TAnswer defaultAnswer);

    static inline std::deque<TAnswer> answers_;
    static inline std::vector<TShownMessage> shown_;
};

struct TFileRequest {
    QString Caption;
    QString Dir;
    QString Filter;
};

// The file dialogs. Filters use Qt's syntax: "Reports (*.rep report.*);;All files (*)".
class TFileDialog {
public:
    // The chosen files; empty when the player cancelled.
    static QStringList OpenFiles(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter);
    // The chosen file; empty when the player cancelled. Choosing an existing file asks before
    // writing over it, with No the default, unless it is ownFile (the program's own copy).
    static QString SaveFile(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter, const QString& ownFile = {});

    // Test hooks: the next dialog returns these names (an empty list: cancelled) unseen.
    static void SetNextFileNames(const QStringList& names);
    static void SetNextFileName(const QString& name) { SetNextFileNames({name}); }
    // What the dialogs were asked for, oldest first.
    static const std::vector<TFileRequest>& Requests() { return requests_; }
    static void ResetTestHooks();

private:
    static bool TakeNext(QStringList& names);

    static inline std::deque<QStringList> next_;
    static inline std::vector<TFileRequest> requests_;
};

} // namespace hq
