// Reading the script file kvscript runs.
#include "ScriptFile.h"

#include "platform/RegularFile.h"

#include <QFile>

std::optional<QByteArray> readScriptFile(const QString &path, QString &error)
{
    if (isSpecialFile(path)) {
        error = QStringLiteral("kvscript: %1 %2").arg(path, QLatin1StringView(NotRegularFileReason));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("kvscript: %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // One byte more than allowed tells a file that is too large even when its size is not known.
    QByteArray text = file.read(MaxScriptFileSize + 1);
    if (text.size() > MaxScriptFileSize) {
        error = QStringLiteral("kvscript: %1 is larger than %2 MiB, the most a script may hold")
                    .arg(path).arg(MaxScriptFileSize / (1024 * 1024));
        return std::nullopt;
    }
    return text;
}
