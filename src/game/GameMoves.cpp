// The board moves that the player sees happen: removal with its highlight phases, the push of a
// new column, and single stones falling in. Each frame is shown, then the clock waits.
#include "Game.h"

#include "BoardMoves.h"
#include "FloodFill.h"

void Game::RemoveGroup(int column, int row)
{
    // Two highlight phases and the erased group, 70 ms apart; the clicked cell's code follows
    // the group through the phases, so each fill finds it again.
    for (int phase = 1; phase <= 3; ++phase) {
        if (phase < 3)
            HighlightGroup(board, column, row, board.code(column, row));
        else
            EraseGroup(board, column, row, board.code(column, row));
        m_presentation.drawing.composeFrame();
        m_presentation.drawing.redrawBoard();
        m_presentation.drawing.paint();
        wait(70);
    }
    ApplyGravity(board);
    m_presentation.drawing.redrawBoard();
    m_presentation.drawing.paint();
    m_presentation.drawing.composeFrame();
}

void Game::AdvanceColumns()
{
    if (GameState != gsPlaying)
        return;
    const int filled = ShiftColumnsRight(board);
    for (int step = 1; step <= 30; ++step) {
        m_presentation.drawing.showSlideFrame(filled, step);
        wait(10);
    }
    GenerateColumn(1);
    for (int step = 1; step <= 10; ++step) {
        m_presentation.drawing.showDropInFrame(step);
        wait(step > 7 ? 50 : 25);
    }
    m_presentation.drawing.redrawBoard();
}

void Game::DropStone(int column, std::uint8_t code)
{
    const int target = board.lowestEmptyRow(column);
    if (target == 0)
        return;  // a full column takes nothing
    for (int row = 1; row <= target; ++row) {
        m_presentation.drawing.showFallingStone(column, row, code);
        wait(40);
        m_presentation.drawing.showBoardPicture();
    }
    board.setCode(column, target, code);
    m_presentation.drawing.beginBounce(column, target);
    for (int step = 1; step <= 5; ++step) {
        m_presentation.drawing.showBounceFrame(column, target, 3 * step);
        wait(10);
    }
    for (int step = 1; step <= 5; ++step) {
        m_presentation.drawing.showBounceFrame(column, target, 15 - 3 * step);
        wait(10);
    }
    m_presentation.drawing.addSequence(Overlay{OverlayKind::LandingFlash, column, target, 0, {}});
}

void Game::DropRandomStone(int column)
{
    DropStone(column, static_cast<std::uint8_t>(m_random->Random(4) + 1));
}

void Game::MaybeDropExtraStone()
{
    if (m_random->Random(3) != 0)
        return;
    // Columns 1, 31 and 32 never receive an extra stone.
    constexpr int firstColumn = 2;
    constexpr int lastColumn = 30;
    int candidates = 0;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        if (board.hasEmptyCell(column))
            ++candidates;
    }
    if (candidates > 0) {
        m_presentation.sound.playSoundEvent(SoundEvent::Stone);
        const int pick = m_random->Random(candidates) + 1;
        int seen = 0;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (board.hasEmptyCell(column) && ++seen == pick) {
                DropRandomStone(column);
                break;
            }
        }
    }
    m_presentation.drawing.redrawBoard();
}

void Game::DropGoldNuggets()
{
    const int firstColumn = m_random->Random(2) == 0 ? 2 : 3;
    const int lastColumn = firstColumn == 2 ? 30 : 29;
    for (int column = firstColumn; column <= lastColumn; column += 2) {
        if (!board.hasEmptyCell(column))
            continue;
        m_presentation.sound.playSoundEvent(SoundEvent::Stone);
        DropStone(column, StoneGold);
        m_presentation.drawing.redrawBoard();
        m_presentation.drawing.paint();
    }
}
