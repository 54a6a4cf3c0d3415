// Opens the help pages of the current language and the product catalogue.
#include "HelpCommands.h"

#include "GameFiles.h"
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
    shellOpen(helpIndexPath());
}

QString cataloguePath()
{
    return QDir::toNativeSeparators(programFolder() + QStringLiteral("kerv-produkte.pdf"));
}

void OpenCatalogue()
{
    if (!shellOpen(cataloguePath()))
        showInfo(GetText(TextId::ErrorCaption), GetText(TextId::CatalogueNotOpened), MessageIcon::Information);
}
