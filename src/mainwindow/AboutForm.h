#pragma once

#include <QDialog>

class QLabel;

namespace hq {

// The about box: a picture with the program's version; a click anywhere closes it.
class TAboutForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* parent = nullptr);

    // The picture filling the box, drawn by code.
    static QPixmap Picture();

    QLabel* PictureLabel = nullptr;
    QLabel* VersionLabel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace hq
