#pragma once

#include <QAccessible>
#include <QWidget>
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
    // Has a reader say a message now. The control in focus takes it as its description; a
    // reader speaks a new description of the control it is on. The same message again is
    // told again, as the widget keeps quiet about a description that did not change.
    static void Announce(QWidget* focused, const QString& message) {
        const bool same = focused->accessibleDescription() == message;
        focused->setAccessibleDescription(message); // tells the reader when it changed
        QAccessibleEvent event(focused, QAccessible::DescriptionChanged);
        if (Sink) Sink(event);
        if (same) QAccessible::updateAccessibility(&event);
    }
};

} // namespace hq
