// The shell's "open": programs started with QProcess, documents and addresses handed to the
// desktop's opener.
#include "Shell.h"

#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

ShellHandler &installedHandler()
{
    static ShellHandler handler;
    return handler;
}

DocumentOpener &desktopOpener()
{
    static DocumentOpener opener;
    return opener;
}

bool isProgram(const QFileInfo &info)
{
    return info.isFile() && info.isExecutable();
}

// Without the desktop library (the tools without a window) the freedesktop opener decides which
// program shows the document, as the desktop's own file manager would.
bool openWithXdgOpen(const QUrl &url)
{
    const QString target = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
    return QProcess::startDetached(QStringLiteral("xdg-open"), {target});
}

bool openDocument(const QUrl &url)
{
    return desktopOpener() ? desktopOpener()(url) : openWithXdgOpen(url);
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
        return openDocument(QUrl::fromLocalFile(info.absoluteFilePath()));
    const QUrl url(target);
    if (url.isValid() && !url.scheme().isEmpty())
        return openDocument(url);
    return false;
}

void setShellHandler(ShellHandler handler)
{
    installedHandler() = std::move(handler);
}

void setDesktopDocumentOpener(DocumentOpener opener)
{
    desktopOpener() = std::move(opener);
}
