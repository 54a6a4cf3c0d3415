// The host functions that change the machine or ask where things go.
#include "ScriptHostMachine.h"

#include "DesktopLink.h"
#include "InstallFile.h"
#include "RegistryPath.h"
#include "ScriptFilePath.h"
#include "ScriptHost.h"
#include "ScriptHostError.h"
#include "StartMenu.h"
#include "UninstallData.h"
#include "platform/Codec.h"
#include "platform/MessageService.h"
#include "platform/RegistryStore.h"
#include "platform/Shell.h"

#include <QFileInfo>
#include <memory>

namespace {

// The shared empty result of the void handlers. Because each lambda returns this, its return type
// is deduced as std::optional<TCValue> without spelling it out.
std::optional<TCValue> nothing()
{
    return std::nullopt;
}

// A target that may be an address ("https://...") or a file path.
QString scriptTarget(const QByteArray &bytes)
{
    // The decoded text is used only to test for an address. A file path is built from the raw
    // bytes by scriptFilePath, so the two branches start from different forms of the same
    // argument.
    const QString text = decodeWindows1252(bytes);
    return isScriptAddress(text) ? text : scriptFilePath(bytes);
}

QString programFilesDir()
{
    RegistryKey key;
    // When the key cannot be opened, an error box is shown and the script gets an empty string and
    // goes on. A missing ProgramFilesDir entry also gives an empty string, but without a box.
    if (!key.open(RegistryRoot::LocalMachine, QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion"), false)) {
        showError(QStringLiteral("Fehler"), QStringLiteral("Konnte Programm-Ordner nicht finden!"));
        return QString();
    }
    return key.readString(QStringLiteral("ProgramFilesDir")).value_or(QString());
}

// A string array as the script language returns one: elements 1 to Count hold the names, and the
// storage has room for the array's full 100 names whatever Count is.
TCValue stringArray(const QStringList &names)
{
    // stringArray only fills elements 1 to names.size(). The caller keeps that within the storage
    // by asking subFolderNames for at most kStartMenuItemLimit names.
    auto elements = std::make_shared<TCArrayStorage>();
    // There are kStartMenuItemLimit + 1 elements, because the script array counts from 1 and index
    // 0 stays unused.
    elements->resize(TCType::String, kStartMenuItemLimit + 1);
    for (qsizetype k = 0; k < names.size(); ++k)
        elements->strings[static_cast<size_t>(k + 1)] = cutString(scriptText(names[k]));
    TCValue value;
    value.VarType = TCType::String;
    value.IsArray = true;
    // Count is the number of names found. For example, three folders give Count 3, elements 1 to 3
    // filled, and the remaining elements left as resize made them.
    value.Count = static_cast<int>(names.size());
    value.Elements = std::move(elements);
    return value;
}

void installFolderQuestions(ScriptHost &host)
{
    TCInterpreterEx &in = host.interpreter();
    host.setHandler("getProgramFilesDir", [](TCVarStack &) -> std::optional<TCValue> {
        return NewStringData(scriptText(programFilesDir()));
    });
    host.setHandler("getStartmenuDir", [](TCVarStack &) -> std::optional<TCValue> {
        return NewStringData(scriptText(existingSpecialFolder(SpecialFolder::StartMenuPrograms)));
    });
    host.setHandler("getDesktopDir", [](TCVarStack &) -> std::optional<TCValue> {
        return NewStringData(scriptText(existingSpecialFolder(SpecialFolder::Desktop)));
    });
    host.setHandler("getStartmenuItems", [](TCVarStack &) -> std::optional<TCValue> {
        // Asking for at most kStartMenuItemLimit names is what keeps stringArray's writes inside
        // its storage.
        return stringArray(subFolderNames(existingSpecialFolder(SpecialFolder::StartMenuPrograms), kStartMenuItemLimit));
    });
    host.setHandler("directoryExists", [&in](TCVarStack &args) -> std::optional<TCValue> {
        // Only an existing directory gives true. A path that names a file, or nothing at all,
        // gives false.
        return NewBoolData(QFileInfo(scriptFilePath(in.GetVarText(args, "dir", -1))).isDir());
    });
    host.setHandler("extractFileDrive", [&in](TCVarStack &args) -> std::optional<TCValue> {
        return NewStringData(extractFileDrive(in.GetVarText(args, "name", -1)));
    });
}

void installChanges(ScriptHost &host, const TXML &package, UninstallData &uninstall)
{
    TCInterpreterEx &in = host.interpreter();
    // The installer is owned through a shared_ptr held by the installFile handler, so it lives as
    // long as that handler and not just this call.
    auto installer = std::make_shared<PackageFileInstaller>(package);
    host.setHandler("installFile", [&in, installer, &uninstall](TCVarStack &args) {
        // s1 stays raw bytes because it is a package path. s2 goes through scriptFilePath because
        // it names a file on disk.
        const QByteArray path = in.GetVarString(args, "s1", -1);
        installer->install(path, scriptFilePath(in.GetVarText(args, "s2", -1)), uninstall);
        return nothing();
    });
    host.setHandler("createLink", [&in, &uninstall](TCVarStack &args) {
        const QString file = scriptFilePath(in.GetVarText(args, "s1", -1));
        createDesktopLink(file, scriptTarget(in.GetVarText(args, "s2", -1)), uninstall);
        return nothing();
    });
    host.setHandler("writeRegistryString", [&in, &uninstall](TCVarStack &args) {
        // Both arguments go through as raw script bytes, so the backslashes of the registry path
        // are kept.
        writeScriptRegistryString(in.GetVarText(args, "s1", -1), in.GetVarText(args, "s2", -1), uninstall);
        return nothing();
    });
    host.setHandler("shellExecute", [&in](TCVarStack &args) {
        const QString file = scriptTarget(in.GetVarText(args, "file", -1));
        const QString parameters = decodeWindows1252(in.GetVarText(args, "parameters", -1));
        // Only the file may be an address. The parameters are decoded as text, and the directory
        // is always treated as a file path.
        shellOpen(file, parameters, scriptFilePath(in.GetVarText(args, "directory", -1)));
        return nothing();
    });
}

void installUninstallData(ScriptHost &host, UninstallData &uninstall)
{
    TCInterpreterEx &in = host.interpreter();
    host.setHandler("addToUninstallData", [&in, &uninstall](TCVarStack &args) {
        // This only adds the line. saveUninstallData is the handler here that writes the data to a
        // file.
        uninstall.addLine(in.GetVarText(args, "s1", -1), in.GetVarText(args, "s2", -1));
        return nothing();
    });
    host.setHandler("saveUninstallData", [&in, &uninstall](TCVarStack &args) {
        const QString file = scriptFilePath(in.GetVarText(args, "s1", -1));
        QString reason;
        // A failed save throws ScriptHostError, which ends the run. The file name and the reason
        // from save both go into the message.
        if (!uninstall.save(file, &reason))
            throw ScriptHostError(QStringLiteral("Konnte die Datei \"%1\" nicht schreiben: %2").arg(file, reason));
        return nothing();
    });
}

} // namespace

void installMachineScriptFunctions(ScriptHost &host, const TXML &package, UninstallData &uninstall)
{
    // The three groups register distinct names, so their order does not change which handler a
    // name gets.
    installFolderQuestions(host);
    installChanges(host, package, uninstall);
    installUninstallData(host, uninstall);
}
