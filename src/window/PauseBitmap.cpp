// The pause picture: black with the pause text in the current language.
#include "PauseBitmap.h"

#include "PictureText.h"

#include <QPainter>

QImage MakePauseBitmap(QSize size, const QString &text, qreal pixelRatio)
{
    QImage picture(size * pixelRatio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(pictureFont(QStringLiteral("Arial"), 14, true));
    drawTextAt(painter, 100, 100, text, Qt::white);
    return picture;
}
