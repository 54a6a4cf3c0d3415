// Making the folders above a path.
#include "FolderCreation.h"

#include "ScriptFilePath.h"
#include "UninstallData.h"

#include <QDir>
#include <QFileInfo>

void createFolders(const QString &path, UninstallData &uninstall)
{
    for (qsizetype at = path.indexOf(QLatin1Char('/')); at >= 0; at = path.indexOf(QLatin1Char('/'), at + 1)) {
        const QString folder = path.left(at + 1);
        if (QFileInfo(folder).isDir())
            continue;
        if (QDir().mkdir(folder))
            uninstall.addLine("ordner", scriptText(folder));
    }
}
