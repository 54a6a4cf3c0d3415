// The mouse on the paint area: presses remove groups, use or pick up bonus icons and start the
// next level; releases end the drag of the gold-conversion icon; moves show hints over the icons
// and the bonus bar, which the hint timer hides again.
#pragma once

#include "sound/SoundEvent.h"

#include <QDateTime>
#include <QPoint>
#include <QSize>
#include <QString>
#include <Qt>
#include <functional>

class Game;

// What the input handler needs from the window.
struct InputWindow {
    std::function<void(SoundEvent)> playSoundEvent;
    std::function<void(bool)> setDragCursor;           // the drag cursor on the whole window, or the default
    std::function<void(const QString &, QPoint)> showHint;  // hint text at a paint-area point
    std::function<void()> hideHint;
    std::function<QPoint()> paintBoxOrigin;            // the paint area's place in the window
    std::function<QSize()> boardSize;                  // the board picture's size
};

class MainInput {
public:
    // How long a hint stays up after the mouse last moved over its place: the application's
    // hint pause.
    static constexpr int HintPause = 500;

    MainInput(Game &game, InputWindow window);

    void PaintBox1MouseDown(int x, int y, Qt::MouseButton button);
    void PaintBox1MouseUp(int x, int y, Qt::MouseButton button);
    void PaintBox1MouseMove(int x, int y);
    void PaintBox1MouseLeave();
    void hidetimerTimer();

    int draggedIconId() const { return m_draggedIconId; }
    bool hintsOn() const { return m_hintsOn; }
    const QString &hintText() const { return m_hintText; }

private:
    void showHint(const QString &text, int x, int y);

    Game &m_game;
    InputWindow m_window;
    int m_draggedIconId = 0;
    bool m_hintsOn = false;
    QString m_hintText;
    QDateTime m_hintDeadline;
};
