#pragma once

#include <QWidget>

class QAccessibleInterface;

namespace hq {

// A short message that a screen reader speaks at once ("1 of 3: plain (12,41) in
// Elathmar"). Qt has no way to announce one, and the name or description of a control
// reaches a reader as no text at all; a notice that appears in the window does: a reader
// speaks it as it shows. Each window keeps its latest notice, an invisible speck.
class TReaderNotice : public QWidget {
    Q_OBJECT

public:
    static void Say(QWidget* where, const QString& message);
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

private:
    explicit TReaderNotice(QWidget* window);
};

} // namespace hq
