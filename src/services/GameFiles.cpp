// Finds the folder with the game's files.
#include "GameFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool holdsGameFiles(const QString &folder)
{
    const QDir dir(folder);
    return QFileInfo(dir.filePath(QStringLiteral("sounds"))).isDir()
        || QFileInfo(dir.filePath(QStringLiteral("hilfe"))).isDir();
}

} // namespace

QString gameFilesFolder(const QString &programFolder, const QStringList &dataFolders)
{
    const QString name = QLatin1String(GameDataFolderName);
    QStringList candidates{programFolder,
                           QDir::cleanPath(programFolder + QStringLiteral("/../share/") + name)};
    for (const QString &data : dataFolders)
        candidates << QDir::cleanPath(data + QLatin1Char('/') + name);
    for (const QString &folder : candidates) {
        if (holdsGameFiles(folder))
            return folder;
    }
    return programFolder;
}

QString gameFilesFolder()
{
    // Looked up each time: cheap, and a test or a setup may lay the files out while the game runs.
    return gameFilesFolder(QCoreApplication::applicationDirPath(),
                           QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
}
