// Centring the main window on its screen and fixing its size.
#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>

QPoint centredPosition(const QRect &available, QSize size)
{
    auto axis = [](int start, int length, int extent) {
        return start + qMax(0, (length - extent) / 2);
    };
    return {axis(available.x(), available.width(), size.width()),
            axis(available.y(), available.height(), size.height())};
}

void fixSizeAndCentre(QWidget *window)
{
    window->setFixedSize(window->size());
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    // Before the window manager has framed the window the frame is unknown; the frame's corner
    // goes where the window's would, a few pixels off the exact middle at most.
    const QSize frame = window->frameGeometry().size();
    window->move(centredPosition(screen->availableGeometry(), frame));
}
