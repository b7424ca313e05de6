/*
 * Checks the shell of the main window: its commands, menus, tool bar, stored layout, start-up,
 * help pages, About window and the opening of the game manager. The fixture's Form() builds the
 * window on first use over the fixture's own settings, so a test can change or read that one
 * settings object and compare it with the controls. OpenSample gives the window's document a
 * generated game where a test needs one. With headless dialogs a test queues a driver or an answer
 * before the step that opens the dialog, and reads the shown texts afterwards. One test turns this
 * off and works the real modal dialog from timers. The help page and About tests build their forms
 * directly, without the fixture.
 */
#include "MainFixture.h"
#include "ReaderLog.h"
#include "controls/PowerGrid.h"
#include "mainwindow/AboutForm.h"
#include "mainwindow/HelpForm.h"
#include "mainwindow/SampleGame.h"
#include "orders/GiveForm.h"
#include "orders/OrderForm.h"
#include "resources/Resources.h"
#include "settings/ShippedFiles.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <map>

using namespace hq;
using namespace hq::test;

namespace {

// Both sides of a comparison go through the same pixel format, because QImage's equality takes the
// format into account as well as the pixels.
QImage Picture(const QIcon& icon) {
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Captions of a menu's items, "-" for a separator.
QStringList Items(const QMenu& menu) {
    // The captions are taken as the actions hold them, so an ampersand marking a menu letter would
    // show up in the list.
    QStringList items;
    for (const QAction* a : menu.actions())
        items << (a->isSeparator() ? QString("-") : a->text());
    return items;
}

// Makes the sample game under the form's settings and moves it into the form's document, which
// owns it from then on; the prompts live only for the creation. The function returns void because
// ASSERT_TRUE needs that. A failed assertion leaves this helper alone, not the test that called
// it.
void OpenSample(TMainForm& form) {
    QuietPrompts prompts;
    std::unique_ptr<TGame> game;
    ASSERT_TRUE(CreateSampleGame(prompts, form.Settings(), game));
    form.Document().SetGame(std::move(game));
}

} // namespace

// The rows stand in the order of ActionList(), so the table checks the order of the commands along
// with their captions, pictures and keys. A new command needs a row at its own place.
TEST_F(MainWindowTest, CommandsHaveTheirCaptionsPicturesAndShortcuts) {
    TMainForm& f = Form();
    struct TCase {
        QAction* Action;
        const char* Caption;
        int Picture;
        const char* Keys;
    };
    const TCase cases[] = {
        {f.ManagerAction(), "Game Manager", 31, "Ctrl+O"},
        {f.ItemEditAction(), "Item Editor", 34, ""},
        {f.StructEditAction(), "Object Editor", 36, ""},
        {f.SkillEditAction(), "Skill Editor", 35, ""},
        {f.FactionsAction(), "Factions", 19, ""},
        {f.OptionsAction(), "Options", 37, ""},
        {f.ViewOrderAction(), "View Order", 39, ""},
        {f.SaveOrderAction(), "Save Order", 40, "Ctrl+S"},
        {f.CopyOrderAction(), "Copy Order", 41, ""},
        {f.PrevTurnAction(), "Previous Turn", 42, "Ctrl+P"},
        {f.NextTurnAction(), "Next Turn", 43, "Ctrl+N"},
        {f.MiniMapAction(), "Mini Map", 45, "Ctrl+M"},
        {f.AvatarsAction(), "Avatars", 47, ""},
    };
    // The loop indexes both lists with the same i, so different lengths have to end the test here.
    ASSERT_EQ(f.ActionList().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const TCase& c = cases[i];
        SCOPED_TRACE(c.Caption);
        EXPECT_EQ(f.ActionList()[i], c.Action);
        EXPECT_EQ(c.Action->text(), c.Caption);
        // The cast to const selects the read-only index operator of the picture list; both
        // pictures are then brought to one format before they are compared.
        EXPECT_EQ(Picture(c.Action->icon()),
                  static_cast<const TPictureList&>(f.Res().BtnImages)[c.Picture]
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(c.Action->shortcut(), QKeySequence(c.Keys));
    }
    const std::pair<QAction*, const char*> keys[] = {{f.ExitItm(), "Ctrl+Q"},
                                                     {f.ToolbarItm(), "Ctrl+Alt+T"},
                                                     {f.MapToolsItm(), "Ctrl+Alt+M"},
                                                     {f.UnitToolsItm(), "Ctrl+Alt+U"},
                                                     {f.InfoPanelItm(), "Ctrl+Alt+I"}};
    for (const auto& [item, sequence] : keys)
        EXPECT_EQ(item->shortcut(), QKeySequence(sequence)) << item->text().toStdString();
}

// The menus open by their letters; no two commands share a key, and a reader hears each
// command's key with its name in the menus, as the tool bar's tips show it.
TEST_F(MainWindowTest, MenusHaveLettersAndCommandsNameTheirKeys) {
    TMainForm& f = Form();
    const std::pair<QMenu*, const char*> menus[] = {
        {f.FileMenu(), "Alt+F"}, {f.ViewMenu(), "Alt+V"}, {f.HelpMenu(), "Alt+H"}};
    // QKeySequence::mnemonic reads the letter after the ampersand of a title: "&File" gives Alt+F.
    for (const auto& [menu, keys] : menus)
        EXPECT_EQ(QKeySequence::mnemonic(menu->title()), QKeySequence(keys))
            << menu->title().toStdString();

    // Maps each key to the caption of the first command found with it. emplace refuses a key that
    // is already there and returns false as its second value, so if two commands had Ctrl+S the
    // second would fail here, and the message would name both. shortcuts() also covers a command's
    // alternative keys.
    std::map<QString, QString> owners;
    for (QAction* a : f.findChildren<QAction*>())
        for (const QKeySequence& k : a->shortcuts())
            EXPECT_TRUE(owners.emplace(k.toString(), a->text()).second)
                << k.toString().toStdString() << ": " << a->text().toStdString() << " and "
                << owners[k.toString()].toStdString();

    QAccessibleInterface* save = QAccessible::queryAccessibleInterface(f.SaveOrderAction());
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(QAccessible::Name), "Save Order");
    EXPECT_EQ(
        save->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList({"", "", "Ctrl+S"}))
        << "a reader takes the third as the shortcut";
    QAccessibleInterface* file = QAccessible::queryAccessibleInterface(f.FileMenu()->menuAction());
    EXPECT_EQ(file->text(QAccessible::Name), "File");
    // value(0) yields an empty string when the list is empty, so a missing binding fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(file->actionInterface()
                  ->keyBindingsForAction(QAccessibleActionInterface::showMenuAction())
                  .value(0),
              "Alt+F");
    EXPECT_EQ(f.SaveOrderAction()->toolTip(), "Save Order (Ctrl+S)");
}

