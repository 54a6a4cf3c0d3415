// Opens the help pages of the current language, the product catalogue and the maker's web site.
#include "HelpCommands.h"

#include "GameFiles.h"
#include "ProductInfo.h"
#include "multilang.h"
#include "platform/MessageService.h"
#include "platform/Shell.h"

#include <QDir>

namespace {

// Beside the program, or the installed share folder.
QString programFolder()
{
    return gameFilesFolder() + QLatin1Char('/');
}

// The catalogue's way of saying that something could not be opened.
void reportNotOpened(const QString &text)
{
    showInfo(GetText(TextId::ErrorCaption), text, MessageIcon::Information);
}

} // namespace

QString helpIndexPath()
{
    // Text 71 names the folder with a trailing backslash.
    QString folder = GetText(TextId::HelpFolder);
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::toNativeSeparators(programFolder() + folder + QStringLiteral("index.html"));
}

void OpenHelp()
{
    if (!shellOpen(helpIndexPath()))
        reportNotOpened(GetText(TextId::HelpNotOpened));
}

QString cataloguePath()
{
    return QDir::toNativeSeparators(programFolder() + QStringLiteral("kerv-produkte.pdf"));
}

void OpenCatalogue()
{
    if (!shellOpen(cataloguePath()))
        reportNotOpened(GetText(TextId::CatalogueNotOpened));
}

void OpenWebSite()
{
    if (!shellOpen(QLatin1String(MakerWebSite)))
        reportNotOpened(QString::asprintf(GetText(TextId::WebSiteNotOpened).toUtf8().constData(), MakerWebSite));
}
