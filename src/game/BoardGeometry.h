// Where the cells lie on the paint area: a stone of cell (c, r) covers x 30c - 20 .. 30c + 9 and
// y 29r .. 29r + 32; stones overlap the one below by 4 pixels.
#pragma once

#include "Board.h"

#include <QRect>
#include <QSize>
#include <optional>

inline constexpr int ColumnPitch = 30;
inline constexpr int RowPitch = 29;
inline constexpr int StoneWidth = 30;
inline constexpr int StoneHeight = 33;

inline constexpr int stoneLeft(int column) { return ColumnPitch * column - 20; }
inline constexpr int stoneTop(int row) { return RowPitch * row; }

// The main window's designed size, and the height of its paint area.
inline constexpr int DesignedWindowWidth = 1113;
inline constexpr int DesignedWindowHeight = 518;
inline constexpr int DesignedBoardHeight = 361;

// The bonus bar's frame in a board picture of the size: from (W - 200, H - 30) to (W - 50, H - 10),
// right and bottom edges excluded.
inline QRect bonusBarFrame(QSize boardSize)
{
    return QRect(QPoint(boardSize.width() - 200, boardSize.height() - 30), QSize(150, 20));
}

// The cell under a paint-area point, or nothing outside columns 1..32 and rows 1..10.
std::optional<CellPos> CellAt(int x, int y);
