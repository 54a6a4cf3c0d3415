// Tells a click from a press and a release: the left button pressed on a control and released
// over it again.
#pragma once

#include <QMouseEvent>
#include <QRect>

class ClickTracker {
public:
    void press(const QMouseEvent *event) { m_pressed = event->button() == Qt::LeftButton; }

    // True when this release completes a click inside area.
    bool release(const QMouseEvent *event, const QRect &area)
    {
        const bool click = m_pressed && event->button() == Qt::LeftButton
                           && area.contains(event->position().toPoint());
        m_pressed = false;
        return click;
    }

    void cancel() { m_pressed = false; }

private:
    bool m_pressed = false;
};
