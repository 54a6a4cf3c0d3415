// The registry store on QSettings files.
#include "RegistryStore.h"

#include "SpecialFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace {

// Empty until applyLocations gives them their defaults or setRegistryLocations sets them.
// locationsApplied keeps QSettings::setPath from running again on every key access until
// setRegistryLocations clears it.
QString userLocation;
QString machineLocation;
bool locationsApplied = false;

QString defaultMachineLocation()
{
    const QString fromEnvironment = qEnvironmentVariable("KV_SYSTEM_REGISTRY_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral("/etc/xdg") : fromEnvironment;
}

// Called at the start of every placement and location lookup, so the QSettings paths are set
// before any QSettings object of this store is made. After the first run it returns at once.
void applyLocations()
{
    if (locationsApplied)
        return;
    if (userLocation.isEmpty())
        userLocation = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (machineLocation.isEmpty())
        machineLocation = defaultMachineLocation();
    // Both scopes of the native format point here, so the QSettings(maker, product) objects made
    // in placeOf put their files under these folders.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userLocation);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, machineLocation);
    locationsApplied = true;
}

// Where a key lives: the QSettings file and the group inside it.
struct KeyPlace {
    std::unique_ptr<QSettings> settings;
    QString group;
};

// Empty names are dropped, so "Software\Maker\Product\Daten" and "\Software\Maker\Product\Daten\"
// both give the file of (Maker, Product) in the root's scope with the group "Daten". Any other
// path goes to "<location>/registry/HKEY_...conf" of its root, with all its names as groups.
KeyPlace placeOf(RegistryRoot root, const QString &keyPath)
{
    applyLocations();
    const QStringList names = keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    const auto scope = root == RegistryRoot::CurrentUser ? QSettings::UserScope : QSettings::SystemScope;
    // Exactly three names give an empty group: the key is the whole product file, which
    // removeRegistryKey relies on.
    if (names.size() >= 3 && names[0].compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0) {
        return {std::make_unique<QSettings>(QSettings::NativeFormat, scope, names[1], names[2]),
                names.mid(3).join(QLatin1Char('/'))};
    }
    // "Software" and "Software\Maker" land here too, as the groups "Software" and "Software/Maker"
    // of the root's file.
    const QString file = registryLocation(root) + QStringLiteral("/registry/") + registryRootName(root)
                         + QStringLiteral(".conf");
    return {std::make_unique<QSettings>(file, QSettings::NativeFormat), names.join(QLatin1Char('/'))};
}

// QSettings refuses to write over a file it cannot parse (it notices only when it syncs), which
// would lock the user out for good: the file is kept beside as "<name>.unreadable" instead.
bool setAsideUnreadableFile(QSettings &settings)
{
    // Only a parse failure is set aside; for any other status this returns false and writeString
    // gives up.
    if (settings.status() != QSettings::FormatError)
        return false;
    const QString file = settings.fileName();
    const QString keptAs = file + QStringLiteral(".unreadable");
    // An older kept copy is removed first, since QFile::rename does not replace an existing file.
    QFile::remove(keptAs);
    return QFile::rename(file, keptAs);
}

bool storeWritable(QSettings &settings)
{
    // The folder is made first, so a store whose file does not exist yet is judged by whether it
    // could be written in that folder.
    QDir().mkpath(QFileInfo(settings.fileName()).absolutePath());
    return settings.isWritable();
}

// An empty value name stands for the key's default value.
QString valueKey(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("Default") : name;
}

// The one key whose value the store answers itself while none is stored: where programs go.
bool isProgramsKey(RegistryRoot root, const QString &keyPath)
{
    // Names are split and joined again, so stray or doubled backslashes still match the key.
    const QString key = keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
    return root == RegistryRoot::LocalMachine
           && key.compare(QLatin1String("Software\\Microsoft\\Windows\\CurrentVersion"), Qt::CaseInsensitive) == 0;
}

std::optional<QString> builtInValue(RegistryRoot root, const QString &keyPath, const QString &name)
{
    if (isProgramsKey(root, keyPath) && name.compare(QLatin1String("ProgramFilesDir"), Qt::CaseInsensitive) == 0)
        return specialFolderPath(SpecialFolder::ProgramFiles);
    return std::nullopt;
}

} // namespace

std::optional<RegistryRoot> registryRootFromName(const QString &name)
{
    if (name.compare(QLatin1String("HKEY_CURRENT_USER"), Qt::CaseInsensitive) == 0)
        return RegistryRoot::CurrentUser;
    if (name.compare(QLatin1String("HKEY_LOCAL_MACHINE"), Qt::CaseInsensitive) == 0)
        return RegistryRoot::LocalMachine;
    return std::nullopt;
}

QString registryRootName(RegistryRoot root)
{
    return root == RegistryRoot::CurrentUser ? QStringLiteral("HKEY_CURRENT_USER")
                                             : QStringLiteral("HKEY_LOCAL_MACHINE");
}

// Clearing the flag makes applyLocations fill any empty text with its default and point QSettings
// at the new folders at once.
void setRegistryLocations(const QString &userDir, const QString &machineDir)
{
    userLocation = userDir;
    machineLocation = machineDir;
    locationsApplied = false;
    applyLocations();
}

QString registryLocation(RegistryRoot root)
{
    applyLocations();
    return root == RegistryRoot::CurrentUser ? userLocation : machineLocation;
}

