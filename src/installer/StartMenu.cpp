// The user's folders that scripts ask for.
#include "StartMenu.h"

#include <QDir>
#include <QDirIterator>

QString existingSpecialFolder(SpecialFolder folder)
{
    const QString path = specialFolderPath(folder);
    // mkpath also makes any missing parent folders and succeeds when the folder is already there;
    // its result is not checked, so the path comes back either way.
    QDir().mkpath(path);
    return path;
}

QStringList subFolderNames(const QString &folder, int limit)
{
    QStringList names;
    QDirIterator entries(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    // The limit is tested before each read, so a limit of zero or less gives an empty list.
    while (names.size() < limit && entries.hasNext())
        names << entries.nextFileInfo().fileName();
    return names;
}
