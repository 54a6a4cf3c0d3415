// Builds the messages about unreadable and unwritable files from the text table.
#include "FileErrorText.h"

#include "multilang.h"

#include <QFileDevice>
#include <QFileInfo>

namespace {

QString fileText(int id, const QString &fileName, const QString &reason)
{
    // The table text serves as a printf format, with the name and then the reason passed as UTF-8
    // strings.
    return QString::asprintf(GetText(id).toUtf8().constData(), fileName.toUtf8().constData(),
                             reason.toUtf8().constData());
}

} // namespace

QString cannotReadFileText(const QString &fileName, const QString &reason)
{
    return fileText(TextId::CannotReadFile, fileName, reason);
}

QString cannotCreateFileText(const QString &fileName, const QString &reason)
{
    return fileText(TextId::CannotCreateFile, fileName, reason);
}

QString readFailureReason(const QString &fileName, const QFileDevice &file)
{
    const QFileInfo info(fileName);
    // Existence is checked first, so a missing file is reported as missing whatever the device's
    // error.
    if (!info.exists())
        return GetText(TextId::FileDoesNotExist);
    if (info.isDir())
        return GetText(TextId::FolderNotFile);
    // Denied access is named only when opening failed and the file is unreadable; other failures
    // use the device's own text.
    if (file.error() == QFileDevice::OpenError && !info.isReadable())
        return GetText(TextId::AccessDenied);
    return file.errorString();
}

QString createFailureReason(const QString &fileName, const QFileDevice &file)
{
    const QFileInfo info(fileName);
    const QFileInfo folder(info.absolutePath());
    // The parent folder is checked first, so a missing folder outranks every other cause.
    if (!folder.isDir())
        return GetText(TextId::FolderDoesNotExist);
    if (info.isDir())
        return GetText(TextId::FolderNotFile);
    // Denied when the folder cannot be written to, or when an existing file cannot be.
    if (file.error() == QFileDevice::OpenError && (!folder.isWritable() || (info.exists() && !info.isWritable())))
        return GetText(TextId::AccessDenied);
    return file.errorString();
}
