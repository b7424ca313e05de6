#pragma once

#include "controls/QtText.h"

#include <QLabel>
#include <QString>

namespace hq {

// A value shown after a caption ("Peasants:" and "3000 humans"). A screen reader reads
// the value label together with its caption, "Peasants: 3000 humans", wherever it lands.
inline void SetValue(QLabel* label, const QString& text) {
    label->setText(text);
    const QString caption = label->property("Caption").toString();
    label->setAccessibleName(caption.isEmpty() ? text : caption + ": " + text);
}
inline void SetValue(QLabel* label, const std::string& text) { SetValue(label, ToQString(text)); }

// A caption label and the value label it names, both children of parent.
inline QLabel* ValueLabel(const QString& caption, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setProperty("Caption", caption);
    label->setTextFormat(Qt::PlainText);
    SetValue(label, QString());
    return label;
}
inline QLabel* CaptionLabel(const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption + ":", parent);
    label->setAccessibleName(caption);
    return label;
}

} // namespace hq
