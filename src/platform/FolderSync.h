// Makes a replaced file's new name durable: the folder that holds it is synced to the disk.
#pragma once

#include <QString>

// Syncs the folder that holds `path`. A file replaced by a rename (QSaveFile) has its bytes on
// the disk once the rename returns, but the folder entry that names it may still sit in memory:
// a power cut then brings the old file back. Call this after the rename. False when the folder
// cannot be opened or synced (the file is in place all the same; only durability is in doubt).
bool syncFolderOf(const QString &path);