TEST_F(MainWindowTest, MenusAndToolBarHoldTheCommandsInOrder) {
    TMainForm& f = Form();
    EXPECT_EQ(Items(*f.FileMenu()),
              QStringList({"Game Manager", "-", "Save Order", "Copy Order to Clipboard",
                           "Go Back to the Template's Orders", "-", "Export Map...", "-",
                           "Options...", "-", "Exit"}));
    EXPECT_EQ(Items(*f.ViewMenu()),
              QStringList({"Controls", "-", "Previous Turn", "Next Turn", "Turns", "-", "Factions",
                           "Orders", "Item Editor", "Skill Editor", "Object Editor", "Mini Map",
                           "Avatars", "-", "Find...", "Zoom In", "Zoom Out"}));
    EXPECT_EQ(Items(*f.ControlsMenu()),
              QStringList({"Main toolbar", "Map tools", "Unit tools", "-", "Info panel"}));
    EXPECT_EQ(Items(*f.HelpMenu()), QStringList({"Help Contents", "-", "About"}));

    // Flattens the tool bar into captions, with "|" for a separator. The turn list is a widget
    // placed in the bar through an action of its own, so it is recognised by comparing the
    // widget's pointer and not by a caption.
    QStringList bar;
    for (QAction* a : f.ToolBar()->actions()) {
        if (a->isSeparator())
            bar << "|";
        else if (QWidget* w = f.ToolBar()->widgetForAction(a); w == f.TurnCombo())
            bar << "TurnCombo";
        else
            bar << a->text();
    }
    EXPECT_EQ(bar, QStringList({"Game Manager", "|", "Factions", "|", "Item Editor", "Skill Editor",
                                "Object Editor", "|", "View Order", "Save Order", "Copy Order", "|",
                                "Mini Map", "|", "Avatars", "|", "Previous Turn", "TurnCombo",
                                "Next Turn"}));
    EXPECT_EQ(f.TurnCombo()->width(), 61);
    // The side panel starts as wide as ever; the player may drag it wider (it is kept).
    f.show();
    // The widths are set by the layout, which settles only after the show events have been
    // handled.
    QApplication::processEvents();
    EXPECT_EQ(f.InfoPanel()->width(), 207);
    EXPECT_EQ(f.InfoPControl()->tabText(0), "Region");
    EXPECT_EQ(f.InfoPControl()->tabText(1), "Unit");
    // The column comes first and the row second; row 0 holds the captions.
    EXPECT_EQ(f.UnitGrid()->Cells(0, 0), "Faction");
    EXPECT_EQ(f.UnitGrid()->AllCells(14, 0), "Object Type");
    EXPECT_EQ(f.StructGrid()->AllCells(7, 0), "Size");
}

