// The one game of Orelode: its start-up values, the generator, the icons' hand-out and the
// helpers every step shares.
#include "Game.h"

#include "BoardMoves.h"
#include "Scoring.h"
#include "platform/Clock.h"

Game::Game(GamePresentation presentation)
    : m_presentation(presentation)
{
}

GameResult Game::result() const
{
    // The last field is 2 in a death match and 1 otherwise.
    return GameResult{Score, Level, ColumnsDelivered, isDeathMatch() ? 2 : 1};
}

void Game::seedRandomFromClock()
{
    m_ownRandom.seed(appClock().tickCount());
}

void Game::setUpIdleBoard()
{
    // Ids restart, so the first new icon gets id 1.
    BonusIcons.LastIconId = 0;
    BonusIcons.clear();
    BonusBaseline = 0;
    Score = 0;
    ColumnsDelivered = 2;
    ColumnsOfLevel = FirstLevelColumns;
    Level = 1;
    GameState = gsIdle;
    Paused = false;
    Busy = false;
    board.ClearBoard();
    // Fills the 32 visible columns from m_random; the overflow column stays empty after
    // ClearBoard.
    for (int column = 1; column <= BoardColumns; ++column)
        GenerateColumn(column);
    // Both flags are set as if the warnings were already given, so the full idle board raises
    // none; update re-arms them once columns come free.
    warnings.WarnedOneFree = true;
    warnings.WarnedNoneFree = true;
}

void Game::GenerateColumn(int column)
{
    ::GenerateColumn(board, column, *m_random);
}

void Game::StartCashIn()
{
    CashInColumn = 1;
    GameState = gsCashIn;
}

void Game::CheckBonus()
{
    // qint64 keeps the difference from overflowing int.
    const qint64 above = qint64(Score) - BonusBaseline;
    bool resetBaseline = false;
    // At the conversion step the baseline resets even when the icon is already held, so points
    // must build up again from here.
    if (above >= ConversionBonusStep) {
        resetBaseline = true;
        if (!BonusIcons.HasBonusIcon(BonusIconKind::GoldConversion))
            BonusIcons.AddBonusIcon(BonusIconKind::GoldConversion);
        m_presentation.sound.playSoundEvent(SoundEvent::Stone);
    }
    // At the nugget step the baseline resets only when a new nugget icon is added; the sound plays
    // either way.
    if (above >= NuggetBonusStep) {
        if (!BonusIcons.HasBonusIcon(BonusIconKind::GoldNuggets)) {
            BonusIcons.AddBonusIcon(BonusIconKind::GoldNuggets);
            resetBaseline = true;
        }
        m_presentation.sound.playSoundEvent(SoundEvent::Stone);
    }
    // Setting the baseline to the current score means the next bonus needs a further full step.
    if (resetBaseline)
        BonusBaseline = Score;
}

void Game::wait(int milliseconds)
{
    // Blocks the calling thread for the whole time.
    appClock().sleep(milliseconds);
}

void Game::announce(OverlayKind kind, const QString &text, int offset)
{
    // The offset becomes the overlay's y; x and value are 0.
    m_presentation.drawing.addSequence(Overlay{kind, 0, offset, 0, text});
}
