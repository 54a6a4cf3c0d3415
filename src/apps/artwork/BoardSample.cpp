// Draws a sample board from the stone pictures, as the game lays them out.
#include "apps/artwork/BoardSample.h"

#include "apps/artwork/Paint.h"
#include "apps/artwork/StoneArt.h"

#include <QPainter>

namespace art {

StoneSet makeStoneSet()
{
    StoneSet stones;
    // Index 0 is left as a null image; codes run from 1 to kStoneCodeCount.
    for (int code = 1; code <= kStoneCodeCount; ++code)
        stones[size_t(code)] = stonePicture(code);
    return stones;
}

BoardCodes sampleBoard(int seed)
{
    BoardCodes board;
    for (int c = 1; c <= kBoardColumns; ++c) {
        // Noise from (column, 0, seed) leaves a column empty when below 0.08, and the same seed
        // gives the same board.
        if (hashNoise(c, 0, seed) < 0.08)
            continue; // an empty column
        const int height = 3 + int(hashNoise(c, 1, seed) * 8.0); // 3..10 stones
        // Fills upward from the bottom row: height 3 fills rows 10, 9 and 8.
        for (int r = kBoardRows; r > kBoardRows - height; --r) {
            const double n = hashNoise(c, r + 20, seed);
            // The noise is split at 0.22, 0.48 and 0.74 into the plain codes 1 to 4.
            board.code[size_t(c)][size_t(r)] = n < 0.22 ? 1 : n < 0.48 ? 2 : n < 0.74 ? 3 : 4;
        }
    }
    // One group in each highlight phase, as the removal shows them.
    for (int kind = 1; kind <= 4; ++kind) {
        // Groups start in columns 3, 11, 19 and 27, so c + 4 reaches at most 31 and stays on the
        // board; they overwrite the random stones there.
        const int c = 3 + (kind - 1) * 8;
        for (int r = 8; r <= 10; ++r)
            board.code[size_t(c)][size_t(r)] = kind + 4;
        // Column c rows 8 to 10 plus the bottom cell of c + 1 form an L in the first highlight
        // phase (kind + 4); the pair in c + 4 shows the second phase (kind + 8).
        board.code[size_t(c + 1)][10] = kind + 4;
        board.code[size_t(c + 4)][10] = kind + 8;
        board.code[size_t(c + 4)][9] = kind + 8;
    }
    return board;
}

void drawBoardCodes(QImage &target, const BoardCodes &board, const StoneSet &stones, QPoint offset)
{
    QPainter painter(&target);
    for (int c = kBoardColumns; c >= 1; --c) {
        for (int r = kBoardRows; r >= 1; --r) {
            const int code = board.code[size_t(c)][size_t(r)];
            // Empty cells and codes outside 1..12 are skipped.
            if (code < 1 || code > kStoneCodeCount)
                continue;
            painter.drawImage(QPoint(30 * c - 20, 29 * r) + offset, stones[size_t(code)],
                              QRect(kStoneBlockOrigin, kStoneBlockSize));
        }
    }
}

} // namespace art
