// Path checks of the uninstaller: which recorded folder a path lies in, and whether a symbolic
// link stands between that folder and the path.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class RecordedFolders {
public:
    // `folders` as recorded ("/opt/App/", ...).
    explicit RecordedFolders(const QStringList &folders);

    // True when a folder from the top-most recorded folder above `folder` (or `folder` itself)
    // down to `folder` is a symbolic link: the path then leads somewhere the installation never
    // wrote. Folders above every recorded one were there before the installation and are trusted.
    bool reachedThroughLink(const QString &folder) const;

    // The folder from which removing `path` may follow no link: the one above the top-most
    // recorded folder that holds `path`, or the folder of `path` when no recorded one does.
    QString trustedFolderAbove(const QString &path) const;

private:
    QString topmostRecordedFolder(const QString &folder) const;

    QSet<QString> m_folders;   // cleaned, without the trailing "/"
};

// Removes `path` (a file or a link; with `isFolder` an empty folder) by opening every folder
// below `trusted` without following a symbolic link, so that a folder swapped for a link after
// the checks cannot lead the removal elsewhere. `path` must lie below `trusted`.
bool removeWithoutFollowingLinks(const QString &trusted, const QString &path, bool isFolder, QString *error);

// "/opt//App/" -> "/opt/App": the form used for every file operation and comparison.
QString cleanRecordedPath(const QString &recorded);
// The folder above `path` ("/" above "/opt").
QString parentFolder(const QString &path);
// Every entry of `folder` (hidden ones and broken links too), as full cleaned paths.
QStringList folderEntries(const QString &folder);
