// Paints the German and the United States flag of the language chooser.
#include "apps/artwork/FlagArt.h"

#include "apps/artwork/Paint.h"

#include <QPainter>
#include <cmath>

namespace art {

namespace {

// Flags are drawn this many times larger and then scaled down, so thin stripes and stars stay clean.
constexpr int kOversample = 8;

QImage oversampledCanvas()
{
    return blankImage(kFlagWidth * kOversample, kFlagHeight * kOversample, Qt::white);
}

// A gentle wave of light and shade across the cloth, and a thin frame that keeps white edges visible.
QImage finishFlag(const QImage &large)
{
    QImage flag = scaledSmooth(large, kFlagWidth, kFlagHeight);
    QPainter painter(&flag);
    for (int x = 0; x < kFlagWidth; ++x) {
        const double wave = std::sin(x / double(kFlagWidth) * 2.0 * M_PI * 1.2 + 0.6);
        const QColor tint = wave > 0 ? withAlpha(QColor(255, 255, 255), 0.10 * wave)
                                     : withAlpha(QColor(0, 0, 0), -0.14 * wave);
        painter.fillRect(QRect(x, 0, 1, kFlagHeight), tint);
    }
    painter.setPen(QColor(70, 70, 70));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, kFlagWidth - 1, kFlagHeight - 1);
    return flag;
}

QPainterPath starPath(const QPointF &centre, double radius)
{
    QVector<QPointF> points;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? radius : radius * 0.4;
        const double angle = -M_PI / 2.0 + i * M_PI / 5.0;
        points.append(centre + QPointF(r * std::cos(angle), r * std::sin(angle)));
    }
    return polygonPath(points);
}

} // namespace

QImage drawGermanFlag()
{
    // Three equal stripes of whole pixels (12, 13, 12), so no stripe edge is blurred.
    QImage large = oversampledCanvas();
    QPainter painter(&large);
    const int s = kOversample;
    painter.fillRect(QRect(0, 0, kFlagWidth * s, 12 * s), QColor(0, 0, 0));
    painter.fillRect(QRect(0, 12 * s, kFlagWidth * s, 13 * s), QColor(221, 0, 0));
    painter.fillRect(QRect(0, 25 * s, kFlagWidth * s, 12 * s), QColor(255, 206, 0));
    painter.end();
    return finishFlag(large);
}

QImage drawUnitedStatesFlag()
{
    QImage large = oversampledCanvas();
    QPainter painter(&large);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = large.width();
    const double h = large.height();
    const double stripe = h / 13.0;
    for (int i = 0; i < 13; i += 2)
        painter.fillRect(QRectF(0, i * stripe, w, stripe), QColor(178, 34, 52));

    // The canton covers seven stripes and two fifths of the width; a simple field of 5 rows of stars.
    const QRectF canton(0, 0, w * 0.4, stripe * 7.0);
    painter.fillRect(canton, QColor(60, 59, 110));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const int rows = 5;
    const double dy = canton.height() / (rows + 1);
    const double dx = canton.width() / 6.5;
    for (int row = 0; row < rows; ++row) {
        const int count = row % 2 == 0 ? 6 : 5;
        const double offset = row % 2 == 0 ? dx * 0.5 : dx;
        for (int i = 0; i < count; ++i)
            painter.drawPath(starPath(QPointF(offset + i * dx, dy * (row + 1)), stripe * 0.55));
    }
    painter.end();
    return finishFlag(large);
}

} // namespace art
