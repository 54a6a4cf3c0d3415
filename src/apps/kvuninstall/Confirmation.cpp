// The question of kvuninstall, in a dialog or on the terminal.
#include "Confirmation.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <unistd.h>

namespace {

bool platformIsHeadless(const QString &platform)
{
    return platform.startsWith(QLatin1String("offscreen")) || platform.startsWith(QLatin1String("minimal"));
}

bool displaySet()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return !platformIsHeadless(platform);
    return !qEnvironmentVariable("DISPLAY").isEmpty() || !qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty();
}

} // namespace

std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv, bool wantDialogs)
{
    if (!wantDialogs || !displaySet())
        return std::make_unique<QCoreApplication>(argc, argv);
    // A display named in the environment may still be unreachable; Qt then tries the next
    // platform of the list instead of ending the program, and the question goes to the terminal.
    if (qEnvironmentVariable("QT_QPA_PLATFORM").isEmpty()) {
        const bool wayland = !qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty();
        qputenv("QT_QPA_PLATFORM", wayland ? "wayland;xcb;offscreen" : "xcb;offscreen");
    }
    return std::make_unique<QApplication>(argc, argv);
}

bool dialogsAvailable()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance())
           && !platformIsHeadless(QGuiApplication::platformName());
}

bool askOnTerminal(const QString &listing, const QString &question)
{
    QTextStream out(stdout);
    out << listing << question << " [y/N] ";
    out.flush();
    QTextStream in(stdin);
    const QString answer = in.readLine().trimmed().toLower();
    if (!isatty(STDIN_FILENO))
        out << '\n';   // what a terminal would have echoed
    out.flush();
    return answer == QLatin1String("y") || answer == QLatin1String("yes");
}
