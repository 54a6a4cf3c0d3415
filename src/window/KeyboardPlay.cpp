// The keyboard cursor over the board and its click.
#include "KeyboardPlay.h"

#include "MainInput.h"
#include "game/BoardGeometry.h"

#include <Qt>
#include <algorithm>

KeyboardPlay::KeyboardPlay(MainInput &input, std::function<void(std::optional<CellPos>)> showCursor)
    : m_input(input), m_showCursor(std::move(showCursor))
{
}

bool KeyboardPlay::keyPressed(int key, bool autoRepeat)
{
    int columns = 0;
    int rows = 0;
    bool clicks = false;
    switch (key) {
    case Qt::Key_Left: columns = -1; break;
    case Qt::Key_Right: columns = 1; break;
    case Qt::Key_Up: rows = -1; break;
    case Qt::Key_Down: rows = 1; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: clicks = true; break;
    default: return false;
    }
    if (!m_shown) {
        if (!autoRepeat)
            setShown(true);
        return true;
    }
    if (clicks) {
        if (!autoRepeat)
            click();
    } else {
        move(columns, rows);
    }
    return true;
}

void KeyboardPlay::move(int columns, int rows)
{
    const CellPos next{std::clamp(m_cell.column + columns, 1, BoardColumns),
                       std::clamp(m_cell.row + rows, 1, BoardRows)};
    if (next == m_cell)
        return;
    m_cell = next;
    m_showCursor(m_cell);
}

QPoint KeyboardPlay::clickPoint(CellPos cell)
{
    // The middle of the part of the stone that no stone above covers.
    return QPoint(stoneLeft(cell.column) + StoneWidth / 2, stoneTop(cell.row) + RowPitch / 2);
}

void KeyboardPlay::click()
{
    // A press and release on the stone, as the mouse gives them: the same checks (paused, busy,
    // game state) and the same group removal, laugh or start of the next level.
    const QPoint at = clickPoint(m_cell);
    m_input.PaintBox1MouseDown(at.x(), at.y(), Qt::LeftButton);
    m_input.PaintBox1MouseUp(at.x(), at.y(), Qt::LeftButton);
}

void KeyboardPlay::mouseMoved(QPoint at)
{
    // Qt also reports a "move" when the widget under a resting pointer changes; only a pointer
    // that really moved hands the board back to the mouse.
    const bool moved = m_lastMouse && *m_lastMouse != at;
    m_lastMouse = at;
    if (moved && m_shown)
        setShown(false);
}

void KeyboardPlay::setShown(bool shown)
{
    m_shown = shown;
    m_showCursor(shown ? std::optional<CellPos>(m_cell) : std::nullopt);
}