// A reader finds a name for every control of the main window and of the windows it opens
// itself, with a game open and without.
TEST_F(MainWindowTest, EveryControlOfTheWindowsHasAName) {
    TMainForm& f = Form();
    f.show();
    // Comparing with an empty list, not just counting, makes a failure print the class and object
    // name of each control without a name.
    EXPECT_EQ(UnnamedControls(f), std::vector<std::string>{});
    OpenSample(f);
    EXPECT_EQ(UnnamedControls(f), std::vector<std::string>{});
    // These windows are checked without being shown. The order window takes a reference to the
    // open game, so it can be built only after OpenSample.
    THelpForm help;
    TOrderForm orders(*f.Game());
    TGiveForm give;
    // The element type is spelled out because the three pointers have different types, from which
    // no common one would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{&help, &orders, &give})
        EXPECT_EQ(UnnamedControls(*w), std::vector<std::string>{})
            << w->windowTitle().toStdString();
}

// Only "Game Manager" works without a game; with one, the turn commands follow the turn
// shown, and the commands whose windows come later stay disabled.
TEST_F(MainWindowTest, CommandsAreEnabledByTheOpenGame) {
    TMainForm& f = Form();
    // The expected state is worked out for each command: true for the game manager's action, false
    // for the others.
    for (QAction* a : f.ActionList())
        EXPECT_EQ(a->isEnabled(), a == f.ManagerAction()) << a->text().toStdString();
    EXPECT_FALSE(f.HexMap()->isEnabled());
    EXPECT_FALSE(f.InfoPanel()->isEnabled());
    EXPECT_FALSE(f.UnderBtn()->isEnabled());

    OpenSample(f);
    EXPECT_TRUE(f.HexMap()->isEnabled());
    EXPECT_TRUE(f.UnitGrid()->isEnabled());
    EXPECT_TRUE(f.InfoPanel()->isEnabled());
    EXPECT_TRUE(f.UnderBtn()->isEnabled()); // the sample world has an underworld
    EXPECT_TRUE(f.ManagerAction()->isEnabled());
    // Previous is enabled and Next is not: the sample opens on its last turn and has an earlier
    // one to go back to.
    EXPECT_TRUE(f.PrevTurnAction()->isEnabled());
    EXPECT_FALSE(f.NextTurnAction()->isEnabled());
    EXPECT_TRUE(f.MiniMapAction()->isEnabled());
    for (QAction* a : {f.ViewOrderAction(), f.SaveOrderAction(), f.CopyOrderAction()})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    for (QAction* a : {f.ItemEditAction(), f.StructEditAction(), f.SkillEditAction(),
                       f.FactionsAction(), f.OptionsAction(), f.AvatarsAction()})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_EQ(f.windowTitle(), "Hexquire - April, Year 1 of Sample");
}

