// The game Orelode: creates its windows and runs until the main window closes.
#include "window/OrelodeWindows.h"
#include "window/UnitMain.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orelode"));
    // The menu entry's name and icon, so that task bars show the game's icon as built and installed.
    QGuiApplication::setDesktopFileName(QStringLiteral("orelode"));
    QIcon icon;
    for (int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/desktop/orelode-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    OrelodeWindows windows;
    windows.formMain().show();
    return app.exec();
}
