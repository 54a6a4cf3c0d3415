// Text on the board's pictures: point-sized fonts at 96 dpi, plain and shadowed text.
#include "PictureText.h"

#include <QFontMetrics>
#include <QPainter>

QFont pictureFont(const QString &family, int points, bool bold)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    // Points become pixels at 96 dpi, rounded to the nearest: 14 points give (1344 + 36) / 72 = 19
    // pixels, and even 0 points still give 1 pixel.
    font.setPixelSize(qMax(1, (points * 96 + 36) / 72));
    font.setBold(bold);
    return font;
}

void drawTextAt(QPainter &painter, int x, int y, const QString &text, const QColor &colour)
{
    painter.setPen(colour);
    // drawText takes the baseline, so adding the current font's ascent puts the top of the text's
    // box at y.
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

void drawShadowedText(QPainter &painter, int x, int y, const QString &text)
{
    drawTextAt(painter, x + 1, y + 1, text, Qt::red);
    drawTextAt(painter, x, y, text, Qt::white);
}
