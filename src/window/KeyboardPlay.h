// Playing from the keyboard: the arrow keys move a cursor over the board's 32 x 10 cells and
// Space or Enter clicks the stone under it, through the same press and release as the mouse.
// The cursor stays hidden for mouse players until a board key is pressed, and hides again when
// the mouse moves over the board.
#pragma once

#include "game/Board.h"

#include <QPoint>
#include <functional>
#include <optional>

class MainInput;

class KeyboardPlay {
public:
    // Where the cursor first appears: the middle of the bottom row, where the stones lie.
    static constexpr CellPos StartCell{BoardColumns / 2, BoardRows};

    // `showCursor` receives the cell to frame, or nothing when the cursor hides.
    KeyboardPlay(MainInput &input, std::function<void(std::optional<CellPos>)> showCursor);

    // A key pressed in the main window (a Qt::Key value). True when it is one of the board's
    // keys and has been used. While the cursor is hidden, a board key only shows it where it
    // was, so the first key never moves or clicks blindly. A held Space or Enter clicks once.
    bool keyPressed(int key, bool autoRepeat);

    // The mouse over the paint area, in paint-area pixels: a real movement hides the cursor.
    void mouseMoved(QPoint at);

    bool cursorShown() const { return m_shown; }
    CellPos cursor() const { return m_cell; }
    // The paint-area point the cursor clicks: the middle of its stone.
    static QPoint clickPoint(CellPos cell);

private:
    void move(int columns, int rows);
    void click();
    void setShown(bool shown);

    MainInput &m_input;
    std::function<void(std::optional<CellPos>)> m_showCursor;
    CellPos m_cell = StartCell;
    bool m_shown = false;
    std::optional<QPoint> m_lastMouse;
};
