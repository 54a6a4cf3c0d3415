// orelode-artwork: draws every picture of the game into a folder (stones/, bonus/, dialogs/), and on
// request a contact sheet to look at them. Run: orelode-artwork [--contact-sheet sheet.png] assets
#include "apps/artwork/Artwork.h"
#include "apps/artwork/ContactSheet.h"
#include "apps/artwork/Paint.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

namespace {

// Saves in the format that the file's suffix selects. On failure it names the file on stderr, so
// callers only have to turn false into exit code 1.
bool writeImage(const QImage &image, const QString &file)
{
    if (image.save(file))
        return true;
    QTextStream(stderr) << "cannot write " << file << "\n";
    return false;
}

// "sheet.png" -> "sheet-board-grey.png"
QString besideFile(const QString &file, const QString &suffix)
{
    const QFileInfo info(file);
    // completeBaseName drops only the last suffix, so "out/sheet.png" with "-board" gives
    // "out/sheet-board.png", in the same folder as the sheet.
    return info.dir().filePath(info.completeBaseName() + suffix + QStringLiteral(".png"));
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing needs fonts but no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the pictures of Orelode into a folder."));
    parser.addHelpOption();
    const QCommandLineOption sheetOption(QStringLiteral("contact-sheet"),
                                         QStringLiteral("Also write a contact sheet of all pictures to <file> "
                                                        "(and the sample board, in colour and grey, beside it)."),
                                         QStringLiteral("file"));
    parser.addOption(sheetOption);
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Output folder, e.g. assets"));
    // Handles --help and unknown options before any drawing starts.
    parser.process(app);
    // showHelp(2) prints the usage and ends the process with code 2; it does not return.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    const QString folder = parser.positionalArguments().constFirst();
    const QVector<art::Artwork> artwork = art::makeAllArtwork();
    // Stops at the first picture that cannot be saved and exits with 1. Pictures saved before it
    // stay in the folder, and later ones are not written.
    for (const art::Artwork &item : artwork) {
        QString error;
        if (!art::saveArtwork(folder, item, &error)) {
            QTextStream(stderr) << error << "\n";
            return 1;
        }
    }
    if (parser.isSet(sheetOption)) {
        const QString sheet = parser.value(sheetOption);
        const QImage board = art::makeSampleBoardPicture();
        // The || chain short-circuits: if the contact sheet fails, neither board picture is
        // written. The grey board is made from the same image as the coloured one.
        if (!writeImage(art::makeContactSheet(artwork), sheet)
            || !writeImage(board, besideFile(sheet, QStringLiteral("-board")))
            || !writeImage(art::toGreyscale(board), besideFile(sheet, QStringLiteral("-board-grey"))))
            return 1;
    }
    return 0;
}
