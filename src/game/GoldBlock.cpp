// The read-out under the board: the largest gold group, the free columns and their colour.
#include "GoldBlock.h"

#include <array>

namespace {

// A copy of the codes of columns 1..32 with visited bytes of its own.
class GoldSnapshot {
public:
    // Copies every code of the grid, so the visited marks the fills set never touch the board.
    explicit GoldSnapshot(const Board &board)
    {
        for (int column = 1; column <= BoardColumns; ++column) {
            for (int row = 1; row <= BoardRows; ++row)
                m_cells[index(column, row)] = Cell{board.code(column, row), false};
        }
    }

    // Visits the unvisited gold cells joined to the cell, in the given neighbour order.
    template <typename Visit>
    void fill(int column, int row, bool lowerBeforeUpper, Visit &visit)
    {
        // Off-grid neighbours end the recursion here, so callers and the four recursive calls need
        // no bounds checks.
        if (!Board::inField(column, row))
            return;
        Cell &cell = m_cells[index(column, row)];
        if (cell.visited || cell.code != StoneGold)
            return;
        visit(CellPos{column, row});
        // Marking happens before the neighbours are tried, so no cell is entered twice, even in a
        // ring of gold.
        cell.visited = true;
        fill(column - 1, row, lowerBeforeUpper, visit);
        fill(column + 1, row, lowerBeforeUpper, visit);
        // With lowerBeforeUpper set, row + 1 is tried before row - 1; otherwise the order is
        // reversed.
        fill(column, lowerBeforeUpper ? row + 1 : row - 1, lowerBeforeUpper, visit);
        fill(column, lowerBeforeUpper ? row - 1 : row + 1, lowerBeforeUpper, visit);
    }

private:
    struct Cell {
        std::uint32_t code = 0;
        bool visited = false;
    };
    // Column-major order: column 2, row 1 maps to BoardRows.
    static int index(int column, int row) { return (column - 1) * BoardRows + (row - 1); }
    std::array<Cell, BoardColumns * BoardRows> m_cells{};
};

} // namespace

LargestGoldBlock FindLargestGoldBlock(const Board &board)
{
    // A single snapshot serves every start cell, so a group is counted only from its first scanned
    // cell; its other cells then count 0. The strict > keeps the earlier group on a tie.
    GoldSnapshot snapshot(board);
    LargestGoldBlock best;
    for (int column = 1; column <= BoardColumns; ++column) {
        for (int row = 1; row <= BoardRows; ++row) {
            int count = 0;
            auto counter = [&count](CellPos) { ++count; };
            snapshot.fill(column, row, false, counter);
            if (count > best.size)
                best = LargestGoldBlock{count, CellPos{column, row}};
        }
    }
    return best;
}

QList<CellPos> GoldBlockCells(const Board &board, CellPos cell)
{
    // A fresh snapshot is used, so the cells are gathered without any marks left over from the
    // search.
    GoldSnapshot snapshot(board);
    QList<CellPos> cells;
    auto collect = [&cells](CellPos pos) { cells.append(pos); };
    snapshot.fill(cell.column, cell.row, true, collect);
    return cells;
}

int FreeColumns(const Board &board)
{
    int count = 0;
    for (int column = 1; column <= BoardColumns; ++column) {
        if (board.ColumnEmpty(column))
            ++count;
    }
    return count;
}

QString FormatThousands(int n)
{
    QString text = QString::number(n);
    const qsizetype length = text.size();
    // For example, 1234567 (length 7) becomes "1234.567", then "1.234.567"; the second insertion
    // lies left of the first, so the original length still points to the right place.
    if (n >= 1000)
        text.insert(length - 3, QLatin1Char('.'));
    if (n >= 1000000)
        text.insert(length - 6, QLatin1Char('.'));
    return text;
}

QColor FreeColumnsColour(int freeColumns)
{
    if (freeColumns >= 4)
        return QColor(255, 255, 255);
    if (freeColumns >= 2)
        return QColor(255, 127, 0);
    return QColor(255, 0, 0);
}
