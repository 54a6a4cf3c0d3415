// Making the folders above a path, each one recorded in the uninstall data.
#pragma once

#include <QString>

class UninstallData;

// Walks `path` at every "/" and makes each folder along it that does not exist yet, one level at
// a time, recording it under "ordner" with its trailing "/" (so the deepest comes first there).
// Only text that ends at a "/" is a folder: the last name of a file path is never made. A folder
// that cannot be made is not recorded; what needs it fails later with its own message.
void createFolders(const QString &path, UninstallData &uninstall);
