// createLink: a shortcut as a freedesktop .desktop file.
#pragma once

#include <QByteArray>
#include <QString>

class UninstallData;

// The file that a shortcut named `fileName` is saved as: ".lnk" becomes ".desktop", and a name
// without ".desktop" gets it, since desktops and menus list only such files.
QString desktopEntryFileName(const QString &fileName);

// The entry's text (UTF-8): Type=Link with URL for an address, Type=Application with Exec for a
// program, its name the file's name without the extension, its comment "Link by Kerv". Exec
// quotes the target when it holds blanks or other reserved characters.
QByteArray desktopEntry(const QString &name, const QString &target);

// An existing document or folder as target is linked by its file address (only programs run).
// Makes the folders above the shortcut, writes the entry atomically, makes it executable (desktops
// launch only such entries) and records it under "dateien". Returns the file written, or an empty
// text when it could not be written (nothing is recorded then).
QString createDesktopLink(const QString &fileName, const QString &target, UninstallData &uninstall);
