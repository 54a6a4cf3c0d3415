// The four commands of kvsp. Each takes the arguments after its name and returns the exit status;
// errors are raised (UsageError, PackageError) and reported once, in main.
#pragma once

#include <QStringList>

int runPack(const QStringList &arguments);
int runList(const QStringList &arguments);
int runGet(const QStringList &arguments);
int runCount(const QStringList &arguments);

// Exit statuses.
constexpr int ExitSuccess = 0;
constexpr int ExitNoAttribute = 1;   // get: the path leads to no attribute
constexpr int ExitError = 2;
