// The board moves without animation: new random columns, gravity and the shift of a push.
#include "BoardMoves.h"

void GenerateColumn(Board &board, int column, RandomSource &random)
{
    const bool goldRich = random.Random(3) == 0;
    for (int row = 1; row <= BoardRows; ++row) {
        std::uint8_t code;
        if (goldRich && random.Random(3) == 0)
            code = StoneGold;
        else
            code = static_cast<std::uint8_t>(random.Random(4) + 1);
        board.setCode(column, row, code);
    }
}

void ApplyGravity(Board &board)
{
    for (int column = 1; column <= BoardColumns; ++column) {
        // Scanning upwards; a stone that moved down is examined again so it keeps falling.
        int row = BoardRows - 1;
        while (row >= 1) {
            if (row < BoardRows && board.code(column, row) != StoneEmpty && board.code(column, row + 1) == StoneEmpty) {
                board.setCode(column, row + 1, board.code(column, row));
                board.setCode(column, row, StoneEmpty);
                ++row;
            } else {
                --row;
            }
        }
    }
}

int FirstEmptyColumn(const Board &board)
{
    for (int column = 1; column <= BoardColumns; ++column) {
        if (board.ColumnEmpty(column))
            return column;
    }
    return OverflowColumn;
}

int ShiftColumnsRight(Board &board)
{
    const int target = FirstEmptyColumn(board);
    for (int column = target; column >= 2; --column)
        board.copyColumn(column - 1, column);
    return target;
}
