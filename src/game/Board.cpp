// The board of Orelode: cell access and the whole-board operations every rule uses.
#include "Board.h"

#include <QtGlobal>

TCell &Board::cell(int column, int row)
{
    // Column 33, the overflow column, is addressable here, though inField stops at 32. The 1-based
    // numbers map onto 0-based arrays, and the check runs only in debug builds.
    Q_ASSERT(column >= 1 && column <= OverflowColumn && row >= 1 && row <= BoardRows);
    return m_cells[column - 1][row - 1];
}

const TCell &Board::cell(int column, int row) const
{
    Q_ASSERT(column >= 1 && column <= OverflowColumn && row >= 1 && row <= BoardRows);
    return m_cells[column - 1][row - 1];
}

// Static; leaves out the overflow column, so groups are never searched there.
bool Board::inField(int column, int row)
{
    return column >= 1 && column <= BoardColumns && row >= 1 && row <= BoardRows;
}

void Board::ClearBoard()
{
    // Resets code and mark in all 33 columns, the overflow column included.
    for (auto &column : m_cells)
        column.fill(TCell{});
}

void Board::ClearMarks()
{
    for (auto &column : m_cells) {
        for (TCell &c : column)
            c.Mark = 0;
    }
}

bool Board::ColumnEmpty(int column) const
{
    for (int row = 1; row <= BoardRows; ++row) {
        if (code(column, row) != StoneEmpty)
            return false;
    }
    return true;
}

bool Board::hasEmptyCell(int column) const
{
    return lowestEmptyRow(column) != 0;
}

int Board::lowestEmptyRow(int column) const
{
    // Scans from row 10 upwards, so it finds the empty cell nearest the bottom. With stones only
    // in rows 8..10 it returns 7; a full column returns 0.
    for (int row = BoardRows; row >= 1; --row) {
        if (code(column, row) == StoneEmpty)
            return row;
    }
    return 0;
}

void Board::copyColumn(int from, int to)
{
    // Copies whole cells, marks as well as codes; both numbers are 1-based.
    m_cells[to - 1] = m_cells[from - 1];
}