// Each change is made through the control, and the setting is read straight afterwards with no
// saving step between.
TEST_F(MainWindowTest, LayoutChangesAreStoredInTheSettingsAtOnce) {
    TMainForm& f = Form();
    OpenSample(f);
    f.resize(1200, 800);
    f.show();
    QApplication::processEvents();
    struct TCase {
        QAction* Item;
        QWidget* Area;
        // A pointer to a member lets one loop read a different flag for each row, out of the same
        // settings object that the window writes to.
        bool TMainWinConfig::*Setting;
    };
    const TCase cases[] = {{f.ToolbarItm(), f.ToolBar(), &TMainWinConfig::Toolbar},
                           {f.MapToolsItm(), f.MapToolPanel(), &TMainWinConfig::MapTools},
                           {f.UnitToolsItm(), f.UnitToolPanel(), &TMainWinConfig::UnitTools},
                           {f.InfoPanelItm(), f.InfoPanel(), &TMainWinConfig::InfoPanel}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Item->text().toStdString());
        // A row has to start switched on, because the first trigger is expected to hide the area
        // and the second to show it again. Each row therefore leaves the window as it found it.
        ASSERT_TRUE(settings.MainWin.*c.Setting); // as the program ships it
        EXPECT_TRUE(c.Item->isChecked());
        c.Item->trigger();
        EXPECT_FALSE(c.Item->isChecked());
        EXPECT_FALSE(settings.MainWin.*c.Setting);
        EXPECT_FALSE(c.Area->isVisible());
        c.Item->trigger();
        EXPECT_TRUE(settings.MainWin.*c.Setting);
        EXPECT_TRUE(c.Area->isVisible());
    }
    f.InfoPControl()->setCurrentIndex(1);
    EXPECT_EQ(settings.MainWin.MainTab, 1);

    // The splitter: the units panel's height.
    EXPECT_EQ(f.UnitsPanel()->height(), 200);
    // The units panel is the second part of the splitter: moving 50 pixels from it to the first
    // part takes its height from 200 to 150.
    const QList<int> sizes = f.Splitter()->sizes();
    f.Splitter()->setSizes({sizes[0] + 50, sizes[1] - 50});
    // setSizes moves the parts without sending splitterMoved, which Qt sends when the handle is
    // dragged. The signal is sent by hand so that the window stores the new height; 1 is the index
    // of the handle.
    emit f.Splitter()->splitterMoved(sizes[0] + 50, 1);
    EXPECT_EQ(settings.MainWin.SplitterPos, 150);
    EXPECT_EQ(f.UnitsPanel()->height(), 150);
}

