// xdotool commands, waits and screenshots for the end-to-end drivers.
#include "XSession.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <cstdio>

namespace e2e {

namespace {

// Failed checks counted since the process started; check adds to it, failures reads it, and
// nothing here resets it.
int failureCount = 0;
// Set by setShotFolder; screenshot joins it, a slash, the name and ".png" into each file path.
QString shotFolder;

} // namespace

void useHome(const QString &home)
{
    // Pairs each environment variable with the subfolder of home it should name; HOME's entry adds
    // nothing, so HOME is home itself.
    const struct {
        const char *variable;
        const char *folder;
    } folders[] = {
        {"HOME", ""},
        {"XDG_CONFIG_HOME", "/.config"},
        {"XDG_DATA_HOME", "/.local/share"},
        {"XDG_CACHE_HOME", "/.cache"},
        {"XDG_RUNTIME_DIR", "/.runtime"},
        {"KV_SYSTEM_REGISTRY_DIR", "/machine"},
    };
    for (const auto &f : folders) {
        const QString path = home + QLatin1String(f.folder);
        // mkpath also creates missing parents, so each folder exists before a started program
        // reads its variable.
        QDir().mkpath(path);
        // Changes this process's environment, which QProcess children inherit by default;
        // encodeName turns the path into the local 8-bit file name encoding.
        qputenv(f.variable, QFile::encodeName(path));
    }
    // Done after the loop, once the folder exists: only the owner may read, write and enter it.
    QFile::setPermissions(home + QStringLiteral("/.runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void check(bool ok, const char *what)
{
    // Every check prints a line, passed or not, so the log shows how far a run got.
    std::fprintf(stderr, "%s: %s\n", ok ? "ok" : "FAILED", what);
    if (!ok)
        ++failureCount;
}

int failures()
{
    return failureCount;
}

QString xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // Waits at most 10 s; whatever xdotool wrote by then is what gets returned.
    process.waitForFinished(10000);
    // Trimming drops the trailing newline, so a single id or value can be compared or used
    // directly.
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

void pause(int milliseconds)
{
    QThread::msleep(milliseconds);
}

void setShotFolder(const QString &folder)
{
    shotFolder = folder;
}

QImage screenshot(const QString &name)
{
    // grabWindow(0) takes the whole screen; the image is saved and also handed back for pixel
    // checks.
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    image.save(shotFolder + QLatin1Char('/') + name + QStringLiteral(".png"));
    return image;
}

QString findWindow(const QString &titlePattern, int timeoutMs)
{
    // Polls every 100 ms: with the default 10000 that is up to 101 searches, waited running 0, 100
    // … 10000, plus the time each xdotool run takes.
    for (int waited = 0; waited <= timeoutMs; waited += 100) {
        // xdotool prints one id per line; only the first match is kept.
        const QString id = xdotool({"search", "--onlyvisible", "--name", titlePattern}).section('\n', 0, 0);
        if (!id.isEmpty())
            return id;
        pause(100);
    }
    return {};
}

bool windowExists(const QString &titlePattern)
{
    return !xdotool({"search", "--onlyvisible", "--name", titlePattern}).isEmpty();
}

Geometry geometryOf(const QString &window)
{
    Geometry g;
    // --shell prints KEY=value lines; lines with other keys are read but match none of the four
    // prefixes, and a missing key leaves its field at 0.
    const QStringList lines = xdotool({"getwindowgeometry", "--shell", window}).split('\n');
    for (const QString &line : lines) {
        const int value = line.section('=', 1).toInt();
        if (line.startsWith("X=")) g.x = value;
        if (line.startsWith("Y=")) g.y = value;
        if (line.startsWith("WIDTH=")) g.width = value;
        if (line.startsWith("HEIGHT=")) g.height = value;
    }
    return g;
}

void key(const QString &window, const QString &keys)
{
    // --sync waits until the focus has arrived, so the keys cannot reach the window focused
    // before.
    xdotool({"windowfocus", "--sync", window});
    // --clearmodifiers keeps modifiers still held from affecting the keystroke.
    xdotool({"key", "--clearmodifiers", keys});
    pause(400);
}

void typeText(const QString &text)
{
    // Goes to whichever window has the focus, one character every 20 ms.
    xdotool({"type", "--delay", "20", text});
    pause(200);
}

void clickAt(const QString &window, int x, int y)
{
    // Moves relative to the window's top left corner and clicks button 1 in the same xdotool run.
    xdotool({"mousemove", "--window", window, QString::number(x), QString::number(y), "click", "1"});
    pause(300);
}

} // namespace e2e
