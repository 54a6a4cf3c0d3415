// Plays Orelode end to end: starts the real program in a temporary home under the X server it is
// given, answers the language chooser, starts a game with F2, clicks groups with xdotool and
// watches the score display change, pauses, saves, changes the game, loads it back (the saved
// files must agree), closes the window and checks the highscore file it leaves. A second start in
// German checks that Qt's own buttons speak German too. Screenshots of every step go to the
// folder named on the command line.
#include "highscore/Highscore.h"
#include "platform/MessageRecorder.h"
#include "services/settings.h"
#include "XSession.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdio>

using namespace e2e;

namespace {

QString findMainWindow()
{
    return findWindow(QStringLiteral("^Orelode 1.52$"));
}

// The saved file's header: state, columns delivered, columns of the level, level, score.
QByteArray readAll(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file once it has `size` bytes, waiting for the game to write it (a loaded machine is slow).
QByteArray waitForFile(const QString &file, qsizetype size)
{
    QByteArray bytes;
    for (int waited = 0; waited < 15000 && (bytes = readAll(file)).size() != size; waited += 100)
        pause(100);
    return bytes;
}

qint32 field(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <orelode> <screenshot folder>\n", argv[0]);
        return 2;
    }
    QTemporaryDir home;
    // The driver's own highscore check reads the game's file in the same temporary home.
    useHome(home.path());
    qputenv("XDG_DOCUMENTS_DIR", (home.path() + "/Documents").toLocal8Bit());
    qputenv("ORELODE_HIGHSCORE_URL", "http://127.0.0.1:9/");
    qputenv("ALSOFT_DRIVERS", "null");
    QGuiApplication app(argc, argv);
    const QString shotFolder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(shotFolder);
    setShotFolder(shotFolder);

    QProcess game;
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(QString::fromLocal8Bit(argv[1]), {});
    check(game.waitForStarted(10000), "orelode starts");

    // The first start asks for the language: the US flag, right of the chooser's centre.
    pause(2500);
    screenshot("1-language-chooser");
    const QSize screen = QGuiApplication::primaryScreen()->size();
    xdotool({"mousemove", QString::number(screen.width() / 2 + 35), QString::number(screen.height() / 2 + 18),
         "click", "1"});
    const QString window = findMainWindow();
    check(!window.isEmpty(), "the main window appears after the language was chosen");
    if (window.isEmpty()) {
        game.kill();
        return 1;
    }
    pause(3500);  // the splash window closes by itself
    screenshot("2-idle");
    const Geometry g = geometryOf(window);
    check(g.width >= 1000, "the window is about 1024 pixels wide");

    // Client coordinates: the menu bar is about 20 pixels high; the paint area starts at (31, 8) below it.
    const int paintLeft = 31;
    const int paintTop = g.height - (361 + 5 + 49 + 10) + 8;  // the bar and the margins below the board
    const QRect score(g.x + g.width - 160, g.y + paintTop + 361 + 5 + 8, 150, 22);

    key(window, "F2");
    const QImage before = screenshot("3-new-game");
    // Click over the lower rows of the first twenty columns, where stones lie at the start.
    for (int column = 1; column <= 20; ++column) {
        for (int row = 10; row >= 8; --row) {
            const int x = paintLeft + 30 * column - 5;
            const int y = paintTop + 29 * row + 16;
            xdotool({"mousemove", "--window", window, QString::number(x), QString::number(y), "click", "1"});
            pause(120);
        }
    }
    pause(500);
    const QImage after = screenshot("4-after-clicks");
    check(before.copy(score) != after.copy(score), "the score display changed after clicking groups");

    key(window, "F10");
    screenshot("5-paused");

    const QString first = home.path() + "/first.ors";
    const QString second = home.path() + "/second.ors";
    key(window, "alt+f");
    key(window, "s");
    pause(500);
    screenshot("6-save-dialog");
    typeText(first);
    xdotool({"key", "Return"});
    const QByteArray saved = waitForFile(first, 356);
    check(saved.size() == 356, "the saved game has 356 bytes");
    if (saved.size() == 356) {
        check(field(saved, 0) == 1 && field(saved, 4) == 2, "the saved game has tag 1 and version 2");
        check(field(saved, 8) == 1, "the saved game is running (state 1)");
        check(field(saved, 28) == 1, "the saved game is in level 1");
        std::fprintf(stderr, "saved score %d, columns %d of %d\n", field(saved, 32), field(saved, 20), field(saved, 24));
    }

    // Change the game: unpause, advance early twice (100 points and a column each), pause again.
    key(window, "F10");
    key(window, "w");
    key(window, "w");
    key(window, "F10");
    screenshot("7-changed");

    key(window, "alt+f");
    key(window, "o");
    pause(500);
    screenshot("8-open-dialog");
    typeText(first);
    xdotool({"key", "Return"});
    const QString question = findWindow(QStringLiteral("^Question$"), 15000);
    check(!question.isEmpty(), "loading over a running game asks first");
    pause(300);
    screenshot("9-question");
    key(question, "Return");  // Yes: the running game may go
    pause(800);
    screenshot("10-loaded");

    key(window, "alt+f");
    key(window, "s");
    pause(500);
    typeText(second);
    xdotool({"key", "Return"});
    check(waitForFile(second, 356) == saved, "the loaded game saves to the same bytes");

    // Close: the running game is thrown away after the question.
    key(window, "alt+f");
    key(window, "x");
    pause(800);
    screenshot("11-close-question");
    xdotool({"key", "Return"});
    check(game.waitForFinished(10000), "orelode ends after the close question");
    check(game.exitCode() == 0, "orelode exits cleanly");

    const QString highscoreFile = home.path() + "/Documents/Orelode/highscore.dat";
    check(QFile(highscoreFile).size() == HighscoreTableSize, "highscore.dat has 996 bytes");
    MessageRecorder messages;
    Highscore table(highscoreFile);
    table.LoadHighscore();
    check(messages.messages().isEmpty() && table.CheckHighscore(), "highscore.dat passes its check values");

    // Second start, in German. A German question box has the buttons "&Ja" and "&Nein", and a bare
    // "j" presses "&Ja"; in an English box ("&Yes", "&No") the same key does nothing.
    check(WriteSetting("sprache", "1"), "the game is set to German for its second start");
    QProcess german;
    german.setProcessChannelMode(QProcess::ForwardedChannels);
    german.start(QString::fromLocal8Bit(argv[1]), {});
    const QString germanWindow = findMainWindow();
    check(!germanWindow.isEmpty(), "the German game starts without the chooser");
    if (!germanWindow.isEmpty()) {
        pause(3500);  // the splash window closes by itself
        key(germanWindow, "alt+d");
        key(germanWindow, "l");
        check(!findWindow(QStringLiteral("^Spiel laden...$"), 5000).isEmpty(), "the German load dialog opens");
        screenshot("12-german-open-dialog");
        xdotool({"key", "Escape"});
        pause(300);

        key(germanWindow, "F2");
        key(germanWindow, "F2");
        const QString newGameQuestion = findWindow(QStringLiteral("^Frage$"), 15000);
        check(!newGameQuestion.isEmpty(), "a new game over a running one asks, captioned \"Frage\"");
        screenshot("13-german-question");
        key(newGameQuestion, "j");
        bool answered = false;
        for (int waited = 0; waited < 5000 && !answered; waited += 100) {
            answered = !windowExists(QStringLiteral("^Frage$"));
            pause(100);
        }
        check(answered, "\"j\" answers the German question: its button reads \"Ja\"");

        key(germanWindow, "alt+d");
        key(germanWindow, "b");
        const QString closeQuestion = findWindow(QStringLiteral("^Frage$"), 15000);
        key(closeQuestion, "j");
        check(german.waitForFinished(10000), "\"j\" answers the German close question and the game ends");
    }
    if (german.state() != QProcess::NotRunning) {
        german.kill();
        german.waitForFinished(5000);
    }

    std::fprintf(stderr, "%s\n", failures() == 0 ? "all checks passed" : "some checks FAILED");
    return failures() == 0 ? 0 : 1;
}
