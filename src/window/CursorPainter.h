// Draws the keyboard cursor: a frame over one stone that stays visible on every stone colour and
// on the black of an empty cell.
#pragma once

#include "game/Board.h"

#include <QRect>

class QPainter;

// The frame's outer edge: the stone's whole 30 x 33 block.
QRect KeyboardCursorRect(CellPos cell);

// A white frame between two black lines, so that it stands out from gold, red, blue and grey
// stones as much as from the black background.
void DrawKeyboardCursor(QPainter &painter, CellPos cell);
