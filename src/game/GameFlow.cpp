// The life of a game: starting, the advance step with level end and game over, the early
// advance, the pay-out, the next level, abort, pause and the close question.
#include "Game.h"

#include "BoardGeometry.h"
#include "Scoring.h"
#include "services/multilang.h"

#include <algorithm>
#include <climits>
#include <cmath>

// Clears the board and fills columns 1 to StartColumns (20) through GenerateColumn, which matches
// the StartColumns that StartGame and EnterNextLevel write into ColumnsDelivered.
void Game::startLevelBoard()
{
    board.ClearBoard();
    for (int column = 1; column <= StartColumns; ++column)
        GenerateColumn(column);
}

bool Game::StartGame(bool deathMatch)
{
    if (GameState != gsIdle && !confirm(TextId::ConfirmNewGame))
        return false;
    // A running, unpaused game takes one more push (and may end with it).
    m_presentation.timers.setAdvanceTimerEnabled(false);
    AdvanceStep(true);

    // The counters are reset only after that push, so its 100 points and its extra column do not
    // carry into the new game; if the push ended the old game, the highscore entry has already
    // run.
    Score = 0;
    ColumnsDelivered = StartColumns;
    // A DeathMatch is marked only by ColumnsOfLevel being 888; with 20 start columns, the level
    // end check in AdvanceStep needs 868 pushes.
    ColumnsOfLevel = deathMatch ? DeathMatchMarker : FirstLevelColumns;
    Level = 1;
    GameState = gsPlaying;
    m_presentation.dialogs.resetLastEnteredScore();
    startLevelBoard();
    if (!deathMatch)
        BonusIcons.clear();  // a DeathMatch keeps the icons the player holds
    // With the baseline at 0, CheckBonus measures its icon thresholds from the new game's score of
    // 0.
    BonusBaseline = 0;
    m_presentation.drawing.redrawBoard();
    Busy = false;
    m_presentation.drawing.clearSequences();
    m_presentation.drawing.paint();
    // setUpIdleBoard marks both warnings as given; clearing them lets GoldBlockTick warn again in
    // this game.
    warnings.WarnedOneFree = false;
    warnings.WarnedNoneFree = false;
    // SkippedTime is what the time bonus at cash-in is paid from, so each game and level starts it
    // at 0.
    SkippedTime = 0;
    m_presentation.timers.setAdvanceTimerEnabled(true);
    m_presentation.status.updateDisplays();
    return true;
}

void Game::AdvanceStep(bool early)
{
    // The level ends at the first tick that finds all its columns delivered, even while paused.
    if (GameState == gsPlaying && ColumnsDelivered >= ColumnsOfLevel) {
        GameState = gsLevelDone;
        m_presentation.drawing.addSequence(Overlay{OverlayKind::LevelBanner, 0, 0, 0, {}});
        m_presentation.sound.playSoundEvent(SoundEvent::LevelComplete);
    }
    // Only a running, unpaused game pushes; once the level end above has set gsLevelDone, this
    // return means the last delivered column is never followed by another push.
    if (GameState != gsPlaying || Paused)
        return;

    if (early) {
        Score = addPoints(Score, 100);
        CheckBonus();
        m_presentation.status.showScore(Score);
    }
    // Busy stays set through the animation waits and through processPendingEvents below, so board
    // clicks and next-level clicks that queued up during the push find the game busy and do
    // nothing.
    Busy = true;
    m_presentation.sound.playSoundEvent(SoundEvent::Push);
    // addPoints serves as a saturating add: results are kept within 0 to INT_MAX.
    ColumnsDelivered = addPoints(ColumnsDelivered, 1);
    m_presentation.status.showColumnsDelivered(ColumnsDelivered);
    AdvanceColumns();
    m_presentation.drawing.redrawBoard();
    // After the push, any stone in the overflow column ends the game; otherwise, reaching exactly
    // ColumnsOfLevel announces the clean-up, and the next tick finds the level complete.
    if (board.ColumnEmpty(OverflowColumn)) {
        if (ColumnsDelivered == ColumnsOfLevel) {
            m_presentation.sound.playSoundEvent(SoundEvent::LastColumn);
            announce(OverlayKind::Announcement, GetText(TextId::CleanUp), -20);
        }
    } else {
        endGame();
    }
    m_presentation.timers.processPendingEvents();
    Busy = false;
    MaybeDropExtraStone();
    m_presentation.drawing.paint();
}

// The state goes idle before the highscore entry, and updateDisplays runs only after the entry's
// dialogs have closed.
void Game::endGame()
{
    GameState = gsIdle;
    announce(OverlayKind::PersistentText, GetText(TextId::GameOver), 0);
    m_presentation.sound.playSoundEvent(SoundEvent::GameOver);
    m_presentation.dialogs.enterHighscore(result());
    m_presentation.status.updateDisplays();
}

void Game::KeyPressed(QChar key)
{
    if (GameState == gsIdle || (key != QLatin1Char('w') && key != QLatin1Char('W')))
        return;
    // Each early advance counts a full interval as skipped; for example, one W in level 3 adds
    // 7000 ms, which is later worth 7 × 3 × 3 = 63 points.
    SkippedTime = addPoints(SkippedTime, AdvanceInterval);
    AdvanceStep(true);
}

