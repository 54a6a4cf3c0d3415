// The shell's "open" on QDesktopServices and QProcess.
#include "Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

ShellHandler &installedHandler()
{
    static ShellHandler handler;
    return handler;
}

bool isProgram(const QFileInfo &info)
{
    return info.isFile() && info.isExecutable();
}

} // namespace

bool shellOpen(const QString &target, const QString &arguments, const QString &workingDirectory)
{
    if (installedHandler())
        return installedHandler()(target, arguments);
    if (target.isEmpty())
        return false;
    const QFileInfo info(target);
    if (isProgram(info))
        return QProcess::startDetached(info.absoluteFilePath(), QProcess::splitCommand(arguments),
                                       workingDirectory.isEmpty() ? info.absolutePath() : workingDirectory);
    if (info.exists())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    const QUrl url(target);
    if (url.isValid() && !url.scheme().isEmpty())
        return QDesktopServices::openUrl(url);
    return false;
}

void setShellHandler(ShellHandler handler)
{
    installedHandler() = std::move(handler);
}
