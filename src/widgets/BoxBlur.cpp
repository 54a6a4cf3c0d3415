// The 3 x 3 box blur, read from an unchanged copy so each pass is symmetric.
#include "BoxBlur.h"

#include <QtGlobal>

void boxBlur3x3(QImage &picture)
{
    Q_ASSERT(picture.format() == QImage::Format_RGB32);
    const int width = picture.width();
    const int height = picture.height();
    // Narrower than three pixels there is no inner column to blur; a single row still blurs, since
    // the rows above and below clamp to it.
    if (width < 3 || height < 1)
        return;
    // Reading from the copy keeps already blurred pixels out of their neighbours' sums within the
    // same pass.
    const QImage source = picture.copy();
    for (int y = 0; y < height; ++y) {
        const QRgb *rows[3] = {
            reinterpret_cast<const QRgb *>(source.constScanLine(qMax(y - 1, 0))),
            reinterpret_cast<const QRgb *>(source.constScanLine(y)),
            reinterpret_cast<const QRgb *>(source.constScanLine(qMin(y + 1, height - 1))),
        };
        auto *target = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 1; x < width - 1; ++x) {
            int red = 0, green = 0, blue = 0;
            for (const QRgb *row : rows) {
                for (int dx = -1; dx <= 1; ++dx) {
                    red += qRed(row[x + dx]);
                    green += qGreen(row[x + dx]);
                    blue += qBlue(row[x + dx]);
                }
            }
            // Nine channel values sum to at most 2295; integer division truncates, so a sum of 100
            // gives 11.
            target[x] = qRgb(red / 9, green / 9, blue / 9);
        }
    }
}
