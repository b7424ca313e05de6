// hexquire: the desktop program.
#include "controls/Dialogs.h"
#include "mainwindow/BoxPrompts.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/SampleGame.h"
#include "resources/ProgramIcon.h"
#include "settings/Config.h"
#include "settings/Home.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

const char* const Usage =
    "Usage: hexquire [--home DIR] [--sample] [--quit-after-start]\n"
    "       hexquire --help\n"
    "\n"
    "Hexquire, a workbench for players of the play-by-e-mail game Atlantis.\n"
    "\n"
    "--home DIR          the home folder, which holds the settings (hexquire.ini) and one\n"
    "                    folder per game (default $HEXQUIRE_HOME, else\n"
    "                    $XDG_DATA_HOME/hexquire, else ~/.local/share/hexquire)\n"
    "--sample            when the home folder holds no game yet, open the sample game\n"
    "                    without asking (otherwise the program asks)\n"
    "--quit-after-start  start up, answer every question No, and quit (for checks)\n"
    "\n"
    "The desktop's own options (such as -platform offscreen) are understood as well.\n";

struct TOptions {
    std::optional<std::string> Home;
    bool Sample = false;
    bool QuitAfterStart = false;
};

int Fail(const std::string& reason) {
    std::fprintf(stderr, "hexquire: %s\n\n%s", reason.c_str(), Usage);
    return 2;
}

// Before the window there may be no one to read a box: errors go to standard error too.
class TStartPrompts : public hq::TBoxPrompts {
public:
    TStartPrompts() : TBoxPrompts(nullptr) {}
    void ShowError(const std::string& message) override {
        TBoxPrompts::ShowError(message);
        std::fprintf(stderr, "hexquire: %s\n", message.c_str());
    }
};

} // namespace

int main(int argc, char** argv) {
    // The help needs no display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        }
    }
    QApplication app(argc, argv); // takes the desktop's options out of argv
    QApplication::setApplicationName("Hexquire");
    // The desktop finds the entry of the running program by this name.
    QGuiApplication::setDesktopFileName("org.hexquire.Hexquire");
    QApplication::setWindowIcon(hq::ProgramIconSet());
    // Qt sets the desktop's locale for C; numbers in the game's files use "." all the same.
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, "C");

    TOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--home") {
            if (i + 1 >= argc) return Fail("--home needs a folder");
            options.Home = argv[++i];
        } else if (a == "--sample") {
            options.Sample = true;
        } else if (a == "--quit-after-start") {
            options.QuitAfterStart = true;
        } else {
            return Fail("unknown option " + a);
        }
    }
    if (options.QuitAfterStart) hq::SetHeadlessDialogs(true);

    // The program's settings, read by the window at start and written at exit.
    hq::TConfig settings;
    TStartPrompts prompts;
    if (!hq::Attempt(prompts, "Preparing the home folder", [&] {
            settings.Home = hq::ResolveProgramDir(options.Home);
            hq::PrepareHome(settings.Home);
        }))
        return 1;

    hq::TMainForm form(settings);
    hq::OfferSampleGame(form, !options.Sample);
    form.showMaximized();

    if (options.QuitAfterStart) {
        // Once start-up is over (the game manager may be opening), close as the player would.
        auto* quit = new QTimer(&form);
        QObject::connect(quit, &QTimer::timeout, &form, [&form] {
            if (QApplication::activeModalWidget()) return;
            if (!form.close())
                QApplication::exit(1); // the settings or the history could not be saved
        });
        quit->start(100);
    }
    return app.exec();
}
