// The backdrop ("Abdecken"): a borderless window over the whole screen behind the game, painted
// with a vertical gradient of 256 bands from `Colour1` at the top to `Colour2` at the bottom.
#pragma once

#include <QColor>
#include <QWidget>

// Colours as the settings store them: red in the low byte, green in the middle, blue in the high.
inline constexpr int DefaultColour1 = 0xFF0000;  // blue
inline constexpr int DefaultColour2 = 0x00FFFF;  // yellow

QColor colourFromSetting(int value);
int settingFromColour(const QColor &colour);

// The colour of gradient band i (0..255): each component c1 + (c2 - c1) / 256 · i, truncated.
QColor coverBandColour(int colour1, int colour2, int band);
// The rows of band i on a window of the given height: from trunc(i·H/256) to trunc((i+1)·H/256).
int coverBandTop(int band, int height);

class QScreen;

class TCoverForm : public QWidget {
    Q_OBJECT
public:
    // Covers the whole of `screen` (the primary screen when none is given).
    explicit TCoverForm(const QScreen *screen = nullptr);
    void setColours(int colour1, int colour2);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_colour1 = DefaultColour1;
    int m_colour2 = DefaultColour2;
};
