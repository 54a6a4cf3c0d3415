// The board moves without animation: new random columns, gravity and the shift of a push.
#pragma once

#include "Board.h"
#include "GameRandom.h"

// Fills rows 1..10 of the column with random stones: one column in three is gold-rich (each cell
// gold with probability 1/2), the others have gold in one cell of four; never an empty cell.
void GenerateColumn(Board &board, int column, RandomSource &random);

// Lets every stone of columns 1..32 fall onto row 10 or the stone below, keeping their order.
// Marks are not moved.
void ApplyGravity(Board &board);

// The lowest completely empty column among 1..32, or 33 when there is none.
int FirstEmptyColumn(const Board &board);

// Moves columns 1..k-1 one place to the right into the empty column k (codes and marks) and
// returns k; with no empty column, column 32 moves into the overflow column 33. Column 1 keeps its
// old stones until a new column is generated there.
int ShiftColumnsRight(Board &board);
