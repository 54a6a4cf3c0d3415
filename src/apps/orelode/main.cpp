// The game Orelode: creates its windows and runs until the main window closes; starts itself
// anew when the player chose another zoom.
#include "window/OrelodeWindows.h"
#include "window/UnitMain.h"
#include "window/WindowZoom.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>

int main(int argc, char **argv)
{
    // Copied before the application object takes its own options out of argv.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    applyStoredZoom();

    bool restart = false;
    int status = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Orelode"));
        // The menu entry's name and icon, so that task bars show the game's icon as built and installed.
        QGuiApplication::setDesktopFileName(QStringLiteral("orelode"));
        QIcon icon;
        for (int size : {48, 128, 256})
            icon.addFile(QStringLiteral(":/desktop/orelode-%1.png").arg(size), QSize(size, size));
        QApplication::setWindowIcon(icon);
        restoreOwnScaleFactor();
        if (chooseZoomAtFirstStart()) {
            restart = true;
        } else {
            OrelodeWindows windows;
            QObject::connect(&windows.formMain(), &TformMain::restartRequested, [&restart] { restart = true; });
            windows.formMain().show();
            status = app.exec();
        }
    }
    if (restart) {
        restartProgram(arguments);
        return 1;  // the program could not be started anew
    }
    return status;
}