bool RegistryKey::open(RegistryRoot root, const QString &keyPath, bool create)
{
    // Cleared first, so a failed open leaves the key closed even when it was open before.
    m_open = false;
    KeyPlace place = placeOf(root, keyPath);
    // With create nothing is written yet; the key's values appear with the first writeString.
    if (create) {
        if (!storeWritable(*place.settings))
            return false;
    } else {
        place.settings->beginGroup(place.group);
        // A key with no values and no subkeys stays closed, except the programs key, which
        // builtInValue can answer with nothing stored.
        if (place.settings->childKeys().isEmpty() && place.settings->childGroups().isEmpty()
            && !isProgramsKey(root, keyPath))
            return false;
    }
    m_root = root;
    m_keyPath = keyPath;
    m_open = true;
    return true;
}

std::optional<QString> RegistryKey::readString(const QString &name) const
{
    return readText(name).text;
}

RegistryKey::StoredText RegistryKey::readText(const QString &name) const
{
    if (!m_open)
        return {};
    KeyPlace place = placeOf(m_root, m_keyPath);
    place.settings->beginGroup(place.group);
    const QVariant value = place.settings->value(valueKey(name));
    // A missing value falls back to builtInValue, which gives nothing except for ProgramFilesDir
    // of the programs key.
    if (!value.isValid())
        return {builtInValue(m_root, m_keyPath, name)};
    // otherThanText is set for any value that QSettings did not give back as a QString.
    return {value.toString(), value.typeId() != QMetaType::QString};
}

bool RegistryKey::writeString(const QString &name, const QString &value)
{
    if (!m_open)
        return false;
    // At most two tries. When the first sync fails with a format error, the unreadable file is set
    // aside and the second try writes a new file. Any other failure ends at once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        KeyPlace place = placeOf(m_root, m_keyPath);
        if (!storeWritable(*place.settings))
            return false;
        place.settings->beginGroup(place.group);
        place.settings->setValue(valueKey(name), value);
        place.settings->endGroup();
        place.settings->sync();
        if (place.settings->status() == QSettings::NoError)
            return true;
        if (!setAsideUnreadableFile(*place.settings))
            return false;
    }
    return false;
}

namespace {

QStringList keyNames(const QString &keyPath)
{
    return keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// "Software\Maker": its products' keys are files of their own in the maker's folder.
bool isMakerKey(const QStringList &names)
{
    return names.size() == 2 && names[0].compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0;
}

// The *.conf files, hidden ones included, in the maker's folder under the root's location: where
// QSettings(maker, product) keeps each product's file.
QStringList productFilesOfMaker(RegistryRoot root, const QString &maker)
{
    const QDir folder(registryLocation(root) + QLatin1Char('/') + maker);
    QStringList files;
    for (const QString &name : folder.entryList({QStringLiteral("*.conf")}, QDir::Files | QDir::Hidden))
        files.append(folder.filePath(name));
    return files;
}

// endGroup restores the settings' previous group, so callers can keep using the same object.
bool groupHoldsAnything(QSettings &settings, const QString &group)
{
    settings.beginGroup(group);
    const bool holds = !settings.childKeys().isEmpty() || !settings.childGroups().isEmpty();
    settings.endGroup();
    return holds;
}

} // namespace

bool isProtectedRegistryKey(const QString &keyPath)
{
    // Counted after empty names are dropped: "", "\" and "Software" are protected,
    // "Software\Maker" is not.
    return keyNames(keyPath).size() < 2;
}

bool registryKeyExists(RegistryRoot root, const QString &keyPath)
{
    const QStringList names = keyNames(keyPath);
    // A maker key exists as soon as its folder holds one product file, even when the root's file
    // holds nothing under Software/Maker.
    if (isMakerKey(names) && !productFilesOfMaker(root, names[1]).isEmpty())
        return true;
    KeyPlace place = placeOf(root, keyPath);
    return groupHoldsAnything(*place.settings, place.group);
}

bool removeRegistryKey(RegistryRoot root, const QString &keyPath)
{
    if (isProtectedRegistryKey(keyPath))
        return false;
    const QStringList names = keyNames(keyPath);
    // Each file removal runs before `removed` is tested, so one failure makes the result false but
    // the remaining files are still tried.
    bool removed = true;
    if (isMakerKey(names)) {
        for (const QString &file : productFilesOfMaker(root, names[1]))
            removed = QFile::remove(file) && removed;
    }
    KeyPlace place = placeOf(root, keyPath);
    if (place.group.isEmpty()) {
        // The key is a whole product file: cleared through QSettings first, so that its cache in
        // this process forgets the values too, then removed.
        const QString file = place.settings->fileName();
        place.settings->clear();
        place.settings->sync();
        // The QSettings object is destroyed before the file goes, so its final sync cannot write
        // the file back after the removal.
        place.settings.reset();
        // A file that never existed counts as removed.
        return (!QFileInfo::exists(file) || QFile::remove(file)) && removed;
    }
    // A key that holds nothing has nothing to remove: the result then depends only on the maker's
    // product files.
    if (!groupHoldsAnything(*place.settings, place.group))
        return removed;
    place.settings->remove(place.group);
    place.settings->sync();
    return place.settings->status() == QSettings::NoError && removed;
}
