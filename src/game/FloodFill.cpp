// The four flood fills: one depth-first recursion (left, right, up, down) with different work.
#include "FloodFill.h"

namespace {

// Depth-first recursion; the mark stops revisits, so each cell of the group gets the work once.
// The depth can reach the group's size, at most 320 cells.
template <typename Work>
void fill(Board &board, int column, int row, std::uint8_t referenceCode, Work &work)
{
    if (!Board::inField(column, row))
        return;
    TCell &cell = board.cell(column, row);
    // The code is tested before the work changes it, and the reference code is passed in. For
    // highlight and erase, a worked cell no longer matches anyway; for counting, only the mark
    // keeps it from being counted twice.
    if (cell.Mark == 1 || cell.Code != referenceCode)
        return;
    work(cell);
    // The mark is set before the neighbours are visited, so a path that leads back to this cell
    // stops here.
    cell.Mark = 1;
    fill(board, column - 1, row, referenceCode, work);
    fill(board, column + 1, row, referenceCode, work);
    fill(board, column, row - 1, referenceCode, work);
    fill(board, column, row + 1, referenceCode, work);
}

template <typename Work>
void fillGroup(Board &board, int column, int row, std::uint8_t referenceCode, Work work)
{
    // Clearing first keeps marks left by an earlier fill from cutting the group short.
    board.ClearMarks();
    fill(board, column, row, referenceCode, work);
}

} // namespace

int CountGroup(Board &board, int column, int row)
{
    int count = 0;
    // The reference is the start cell's own code, so an empty start cell counts its region of
    // empty cells.
    fillGroup(board, column, row, board.code(column, row), [&count](TCell &) { ++count; });
    return count;
}

void HighlightGroup(Board &board, int column, int row, std::uint8_t referenceCode)
{
    // A red group (2) becomes 6; a second call with reference 6 makes it 10.
    fillGroup(board, column, row, referenceCode, [](TCell &cell) { cell.Code += 4; });
}

void EraseGroup(Board &board, int column, int row, std::uint8_t referenceCode)
{
    fillGroup(board, column, row, referenceCode, [](TCell &cell) { cell.Code = StoneEmpty; });
}

// A group that is already gold is counted and stays unchanged.
int ConvertGroupToGold(Board &board, int column, int row)
{
    int count = 0;
    fillGroup(board, column, row, board.code(column, row), [&count](TCell &cell) {
        ++count;
        cell.Code = StoneGold;
    });
    return count;
}
