// The user's special folders, where Windows would have its shell folders.
#pragma once

#include <QString>

enum class SpecialFolder { Documents, Desktop, StartMenuPrograms, ProgramFiles };

// The folder's absolute path without a trailing separator. Program files are /opt for root and
// ~/.local/opt for everyone else; the Start menu is the freedesktop applications folder.
QString specialFolderPath(SpecialFolder folder);
