/*
 * Asks the player for one line of text in a modal dialog. Ask fills a form, runs exec and reads
 * the text back only on acceptance. A result queued by SetNextResult sits in static members, so it
 * reaches whichever form runs next.
 */
#include "orders/NameForm.h"

#include "controls/Dialogs.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hq {

TNameForm::TNameForm(QWidget* parent) : QDialog(parent) {
    NameEdit = new QLineEdit(this);
    NameEdit->setMinimumWidth(260);
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(NameEdit);
    layout->addLayout(buttons);
    // Ties the dialog to the layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TNameForm::Text() const {
    return NameEdit->text();
}

void TNameForm::SetText(const QString& text) {
    NameEdit->setText(text);
    // Selected, so that typing replaces the old text.
    NameEdit->selectAll();
}

int TNameForm::exec() {
    // Noted before a queued text is set, so LastText gives what the form opened with.
    lastCaption_ = windowTitle();
    lastText_ = Text();
    if (hasNext_ || HeadlessDialogs()) {
        // hasNext_ tells a queued cancel from no queued result, since next_ is empty in both
        // cases.
        const std::optional<QString> result = hasNext_ ? next_ : std::nullopt;
        hasNext_ = false;
        next_.reset();
        if (result) NameEdit->setText(*result);
        // No accept or reject runs on this path, so result() is set by hand to agree with the
        // return value.
        setResult(result ? Accepted : Rejected);
        return result ? Accepted : Rejected;
    }
    return QDialog::exec();
}

std::optional<QString> TNameForm::Ask(QWidget* parent, const QString& caption,
                                      const QString& text) {
    TNameForm form(parent);
    form.SetCaption(caption);
    form.SetText(text);
    if (form.exec() != Accepted) return std::nullopt;
    return form.Text();
}

void TNameForm::SetNextResult(const std::optional<QString>& text) {
    hasNext_ = true;
    next_ = text;
}

} // namespace hq
