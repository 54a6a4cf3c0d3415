// The folder chooser's places: home, root and the mounted volumes from QStorageInfo.
#include "FolderPlaces.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// Mount points below these hold the system's own pseudo and run-time file systems.
const QStringList SystemMountAreas = {
    QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev"), QStringLiteral("/run"),
    QStringLiteral("/var/run"), QStringLiteral("/var/lock"), QStringLiteral("/snap"),
};

// Matches whole path components: "/home" holds "/home" and "/home/u" but not "/homework". The root
// needs its own case because "/" plus "/" would be "//", which no clean path starts with.
bool isInside(const QString &folder, const QString &area)
{
    if (area == QLatin1String("/"))
        return folder.startsWith(QLatin1Char('/'));
    return folder == area || folder.startsWith(area + QLatin1Char('/'));
}

// Refuses invalid or not-ready volumes and any mounted at or below a system area, such as "/proc"
// or "/run/user/1000".
bool isUserVolume(const QStorageInfo &volume)
{
    if (!volume.isValid() || !volume.isReady())
        return false;
    const QString root = volume.rootPath();
    for (const QString &area : SystemMountAreas) {
        if (isInside(root, area))
            return false;
    }
    // Containers bind-mount single files (/etc/hosts); only folders are places.
    return QFileInfo(root).isDir();
}

// Example: root "/media/stick" named "STICK" gives "/media/stick [STICK]"; an empty name, or one
// equal to the root path, shows the root path alone.
QString volumeText(const QStorageInfo &volume)
{
    const QString name = volume.displayName();
    if (name.isEmpty() || name == volume.rootPath())
        return volume.rootPath();
    return volume.rootPath() + QStringLiteral(" [") + name + QLatin1Char(']');
}

// Duplicates are compared after cleanPath, so the first place added for a folder keeps its text;
// when home is "/", the root adds nothing.
void addPlace(QList<FolderPlace> &places, const QString &path, const QString &text)
{
    const QString clean = QDir::cleanPath(path);
    for (const FolderPlace &place : places) {
        if (place.path == clean)
            return;
    }
    places.append({clean, text.isEmpty() ? clean : text});
}

} // namespace

QList<FolderPlace> folderPlaces()
{
    QList<FolderPlace> places;
    // An empty text makes the cleaned path the shown text.
    addPlace(places, QDir::homePath(), {});
    addPlace(places, QDir::rootPath(), {});
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (isUserVolume(volume))
            addPlace(places, volume.rootPath(), volumeText(volume));
    }
    return places;
}

int placeHolding(const QList<FolderPlace> &places, const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    // Only a strictly longer path replaces the best, so of two places with paths of equal length
    // the earlier one wins. Example: with "/home/u" and "/", folder "/home/u/docs" gives the index
    // of "/home/u".
    int best = -1;
    for (int i = 0; i < places.size(); ++i) {
        if (isInside(clean, places[i].path) && (best < 0 || places[i].path.size() > places[best].path.size()))
            best = i;
    }
    return best;
}
