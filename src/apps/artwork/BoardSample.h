// A board drawn as the game draws it, for looking at the stones in place and for the pictures
// that show the game.
#pragma once

#include <QImage>
#include <QPoint>
#include <array>

namespace art {

inline constexpr int kBoardColumns = 32;
inline constexpr int kBoardRows = 10;

// Stone codes by column 1..32 and row 1..10 (index 0 unused); 0 is an empty cell.
struct BoardCodes {
    std::array<std::array<int, kBoardRows + 1>, kBoardColumns + 1> code{};
};

// The twelve stone pictures by code (index 0 stays empty).
using StoneSet = std::array<QImage, 13>;
StoneSet makeStoneSet();

// Random columns of stones resting on the floor, a few empty columns, one highlighted group in each
// highlight phase: a board that shows every picture next to its neighbours. The same on every run.
BoardCodes sampleBoard(int seed);

// Stone (c, r) goes to (30c - 20 + offset.x, 29r + offset.y), columns 32..1 and rows 10..1, so that
// every stone's lower rows cover the top of the stone below it.
void drawBoardCodes(QImage &target, const BoardCodes &board, const StoneSet &stones, QPoint offset = {});

} // namespace art
