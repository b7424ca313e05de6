#pragma once

#include <QAccessible>
#include <functional>

namespace hq {

// What the controls tell screen readers. Qt passes events on only while a reader runs, and
// none runs on a headless desktop, so tests listen at the sink.
struct TReaderEvents {
    static inline std::function<void(QAccessibleEvent&)> Sink;

    static bool Listening() { return QAccessible::isActive() || Sink; }
    static void Tell(QAccessibleEvent& event) {
        if (Sink) Sink(event);
        QAccessible::updateAccessibility(&event);
    }
};

} // namespace hq
