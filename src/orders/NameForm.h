#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;

namespace hq {

// A one-line edit with "OK" and "Cancel": the new name of a game, unit, faction or object.
// The caller sets the caption and the text and reads the text back after exec.
class TNameForm : public QDialog {
    Q_OBJECT

public:
    explicit TNameForm(QWidget* parent = nullptr);

    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    QString Text() const;
    void SetText(const QString& text);

    // Shows the dialog modally, unless a test result is waiting (see SetNextResult) or the
    // dialogs are headless (then it is cancelled).
    int exec() override;

    // Opens the dialog: the edited text, or nothing when it was cancelled.
    static std::optional<QString> Ask(QWidget* parent, const QString& caption, const QString& text);

    // Test hooks: the next exec returns without showing anything, accepted with this text,
    // or cancelled for nullopt.
    static void SetNextResult(const std::optional<QString>& text);
    // The caption and text of the last dialog run.
    static QString LastCaption() { return lastCaption_; }
    static QString LastText() { return lastText_; }

    QLineEdit* NameEdit = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

private:
    static inline bool hasNext_ = false;
    static inline std::optional<QString> next_;
    static inline QString lastCaption_;
    static inline QString lastText_;
};

} // namespace hq
