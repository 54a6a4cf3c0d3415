// Whether a path names a pipe, a device or a socket.
#include "RegularFile.h"

#include <QFileInfo>

bool isSpecialFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}
