// Text on the board's pictures: fonts sized in points as on a 96 dpi screen, text placed by its
// top-left corner, and the red-shadowed white text of the overlays.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;

// A font of the family at the point size (96 dpi), with a sans-serif fallback where the family
// is not installed.
QFont pictureFont(const QString &family, int points, bool bold = false);

// Draws the text with the top-left corner of its box at (x, y), without a background.
void drawTextAt(QPainter &painter, int x, int y, const QString &text, const QColor &colour);
// The text in red one pixel right and down, then in white over it.
void drawShadowedText(QPainter &painter, int x, int y, const QString &text);
