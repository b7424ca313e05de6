#pragma once

#include <QWidget>

namespace hq {

class TOrderEditor;

// The strip beside the orders editor's lines that holds the marks of their problems: a red
// mark for an error, an amber one for a warning. Hovering a mark shows its messages; a click
// puts the cursor on its line. A screen reader finds it as a list of the marks, each named
// with its line and messages.
class TProblemMargin : public QWidget {
    Q_OBJECT

public:
    explicit TProblemMargin(TOrderEditor* editor);

    TOrderEditor* Editor() const { return editor_; }
    static constexpr int Width = 16;
    QSize sizeHint() const override { return {Width, 0}; }
    // Tells a screen reader that the marks changed.
    void MarksChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TOrderEditor* editor_;
};

} // namespace hq
