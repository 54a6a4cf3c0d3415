// What the player does on the board: clicking a group, and using the two bonus icons.
#include "Game.h"

#include "FloodFill.h"
#include "Scoring.h"

void Game::ClickGroup(CellPos cell, int clickX, int clickY)
{
    // The inField test comes before the code is read, so board.code never receives a cell outside
    // the grid.
    if (GameState != gsPlaying || Paused || Busy || !Board::inField(cell.column, cell.row))
        return;
    const std::uint8_t code = board.code(cell.column, cell.row);
    if (code == StoneEmpty)
        return;
    // A lone stone is left alone, with no sound and no score change.
    const int size = CountGroup(board, cell.column, cell.row);
    if (size < 2)
        return;
    m_presentation.sound.playSoundEvent(SoundEvent::GroupClick);
    // Gold scores GoldPoints at the click position (for example, 5 stones give 250); any other
    // colour costs one point.
    if (code == StoneGold) {
        const int points = GoldPoints(size);
        m_presentation.drawing.addSequence(Overlay{OverlayKind::PointsPopup, clickX, clickY, points, {}});
        m_presentation.sound.playSoundEvent(SoundEvent::Cash);
        Score = addPoints(Score, points);
        CheckBonus();
        m_presentation.status.showScore(Score);
    } else {
        Score = addPoints(Score, -1);  // a penalty never takes the score below 0
        m_presentation.status.showScore(Score);
    }
    // Scoring happens before the removal, so the popup and the new score are already queued while
    // the highlight phases run.
    RemoveGroup(cell.column, cell.row);
    m_presentation.drawing.paint();
}

void Game::UseGoldNuggetIcon(int iconId)
{
    const TBonusIcon *icon = BonusIcons.find(iconId);
    // An unknown id or a conversion icon leaves everything unchanged.
    if (!icon || icon->IconKind != BonusIconKind::GoldNuggets)
        return;
    BonusIcons.RemoveBonusIcon(iconId);
    DropGoldNuggets();
    // The icon leaves the picture even when every selected column was full.
    m_presentation.drawing.redrawBoard();
    m_presentation.drawing.paint();
}

bool Game::ConvertGroupWithIcon(int iconId, std::optional<CellPos> cell, int textX, int textY)
{
    const TBonusIcon *icon = BonusIcons.find(iconId);
    if (!icon || icon->IconKind != BonusIconKind::GoldConversion || !cell)
        return false;
    const std::uint8_t code = board.code(cell->column, cell->row);
    if (code < StoneRed || code > StoneGrey)
        return false;
    // No points are credited here; the gold pays only when a later click removes it. The returned
    // size is what the text shows.
    const int size = ConvertGroupToGold(board, cell->column, cell->row);
    m_presentation.sound.playSoundEvent(SoundEvent::Cash);
    m_presentation.drawing.addSequence(Overlay{OverlayKind::GoldText, textX, textY, 0,
                                       QStringLiteral("+%1 GOLD!").arg(size)});
    // The icon is removed only after a successful conversion, so a drop over a rejected cell keeps
    // it.
    BonusIcons.RemoveBonusIcon(iconId);
    m_presentation.drawing.redrawBoard();
    m_presentation.drawing.paint();
    return true;
}