// The opposite direction to the layout test: the settings are changed directly, and the controls
// follow when ApplySettings is called. MapTools is left alone, so the map tools have to stay
// visible while the other two bars go.
TEST_F(MainWindowTest, ApplySettingsPutsTheSettingsIntoTheControls) {
    TMainForm& f = Form();
    OpenSample(f);
    f.resize(1200, 800);
    f.show();
    settings.MainWin.Toolbar = false;
    settings.MainWin.UnitTools = false;
    settings.MainWin.MainTab = 1;
    settings.MainWin.SplitterPos = 260;
    f.ApplySettings();
    // Lets the layout settle before the panel's height is read.
    QApplication::processEvents();
    EXPECT_FALSE(f.ToolBar()->isVisible());
    EXPECT_FALSE(f.ToolbarItm()->isChecked());
    EXPECT_FALSE(f.UnitToolPanel()->isVisible());
    EXPECT_TRUE(f.MapToolPanel()->isVisible());
    EXPECT_EQ(f.InfoPControl()->currentIndex(), 1);
    EXPECT_EQ(f.UnitsPanel()->height(), 260);
    // Putting them in stores nothing back.
    EXPECT_EQ(settings.MainWin.SplitterPos, 260);
    EXPECT_EQ(settings.MainWin.MainTab, 1);
}

TEST_F(MainWindowTest, TheManagerOpensOnceTheWindowIsShownAndAgainWhenThePlayerReturns) {
    TMainForm& f = Form();
    // Form() switches this off for the other tests, so it has to be switched on again before the
    // window is shown.
    f.AutoOpenManager = true;
    // The checks use the difference from this count, so they do not depend on what it was at the
    // start.
    const int before = ManagerOpenings();
    int nested = 0;
    // Closed without a game; asking for the manager while it is open opens no second one.
    QueueManagerDriver([&](TManagerForm& dialog) {
        // Called from inside the open dialog. If it opened a second one, nested would be 2 and not
        // 1.
        f.OpenGameManager();
        nested = ManagerOpenings() - before;
        TMessageBox::SetNextAnswer(true); // "No game is loaded. Close anyway?"
        dialog.CloseBtn->click();
    });
    f.show();
    // Handling one event can post another, so a single round might end before the manager has
    // opened and its driver has run.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(ManagerOpenings() - before, 1);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(TMessageBox::ShownTexts(TMessageKind::OkCancel),
              QStringList({"No game is loaded. Close anyway?"}));
    EXPECT_FALSE(Form().Game());
    EXPECT_FALSE(f.PrevTurnAction()->isEnabled());
    EXPECT_TRUE(f.ManagerAction()->isEnabled());

    // The player leaves the window and comes back: the manager opens again.
    QueueManagerDriver([](TManagerForm& dialog) {
        // Again no game is open, so the answer to the question on closing has to be ready before
        // the button is clicked.
        TMessageBox::SetNextAnswer(true);
        dialog.CloseBtn->click();
    });
    // Losing the focus must open nothing, so the count is still 1 here; only the return below may
    // raise it to 2.
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    EXPECT_EQ(ManagerOpenings() - before, 1);
    QApplication::setActiveWindow(&f);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // Where the platform refuses to activate windows the second opening cannot be seen. What was
    // checked up to this point still counts.
    if (!f.isActiveWindow()) GTEST_SKIP() << "this platform does not activate windows";
    EXPECT_EQ(ManagerOpenings() - before, 2);
}

