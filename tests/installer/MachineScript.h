// Runs a script's main with the machine functions, for the tests of installFile, createLink,
// the registry and the folders; and small file helpers those tests share.
#pragma once

#include "installer/ScriptHostRun.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TXML;
class UninstallData;

struct MachineRun {
    ScriptRunResult result = ScriptRunResult::NotStarted;
    QStringList boxes;   // every box shown, as "caption|text"
};

// Runs `body` as the body of main with the basic, package and machine functions.
MachineRun runMachineScript(const TXML &package, UninstallData &uninstall, const QByteArray &body);
// The same without a package (every package path leads nowhere).
MachineRun runMachineScript(UninstallData &uninstall, const QByteArray &body);

// A local path as a script string literal's bytes, with its "/" written as "\" when asked.
QByteArray scriptLiteral(const QString &path, bool backslashes = false);
// The file's bytes; empty when it cannot be read.
QByteArray fileBytes(const QString &path);
// The entries of a folder, hidden ones included, sorted.
QStringList entryNames(const QString &folder);
// The uninstall data's three opening lines, each with CR LF.
QByteArray uninstallHeader();
