// The command line of kvuninstall.
#pragma once

#include <QString>
#include <QStringList>

struct UninstallOptions {
    bool dryRun = false;
    bool yes = false;
    bool help = false;
    QString file;
    QString error;   // a usage mistake; empty when the command line is sound
};

// Reads "--dry-run", "--yes", "-h"/"--help", "--" and the one file name (arguments without the
// program name).
UninstallOptions parseUninstallOptions(const QStringList &arguments);

extern const char *const kUninstallUsage;
extern const char *const kUninstallHelp;
