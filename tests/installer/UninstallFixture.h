// An installation as the installer leaves it, made for real in the test's HOME: files, folders,
// settings of both registry roots, and the uninstall file written by hand, byte by byte.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace uninstall_fixture {

struct Installation {
    QString base;             // an existing folder the product was installed into
    QString app;              // base + "/Kerv/Orelode": made by the installation
    QString uninstallFile;    // app + "/uninstall.dat"
    QString desktopLink;      // a file in an existing folder (base + "/Desktop")
    QString otherProduct;     // the settings file of another product of the same maker
};

// Installs under makeTestFolder(`name`):
//   Kerv/Orelode/orelode, Kerv/Orelode/sounds/klick.wav, Kerv/Orelode/\xDCbersicht.txt,
//   Desktop/Orelode.desktop, the user's value "sprache" in
//   HKEY_CURRENT_USER\Software\Kerv-Software\Orelode\Daten (beside a key "Stand" that the
//   installation did not record), the machine's HKEY_LOCAL_MACHINE\Software\Kerv-Software\Orelode,
//   and the uninstall file with [ordner], [dateien], [registry] and a script's [startmenu].
Installation install(const QString &name);

// The uninstall file's bytes for the installation above, exactly as the installer writes them.
QByteArray uninstallBytes(const Installation &installation);

// The three lines every uninstall file starts with, each ending in CR LF.
QByteArray header();

void writeBytes(const QString &path, const QByteArray &bytes);
QByteArray readBytes(const QString &path);

// Every path below `folder`, with a type mark, the target of each link and the bytes of each
// small file (the size of a larger one): equal listings mean nothing changed.
QStringList snapshot(const QString &folder);

} // namespace uninstall_fixture
