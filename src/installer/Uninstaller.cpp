// Removing what an uninstall file records.
#include "Uninstaller.h"

#include "UninstallPaths.h"
#include "platform/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {

// Keeps the first line for each key, in the original order. Example: "/opt/App/" and "/opt//App"
// both clean to "/opt/App", so only the first stays.
QStringList withoutRepeats(const QStringList &lines, QString (*key)(const QString &))
{
    QStringList kept;
    QSet<QString> seen;
    for (const QString &line : lines) {
        if (!seen.contains(key(line))) {
            seen.insert(key(line));
            kept.append(line);
        }
    }
    return kept;
}

// Registry lines count as the same only when their text is identical.
QString sameText(const QString &line)
{
    return line;
}

qsizetype depth(const QString &folder)
{
    // Example: "/opt/App/bin/" cleans to "/opt/App/bin", which has depth 3.
    return cleanRecordedPath(folder).count(QLatin1Char('/'));
}

// The installer writes every root name other than HKEY_LOCAL_MACHINE to the current user's
// root, so the same rule finds what it wrote.
RegistryRoot recordedRoot(const QString &rootName)
{
    return rootName == QLatin1String("HKEY_LOCAL_MACHINE") ? RegistryRoot::LocalMachine : RegistryRoot::CurrentUser;
}

QString namesOf(const QStringList &paths)
{
    QStringList names;
    // At most three names are listed. Example: five paths give "a, b, c and 2 more".
    for (const QString &path : paths.mid(0, 3))
        names.append(QFileInfo(path).fileName());
    QString text = names.join(QStringLiteral(", "));
    if (paths.size() > 3)
        text += QStringLiteral(" and %1 more").arg(paths.size() - 3);
    return text;
}

class Removal {
public:
    // m_plan is a reference, so the plan must outlive the Removal. The uninstall file's path is
    // made absolute and cleaned so it compares equal to cleaned recorded paths.
    Removal(const UninstallPlan &plan, const QString &uninstallFile, bool dryRun)
        : m_plan(plan), m_recordedFolders(plan.folders),
          m_uninstallFile(cleanRecordedPath(QFileInfo(uninstallFile).absoluteFilePath()))
    {
        m_report.dryRun = dryRun;
    }

    // Files go first so that the folders they were in can be found empty; folders come deepest
    // first, so children are gone before their parents are checked.
    UninstallReport run()
    {
        for (const QString &file : m_plan.files)
            removeFile(file);
        for (const QString &folder : m_plan.folders)
            removeFolder(folder);
        for (const QString &key : m_plan.registryKeys)
            removeKey(key);
        removeUninstallFile();
        return m_report;
    }

private:
    void note(UninstallItemKind kind, const QString &item, UninstallOutcome outcome, const QString &reason = {})
    {
        m_report.items.append({kind, item, outcome, reason});
    }

    bool removeRecorded(const QString &path, bool isFolder, QString *error)
    {
        // A dry run reports success without touching the disk, so m_gone still fills and the
        // folder checks see what a real run would leave.
        return m_report.dryRun
               || removeWithoutFollowingLinks(m_recordedFolders.trustedFolderAbove(path), path, isFolder, error);
    }

    void removeFile(const QString &recorded)
    {
        const QString path = cleanRecordedPath(recorded);
        // The uninstall file gets no entry here and never enters m_gone, so its folder is treated
        // as waiting for it.
        if (path == m_uninstallFile)
            return;   // removed last, after everything else
        const QFileInfo info(path);
        const auto kind = UninstallItemKind::File;
        // exists() follows links, so a broken link counts as present only through isSymLink.
        if (!info.exists() && !info.isSymLink())
            return note(kind, recorded, UninstallOutcome::AlreadyGone);
        // Only the parent is checked; a link standing at the file's own place is handled below and
        // removed as a link.
        if (m_recordedFolders.reachedThroughLink(parentFolder(path)))
            return note(kind, recorded, UninstallOutcome::Kept,
                        QStringLiteral("its folder is now reached through a symbolic link, which may lead anywhere"));
        // isDir and isFile follow links; the !isSymLink guards let a link to a folder or device
        // still be removed as a link.
        if (!info.isSymLink() && info.isDir())
            return note(kind, recorded, UninstallOutcome::Kept, QStringLiteral("it is a folder now, not a file"));
        if (!info.isSymLink() && !info.isFile())
            return note(kind, recorded, UninstallOutcome::Kept, QStringLiteral("it is not a regular file"));
        // A symbolic link is removed as a link; whatever it points to stays.
        QString error;
        if (!removeRecorded(path, false, &error))
            return note(kind, recorded, UninstallOutcome::Kept, QStringLiteral("it could not be removed: %1").arg(error));
        m_gone.insert(path);
        note(kind, recorded, UninstallOutcome::Removed);
    }

