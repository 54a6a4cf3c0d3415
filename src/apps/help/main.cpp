// kerv-catalogue: writes the maker's product catalogue (PDF) at build time, and on request the
// stand-in screenshot of the help pages.
//   kerv-catalogue <catalogue.pdf>
//   kerv-catalogue --preview-screenshot de|en <screenshot.png>

#include "CatalogueWriter.h"
#include "PreviewScreenshot.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

namespace {

int usage()
{
    std::fputs("usage: kerv-catalogue <catalogue.pdf>\n"
               "       kerv-catalogue --preview-screenshot de|en <screenshot.png>\n",
               stderr);
    return 2;
}

int fail(const QString &error)
{
    std::fprintf(stderr, "kerv-catalogue: %s\n", qPrintable(error));
    return 1;
}

}  // namespace

int main(int argc, char *argv[])
{
    // Fonts and the PDF writer need a GUI application; the build runs it on the offscreen platform.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString error;

    if (args.size() == 1 && !args[0].startsWith(QLatin1Char('-')))
        return writeCatalogue(args[0], &error) ? 0 : fail(error);

    if (args.size() == 3 && args[0] == QLatin1String("--preview-screenshot")
        && (args[1] == QLatin1String("de") || args[1] == QLatin1String("en")))
        return writePreviewScreenshot(args[2], args[1] == QLatin1String("en"), &error) ? 0 : fail(error);

    return usage();
}
