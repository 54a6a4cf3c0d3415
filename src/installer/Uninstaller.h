// Removes what an uninstall file records: the files, then the folders that are left empty, then
// the registry keys; sections an install script wrote are listed and left alone. Nothing that is
// not recorded is ever removed, and no symbolic link is followed out of a recorded folder.
#pragma once

#include "UninstallFile.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a run would remove, in the order it removes it.
struct UninstallPlan {
    QStringList files;          // as recorded, each path once
    QStringList folders;        // as recorded, each once, deepest first
    QStringList registryKeys;   // "registry" lines, each once
    QList<UninstallSection> scriptSections;

    qsizetype itemCount() const { return files.size() + folders.size() + registryKeys.size(); }
};

UninstallPlan planUninstall(const UninstallRecord &record);

enum class UninstallItemKind { File, Folder, RegistryKey };

enum class UninstallOutcome {
    Removed,        // (with a dry run: would be removed)
    AlreadyGone,    // nothing of that name was there
    Kept,           // still there, for the reason given; a later run may remove it
    NeverRemoved,   // a root or first-level registry key: no run removes it
};

struct UninstallItemResult {
    UninstallItemKind kind;
    QString item;   // as recorded
    UninstallOutcome outcome;
    QString reason; // why it was kept
};

struct UninstallReport {
    bool dryRun = false;
    QList<UninstallItemResult> items;
    bool uninstallFileRemoved = false;
    QString uninstallFileReason;   // why the uninstall file stays

    bool somethingKept() const;
};

// Removes (or with `dryRun` only checks) what the plan names. The uninstall file goes last, and
// only when nothing was kept that a later run could still remove, so that the user can run again
// once they have dealt with what was kept. A recorded folder that holds nothing but the uninstall
// file goes after it.
UninstallReport runUninstall(const UninstallPlan &plan, const QString &uninstallFile, bool dryRun);
