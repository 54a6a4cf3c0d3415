// What the end-to-end drivers share: xdotool commands, waits, screenshots of the X screen and
// a running tally of checks.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace e2e {

// Makes `home` the home of this process and of the programs it starts: HOME and the XDG folders
// inside it (the runtime folder private to the user), and the registry's machine root in
// "machine" there.
void useHome(const QString &home);

// Prints "ok: what" or "FAILED: what" and counts the failures.
void check(bool ok, const char *what);
int failures();

// Runs xdotool with the arguments and returns what it printed, trimmed.
QString xdotool(const QStringList &arguments);
void pause(int milliseconds);

// Screenshots go to this folder as "<name>.png".
void setShotFolder(const QString &folder);
QImage screenshot(const QString &name);

// The first visible window whose title matches the regular expression, waiting up to `timeoutMs`.
QString findWindow(const QString &titlePattern, int timeoutMs = 10000);
// Whether a visible window with that title still exists.
bool windowExists(const QString &titlePattern);

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};
Geometry geometryOf(const QString &window);

// Focuses the window and presses the keys ("alt+f", "Return").
void key(const QString &window, const QString &keys);
void typeText(const QString &text);
// Clicks at a point of the window (relative to its top left corner).
void clickAt(const QString &window, int x, int y);

} // namespace e2e
