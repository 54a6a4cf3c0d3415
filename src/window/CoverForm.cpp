// The backdrop window and its gradient.
#include "CoverForm.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

QColor colourFromSetting(int value)
{
    // Red comes from the low byte: 0xFF0000 gives (0, 0, 255).
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int settingFromColour(const QColor &colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

QColor coverBandColour(int colour1, int colour2, int band)
{
    auto component = [band](int c1, int c2) {
        // Dividing by 256 leaves the last band short of colour2: from 0 to 255, band 255 gives
        // trunc(255 / 256 · 255) = 254.
        return static_cast<int>(c1 + (c2 - c1) / 256.0 * band);
    };
    const QColor a = colourFromSetting(colour1);
    const QColor b = colourFromSetting(colour2);
    return QColor(component(a.red(), b.red()), component(a.green(), b.green()),
                  component(a.blue(), b.blue()));
}

int coverBandTop(int band, int height)
{
    // The product goes through long long so that band · height cannot overflow an int.
    return static_cast<int>(static_cast<long long>(band) * height / 256);
}

TCoverForm::TCoverForm(const QScreen *screen)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("CoverForm"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The backdrop takes no input: clicks and keys belong to the game.
    setEnabled(false);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->geometry());
}

void TCoverForm::setColours(int colour1, int colour2)
{
    m_colour1 = colour1;
    m_colour2 = colour2;
    update();
}

void TCoverForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    for (int band = 0; band < 256; ++band) {
        const int top = coverBandTop(band, h);
        // Each band ends where the next begins, and band 255 ends at coverBandTop(256, h) = h, so
        // no row is left unpainted. On a window lower than 256 rows some bands get no rows: with h
        // = 100, band 0 runs from 0 to 0.
        const int bottom = coverBandTop(band + 1, h);
        painter.fillRect(QRect(0, top, w, bottom - top), coverBandColour(m_colour1, m_colour2, band));
    }
}
