// The game Orelode: creates its windows and runs until the main window closes.
#include "window/OrelodeWindows.h"
#include "window/UnitMain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orelode"));
    OrelodeWindows windows;
    windows.formMain().show();
    return app.exec();
}
