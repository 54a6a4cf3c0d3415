// Pictures of a button held in one state (hovered, pressed, focused, ...), so the gallery can
// show all states side by side although only one control can have the focus at a time.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

enum class ButtonState { Normal, Hover, Pressed, Focused, Disabled };

struct ButtonLook {
    bool newStyle = true;
    bool shadow = false;
    QColor color = Qt::red;
    QString caption;
};

// The button in that state; what lies outside its outline stays transparent.
QPixmap buttonSnapshot(const ButtonLook &look, ButtonState state);
