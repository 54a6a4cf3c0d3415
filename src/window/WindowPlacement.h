// Where the main window goes: centred on the screen it opens on, its size fixed.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner that centres a window of `size` in `available` (the screen without its
// panels). A window larger than the area keeps its top-left corner inside it, so that the title
// bar and the menu stay reachable.
QPoint centredPosition(const QRect &available, QSize size);

// Fixes the window's present size (a window manager then offers no maximise) and centres it on
// the available area of the screen it is on.
void fixSizeAndCentre(QWidget *window);
