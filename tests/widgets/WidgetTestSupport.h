// Small helpers the widget tests share: grabbing what a control shows, and a shown window.
#pragma once

#include <QColor>
#include <QImage>
#include <QTest>
#include <QWidget>

// What the widget shows, as an RGB32 picture of its own size.
inline QImage grabImage(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QColor colourAt(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

inline int brightness(const QImage &image, int x, int y)
{
    const QColor colour = colourAt(image, x, y);
    return colour.red() + colour.green() + colour.blue();
}

// Shows a top-level window on the offscreen screen and makes it the active one, so focus and
// shortcuts behave as on a desktop.
inline bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}
