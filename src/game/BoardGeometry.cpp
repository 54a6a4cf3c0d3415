// Pixel to cell: the inverse of the stone geometry, with divisions that truncate towards zero.
#include "BoardGeometry.h"

std::optional<CellPos> CellAt(int x, int y)
{
    const CellPos cell{(x + 20) / ColumnPitch, y / RowPitch};
    if (!Board::inField(cell.column, cell.row))
        return std::nullopt;
    return cell;
}