void Game::CashInTick()
{
    // After the bonus is credited, each 300 ms tick counts; the sixth tick (about 1.8 s) asks for
    // the click, and the check below then returns.
    if (GameState == gsTimeBonus) {
        ++TimeBonusTicks;
        if (TimeBonusTicks > 5) {
            GameState = gsWaitClick;
            askForClickToNextLevel();
            TimeBonusTicks = 0;
        }
    }
    if (GameState != gsCashIn)
        return;

    // One empty column is paid per tick; filled columns are passed over at once.
    for (;;) {
        bool paid = false;
        if (CashInColumn >= 1 && CashInColumn <= BoardColumns && board.ColumnEmpty(CashInColumn)) {
            // Each empty column pays Level × 100, for example 300 in level 3; the product is
            // computed in qint64, and the popup's value is clamped to int.
            const qint64 points = qint64(Level) * 100;
            m_presentation.sound.playSoundEvent(SoundEvent::Cash);
            m_presentation.drawing.addSequence(Overlay{OverlayKind::PointsPopup, CashInColumn * ColumnPitch, CashInY,
                                               int(std::clamp<qint64>(points, 0, INT_MAX)), {}});
            Score = addPoints(Score, points);
            CheckBonus();
            m_presentation.status.showScore(Score);
            paid = true;
        }
        ++CashInColumn;
        // When the last column has just been counted, the loop does not return but settles the
        // time bonus in the same tick, even if that column was paid.
        if (CashInColumn <= BoardColumns) {
            if (paid)
                return;
            continue;
        }
        // For example, two early advances in level 2 give 14000 ms, and 14 × 2 × 2 = 56 points;
        // the announcement shows the double, while the score gets it truncated and clamped.
        const double bonus = SkippedTime / 1000.0 * double(Level) * double(Level);
        if (bonus > 0) {
            announce(OverlayKind::Announcement, QString::asprintf(GetText(TextId::TimeBonus).toUtf8().constData(), bonus), -20);
            Score = addPoints(Score, qint64(std::min(std::trunc(bonus), double(INT_MAX))));
            CheckBonus();
            m_presentation.status.showScore(Score);
            GameState = gsTimeBonus;
        } else {
            GameState = gsWaitClick;
            askForClickToNextLevel();
        }
        return;
    }
}

void Game::EnterNextLevel()
{
    if (GameState != gsWaitClick || Paused || Busy)
        return;
    // Toggling the timer off and on restarts the 7000 ms interval for the new level.
    m_presentation.timers.setAdvanceTimerEnabled(false);
    m_presentation.drawing.deletePersistentTexts();
    Level = addPoints(Level, 1);
    GameState = gsPlaying;
    ColumnsDelivered = StartColumns;
    // Each level needs four more columns: level 1 needs 34, and level 2 needs 38.
    ColumnsOfLevel = addPoints(ColumnsOfLevel, ColumnsPerLevelStep);
    startLevelBoard();
    m_presentation.drawing.redrawBoard();
    m_presentation.drawing.paint();
    m_presentation.status.showColumnsDelivered(ColumnsDelivered);
    m_presentation.status.showColumnsOfLevel(ColumnsOfLevel);
    m_presentation.status.showLevel(Level);
    SkippedTime = 0;
    m_presentation.timers.setAdvanceTimerEnabled(true);
}

// StartGame never touches Paused, so clearing it here keeps the next game from starting paused.
bool Game::AbortGame()
{
    if (GameState == gsIdle || !confirm(TextId::ConfirmAbort))
        return false;
    endGame();
    Busy = false;
    Paused = false;
    m_presentation.status.setPauseChecked(false);
    return true;
}

void Game::setPaused(bool paused)
{
    // Timers keep running; the pause takes effect through the Paused checks in AdvanceStep,
    // ClickGroup and EnterNextLevel.
    Paused = paused;
    m_presentation.status.setPauseChecked(Paused);
    m_presentation.drawing.paint();
}

bool Game::CanClose()
{
    // The question is asked only when a game is not idle.
    return GameState == gsIdle || confirm(TextId::ConfirmExit);
}

void Game::FinishLoading()
{
    BonusIcons.clear();
    // The baseline starts at the loaded score, so the icon thresholds count only points earned
    // after loading.
    BonusBaseline = Score;
    m_presentation.drawing.clearSequences();
    switch (GameState) {
    case gsLevelDone:
        m_presentation.drawing.addSequence(Overlay{OverlayKind::LevelBanner, 0, 0, 0, {}});
        break;
    case gsCashIn:
        StartCashIn();
        break;
    case gsWaitClick:
        askForClickToNextLevel();
        break;
    default:
        break;
    }
    m_presentation.drawing.redrawBoard();
    m_presentation.drawing.paint();
    m_presentation.status.updateDisplays();
}

bool Game::confirm(int textId)
{
    return m_presentation.dialogs.askYesNo(GetText(TextId::QuestionCaption), GetText(textId));
}

void Game::askForClickToNextLevel()
{
    // Both lines stay until EnterNextLevel deletes the persistent texts; they sit 20 pixels above
    // and below the centre.
    announce(OverlayKind::PersistentText, GetText(TextId::ClickToGoOn), -20);
    announce(OverlayKind::PersistentText, GetText(TextId::ToTheNextLevel), 20);
}
