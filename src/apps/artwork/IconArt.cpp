// Paints the program icon from the stone painters, sharp at every size.
#include "apps/artwork/IconArt.h"

#include "apps/artwork/StoneArt.h"

#include <QLinearGradient>
#include <QPainter>

namespace art {

namespace {

// Drawn on a 64-unit square: the tile, and four stones in two rows.
constexpr double kDesign = 64.0;
constexpr double kCell = 25.0;    // the width and height a stone's body takes
constexpr double kFirst = 7.0;    // where the first row and column begin

void drawTile(QPainter &painter)
{
    const QRectF tile(1.5, 1.5, kDesign - 3.0, kDesign - 3.0);
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0.0, QColor(48, 48, 48));
    fill.setColorAt(1.0, QColor(8, 8, 8));
    painter.setPen(QPen(QColor(212, 160, 23), 2.4));
    painter.setBrush(fill);
    painter.drawRoundedRect(tile, 11.0, 11.0);
}

// A stone's body fills block columns 1..29 and rows 4..31; placed so that it fills one cell.
void drawStoneAt(QPainter &painter, StoneKind kind, int column, int row)
{
    painter.save();
    painter.translate(kFirst + column * kCell, kFirst + row * kCell);
    painter.scale(kCell / 28.0, kCell / 28.0);
    painter.translate(-1.0, -4.0);
    paintStone(painter, kind);
    painter.restore();
}

} // namespace

QImage drawProgramIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kDesign, size / kDesign);
    drawTile(painter);
    // A gold group of three around a red gem, the move the game is about.
    drawStoneAt(painter, StoneKind::Gold, 0, 0);
    drawStoneAt(painter, StoneKind::Red, 1, 0);
    drawStoneAt(painter, StoneKind::Gold, 0, 1);
    drawStoneAt(painter, StoneKind::Gold, 1, 1);
    return image;
}

} // namespace art