// Root reads any file, so a folder in the file's place stands for one that cannot be read.
TEST_F(MainWindowTest, StartUpGoesOnWhenTheSettingsCannotBeRead) {
    // Settings and Message together choose the case: a text is written as the file, no text with a
    // message puts a folder in its place, and neither leaves the file out.
    struct TCase {
        const char* Name;
        std::optional<std::string> Settings; // nothing: no settings file
        const char* Message;                 // nothing: no error
    };
    const TCase cases[] = {
        {"bad number", "[Main Window]\r\nToolbar=1\r\nSplitterPos=wide\r\n",
         "line 3: Number expected"},
        {"a folder in its place", std::nullopt,
         "hexquire.ini\": the file exists but cannot be read"},
        {"missing", std::nullopt, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Form() returns the existing window as long as there is one, so it has to go before the
        // next row can start up afresh. Resetting the hooks drops the messages of the row before,
        // so that the count below belongs to this row alone.
        form.reset();
        TMessageBox::ResetTestHooks();
        // Does nothing if the path is absent, and removes an empty folder as well as a file, so it
        // suits whatever stands there.
        fs::remove(settings.Home + "hexquire.ini");
        if (c.Settings) SaveFile(settings.Home + "hexquire.ini", *c.Settings);
        if (!c.Settings && c.Message) fs::create_directory(settings.Home + "hexquire.ini");
        // German writes a comma as its decimal point. Finding a full stop later proves that the
        // start-up set the locale itself, even after an error in the settings.
        QLocale::setDefault(QLocale(QLocale::German));
        TMainForm& f = Form();
        const QStringList errors = TMessageBox::ShownTexts(TMessageKind::Error);
        // Also guards errors[0] below, which exists only when a message was shown.
        ASSERT_EQ(errors.size(), c.Message ? 1 : 0);
        if (c.Message) {
            EXPECT_TRUE(errors[0].contains(c.Message)) << errors[0].toStdString();
        } else {
            EXPECT_EQ(settings.Manager.KeepReps, 3); // the shipped settings
        }
        fs::remove(settings.Home + "hexquire.ini");
        // What comes after reading the settings still ran.
        EXPECT_EQ(QLocale().decimalPoint(), ".");
        EXPECT_EQ(f.UnitGrid()->AllCells(0, 0), "Faction");
        EXPECT_EQ(f.UnitGrid()->AllCells(13, 0), "Object Nr");
    }
    // What was read before the bad number stays.
    form.reset();
    SaveFile(settings.Home + "hexquire.ini", "[Main Window]\r\nToolbar=1\r\nSplitterPos=wide\r\n");
    Form();
    EXPECT_TRUE(settings.MainWin.Toolbar);
}

TEST_F(MainWindowTest, HelpOpensThePageOfTheFocusedArea) {
    TMainForm& f = Form();
    OpenSample(f);
    f.show();
    // Sends the key straight to the widget, so the test does not depend on the focus. Qt passes a
    // key press that a widget ignores on to its parent, which lets a window answer for the
    // controls inside it.
    auto pressF1 = [](QWidget* w) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(w, &key);
    };
    struct TCase {
        QWidget* Target;
        const char* Page;
    };
    // The turn list stands for an area without a page of its own: F1 there leads to the contents.
    const TCase cases[] = {
        {f.HexMap(), "map.html"},     {f.MapToolbar(), "map.html"},
        {f.UnitGrid(), "units.html"}, {f.RegionSheet(), "region.html"},
        {f.UnitSheet(), "unit.html"}, {f.TurnCombo(), "contents.html"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Page);
        pressF1(c.Target);
        ASSERT_TRUE(f.HelpWindow());
        EXPECT_TRUE(f.HelpWindow()->isVisible());
        EXPECT_EQ(f.HelpWindow()->CurrentPage(), c.Page);
    }
    // The game manager answers its own context.
    QString managerPage;
    // The driver runs while the manager is open, so the page is copied out there and compared
    // after the command has returned.
    QueueManagerDriver([&](TManagerForm& dialog) {
        EXPECT_EQ(static_cast<int>(TMainForm::HelpContextOf(dialog.RepGrid)), 1);
        pressF1(dialog.ReadBtn);
        managerPage = f.HelpWindow() ? f.HelpWindow()->CurrentPage() : QString();
        dialog.CloseBtn->click();
    });
    f.ManagerAction()->trigger();
    EXPECT_EQ(managerPage, "manager.html");

    f.HelpContentsItm()->trigger();
    EXPECT_EQ(f.HelpWindow()->CurrentPage(), "contents.html");
    EXPECT_TRUE(f.HelpWindow()->Browser->toPlainText().contains("Getting started"));
}