    void removeFolder(const QString &recorded)
    {
        const QString path = cleanRecordedPath(recorded);
        const QFileInfo info(path);
        const auto kind = UninstallItemKind::Folder;
        if (!info.exists() && !info.isSymLink())
            return note(kind, recorded, UninstallOutcome::AlreadyGone);
        // A recorded folder that is now a link is never entered or removed.
        if (info.isSymLink())
            return note(kind, recorded, UninstallOutcome::Kept,
                        QStringLiteral("it is a symbolic link now, not the folder the installation made"));
        if (!info.isDir())
            return note(kind, recorded, UninstallOutcome::Kept, QStringLiteral("it is not a folder now"));
        if (m_recordedFolders.reachedThroughLink(path))
            return note(kind, recorded, UninstallOutcome::Kept,
                        QStringLiteral("it is now reached through a symbolic link, which may lead anywhere"));
        QStringList left;
        bool waitsForUninstallFile = false;
        // Entries removed in this run, or in a dry run those that would be, count as gone.
        for (const QString &entry : folderEntries(path)) {
            if (m_gone.contains(entry))
                continue;
            // A subfolder already waiting for the uninstall file makes its parent wait too.
            if (entry == m_uninstallFile || m_waiting.contains(entry))
                waitsForUninstallFile = true;
            else
                left.append(entry);
        }
        if (!left.isEmpty())
            return note(kind, recorded, UninstallOutcome::Kept,
                        QStringLiteral("it still holds %1, which the uninstall did not remove").arg(namesOf(left)));
        // The folder is removed later, after the uninstall file; m_waitingOrder keeps the
        // deepest-first order for that.
        if (waitsForUninstallFile) {
            m_waiting.insert(path);
            m_waitingOrder.append(recorded);
            return;
        }
        removeRecordedFolder(recorded, path);
    }

    void removeRecordedFolder(const QString &recorded, const QString &path)
    {
        QString error;
        if (!removeRecorded(path, true, &error))
            return note(UninstallItemKind::Folder, recorded, UninstallOutcome::Kept,
                        QStringLiteral("it could not be removed: %1").arg(error));
        m_gone.insert(path);
        note(UninstallItemKind::Folder, recorded, UninstallOutcome::Removed);
    }

    void removeKey(const QString &recorded)
    {
        const auto kind = UninstallItemKind::RegistryKey;
        const std::optional<RecordedRegistryKey> key = splitRegistryLine(recorded);
        if (!key || isProtectedRegistryKey(key->keyPath))
            return note(kind, recorded, UninstallOutcome::NeverRemoved,
                        QStringLiteral("a root key or a first-level key holds other programs' settings too"));
        const RegistryRoot root = recordedRoot(key->rootName);
        if (!registryKeyExists(root, key->keyPath))
            return note(kind, recorded, UninstallOutcome::AlreadyGone);
        // In a dry run a key that exists counts as removed.
        if (!m_report.dryRun && !removeRegistryKey(root, key->keyPath))
            return note(kind, recorded, UninstallOutcome::Kept, QStringLiteral("its settings file could not be written"));
        note(kind, recorded, UninstallOutcome::Removed);
    }

    void removeUninstallFile()
    {
        // Only Kept counts here: NeverRemoved items stay on every run, so they do not keep the
        // file for a retry.
        const bool retryWanted = std::any_of(m_report.items.cbegin(), m_report.items.cend(),
                                             [](const UninstallItemResult &result) {
                                                 return result.outcome == UninstallOutcome::Kept;
                                             });
        QFile uninstallFile(m_uninstallFile);
        // With a dry run nothing is deleted, but uninstallFileRemoved is still set to say it would
        // be.
        if (retryWanted)
            m_report.uninstallFileReason = QStringLiteral("a later run can remove what was kept");
        else if (!m_report.dryRun && !uninstallFile.remove())
            m_report.uninstallFileReason = QStringLiteral("it could not be removed: %1").arg(uninstallFile.errorString());
        else
            m_report.uninstallFileRemoved = true;
        // Waiting folders are handled deepest first. Example: "/opt/App/etc" holds only the
        // uninstall file and "/opt/App" only "etc"; both wait, then "etc" goes before "App".
        for (const QString &recorded : std::as_const(m_waitingOrder)) {
            if (m_report.uninstallFileRemoved)
                removeRecordedFolder(recorded, cleanRecordedPath(recorded));
            else
                note(UninstallItemKind::Folder, recorded, UninstallOutcome::Kept,
                     QStringLiteral("it holds the uninstall file, which stays"));
        }
    }

    const UninstallPlan &m_plan;
    RecordedFolders m_recordedFolders;
    QString m_uninstallFile;
    UninstallReport m_report;
    QSet<QString> m_gone;            // removed (with a dry run: would be removed)
    QSet<QString> m_waiting;         // folders that hold nothing but the uninstall file
    QStringList m_waitingOrder;
};

} // namespace

bool UninstallReport::somethingKept() const
{
    // Unlike the retry test in removeUninstallFile, NeverRemoved counts here too.
    return std::any_of(items.cbegin(), items.cend(), [](const UninstallItemResult &result) {
        return result.outcome == UninstallOutcome::Kept || result.outcome == UninstallOutcome::NeverRemoved;
    });
}

UninstallPlan planUninstall(const UninstallRecord &record)
{
    UninstallPlan plan;
    for (const UninstallSection &section : record.sections) {
        // The reader refuses a section that repeats, so for a read record each of these fields is
        // set at most once.
        if (section.name == QLatin1String(kFilesSection))
            plan.files = withoutRepeats(section.lines, cleanRecordedPath);
        else if (section.name == QLatin1String(kFoldersSection))
            plan.folders = withoutRepeats(section.lines, cleanRecordedPath);
        else if (section.name == QLatin1String(kRegistrySection))
            plan.registryKeys = withoutRepeats(section.lines, sameText);
        else
            plan.scriptSections.append(section);
    }
    // Recorded deepest first already; sorting keeps that true for hand-edited files too.
    std::stable_sort(plan.folders.begin(), plan.folders.end(),
                     [](const QString &a, const QString &b) { return depth(a) > depth(b); });
    return plan;
}

UninstallReport runUninstall(const UninstallPlan &plan, const QString &uninstallFile, bool dryRun)
{
    // The temporary Removal lives until run() returns, so its reference to `plan` stays valid
    // throughout.
    return Removal(plan, uninstallFile, dryRun).run();
}
