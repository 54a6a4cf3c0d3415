// createLink: a shortcut as a freedesktop .desktop file.
#include "DesktopLink.h"

#include "FolderCreation.h"
#include "ScriptFilePath.h"
#include "UninstallData.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <algorithm>

namespace {

const QLatin1StringView linkSuffix(".lnk");
const QLatin1StringView entrySuffix(".desktop");

// A value of type string: backslash and the control characters escaped.
QString escapeValue(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return text;
}

// One Exec argument: quoted in double quotes when it holds a reserved character, with ", `, $ and
// \ escaped inside; a literal % is written %% (the rest are field codes).
QString execArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString text = argument;
    text.replace(QLatin1Char('%'), QLatin1String("%%"));
    const bool quote = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return reserved.contains(c); });
    if (!quote)
        return text;
    QString quoted;
    for (QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString entryName(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    return name.endsWith(entrySuffix, Qt::CaseInsensitive) ? name.chopped(entrySuffix.size()) : name;
}

// Whoever may read the entry may launch it.
QFile::Permissions withExecute(QFile::Permissions permissions)
{
    permissions |= QFile::ExeOwner | QFile::ExeUser;
    if (permissions & QFile::ReadGroup)
        permissions |= QFile::ExeGroup;
    if (permissions & QFile::ReadOther)
        permissions |= QFile::ExeOther;
    return permissions;
}

// A document or folder that exists is opened through its address, since only programs can be
// run; everything else (a program, or a file not installed yet) is run.
QString linkTarget(const QString &target)
{
    const QFileInfo info(target);
    if (isScriptAddress(target) || !info.exists() || (info.isFile() && info.isExecutable()))
        return target;
    return QUrl::fromLocalFile(info.absoluteFilePath()).toString();
}

} // namespace

QString desktopEntryFileName(const QString &fileName)
{
    if (fileName.endsWith(linkSuffix, Qt::CaseInsensitive))
        return fileName.chopped(linkSuffix.size()) + entrySuffix;
    if (fileName.endsWith(entrySuffix, Qt::CaseInsensitive))
        return fileName;
    return fileName + entrySuffix;
}

QByteArray desktopEntry(const QString &name, const QString &target)
{
    const bool address = isScriptAddress(target);
    QString text = QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=") + (address ? QStringLiteral("Link") : QStringLiteral("Application")) + QLatin1Char('\n');
    text += QStringLiteral("Name=") + escapeValue(name) + QLatin1Char('\n');
    if (address)
        text += QStringLiteral("URL=") + escapeValue(target) + QLatin1Char('\n');
    else
        text += QStringLiteral("Exec=") + escapeValue(execArgument(target)) + QLatin1Char('\n');
    text += QStringLiteral("Comment=Link by Kerv\n");
    return text.toUtf8();
}

QString createDesktopLink(const QString &fileName, const QString &target, UninstallData &uninstall)
{
    const QString path = desktopEntryFileName(fileName);
    createFolders(path, uninstall);
    QSaveFile file(path);
    const QByteArray text = desktopEntry(entryName(path), linkTarget(target));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return QString();
    QFile::setPermissions(path, withExecute(QFile::permissions(path)));
    uninstall.addLine("dateien", scriptText(path));
    return path;
}
