// The pieces the game's dialogs share: a fixed client size with only a close box, centring on the
// screen, the vertical title strip beside a textured panel, and the maker's buttons.
#pragma once

#include <QColor>
#include <QSize>
#include <QString>

class QDialog;
class QWidget;
class TKVButton;
class TLabel90;
class TTexturpanel;

// The colours the dialogs give their buttons.
inline const QColor ButtonLime(0x00, 0xFF, 0x00);
inline const QColor ButtonRed(0xFF, 0x00, 0x00);
inline const QColor ButtonYellow(0xFF, 0xFF, 0x00);
inline const QColor ButtonTeal(0x00, 0x80, 0x80);

// Gives the dialog a fixed client size and a title bar with nothing but the close box.
void makeFixedDialog(QDialog *dialog, QSize clientSize, bool closeBox = true);

// Moves the window to the middle of the screen it is on (the primary screen before it shows).
void centreOnScreen(QWidget *window);

// The title strip along the whole left edge and the textured panel that fills the rest of a
// fixed-size dialog; the panel receives the dialog's controls.
struct TexturedFrame {
    TLabel90 *label = nullptr;
    TTexturpanel *panel = nullptr;
};
TexturedFrame makeTexturedFrame(QDialog *dialog);
// The strip shows the dialog's caption after one blank.
void setFrameCaption(const TexturedFrame &frame, QDialog *dialog, const QString &caption);

// A new-style button of the maker with its object name, colour and place on the parent.
TKVButton *makeButton(QWidget *parent, const QString &name, const QColor &colour, int x, int y, int width,
                      int height = 27);
