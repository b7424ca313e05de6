#pragma once

#include "orders/OrderSyntax.h"

#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <array>
#include <functional>

namespace hq {

class TEditorNames;

// Colours each word of a line as the editor's reading of it says. A block's state is the
// number of the unit whose orders it holds (-1 none): a unit line sets it, the lines below
// carry it on.
class TOrderHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    // The unit of a number for the lines of a file; the names to read by (none: plain).
    using TUnitOf = std::function<const TUnit*(int num)>;
    TOrderHighlighter(QTextDocument* document, TUnitOf unitOf);

    void SetNames(const TEditorNames* names) { names_ = names; }
    static QTextCharFormat FormatOf(TWordClass c);

protected:
    void highlightBlock(const QString& text) override;

private:
    const TEditorNames* names_ = nullptr;
    TUnitOf unitOf_;
};

} // namespace hq
