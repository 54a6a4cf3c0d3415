// writeRegistryString's path and the write itself.
#include "RegistryPath.h"

#include "UninstallData.h"
#include "platform/Codec.h"
#include "platform/MessageService.h"

#include <QList>

RegistryValuePath splitRegistryValuePath(QByteArrayView path)
{
    // For example, "HKEY_LOCAL_MACHINE\Software\Foo\Bar" gives the parts HKEY_LOCAL_MACHINE,
    // Software, Foo and Bar.
    const QList<QByteArray> parts = path.toByteArray().split('\\');
    RegistryValuePath result;
    result.rootName = parts.first();
    result.root = result.rootName == "HKEY_LOCAL_MACHINE" ? RegistryRoot::LocalMachine : RegistryRoot::CurrentUser;
    result.valueName = parts.last();
    // Takes the middle parts, all but the first and last. With four parts it takes two and gives
    // "\Software\Foo". With two parts, or one (where max turns -1 into 0), none are taken and the
    // key path is "\".
    result.keyPath = "\\" + parts.mid(1, std::max<qsizetype>(0, parts.size() - 2)).join('\\');
    return result;
}

bool writeScriptRegistryString(QByteArrayView path, const QByteArray &value, UninstallData &uninstall)
{
    const RegistryValuePath place = splitRegistryValuePath(path);
    RegistryKey key;
    // The && means nothing is written when the key cannot be opened. The key path, value name and
    // value are all decoded from Windows-1252 first.
    const bool written = key.open(place.root, decodeWindows1252(place.keyPath), true)
                         && key.writeString(decodeWindows1252(place.valueName), decodeWindows1252(value));
    if (!written) {
        showMessage({QStringLiteral("Unkritischer Fehler"),
                     QStringLiteral("Setup konnte keine Daten in die Windows-Registrierdatenbank schreiben.\r"
                                    "Wahrscheinlich haben Sie nicht die nötigen Rechte.\r"
                                    "Melden Sie sich als Administrator an, oder fragen Sie Ihren Systemadministrator"),
                     MessageIcon::Error, MessageButtons::Ok});
        return false;
    }
    // Reached only after a successful write. For the example above the line is
    // "HKEY_LOCAL_MACHINE\\Software\Foo".
    uninstall.addLine("registry", place.uninstallLine());
    return true;
}
