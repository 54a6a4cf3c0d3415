// The installer: copied under any name beside a package of the same name, it runs the package's
// install script. Exit status 0 when the script's main returned, 1 when nothing could be run,
// 2 when an error ended the script.
#include "installer/UnitMain.h"
#include "platform/QtTranslations.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Installer"));
    // The installer speaks German, and so do Qt's own texts in its boxes ("Ja", "Nein").
    useQtTranslations(QLocale::German);
    // The script's own windows come and go while main runs; the program ends when main returns,
    // not when the last of them closes.
    QApplication::setQuitOnLastWindowClosed(false);

    TForm1 Form1(QCoreApplication::applicationFilePath());
    if (!Form1.isPrepared())
        return Form1.exitCode();
    QObject::connect(&Form1, &TForm1::runFinished, &app, [](int exitCode) { QCoreApplication::exit(exitCode); });
    Form1.show();
    return app.exec();
}
