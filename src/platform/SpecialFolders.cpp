// The user's special folders on QStandardPaths.
#include "SpecialFolders.h"

#include <QDir>
#include <QStandardPaths>
#include <unistd.h>

QString specialFolderPath(SpecialFolder folder)
{
    switch (folder) {
    case SpecialFolder::Documents:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case SpecialFolder::Desktop:
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    case SpecialFolder::StartMenuPrograms:
        return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    case SpecialFolder::ProgramFiles:
        // geteuid() == 0 means the effective user is root, so installers run as root get /opt and
        // everyone else gets ~/.local/opt.
        return geteuid() == 0 ? QStringLiteral("/opt") : QDir::homePath() + QStringLiteral("/.local/opt");
    }
    // Reached only for a value outside the enum, which gets an empty path.
    return {};
}
