// writeRegistryString's path: "ROOT\Key\...\Value" cut into root, key and value name.
#pragma once

#include "platform/RegistryStore.h"

#include <QByteArray>
#include <QByteArrayView>

class UninstallData;

struct RegistryValuePath {
    QByteArray rootName;    // the first part, as the script wrote it
    RegistryRoot root = RegistryRoot::CurrentUser;
    QByteArray keyPath;     // "\" and the middle parts joined by "\"; "\" alone for the root key
    QByteArray valueName;   // the last part

    // What the uninstall data records: the root's name, "\", then the key path, so that two
    // backslashes stand after the root's name.
    QByteArray uninstallLine() const { return rootName + '\\' + keyPath; }
};

// Cuts the path at every backslash. Only "HKEY_LOCAL_MACHINE" written exactly so names the
// machine's root; every other first part (other letter case included) means the current user's.
// A path without a backslash is one part: the root's name and the value's name at once.
RegistryValuePath splitRegistryValuePath(QByteArrayView path);

// Writes the string and records the key under "registry". When the store cannot be written (the
// machine's root for a normal user), shows the "Unkritischer Fehler" box, records nothing and
// returns false; the script goes on.
bool writeScriptRegistryString(QByteArrayView path, const QByteArray &value, UninstallData &uninstall);