// Every help context has a page of its own, and every link leads to a page that exists.
TEST(HelpPagesTest, EveryContextHasAPageAndEveryLinkWorks) {
    // Starts with the two pages that belong to no numbered topic and gathers the others below. The
    // contains check thus finds two contexts that share a page, and the second loop visits the
    // whole collection.
    QStringList pages = {"contents.html", "index.html"};
    for (int context : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
        const QString page = THelpForm::PageOfContext(static_cast<THelpContext>(context));
        EXPECT_NE(page, "contents.html") << context;
        EXPECT_FALSE(pages.contains(page)) << context << " shares " << page.toStdString();
        pages << page;
    }
    EXPECT_EQ(THelpForm::PageOfContext(THelpContext::Contents), "contents.html");
    // Number 4 is left out of the loop above because it has no page of its own and falls back to
    // the contents.
    EXPECT_EQ(THelpForm::PageOfContext(static_cast<THelpContext>(4)), "contents.html");
    const QRegularExpression link("href=\"([^\"]*)\"");
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const auto text = ShippedFile(("help/" + page).toStdString());
        ASSERT_TRUE(text);
        const QString html =
            QString::fromLatin1(text->data(), static_cast<qsizetype>(text->size()));
        EXPECT_TRUE(html.contains("<h1>"));
        for (const auto& m : link.globalMatch(html)) {
            // "page.html#part" leads to the anchor named "part" on that page.
            const QString target = m.captured(1).section('#', 0, 0);
            // Gives what follows the first "#", or nothing when the link has none; then only the
            // existence of the page is checked.
            const QString part = m.captured(1).section('#', 1);
            const auto linked = ShippedFile(("help/" + target).toStdString());
            EXPECT_TRUE(linked) << m.captured(1).toStdString();
            if (linked && !part.isEmpty()) {
                const std::string anchor = ("name=\"" + part + "\"").toStdString();
                EXPECT_NE(linked->find(anchor), std::string_view::npos)
                    << m.captured(1).toStdString();
            }
        }
    }
    // Each page is reachable from the contents or the index.
    const auto contents = ShippedFile("help/contents.html");
    const auto index = ShippedFile("help/index.html");
    // Both texts are used without a check because the loop above has already asserted that each
    // page of the list exists, these two among them.
    for (const QString& page : pages)
        EXPECT_TRUE(contents->find(page.toStdString()) != std::string_view::npos ||
                    index->find(page.toStdString()) != std::string_view::npos)
            << page.toStdString();
}

TEST(HelpPagesTest, LinksBetweenPagesAreFollowed) {
    THelpForm help;
    help.ShowPage("contents.html");
    // Goes through the browser and not through ShowPage, so CurrentPage has to follow the
    // browser's own moves, forwards and back.
    help.Browser->setSource(QUrl("manager.html"));
    EXPECT_EQ(help.CurrentPage(), "manager.html");
    EXPECT_TRUE(help.Browser->toPlainText().contains("Read List"));
    help.Browser->backward();
    EXPECT_EQ(help.CurrentPage(), "contents.html");
}

// A reader hears the page's title as its name and each link that Tab moves to; Escape
// closes the window.
TEST(HelpPagesTest, APageReadsItsTitleAndLinksAndEscapeCloses) {
    THelpForm help;
    help.ShowPage("map.html");
    help.show();
    QApplication::setActiveWindow(&help);
    help.Browser->setFocus();
    EXPECT_EQ(help.Browser->accessibleName(), "Help: The map");
    // Made after the page is loaded and has the focus, so the log holds what the two Tab presses
    // say and not what the opening said.
    TReaderLog reader;
    for (int i = 0; i < 2; ++i) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(help.Browser, &tab);
    }
    EXPECT_EQ(reader.Texts(QAccessible::TextSelectionChanged, help.Browser),
              (std::vector<std::string>{"Contents", "Index"}));
    // The key goes to the browser, not the window, because that is where the focus is while
    // reading; the window has to close all the same.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(help.Browser, &escape);
    EXPECT_FALSE(help.isVisible());
}

