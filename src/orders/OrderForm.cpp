#include "orders/OrderForm.h"

#include "controls/HelpContext.h"
#include "controls/QtText.h"
#include "orders/ComposeOrders.h"
#include "orders/OrdersReader.h"

#include <QDialogButtonBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace hq {

TOrderForm::TOrderForm(TGame& game, QWidget* parent) : TDrivenDialog(parent), game_(game) {
    setWindowTitle("Orders");
    SetHelpContext(this, THelpContext::Orders);
    OrderMemo = new QTextEdit(this);
    OrderMemo->setAccessibleName("Orders file");
    OrderMemo->setAccessibleDescription("The orders of the turn; edits are read back on closing");
    OrderMemo->setLineWrapMode(QTextEdit::NoWrap);
    OrderMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    OrderMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    OrderMemo->setAcceptRichText(false);
    OrderMemo->setTabChangesFocus(true); // the file's indentation is written, not typed
    // Somewhere for Tab to go: closing reads the orders back, as Escape does.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->addWidget(OrderMemo);
    layout->addWidget(buttons);
    resize(291, 408);
}

void TOrderForm::SetLines(const TStringList& lines) {
    OrderMemo->clear();
    QTextCursor c(OrderMemo->document());
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat green = bold;
    green.setForeground(QColor(0, 128, 0));
    bool afterComment = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        const bool comment = IsRegionComment(l);
        const QTextCharFormat& f = comment || (afterComment && l.empty()) ? green
                                   : IsOrdersUnitLine(l)                  ? bold
                                                                          : plain;
        afterComment = comment;
        if (i > 0) c.insertBlock();
        c.setCharFormat(f);
        c.insertText(ToQString(l), f);
    }
    OrderMemo->moveCursor(QTextCursor::Start);
}

QString TOrderForm::Text() const {
    return OrderMemo->toPlainText();
}

bool TOrderForm::ReadBack() {
    const std::string text = ToLatin1(Text());
    try {
        ReadOrdersText(game_, text);
    } catch (const ENaN& e) {
        TMessageBox::Error(this, QString::fromLocal8Bit(e.what()));
        return false;
    }
    return true;
}

void TOrderForm::done(int result) {
    if (!ReadBack()) return; // the window stays open for the correction
    TDrivenDialog::done(result);
}

} // namespace hq
