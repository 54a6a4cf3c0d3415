// The four flood fills over a group: cells of one code joined through their side neighbours,
// searched only inside columns 1..32 and rows 1..10. Each fill clears the marks first.
#pragma once

#include "Board.h"

// The size of the group of the cell; codes stay, marks stay set afterwards.
int CountGroup(Board &board, int column, int row);
// Raises every cell of the group of referenceCode by 4 (the next highlight phase).
void HighlightGroup(Board &board, int column, int row, std::uint8_t referenceCode);
// Empties every cell of the group of referenceCode.
void EraseGroup(Board &board, int column, int row, std::uint8_t referenceCode);
// Turns the group of the cell into gold and returns its size.
int ConvertGroupToGold(Board &board, int column, int row);
