// Pixel checks of a dialog's vertical title strip as it shows on screen: whether the dialog shows
// the strip exactly as the strip draws itself (nothing covers it), and whether caption pixels
// stand in given columns (a caption cut off at the label's first width has none beyond it).
#pragma once

#include <QImage>
#include <QWidget>

// Whether the dialog's picture shows the strip's columns exactly as the strip paints itself.
inline bool showsStripUncovered(const QImage &dialogShot, QWidget *strip)
{
    const QImage own = strip->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = dialogShot.copy(strip->geometry()).convertToFormat(QImage::Format_RGB32);
    return !own.isNull() && own == shown;
}

// How many pixels in the columns fromX..toX-1 belong to the caption: lighter than the
// gradient, which starts at grey 128 and darkens downwards.
inline int captionPixelsIn(const QImage &picture, int fromX, int toX)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = fromX; x < toX; ++x)
            if (qGray(picture.pixel(x, y)) > 0xA0)
                ++count;
    return count;
}
