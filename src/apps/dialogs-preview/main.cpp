// dialogs-preview --screenshot DIR [--language 1|2]
// Shows the game's dialogs one after another, with sample data, and saves each as DIR/<name>.png.
// Without --screenshot it opens them modally, one after another, to try them by hand.
#include "highscore/Highscore.h"
#include "highscore/UnitHigh.h"
#include "highscore/UnitName.h"
#include "dialogs/UnitProxy.h"
#include "dialogs/UnitSplash.h"
#include "dialogs/UnitSprachDialog.h"
#include "dialogs/UnitUeber.h"
#include "services/multilang.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <cstdio>

namespace {

// Shows the window and runs the event loop for about 200 ms (20 rounds of 10 ms), so layout and
// pending paints finish before grab(). It then hides the window so the next dialog is shot alone.
// It reports the path on stdout either way and returns whether the PNG was written.
bool saveShot(QWidget *window, const QString &folder, const QString &name)
{
    window->show();
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    const bool saved = window->grab().save(file);
    window->hide();
    QTextStream(stdout) << (saved ? "wrote " : "could not write ") << file << '\n';
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption shotOption(QStringLiteral("screenshot"), QStringLiteral("Save pictures into <dir>."),
                                        QStringLiteral("dir"));
    const QCommandLineOption languageOption(QStringLiteral("language"), QStringLiteral("1 German, 2 English."),
                                            QStringLiteral("n"), QStringLiteral("1"));
    parser.addOption(shotOption);
    parser.addOption(languageOption);
    parser.process(app);
    // Any value but "2" selects 1, including the default "1" and unrecognised input.
    Language = parser.value(languageOption) == QLatin1String("2") ? 2 : 1;

    // A sample table in a folder of its own: the user's highscore file stays untouched.
    QTemporaryDir scratch;
    // The table file lives in the temporary folder, which is removed when main returns.
    Highscore table(QDir(scratch.path()).filePath(QStringLiteral("highscore.dat")));
    table.LoadHighscore();
    // Two of the entries share the same score, so the table shows a tie.
    table.InsertHighscore(QStringLiteral("Goldgräberin Anna-Lena"), 1520, 4);
    table.InsertHighscore(QStringLiteral("Jörg"), 380, 2);
    table.InsertHighscore(QStringLiteral("Mia"), 1520, 5);

    TformHigh formHigh(table);
    TformProxy formProxy;
    TformName formName(&formProxy);
    TformUeber formUeber;
    TformsprachDialog formSprach;
    TformSplash formSplash;

    // Interactive path: each ShowModal blocks until its dialog is closed. The splash comes last,
    // and the timer ends app.exec() 3.5 s later.
    if (!parser.isSet(shotOption)) {
        formSprach.ShowModal();
        formName.ShowForEntry();
        formHigh.ShowModal();
        formUeber.ShowModal();
        formProxy.ShowModal();
        formSplash.ShowSplash();
        QTimer::singleShot(3500, &app, &QApplication::quit);
        return app.exec();
    }

    const QString folder = parser.value(shotOption);
    QDir().mkpath(folder);
    // Only the language-dependent dialogs get a -de or -en suffix. The language and splash shots
    // keep a fixed name, so a run in either language overwrites them.
    const QString suffix = Language == 2 ? QStringLiteral("-en") : QStringLiteral("-de");
    // This path never calls the Show methods, so the table and the captions for the chosen
    // Language are filled in here before grabbing.
    formHigh.refresh();
    formName.setCaptions();
    formUeber.setCaptions();
    formProxy.setCaptions();
    bool ok = saveShot(&formHigh, folder, QStringLiteral("high") + suffix);
    // saveShot runs before "&& ok", so every dialog is still shot after a failure. ok ends false
    // if any shot failed.
    ok = saveShot(&formName, folder, QStringLiteral("name") + suffix) && ok;
    ok = saveShot(&formUeber, folder, QStringLiteral("ueber") + suffix) && ok;
    ok = saveShot(&formProxy, folder, QStringLiteral("proxy") + suffix) && ok;
    ok = saveShot(&formSprach, folder, QStringLiteral("sprach")) && ok;
    ok = saveShot(&formSplash, folder, QStringLiteral("splash")) && ok;
    return ok ? 0 : 1;
}
