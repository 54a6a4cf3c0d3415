// The installation the uninstaller tests remove.
#include "UninstallFixture.h"

#include "TestEnvironment.h"
#include "platform/RegistryStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace uninstall_fixture {

namespace {

QByteArray line(const QString &text)
{
    // Each uninstall line is Latin-1 text ended by CR LF.
    return text.toLatin1() + "\r\n";
}

void writeSetting(RegistryRoot root, const QString &key, const QString &name, const QString &value)
{
    RegistryKey registryKey;
    ASSERT_TRUE(registryKey.open(root, key, true)) << key.toStdString();
    ASSERT_TRUE(registryKey.writeString(name, value)) << key.toStdString();
}

} // namespace

QByteArray header()
{
    return QByteArrayLiteral("// Informationen zur Deinstallation\r\n"
                             "// Automatisch erzeugt von Kerv-Setup 2.0\r\n"
                             "\r\n");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // Missing parent folders are made first, and Truncate lets a second write replace earlier
    // contents.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // An unreadable file yields a marker instead of empty bytes, so in a snapshot it cannot pass
    // for an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QByteArray uninstallBytes(const Installation &installation)
{
    // Folder lines run from the deepest folder up to the base's own folder. The non-Latin-1-safe
    // file name is appended as raw bytes instead of going through line(). The user's Daten key is
    // listed twice, and [startmenu] holds two script lines.
    const QString &app = installation.app;
    // The file name holds the Windows-1252 byte 0xDC, as the installer writes an "\xDC".
    return header()
           + "[ordner]\r\n" + line(app + "/sounds/") + line(app + "/") + line(installation.base + "/Kerv/")
           + "[dateien]\r\n" + line(installation.desktopLink) + app.toLatin1() + "/\xDC" "bersicht.txt\r\n"
           + line(app + "/sounds/klick.wav") + line(app + "/orelode")
           + "[registry]\r\n"
           + "HKEY_LOCAL_MACHINE\\\\Software\\Kerv-Software\\Orelode\r\n"
           + "HKEY_CURRENT_USER\\\\Software\\Kerv-Software\\Orelode\\Daten\r\n"
           + "HKEY_CURRENT_USER\\\\Software\\Kerv-Software\\Orelode\\Daten\r\n"
           + "[startmenu]\r\n" + "Kerv\\Orelode\r\n" + "Kerv\r\n";
}

Installation install(const QString &name)
{
    Installation installation;
    // The folder comes from makeTestFolder, so each test name gets its own tree.
    installation.base = makeTestFolder(name);
    installation.app = installation.base + QStringLiteral("/Kerv/Orelode");
    installation.uninstallFile = installation.app + QStringLiteral("/uninstall.dat");
    installation.desktopLink = installation.base + QStringLiteral("/Desktop/Orelode.desktop");
    writeBytes(installation.app + QStringLiteral("/orelode"), "program");
    writeBytes(installation.app + QStringLiteral("/sounds/klick.wav"), "RIFF");
    writeBytes(installation.app + QStringLiteral("/\u00DCbersicht.txt"), "Hilfe");
    writeBytes(installation.desktopLink, "[Desktop Entry]\n");
    // Only the file next to the desktop link belongs to the user, and it is not named in the
    // uninstall file.
    writeBytes(installation.base + QStringLiteral("/Desktop/mine.txt"), "the user's own");

    writeSetting(RegistryRoot::CurrentUser, QStringLiteral("Software\\Kerv-Software\\Orelode\\Daten"),
                 QStringLiteral("sprache"), QStringLiteral("1"));
    // The Stand key and the other product's Daten key are written but left out of the uninstall
    // file.
    writeSetting(RegistryRoot::CurrentUser, QStringLiteral("Software\\Kerv-Software\\Orelode\\Stand"),
                 QStringLiteral("level"), QStringLiteral("3"));
    writeSetting(RegistryRoot::CurrentUser, QStringLiteral("Software\\Kerv-Software\\Anderes\\Daten"),
                 QStringLiteral("sprache"), QStringLiteral("2"));
    writeSetting(RegistryRoot::LocalMachine, QStringLiteral("Software\\Kerv-Software\\Orelode"),
                 QStringLiteral("Pfad"), installation.app);
    // The other product's settings file sits under the current user's registry location.
    installation.otherProduct = registryLocation(RegistryRoot::CurrentUser) + QStringLiteral("/Kerv-Software/Anderes.conf");

    // The uninstall file is written last, from the same Installation, so every path it lists
    // matches what was just made.
    writeBytes(installation.uninstallFile, uninstallBytes(installation));
    return installation;
}

QStringList snapshot(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString entry = info.filePath();
        // Links are tested first because QFileInfo follows a link in isDir. This way a link to a
        // folder is listed with its target instead of as a folder.
        if (info.isSymLink())
            entry += QStringLiteral(" -> ") + info.symLinkTarget();
        else if (info.isDir())
            entry += QLatin1Char('/');
        else if (info.size() <= 4096)
            entry += QLatin1Char(' ') + QString::fromLatin1(readBytes(info.filePath()).toHex());
        else
            entry += QStringLiteral(" %1 bytes").arg(info.size());
        entries.append(entry);
    }
    // Sorting removes any dependence on the directory iteration order, so two snapshots of an
    // unchanged tree compare equal.
    entries.sort();
    return entries;
}

} // namespace uninstall_fixture
