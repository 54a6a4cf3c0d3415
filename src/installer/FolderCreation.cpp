// Making the folders above a path.
#include "FolderCreation.h"

#include "ScriptFilePath.h"
#include "UninstallData.h"

#include <QDir>
#include <QFileInfo>

void createFolders(const QString &path, UninstallData &uninstall)
{
    // Most files go into a folder that exists already: one look at it saves one per level.
    // (Not with "..", where a folder may exist although one on the way to it does not.)
    const QString deepest = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (!deepest.contains(QLatin1String("..")) && QFileInfo(deepest).isDir())
        return;
    for (qsizetype at = path.indexOf(QLatin1Char('/')); at >= 0; at = path.indexOf(QLatin1Char('/'), at + 1)) {
        const QString folder = path.left(at + 1);
        if (QFileInfo(folder).isDir())
            continue;
        if (QDir().mkdir(folder))
            uninstall.addLine("ordner", scriptText(folder));
    }
}
