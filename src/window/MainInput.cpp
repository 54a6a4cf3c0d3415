// The mouse on the paint area.
#include "MainInput.h"

#include "game/BoardGeometry.h"
#include "game/Game.h"
#include "game/Scoring.h"
#include "platform/Clock.h"
#include "services/multilang.h"

// The hint deadline starts at the present, so the timer finds nothing pending until a hint has
// been shown.
MainInput::MainInput(Game &game, InputWindow window)
    : m_game(game), m_window(std::move(window)), m_hintDeadline(appClock().now())
{
}

void MainInput::PaintBox1MouseDown(int x, int y, Qt::MouseButton)
{
    // Every button acts alike.
    if (m_game.Paused || m_game.Busy)
        return;
    // A press on a stone removes its group. Elsewhere it hits a bonus icon only when no drag is
    // running: nuggets are used at once, the conversion icon starts a drag with its cursor, and
    // any other press laughs.
    if (m_game.GameState == gsPlaying) {
        const std::optional<CellPos> cell = CellAt(x, y);
        if (cell && m_game.board.code(cell->column, cell->row) != StoneEmpty) {
            m_game.ClickGroup(*cell, x, y);
        } else {
            const TBonusIcon *icon = m_draggedIconId == 0 ? m_game.BonusIcons.HitTestIcon(x, y) : nullptr;
            if (icon && icon->IconKind == BonusIconKind::GoldNuggets) {
                m_game.UseGoldNuggetIcon(icon->Id);
            } else if (icon && icon->IconKind == BonusIconKind::GoldConversion) {
                m_draggedIconId = icon->Id;
                m_window.setDragCursor(true);
            } else {
                m_window.playSoundEvent(SoundEvent::Laugh);
            }
        }
    }
    // Tested after the playing branch rather than as an else, so it reads the game state as that
    // branch left it.
    if (m_game.GameState == gsWaitClick)
        m_game.EnterNextLevel();
}

void MainInput::PaintBox1MouseUp(int x, int y, Qt::MouseButton button)
{
    // A drag begun in a running game converts on release whatever happened meanwhile.
    if (button == Qt::LeftButton && m_draggedIconId != 0) {
        // The game receives window coordinates, the paint-area point moved by the paint area's
        // origin, and a cell that is empty when the release falls outside the board.
        const QPoint origin = m_window.paintBoxOrigin();
        m_game.ConvertGroupWithIcon(m_draggedIconId, CellAt(x, y), x + origin.x(), y + origin.y());
    }
    // Any release, of any button, ends the drag and restores the default cursor.
    m_draggedIconId = 0;
    m_window.setDragCursor(false);
}

void MainInput::PaintBox1MouseMove(int x, int y)
{
    // An icon under the mouse takes precedence over the bonus bar; icons other than the two gold
    // kinds end the move without a hint.
    if (const TBonusIcon *icon = m_game.BonusIcons.HitTestIcon(x, y)) {
        if (icon->IconKind == BonusIconKind::GoldNuggets || icon->IconKind == BonusIconKind::GoldConversion)
            showHint(GetText(icon->IconKind == BonusIconKind::GoldNuggets ? TextId::NuggetIconHint : TextId::ConversionIconHint), x, y);
        return;
    }
    // The hint answers up to the frame's right and bottom edges, inclusive.
    if (bonusBarFrame(m_window.boardSize()).adjusted(0, 0, 1, 1).contains(x, y)) {
        const int missing = PointsToNextBonus(m_game.Score, m_game.BonusBaseline,
                                              m_game.BonusIcons.HasBonusIcon(BonusIconKind::GoldNuggets));
        showHint(GetText(TextId::PointsToNextBonus) + QString::number(missing), x, y);
    }
}

void MainInput::showHint(const QString &text, int x, int y)
{
    m_hintText = text;
    m_hintsOn = true;
    m_window.showHint(text, QPoint(x, y));
    // Each hint pushes the deadline HintPause, 500 ms, past now; hidetimerTimer hides the hint
    // only once that time has passed.
    m_hintDeadline = appClock().now().addMSecs(HintPause);
}

void MainInput::PaintBox1MouseLeave()
{
    if (!m_hintsOn)
        return;
    m_hintsOn = false;
    m_window.hideHint();
}

void MainInput::hidetimerTimer()
{
    if (m_hintsOn && appClock().now() > m_hintDeadline) {
        m_hintsOn = false;
        m_window.hideHint();
    }
}
