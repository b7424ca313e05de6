/*
 * Shows help pages in a text browser that looks each file up by its bare name among the shipped
 * files. Contexts are turned into page names by a table; ShowPage makes the name the browser's
 * source, which leads to loadResource for the page and for what it refers to. Back and Forward
 * follow the browser's own history.
 */
#include "mainwindow/HelpForm.h"

#include "controls/Accessibles.h"
#include "controls/ReaderEvents.h"
#include "settings/ShippedFiles.h"

#include <QAction>
#include <QKeyEvent>
#include <QTextCursor>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <map>

namespace hq {

namespace {

const QString ContentsPage = "contents.html";
const QString IndexPage = "index.html";

} // namespace

THelpBrowser::THelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(true);
    setOpenExternalLinks(false);
    // Named by its page.
    connect(this, &QTextBrowser::sourceChanged, this,
            [this] { setAccessibleName("Help: " + documentTitle()); });
}

// The browser selects the link it moved to without telling a reader; told of the
// selection, a reader speaks the link.
bool THelpBrowser::focusNextPrevChild(bool next) {
    // False means there is no further link in this direction, and the caller can then move the
    // focus on to another widget.
    if (!QTextBrowser::focusNextPrevChild(next)) return false;
    // Nothing is told while the browser lacks the focus or when the selection is ordinary text.
    if (!LinkAtCursor().isEmpty() && hasFocus()) {
        const QTextCursor c = textCursor();
        QAccessibleTextSelectionEvent selected(this, c.selectionStart(), c.selectionEnd());
        TReaderEvents::Tell(selected);
        QAccessibleTextCursorEvent moved(this, c.position());
        TReaderEvents::Tell(moved);
    }
    return true;
}

// The text of the link that keyboard navigation selected; empty when the selection is no
// link.
QString THelpBrowser::LinkAtCursor() const {
    const QTextCursor c = textCursor();
    if (!c.hasSelection()) return {};
    QTextCursor inside = c;
    // charFormat describes the character before the cursor. For a link selected from 40 to 47 the
    // cursor goes to 41, which gives the format of character 40, the link's first.
    inside.setPosition(c.selectionStart() + 1);
    return inside.charFormat().isAnchor() ? c.selectedText() : QString();
}

// Pages and their pictures come from the program itself, wherever it runs from.
QVariant THelpBrowser::loadResource(int type, const QUrl& name) {
    // Only the last part of the path counts: "pictures/map.png" is looked up as "help/map.png", so
    // file names must be unique across folders.
    const QString file = name.path().section('/', -1);
    if (const auto data = ShippedFile(("help/" + file).toStdString())) {
        const QByteArray bytes(data->data(), static_cast<qsizetype>(data->size()));
        // Pages and style sheets are handed over as text, one character per byte, so they have to
        // be written in Latin-1 or plain ASCII. Pictures stay raw bytes.
        if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
            return QString::fromLatin1(bytes);
        return bytes;
    }
    return QTextBrowser::loadResource(type, name);
}

THelpForm::THelpForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle("Hexquire Help");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar("Help tools", this);
    Browser = new THelpBrowser(this);
    QAction* back = bar->addAction("Back", Browser, &QTextBrowser::backward);
    QAction* forward = bar->addAction("Forward", Browser, &QTextBrowser::forward);
    // There is no history yet; the browser's two signals switch the buttons from here on.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(Browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    bar->addSeparator();
    bar->addAction("Contents", this, [this] { ShowPage(ContentsPage); });
    bar->addAction("Index", this, [this] { ShowPage(IndexPage); });
    NameOverflowButtons(bar);
    layout->addWidget(bar);
    layout->addWidget(Browser, 1);
    resize(640, 600);
}

void THelpForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

QString THelpForm::PageOfContext(THelpContext context) {
    using C = THelpContext;
    static const std::map<C, QString> pages = {
        {C::Manager, "manager.html"},
        {C::Options, "options.html"},
        {C::Map, "map.html"},
        {C::Units, "units.html"},
        {C::UnitOrders, "unit-orders.html"},
        {C::Region, "region.html"},
        {C::Unit, "unit.html"},
        {C::Factions, "factions.html"},
        {C::ItemEditor, "item-editor.html"},
        {C::SkillEditor, "skill-editor.html"},
        {C::ObjectEditor, "object-editor.html"},
        {C::Orders, "orders.html"},
        {C::Avatars, "avatars.html"},
    };
    const auto it = pages.find(context);
    // Contents itself has no entry in the table and gets its page by this fallback.
    return it == pages.end() ? ContentsPage : it->second;
}

void THelpForm::ShowPage(const QString& page) {
    Browser->setSource(QUrl(page));
}

QString THelpForm::CurrentPage() const {
    // Empty until a first page has been shown.
    return Browser->source().path().section('/', -1);
}

} // namespace hq
