// What the game's dialogs share: the fixed frame with a close box, centring, the caption.
#include "DialogFrame.h"

#include "widgets/WidgetAssets.h"
#include "widgets/kvbutton.h"
#include "widgets/label90.h"
#include "widgets/texturen.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

namespace {

// The strip's caption: Arial with a 24-pixel cell; the strip is as wide as the caption is high.
constexpr int StripFontPoints = 24;

} // namespace

void makeFixedDialog(QDialog *dialog, QSize clientSize, bool closeBox)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint;
    dialog->setWindowFlags(flags);
    dialog->setFixedSize(clientSize);
    dialog->setModal(true);
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

TexturedFrame makeTexturedFrame(QDialog *dialog)
{
    TexturedFrame frame;
    frame.label = new TLabel90(dialog);
    frame.label->setObjectName(QStringLiteral("Label901"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(StripFontPoints);
    frame.label->setFont(font);
    frame.label->setFontColor(QColor(0xC0, 0xC0, 0xC0));
    frame.label->setBgColor(QColor(0x80, 0x80, 0x80));
    frame.label->setStyle(TLabel90::Bottom);
    frame.label->setAniniation(true);
    // The strip gets the width it takes when shown now, so that the panel beside it (whose
    // controls are placed by its width) never covers the foot of the caption.
    frame.label->setGeometry(0, 0, frame.label->sizeHint().width(), dialog->height());

    frame.panel = new TTexturpanel(dialog);
    frame.panel->setObjectName(QStringLiteral("Texturpanel1"));
    frame.panel->setTexturbild(dialogTexture());
    frame.panel->setRand(false);
    frame.panel->setGeometry(frame.label->width(), 0, dialog->width() - frame.label->width(), dialog->height());
    return frame;
}

void setFrameCaption(const TexturedFrame &frame, QDialog *dialog, const QString &caption)
{
    dialog->setWindowTitle(caption);
    frame.label->setCaption(QLatin1Char(' ') + caption);
}

TKVButton *makeButton(QWidget *parent, const QString &name, const QColor &colour, int x, int y, int width, int height)
{
    auto *button = new TKVButton(parent);
    button->setObjectName(name);
    button->setNewStyle(true);
    button->setColor(colour);
    button->setGeometry(x, y, width, height);
    return button;
}
