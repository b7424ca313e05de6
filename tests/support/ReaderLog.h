#pragma once

#include "controls/ReaderEvents.h"

#include <QAccessible>
#include <QString>
#include <string>
#include <vector>

namespace hq::test {

// What the program tells a screen reader while it lives: for each event its kind, where
// it came from and what that object then reads (its value for a value change, the text
// selected for a selection, else its name).
struct TReaderLog {
    struct TTold {
        QAccessible::Event Type;
        QObject* Object;
        QString Text;
    };
    std::vector<TTold> Told;

    TReaderLog() {
        TReaderEvents::Sink = [this](QAccessibleEvent& e) {
            Told.push_back({e.type(), e.object(), Read(e)});
        };
    }
    ~TReaderLog() { TReaderEvents::Sink = nullptr; }
    TReaderLog(const TReaderLog&) = delete;
    TReaderLog& operator=(const TReaderLog&) = delete;

    static QString Read(QAccessibleEvent& e) {
        QAccessibleInterface* a = e.accessibleInterface();
        if (!a) return {};
        if (e.type() == QAccessible::TextSelectionChanged && a->textInterface()) {
            const auto& s = static_cast<QAccessibleTextSelectionEvent&>(e);
            return a->textInterface()->text(s.selectionStart(), s.selectionEnd());
        }
        return a->text(e.type() == QAccessible::ValueChanged ? QAccessible::Value
                                                             : QAccessible::Name);
    }

    // The texts told of one kind of event, oldest first; of one object's only when given.
    std::vector<std::string> Texts(QAccessible::Event type, QObject* of = nullptr) const {
        std::vector<std::string> texts;
        for (const TTold& t : Told)
            if (t.Type == type && (!of || t.Object == of)) texts.push_back(t.Text.toStdString());
        return texts;
    }
};

} // namespace hq::test
