// The registry store: named string values under keys of two roots, kept where QSettings keeps
// them ("Software\Maker\Product\..." is QSettings(maker, product) with groups for deeper keys;
// other keys go to one file per root).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

enum class RegistryRoot { CurrentUser, LocalMachine };

// "HKEY_CURRENT_USER" / "HKEY_LOCAL_MACHINE" (any letter case); other roots are not available here.
std::optional<RegistryRoot> registryRootFromName(const QString &name);
QString registryRootName(RegistryRoot root);

// Moves the files of both roots (tests and sandboxes). Empty texts restore the defaults: the user's
// configuration folder, and /etc/xdg for the machine unless KV_SYSTEM_REGISTRY_DIR names another.
void setRegistryLocations(const QString &userDir, const QString &machineDir);
QString registryLocation(RegistryRoot root);

// Keys with fewer than two names (a root key, "Software") hold everybody's settings: they are
// never removed.
bool isProtectedRegistryKey(const QString &keyPath);
// Whether the key holds values or subkeys.
bool registryKeyExists(RegistryRoot root, const QString &keyPath);
// Removes the key with all its values and subkeys: for "Software\Maker\Product" the product's
// whole settings file, for "Software\Maker" every product file of that maker as well. False for
// a protected key or when a store could not be written.
bool removeRegistryKey(RegistryRoot root, const QString &keyPath);

// The machine key "Software\Microsoft\Windows\CurrentVersion" answers "ProgramFilesDir" with
// the programs folder of SpecialFolders (a per-user folder, /opt for root) while no value is
// stored there, so installers find a place to install to on a fresh machine; a stored value wins.
//
// One open key. Opening, reading and writing never throw; failures are reported by the results.
class RegistryKey {
public:
    // Opens a key given as backslash-separated names ("Software\Maker\Product\Daten"). With
    // create, the key is made if missing; fails when the root's store cannot be written.
    // Without create, fails when the key holds no values and no subkeys.
    bool open(RegistryRoot root, const QString &keyPath, bool create);
    bool isOpen() const { return m_open; }

    // The value's text, or nothing when the value does not exist.
    std::optional<QString> readString(const QString &name) const;
    // The same read, also telling whether the value holds something other than text (a list,
    // binary data or another type written into the store by hand), whose text is not faithful.
    struct StoredText {
        std::optional<QString> text;
        bool otherThanText = false;
    };
    StoredText readText(const QString &name) const;
    // Creates or replaces a string value; false when the store could not be written.
    bool writeString(const QString &name, const QString &value);

private:
    RegistryRoot m_root = RegistryRoot::CurrentUser;
    QString m_keyPath;
    bool m_open = false;
};
