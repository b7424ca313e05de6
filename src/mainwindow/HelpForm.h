#pragma once

#include "controls/HelpContext.h"

#include <QTextBrowser>
#include <QWidget>

namespace hq {

// Shows the help pages built into the program (data/help); links between them work.
class THelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    explicit THelpBrowser(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
    // The text of the link that Tab moved to; empty when none is.
    QString LinkAtCursor() const;

protected:
    // Tab moves between the links, and a reader hears each.
    bool focusNextPrevChild(bool next) override;
};

// The help window: the pages with Back, Forward, Contents and Index; Escape closes it.
class THelpForm : public QWidget {
    Q_OBJECT

public:
    explicit THelpForm(QWidget* parent = nullptr);

    // The page of a help context; the contents for contexts without a page.
    static QString PageOfContext(THelpContext context);
    void ShowPage(const QString& page);
    void ShowContext(THelpContext context) { ShowPage(PageOfContext(context)); }
    // The page shown, such as "map.html".
    QString CurrentPage() const;

    THelpBrowser* Browser = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace hq
