#pragma once

#include "controls/QtText.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QString>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace hq {

// A value of the narrow panels. One that does not fit ends in an ellipsis on screen and
// shows its whole text as its tooltip; a screen reader reads the whole text all the same.
// Tab reaches a value that says something, and a frame shows it has the focus.
class TValueLabel : public QLabel {
public:
    explicit TValueLabel(QWidget* parent) : QLabel(parent) {}

    // The text is wider than the label, which is no wrapping one.
    bool Cut() const {
        return !wordWrap() && fontMetrics().horizontalAdvance(text()) > contentsRect().width();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (Cut()) {
            QPainter p(this);
            const QRect r = contentsRect();
            style()->drawItemText(&p, r, QStyle::visualAlignment(layoutDirection(), alignment()),
                                  palette(), isEnabled(),
                                  fontMetrics().elidedText(text(), Qt::ElideRight, r.width()),
                                  foregroundRole());
        } else {
            QLabel::paintEvent(event);
        }
        if (hasFocus()) {
            QPainter p(this);
            QStyleOptionFocusRect frame;
            frame.initFrom(this);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &p, this);
        }
    }
    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !toolTip().isEmpty()) return QLabel::event(event);
        if (Cut())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
};

// A value shown after a caption ("Peasants:" and "3000 humans"). A screen reader reads
// the value together with its caption, "Peasants: 3000 humans": the caption label beside
// it says it (CaptionLabel), or else the value's name does.
inline void SetValue(QLabel* label, const QString& text) {
    label->setText(text);
    label->setFocusPolicy(text.trimmed().isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    if (label->property("Captioned").toBool()) return;
    const QString caption = label->property("Caption").toString();
    label->setAccessibleName(caption.isEmpty() ? text : caption + ": " + text);
}
inline void SetValue(QLabel* label, const std::string& text) {
    SetValue(label, ToQString(text));
}

// A value label, a child of parent, named by caption until a caption label takes it.
inline TValueLabel* ValueLabel(const QString& caption, QWidget* parent) {
    auto* label = new TValueLabel(parent);
    label->setProperty("Caption", caption);
    label->setTextFormat(Qt::PlainText);
    // A long value is cut at the panel's edge instead of widening the panel.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setMinimumWidth(1); // an explicit minimum: the text's width is none
    SetValue(label, QString());
    return label;
}
// Tab rows of the narrow info panel: small type and little padding, so that every tab
// fits without scroll buttons. Only the tab bar is styled: a style sheet on the pages
// would override their palettes.
inline void MakeTabsCompact(QTabWidget* tabs) {
    tabs->tabBar()->setStyleSheet("QTabBar::tab { padding: 2px 2px; min-width: 0px; }");
    QFont f = tabs->tabBar()->font();
    f.setPixelSize(10);
    tabs->tabBar()->setFont(f);
}

// A layout without margins for the one widget that fills w.
inline QVBoxLayout* BareLayout(QWidget* w) {
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// Adds a page to tabs; the widgets given to the returned layout fill it edge to edge.
inline QVBoxLayout* AddPage(QTabWidget* tabs, const QString& title) {
    auto* page = new QWidget;
    tabs->addTab(page, title);
    return BareLayout(page);
}

// "Caption:" before a value, which it names for a screen reader (a sibling of the value).
inline QLabel* CaptionLabel(const QString& caption, QLabel* value) {
    auto* label = new QLabel(caption + ":", value->parentWidget());
    label->setAccessibleName(caption);
    label->setBuddy(value);
    value->setProperty("Captioned", true);
    value->setAccessibleName(QString());
    return label;
}

} // namespace hq
