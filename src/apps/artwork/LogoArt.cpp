// Paints the maker's logo for the about box.
#include "apps/artwork/LogoArt.h"

#include "apps/artwork/Paint.h"

#include <QLinearGradient>
#include <QPainter>

namespace art {

// Paints the logo in one pass, with each shape covering the ones before it: the plate, the silver
// stem, the gold wedge, a sparkle on the wedge, the name, a gold rule and the smaller second line.
// Changing the order changes which part lies on top.
QImage drawMakerLogo()
{
    // Transparent outside the rounded plate, so the logo sits on any dialog background.
    QImage image(kLogoWidth, kLogoHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The half-pixel inset, drawn with a 1-pixel pen, puts the outer edge of the border stroke on
    // 0 and kLogoWidth (100). The whole rim therefore stays inside the picture and no side gets
    // clipped.
    const QRectF plate(0.5, 0.5, kLogoWidth - 1.0, kLogoHeight - 1.0);
    QLinearGradient plateFill(plate.topLeft(), plate.bottomLeft());
    plateFill.setColorAt(0.0, QColor(48, 56, 84));
    plateFill.setColorAt(1.0, QColor(14, 16, 26));
    painter.setPen(QPen(QColor(150, 156, 176), 1.0));
    painter.setBrush(plateFill);
    painter.drawRoundedRect(plate, 9.0, 9.0);

    // The mark: a K whose stem is silver and whose arms are a gold wedge.
    QLinearGradient silver(QPointF(9, 0), QPointF(17, 0));
    silver.setColorAt(0.0, QColor(250, 250, 255));
    silver.setColorAt(1.0, QColor(140, 146, 164));
    painter.setPen(Qt::NoPen);
    painter.setBrush(silver);
    // The stem covers x 9..16 and y 12..49, the same rows the gold gradient and the wedge use, so
    // both parts of the K start and end level. Its gradient runs across the stem, from x 9 to 17.
    painter.drawRoundedRect(QRectF(9.0, 12.0, 7.0, 37.0), 1.5, 1.5);
    QLinearGradient gold(QPointF(0, 12), QPointF(0, 49));
    gold.setColorAt(0.0, QColor(255, 240, 170));
    gold.setColorAt(0.45, QColor(240, 184, 40));
    gold.setColorAt(0.55, QColor(196, 126, 18));
    gold.setColorAt(1.0, QColor(255, 210, 80));
    painter.setPen(QPen(QColor(90, 52, 4), 0.8));
    painter.setBrush(gold);
    // A single six-point polygon makes both arms: it runs up to the top arm, back to the inner
    // point (27.5, 30.5), and down to the bottom arm, leaving a V-shaped notch. Its leftmost point
    // at x 18.5 keeps 2.5 units clear of the stem's right edge at 16.
    painter.drawPath(polygonPath({{18.5, 30.5}, {31.0, 12.0}, {40.0, 12.0}, {27.5, 30.5}, {40.0, 49.0},
                                  {31.0, 49.0}}));
    // Placed on the upper arm just below its top edge at y 12, as a glint on the gold.
    drawSparkle(painter, QPointF(35.5, 13.5), 4.0, QColor(255, 255, 240));

    QFont name = artFont(17, true);
    painter.setFont(name);
    painter.setPen(QColor(240, 242, 250));
    painter.drawText(QRectF(42, 11, 56, 24), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("KERV"));
    painter.setPen(QPen(QColor(214, 168, 52), 1.0));
    // The rule spans x 46..94 under the centred name, at y 36.5, so a 1-pixel pen fills exactly
    // one pixel row instead of blurring over two.
    painter.drawLine(QPointF(46, 36.5), QPointF(94, 36.5));
    QFont line = artFont(8, true);
    // Adds 0.8 pixels after each letter of the small 8-pixel caps.
    line.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    painter.setFont(line);
    painter.setPen(QColor(226, 186, 80));
    painter.drawText(QRectF(43, 38, 54, 12), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("SOFTWARE"));
    return image;
}

} // namespace art
