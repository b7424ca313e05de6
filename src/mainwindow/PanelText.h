#pragma once

#include "controls/QtText.h"

#include <QLabel>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace hq {

// A value shown after a caption ("Peasants:" and "3000 humans"). A screen reader reads
// the value label together with its caption, "Peasants: 3000 humans", wherever it lands.
inline void SetValue(QLabel* label, const QString& text) {
    label->setText(text);
    const QString caption = label->property("Caption").toString();
    label->setAccessibleName(caption.isEmpty() ? text : caption + ": " + text);
}
inline void SetValue(QLabel* label, const std::string& text) {
    SetValue(label, ToQString(text));
}

// A caption label and the value label it names, both children of parent.
inline QLabel* ValueLabel(const QString& caption, QWidget* parent) {
    auto* label = new QLabel(parent);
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
    tabs->tabBar()->setStyleSheet("QTabBar::tab { padding: 2px 3px; min-width: 0px; }");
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

inline QLabel* CaptionLabel(const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption + ":", parent);
    label->setAccessibleName(caption);
    return label;
}

} // namespace hq
