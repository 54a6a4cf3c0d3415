// Draws the new-folder glyph pixel by pixel in a few fixed colours, like a 16-colour bitmap.
#include "FolderGlyph.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int Side = 16;

struct GlyphColours {
    QColor outline;
    QColor face;
    QColor light;
    QColor star;
};

const GlyphColours NormalColours{QColor(0x80, 0x80, 0x00), QColor(0xFF, 0xFF, 0x00), QColor(0xFF, 0xFF, 0xFF),
                                 QColor(0x00, 0x80, 0x00)};
const GlyphColours DisabledColours{QColor(0x80, 0x80, 0x80), QColor(0xC0, 0xC0, 0xC0), QColor(0xFF, 0xFF, 0xFF),
                                   QColor(0x80, 0x80, 0x80)};

void drawFolder(QPainter &painter, const GlyphColours &colours)
{
    // The tab on the back, then the body below it.
    painter.fillRect(1, 4, 5, 2, colours.face);
    painter.setPen(colours.outline);
    painter.drawLine(1, 3, 5, 3);
    painter.drawLine(6, 4, 6, 5);
    painter.fillRect(1, 6, 13, 8, colours.face);
    painter.drawRect(0, 5, 14, 9);
    painter.drawLine(0, 4, 0, 5);
    painter.setPen(colours.light);
    painter.drawLine(1, 7, 13, 7);
    painter.drawLine(1, 7, 1, 13);
}

void drawStar(QPainter &painter, const GlyphColours &colours)
{
    // A small sparkle at the top right: the folder is new.
    painter.setPen(colours.star);
    painter.drawLine(12, 0, 12, 6);
    painter.drawLine(9, 3, 15, 3);
    painter.drawPoint(10, 1);
    painter.drawPoint(14, 1);
    painter.drawPoint(10, 5);
    painter.drawPoint(14, 5);
}

} // namespace

QImage newFolderGlyph(bool enabled)
{
    QImage glyph(Side, Side, QImage::Format_ARGB32);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    const GlyphColours &colours = enabled ? NormalColours : DisabledColours;
    drawFolder(painter, colours);
    drawStar(painter, colours);
    return glyph;
}

QIcon newFolderIcon()
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(newFolderGlyph(true)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(newFolderGlyph(false)), QIcon::Disabled);
    return icon;
}
