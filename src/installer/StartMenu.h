// The user's folders that scripts ask for: the Start menu (the freedesktop applications folder),
// its sub-folders, and the desktop.
#pragma once

#include "platform/SpecialFolders.h"

#include <QString>
#include <QStringList>

// The folder's path, made first when it does not exist yet (a fresh account has neither).
QString existingSpecialFolder(SpecialFolder folder);

// The names of the sub-folders of `folder`, in the order the system lists them, at most `limit`
// (the script's array holds 100); empty when the folder cannot be listed.
QStringList subFolderNames(const QString &folder, int limit);
constexpr int kStartMenuItemLimit = 100;
