// Paints the two bonus icons: the gold nuggets and the conversion.
#include "apps/artwork/BonusArt.h"

#include "apps/artwork/Paint.h"
#include "apps/artwork/StoneArt.h"

#include <QLinearGradient>
#include <QPainter>

namespace art {

namespace {

// A stone as the board shows it, shrunk to icon size.
QImage miniStone(int code, int width, int height)
{
    return scaledSmooth(stoneBlock(stonePicture(code)), width, height);
}

// The icon's plate: a dark rounded panel with a thin gold frame, so it reads as a button on black.
void drawPlate(QPainter &painter, const QColor &top, const QColor &bottom)
{
    const QRectF plate(0.5, 0.5, kBonusIconWidth - 1.0, kBonusIconHeight - 1.0);
    QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
    fill.setColorAt(0.0, top);
    fill.setColorAt(1.0, bottom);
    painter.setPen(QPen(QColor(214, 168, 52), 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(plate, 4.0, 4.0);
}

// Kind 1: the board's columns as slots; a gold nugget drops down every second one, trailing light.
void drawNuggetRain(QPainter &painter)
{
    drawPlate(painter, QColor(34, 40, 66), QColor(12, 14, 26));
    for (int i = 0; i < 9; ++i) {
        const QRectF slot(6.0 + i * 10.0, 2.5, 8.0, 15.0);
        QLinearGradient inside(slot.topLeft(), slot.bottomLeft());
        inside.setColorAt(0.0, QColor(4, 5, 10));
        inside.setColorAt(1.0, QColor(20, 24, 40));
        painter.setPen(QPen(QColor(70, 78, 110), 1.0));
        painter.setBrush(inside);
        painter.drawRoundedRect(slot, 1.5, 1.5);
        if (i % 2 != 0)
            continue;
        QLinearGradient trail(QPointF(0, slot.top()), QPointF(0, slot.top() + 8.0));
        trail.setColorAt(0.0, withAlpha(QColor(255, 214, 80), 0.0));
        trail.setColorAt(1.0, withAlpha(QColor(255, 214, 80), 0.85));
        painter.setPen(Qt::NoPen);
        painter.setBrush(trail);
        const double cx = slot.center().x();
        painter.drawPath(polygonPath({{cx - 0.6, slot.top() + 0.5}, {cx + 0.6, slot.top() + 0.5},
                                      {cx + 3.2, slot.top() + 8.0}, {cx - 3.2, slot.top() + 8.0}}));
        painter.drawImage(QPointF(slot.left(), 9.0), miniStone(1, 8, 8));
    }
}

// Kind 2: a grip for dragging, a red group, a magic arrow, the same group in gold.
void drawGroupToGold(QPainter &painter)
{
    drawPlate(painter, QColor(58, 30, 62), QColor(20, 10, 24));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 200, 210));
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 2; ++col)
            painter.drawEllipse(QPointF(4.5 + col * 3.0, 5.0 + row * 3.4), 0.9, 0.9);
    }
    const QPointF groupOrigins[] = {{12.0, 1.5}, {62.0, 1.5}};
    const int groupCodes[] = {2, 1};
    for (int g = 0; g < 2; ++g) {
        const QImage stone = miniStone(groupCodes[g], 9, 8);
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 3; ++col) {
                if (row == 0 && col == 2)
                    continue; // an L-shaped group, not a block
                painter.drawImage(groupOrigins[g] + QPointF(col * 9.5, 1.0 + row * 8.5), stone);
            }
        }
    }
    // The arrow between the groups, gold fading in from the red side.
    QLinearGradient arrow(QPointF(42.0, 0), QPointF(60.0, 0));
    arrow.setColorAt(0.0, QColor(230, 70, 70));
    arrow.setColorAt(1.0, QColor(255, 214, 70));
    painter.setBrush(arrow);
    painter.drawPath(polygonPath({{42.0, 8.0}, {53.0, 8.0}, {53.0, 4.5}, {60.0, 10.0}, {53.0, 15.5},
                                  {53.0, 12.0}, {42.0, 12.0}}));
    drawSparkle(painter, QPointF(47.0, 4.5), 2.6, QColor(255, 255, 230));
    drawSparkle(painter, QPointF(92.0, 6.0), 4.0, QColor(255, 255, 230));
    drawSparkle(painter, QPointF(90.0, 15.5), 2.2, QColor(255, 240, 180));
}

} // namespace

QImage drawBonusIcon(int kind)
{
    QImage image = blankImage(kBonusIconWidth, kBonusIconHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (kind == 1)
        drawNuggetRain(painter);
    else
        drawGroupToGold(painter);
    return image;
}

} // namespace art
