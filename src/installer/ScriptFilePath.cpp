// File paths as scripts give them, and back.
#include "ScriptFilePath.h"

#include "platform/Codec.h"

#include <QRegularExpression>

QString scriptFilePath(QByteArrayView bytes)
{
    QString path = decodeWindows1252(bytes);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QByteArray scriptText(const QString &path)
{
    return encodeWindows1252(path);
}

bool isScriptAddress(const QString &target)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(target).hasMatch();
}

QByteArray extractFileDrive(QByteArrayView name)
{
    if (name.size() >= 2 && name[1] == ':')
        return name.first(2).toByteArray();
    if (name.size() >= 2 && name[0] == '\\' && name[1] == '\\') {
        // The share name ends at the second backslash after the leading two.
        const qsizetype serverEnd = name.indexOf('\\', 2);
        const qsizetype shareEnd = serverEnd < 0 ? -1 : name.indexOf('\\', serverEnd + 1);
        return (shareEnd < 0 ? name : name.first(shareEnd)).toByteArray();
    }
    return QByteArray();
}
