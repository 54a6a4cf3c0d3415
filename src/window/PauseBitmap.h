// The picture that stands in for the board while the game is paused: black with the pause text.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Black, with the text at (100, 100) in white "Arial" 14 point bold; `size` in paint-area pixels,
// the picture holding `pixelRatio` times as many in each direction.
QImage MakePauseBitmap(QSize size, const QString &text, qreal pixelRatio = 1.0);