TEST(HelpPagesTest, PagesShareTheirStyleSheet) {
    THelpForm help;
    help.ShowPage("map.html");
    // find returns a cursor on the matching text, and its position leads to the block that holds
    // it. Without a match the position is -1 and the block is invalid, which the assertion below
    // catches.
    const QTextBlock heading =
        help.Browser->document()->findBlock(help.Browser->document()->find("The map").position());
    ASSERT_TRUE(heading.isValid());
    EXPECT_EQ(heading.charFormat().foreground().color(), QColor("#1d4ed8"));
}

TEST(AboutFormTest, ShowsTheVersionAndClosesOnAClick) {
    TAboutForm about;
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(about.size(), QSize(220, 245));
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(about.VersionLabel->text(), "V2.3.2");
    EXPECT_TRUE(about.VersionLabel->alignment().testFlag(Qt::AlignRight));
    // The window is 220 wide, so a left edge beyond 110 puts the label in the right half; the next
    // check keeps it near the top.
    EXPECT_GT(about.VersionLabel->geometry().left(), 110);
    EXPECT_LT(about.VersionLabel->geometry().top(), 20);
    about.show();
    // Counts the signals instead of noting one, so a click that finished the dialog twice would
    // fail too.
    int finished = 0;
    QObject::connect(&about, &QDialog::finished, [&finished] { ++finished; });
    // A press alone is sent, without a release, and it goes to the picture, which is a child of
    // the dialog. The press has to be enough to close the window.
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(100, 150), QPointF(100, 150),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(about.PictureLabel, &click);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(about.isVisible());
    ASSERT_TRUE(about.grab().save(QString(HQ_SCREENSHOT_DIR) + "/about.png"));
}

// Without the test seam the dialog runs modally; F1 there opens help beside it.
TEST_F(MainWindowTest, TheGameManagerRunsModallyAndItsHelpWindowTakesClicks) {
    TMainForm& f = Form();
    {
        QuietPrompts prompts;
        std::unique_ptr<TGame> game; // dropped: the sample stays selected with its reports
        ASSERT_TRUE(CreateSampleGame(prompts, settings, game));
    }
    f.show();
    // From here the manager blocks in its own event loop until it is closed, so whatever works it
    // must be scheduled before OpenGameManager is called.
    SetHeadlessDialogs(false);
    QString title, helpPage;
    bool helpBesideDialog = false;
    QTimer::singleShot(50, [&] {
        auto* dialog = qobject_cast<TManagerForm*>(QApplication::activeModalWidget());
        // With no dialog the results keep their initial values, and the checks after the call
        // fail.
        if (!dialog) return;
        title = dialog->windowTitle();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(dialog->RepGrid, &key);
        if (f.HelpWindow()) {
            helpPage = f.HelpWindow()->CurrentPage();
            // A modal dialog blocks the input of other windows but not of its own children, so the
            // help window takes clicks only if the dialog is its parent.
            helpBesideDialog = f.HelpWindow()->parentWidget() == dialog;
        }
        dialog->CloseBtn->click(); // no game open: closing reads the selected game
    });
    // Should the dialog not appear, nothing may hang.
    QTimer::singleShot(5000, [] {
        // Closing whatever is modal lets OpenGameManager return, so the test ends with failed
        // checks instead of waiting for ever.
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    f.OpenGameManager();
    SetHeadlessDialogs(true);
    EXPECT_EQ(title, "Game Manager");
    EXPECT_EQ(helpPage, "manager.html");
    EXPECT_TRUE(helpBesideDialog);
    ASSERT_TRUE(Form().Game());
    EXPECT_EQ(f.windowTitle(), "Hexquire - April, Year 1 of Sample");
    // Qt destroys a child window with its parent, so HelpWindow() has to read as null now and not
    // keep the old pointer.
    EXPECT_FALSE(f.HelpWindow()); // it went with the dialog
}
