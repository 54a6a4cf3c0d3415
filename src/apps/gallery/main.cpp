// The widget gallery: shows every control; `--screenshot FILE` saves the window as PNG and quits.
#include "GalleryWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save the window to FILE (PNG) and quit."),
                                        QStringLiteral("FILE"));
    options.addOption(screenshot);
    options.process(app);

    GalleryWindow window;
    window.show();
    if (options.isSet(screenshot)) {
        const QString file = options.value(screenshot);
        QTimer::singleShot(500, &window, [&window, file] {
            QCoreApplication::exit(window.grab().save(file, "PNG") ? 0 : 1);
        });
    }
    return app.exec();
}
