// Path checks of the uninstaller.
#include "UninstallPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString systemError()
{
    // strerror reads errno, so callers restore errno after close before calling this.
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QString cleanRecordedPath(const QString &recorded)
{
    return QDir::cleanPath(recorded);
}

QString parentFolder(const QString &path)
{
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    // Example: "/opt/App" gives "/opt"; "/opt" (cut 0) and a path without any slash (cut -1) both
    // give "/".
    return cut <= 0 ? QStringLiteral("/") : path.left(cut);
}

QStringList folderEntries(const QString &folder)
{
    const QDir dir(folder);
    QStringList entries;
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        entries.append(cleanRecordedPath(dir.filePath(name)));
    return entries;
}

RecordedFolders::RecordedFolders(const QStringList &folders)
{
    for (const QString &folder : folders)
        m_folders.insert(cleanRecordedPath(folder));
}

QString RecordedFolders::topmostRecordedFolder(const QString &folder) const
{
    // Tries each prefix that ends before a slash, shortest first, so the first hit is the
    // top-most. Starting at index 1 skips the empty prefix of the leading slash. Example:
    // "/opt/App/bin" tries "/opt", "/opt/App", then the whole path below.
    for (qsizetype at = folder.indexOf(QLatin1Char('/'), 1); at > 0; at = folder.indexOf(QLatin1Char('/'), at + 1)) {
        if (m_folders.contains(folder.left(at)))
            return folder.left(at);
    }
    return m_folders.contains(folder) ? folder : QString();
}

bool RecordedFolders::reachedThroughLink(const QString &folder) const
{
    const QString top = topmostRecordedFolder(folder);
    if (top.isEmpty())
        return false;
    // The real place of the trusted folder above, plus the recorded names below it, is where the
    // folder must really be; any link on the way makes the canonical path differ.
    const QString trusted = parentFolder(top);
    // Example: top "/opt/App", trusted "/opt"; for "/opt/App/bin" the expected path is
    // "/opt/App/bin". When App is a link to "/srv/x" the canonical path is "/srv/x/bin", so the
    // paths differ and the result is true.
    const QString expected = cleanRecordedPath(QFileInfo(trusted).canonicalFilePath() + QLatin1Char('/')
                                               + folder.mid(trusted.size()));
    return QFileInfo(folder).canonicalFilePath() != expected;
}

QString RecordedFolders::trustedFolderAbove(const QString &path) const
{
    const QString top = topmostRecordedFolder(path);
    // With no recorded folder above, the trusted folder is the one that holds `path` itself.
    return parentFolder(top.isEmpty() ? path : top);
}

bool removeWithoutFollowingLinks(const QString &trusted, const QString &path, bool isFolder, QString *error)
{
    // SkipEmptyParts drops the empty part left by the slash after `trusted`, leaving only the
    // names below it.
    const QStringList names = path.mid(trusted.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // An empty name list means `path` is `trusted` itself, which this function does not remove.
    if (!path.startsWith(trusted) || names.isEmpty()) {
        *error = QStringLiteral("it does not lie below %1").arg(trusted);
        return false;
    }
    // The trusted folder is the only one opened by its path and so may itself be reached through
    // links; every deeper step opens with O_NOFOLLOW relative to its parent.
    int folder = ::open(QFile::encodeName(trusted).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Opens every name but the last; each step closes the parent's descriptor, so at most two are
    // open at once.
    for (qsizetype i = 0; folder >= 0 && i + 1 < names.size(); ++i) {
        const int next = ::openat(folder, QFile::encodeName(names[i]).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // close may change errno, so the openat error is saved for the message below.
        const int savedErrno = errno;
        ::close(folder);
        errno = savedErrno;
        folder = next;
    }
    if (folder < 0) {
        *error = errno == ELOOP || errno == ENOTDIR ? QStringLiteral("a symbolic link stands in its path") : systemError();
        return false;
    }
    // Without AT_REMOVEDIR a link itself is unlinked, not its target; with it, a folder that is
    // not empty makes the call fail.
    const int result = ::unlinkat(folder, QFile::encodeName(names.last()).constData(), isFolder ? AT_REMOVEDIR : 0);
    const int savedErrno = errno;
    ::close(folder);
    errno = savedErrno;
    if (result != 0)
        *error = systemError();
    return result == 0;
}
