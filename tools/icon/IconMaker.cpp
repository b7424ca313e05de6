// hexquire-icon: writes the program's icon as PNG files, one per size, for the desktop's
// icon theme: hexquire-icon FOLDER SIZE... gives FOLDER/SIZExSIZE/apps/hexquire.png.
#include "resources/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("Usage: hexquire-icon FOLDER SIZE...\n", stderr);
        return 2;
    }
    // Painting needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "hexquire-icon: no icon of size %s\n", argv[i]);
            return 2;
        }
        const QString dir = QString("%1/%2x%2/apps").arg(root).arg(size);
        if (!QDir().mkpath(dir) || !hq::ProgramIcon(size).save(dir + "/hexquire.png")) {
            std::fprintf(stderr, "hexquire-icon: cannot write into %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
