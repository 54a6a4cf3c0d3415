// Pieces the installer's own small windows share: a fixed tool window without caption-bar
// buttons, the bevel line above the buttons and their button pair.
#pragma once

#include <QSize>
#include <QString>

class QDialog;
class QFrame;
class QWidget;
class TKVButton;

constexpr int ToolMargin = 5;          // the gap between the controls and to the window's edges
constexpr int ToolButtonWidth = 75;
constexpr int ToolButtonHeight = 25;
constexpr int BevelAboveButtons = 10;   // from the bevel's top to the buttons' top

// A tool window (small caption bar, no caption-bar buttons) of a fixed client size.
void makeToolWindow(QDialog *window, QSize clientSize);

// A sunken line along the bottom of a 5-pixel strip whose top is `top`.
QFrame *makeBottomLine(QWidget *parent, const QString &name, int left, int top, int width);

// The confirming button (default, Enter; `confirmWidth` wide, or wider when its caption needs it)
// and the cancelling button (Escape) 5 pixels right of it,
// their bottoms 5 pixels above the window's bottom edge. The first accepts the window, the
// second rejects it.
struct ButtonPair {
    TKVButton *confirm = nullptr;
    TKVButton *cancel = nullptr;
};
ButtonPair makeButtonPair(QDialog *window, int left, const QString &confirmCaption, int confirmWidth);

// The top of the button row of a window of its final size.
int buttonRowTop(const QDialog *window);
