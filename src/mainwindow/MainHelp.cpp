// Help: "Help Contents" and the help key, which opens the page of the window or area that
// has the focus.
#include "mainwindow/HelpForm.h"
#include "mainwindow/MainForm.h"

#include <QApplication>
#include <QKeyEvent>

namespace hq {

void TMainForm::ShowHelp(int context) {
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

int TMainForm::HelpContextOf(QWidget* widget) {
    // Dialogs answer through a property of the same name.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property("HelpContext");
        if (v.isValid()) return v.toInt();
    }
    return 0;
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
