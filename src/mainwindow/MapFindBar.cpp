/*
 * Steps through the places that match a typed text. Enter runs FindNext, which searches only when
 * it has to, hands one hit at a time to Show and starts over after the last. The label and the
 * screen reader get the same result. Search and Show come from outside, and either may be left
 * unset.
 */
#include "mainwindow/MapFindBar.h"

#include "controls/ReaderNotice.h"
#include "map/RegionText.h"
#include "model/Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace hq {

namespace {

// What a reader says of a hit: the unit with its number, then its region.
QString HitText(const TFindHit& hit) {
    QString text = hit.Region ? QString::fromLocal8Bit(RegionTitle(*hit.Region)) : QString();
    if (hit.Unit)
        text = QString("%1 (%2), %3")
                   .arg(QString::fromLocal8Bit(hit.Unit->Name.c_str()))
                   .arg(hit.Unit->Num)
                   .arg(text);
    return text;
}

} // namespace

TMapFindBar::TMapFindBar(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    FindEdit = new QLineEdit(this);
    FindEdit->setPlaceholderText("Find region or unit");
    FindEdit->setClearButtonEnabled(true);
    FindEdit->setAccessibleName("Find on the map");
    FindEdit->setAccessibleDescription(
        "A province, a settlement, coordinates such as 12,41, or a unit's number or name; "
        "Enter selects the next match");
    FindEdit->setToolTip("Find a region by province, settlement or coordinates, or a unit by "
                         "number or name (Ctrl+F)");
    FindEdit->setMinimumWidth(140);
    // The clear button is a child that the line edit makes itself, so it can be named only after
    // setClearButtonEnabled.
    for (QToolButton* clear : FindEdit->findChildren<QToolButton*>())
        clear->setAccessibleName("Clear the Find box");
    HitLabel = new QLabel(this);
    HitLabel->setAccessibleName("Find result");
    layout->addWidget(FindEdit);
    layout->addWidget(HitLabel);
    connect(FindEdit, &QLineEdit::returnPressed, this, [this] { FindNext(); });
    // A result belongs to the text it was found for, so it goes at the first edit.
    connect(FindEdit, &QLineEdit::textEdited, this, [this] { HitLabel->clear(); });
}

void TMapFindBar::Start() {
    // Selected after the focus moved: a reader that hears the selection first would take
    // the box as already in focus and not say where it is.
    FindEdit->setFocus(Qt::OtherFocusReason);
    FindEdit->selectAll();
}

bool TMapFindBar::FindNext() {
    const QString text = FindEdit->text().trimmed();
    // An empty list is searched again even for the same text, so something missing before can be
    // found once the game or level has changed.
    if (text != lastText_ || hits_.empty()) {
        lastText_ = text;
        hits_ = Search && !text.isEmpty() ? Search(text) : std::vector<TFindHit>{};
        next_ = 0;
    }
    if (hits_.empty()) {
        HitLabel->setText(text.isEmpty() ? QString() : QStringLiteral("not found"));
        if (!text.isEmpty()) TReaderNotice::Say(this, HitLabel->text());
        return false;
    }
    // next_ only grows and the remainder wraps it: with three hits, a next_ of 3 gives hit 0 and
    // the label "1 of 3".
    const TFindHit& hit = hits_[next_ % hits_.size()];
    HitLabel->setText(QString("%1 of %2").arg(next_ % hits_.size() + 1).arg(hits_.size()));
    ++next_;
    if (Show) Show(hit);
    TReaderNotice::Say(this, HitLabel->text() + ": " + HitText(hit));
    return true;
}

} // namespace hq
