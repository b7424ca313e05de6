#include "controls/ReaderNotice.h"

#include "controls/Accessibles.h"
#include "controls/ReaderEvents.h"

#include <QAccessibleWidget>

namespace hq {

TReaderNotice::TReaderNotice(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
}

QAccessibleInterface* TReaderNotice::Factory(const QString& className, QObject* object) {
    return className == QLatin1String("hq::TReaderNotice")
               ? new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification)
               : nullptr;
}

void TReaderNotice::Say(QWidget* where, const QString& message) {
    InstallAccessibleFactory(Factory);
    QWidget* window = where->window();
    // A new one each time: a reader keeps what it read of an old one.
    for (TReaderNotice* old : window->findChildren<TReaderNotice*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    auto* notice = new TReaderNotice(window);
    notice->setAccessibleName(message);
    notice->show(); // a reader hears it here
    if (TReaderEvents::Sink) {
        QAccessibleEvent shown(notice, QAccessible::ObjectShow);
        TReaderEvents::Sink(shown);
    }
}

} // namespace hq
