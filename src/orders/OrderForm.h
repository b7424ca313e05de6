#pragma once

#include "orders/OrderDialog.h"
#include "text/MyStrings.h"

class QTextEdit;

namespace hq {

class TGame;

// The orders window: the orders file of the current turn, editable. Region comments are
// green and bold, unit lines bold. Closing it reads the text back into the units; a unit line
// without a number is shown to the player and keeps the window open.
class TOrderForm : public TDrivenDialog<TOrderForm> {
    Q_OBJECT

public:
    TOrderForm(TGame& game, QWidget* parent = nullptr);

    void SetLines(const TStringList& lines);
    QString Text() const;
    // Reads the text back into the game; false (with the message shown) when a unit line
    // had no number.
    bool ReadBack();

    QTextEdit* OrderMemo = nullptr;

    void done(int result) override;

private:
    TGame& game_;
};

} // namespace hq
