#pragma once

#include "controls/ReaderEvents.h"

#include <QAccessible>
#include <QString>
#include <string>
#include <vector>

namespace hq::test {

// What the program tells a screen reader while it lives: for each event its kind, where
// it came from and what that object then reads (its description for a description
// change, its value for a value change, else its name).
struct TReaderLog {
    struct TTold {
        QAccessible::Event Type;
        QObject* Object;
        QString Text;
    };
    std::vector<TTold> Told;

    TReaderLog() {
        TReaderEvents::Sink = [this](QAccessibleEvent& e) {
            QAccessibleInterface* a = e.accessibleInterface();
            const QAccessible::Text kind =
                e.type() == QAccessible::DescriptionChanged ? QAccessible::Description
                : e.type() == QAccessible::ValueChanged     ? QAccessible::Value
                                                            : QAccessible::Name;
            Told.push_back({e.type(), e.object(), a ? a->text(kind) : QString()});
        };
    }
    ~TReaderLog() { TReaderEvents::Sink = nullptr; }
    TReaderLog(const TReaderLog&) = delete;
    TReaderLog& operator=(const TReaderLog&) = delete;

    // The texts told of one kind of event, oldest first; of one object's only when given.
    std::vector<std::string> Texts(QAccessible::Event type, QObject* of = nullptr) const {
        std::vector<std::string> texts;
        for (const TTold& t : Told)
            if (t.Type == type && (!of || t.Object == of)) texts.push_back(t.Text.toStdString());
        return texts;
    }
};

} // namespace hq::test
