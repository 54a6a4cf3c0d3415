// Starts the game's windows as the program does, with the zoom stored in the settings applied,
// in a process of its own (the toolkit takes its scale factor only at start), and reports what a
// zoomed window looks like:
//   zoom_probe FILE   prints "<paint-area width> <height> <device pixel ratio>" and writes the
//                     paint area, grabbed at the screen's resolution, to FILE, and the score
//                     display beside it (FILE with "-score.png" appended)
#include "window/OrelodeWindows.h"
#include "window/PaintBox.h"
#include "window/StatusDisplays.h"
#include "widgets/KVSiebenSeg2.h"
#include "window/UnitMain.h"
#include "window/WindowZoom.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    if (argc != 2) {
        QTextStream(stderr) << "usage: zoom_probe FILE" << Qt::endl;
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    applyStoredZoom();
    QApplication app(argc, argv);
    OrelodeWindows windows;
    TformMain &form = windows.formMain();
    form.show();
    QApplication::processEvents();
    TPaintBox *paintBox = form.paintBox();
    const QImage picture = paintBox->grab().toImage();
    TKVSiebenSeg2 *score = form.displays().KVSiebenSeg21;
    score->setWert(1234567890 % 1000000000);
    if (!picture.save(file) || !score->grab().toImage().save(file + QStringLiteral("-score.png")))
        return 1;
    QTextStream(stdout) << paintBox->width() << ' ' << paintBox->height() << ' ' << paintBox->devicePixelRatioF()
                        << Qt::endl;
    return 0;
}
