// Draws the marked mock-up of the game window that stands in for the help pages' screenshot.
#include "PreviewScreenshot.h"

#include "BoardSketch.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>

bool writePreviewScreenshot(const QString &path, bool english, QString *error)
{
    QImage image(640, 240, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        paintWindowSketch(painter, QRectF(image.rect()), english);

        // A ribbon across the middle says what this picture is.
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF ribbon(0, 78, image.width(), 44);
        painter.fillRect(ribbon, QColor(0, 0, 0, 170));
        painter.fillRect(QRectF(0, ribbon.top(), image.width(), 2), QColor(212, 160, 23));
        painter.fillRect(QRectF(0, ribbon.bottom() - 2, image.width(), 2), QColor(212, 160, 23));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(22);
        painter.setFont(font);
        painter.setPen(QColor(240, 205, 110));
        painter.drawText(ribbon, Qt::AlignCenter,
                         english ? QStringLiteral("PREVIEW – drawn picture of the game")
                                 : QStringLiteral("VORSCHAU – gezeichnetes Bild des Spiels"));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
