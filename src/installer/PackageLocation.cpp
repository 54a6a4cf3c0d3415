// Where the installer finds its package.
#include "PackageLocation.h"

#include <QFileInfo>

QString packageFileNameFor(const QString &programPath)
{
    const QFileInfo program(programPath);
    const QString name = program.fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // "setup.exe" keeps "setup." and "mysetup" becomes "mysetup.", so both end in exactly one dot
    // before "kvsp".
    const QString stem = dot >= 0 ? name.left(dot + 1) : name + QLatin1Char('.');
    return program.absolutePath() + QLatin1Char('/') + stem + QStringLiteral("kvsp");
}
