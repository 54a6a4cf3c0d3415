// Path checks of the uninstaller.
#include "UninstallPaths.h"

#include <QDir>
#include <QFileInfo>

QString cleanRecordedPath(const QString &recorded)
{
    return QDir::cleanPath(recorded);
}

QString parentFolder(const QString &path)
{
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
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
    const QString expected = cleanRecordedPath(QFileInfo(trusted).canonicalFilePath() + QLatin1Char('/')
                                               + folder.mid(trusted.size()));
    return QFileInfo(folder).canonicalFilePath() != expected;
}
