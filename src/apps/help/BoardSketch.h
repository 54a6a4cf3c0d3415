// A drawn picture of a game of Orelode in progress: the catalogue's illustration and the
// stand-in screenshot of the help pages. Pure painting, no game logic.
#pragma once

#include <QRectF>

class QPainter;

// Paints a board of 32 x 10 stones (gold, red, blue, grey, each with its own shape) with a few
// empty columns on the right, filling `area`. The layout is fixed, so every picture is the same.
void paintBoardSketch(QPainter &painter, const QRectF &area);

// Paints a mock-up of the game window into `area`: the board above, the dark blue bar with the
// column counter, level, read-outs and score below. Captions in German (`english` false) or English.
void paintWindowSketch(QPainter &painter, const QRectF &area, bool english);
