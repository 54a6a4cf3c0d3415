// Digits in the style of the game's seven-segment displays, for the picture of the game.
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

class QPainter;

namespace art {

// Draws `digits` (0-9; a blank shows every segment unlit) from `origin`, each digit `height` tall; unlit segments glow faintly.
void drawSevenSegmentDigits(QPainter &painter, QPointF origin, const QString &digits, double height,
                            const QColor &lit);

} // namespace art
