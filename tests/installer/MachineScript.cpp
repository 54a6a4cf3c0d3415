// Runs a script's main with the machine functions.
#include "MachineScript.h"

#include "installer/ScriptHostMachine.h"
#include "installer/ScriptHostPackage.h"
#include "installer/UninstallData.h"
#include "installer/xml.h"
#include "platform/Codec.h"
#include "platform/MessageRecorder.h"

#include <QDir>
#include <QFile>

MachineRun runMachineScript(const TXML &package, UninstallData &uninstall, const QByteArray &body)
{
    // The recorder lives for the whole run, and its boxes are copied out before it goes out of
    // scope.
    MessageRecorder recorder;
    ScriptHostRun run;
    installPackageScriptFunctions(run.host(), package);
    installMachineScriptFunctions(run.host(), package, uninstall);
    MachineRun result;
    // The body is wrapped in main with its braces on lines of their own, so it needs no
    // declaration of its own.
    result.result = runScript(run, "void main()\n{\n" + body + "\n}\n");
    result.boxes = recorder.boxes();
    return result;
}

MachineRun runMachineScript(UninstallData &uninstall, const QByteArray &body)
{
    // An empty TXML, so every path into the package finds nothing.
    const TXML none;
    return runMachineScript(none, uninstall, body);
}

QByteArray scriptLiteral(const QString &path, bool backslashes)
{
    // Script strings are bytes, so the path is encoded as Windows-1252 and put in quotes without
    // any escaping.
    QByteArray bytes = encodeWindows1252(path);
    if (backslashes)
        bytes.replace('/', '\\');
    return '"' + bytes + '"';
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives empty bytes, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entryNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray uninstallHeader()
{
    return "// Informationen zur Deinstallation\r\n// Automatisch erzeugt von Kerv-Setup 2.0\r\n\r\n";
}
