// Help: "Help Contents" and the help key, which opens the page of the window or area that
// has the focus.
#include "mainwindow/HelpForm.h"
#include "mainwindow/MainForm.h"

#include <QApplication>
#include <QKeyEvent>

namespace hq {

void TMainForm::ShowHelp(THelpContext context) {
    // A window beside a modal dialog would not take clicks: it goes with the dialog then.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner || owner == help_) owner = this;
    if (help_ && help_->parentWidget() != owner) {
        help_->close();
        help_->deleteLater();
        help_ = nullptr;
    }
    if (!help_) help_ = new THelpForm(owner);
    help_->ShowContext(context);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

THelpContext TMainForm::HelpContextOf(QWidget* widget) {
    // Dialogs answer through a property of the same name.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property("HelpContext");
        if (v.isValid()) return static_cast<THelpContext>(v.toInt());
    }
    return THelpContext::Contents;
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        // Key presses go to the widget with the focus.
        ShowHelp(HelpContextOf(static_cast<QWidget*>(watched)));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace hq
