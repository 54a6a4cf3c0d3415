// The tool-window frame, bevel line and button pair of the installer's small windows.
#include "ToolWindowParts.h"

#include "dialogs/DialogFrame.h"
#include "widgets/kvbutton.h"

#include <QDialog>
#include <QFrame>

namespace {

// The height of the strip given to makeBottomLine; the line is placed at the strip's bottom edge.
constexpr int BevelHeight = 5;
constexpr int CaptionRoom = 14;   // on either side of a button's caption
constexpr int LineHeight = 2;

} // namespace

void makeToolWindow(QDialog *window, QSize clientSize)
{
    // CustomizeWindowHint with WindowTitleHint as the only other hint keeps the caption bar but
    // drops its minimize, maximize and close buttons.
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // buttonRowTop reads the height set here, so this must run before makeButtonPair.
    window->setFixedSize(clientSize);
    window->setModal(true);
}

QFrame *makeBottomLine(QWidget *parent, const QString &name, int left, int top, int width)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // Example: top 100 puts the 2-pixel line at y 103 (100 + 5 - 2), so it fills rows 103 and 104,
    // the strip's last two.
    line->setGeometry(left, top + BevelHeight - LineHeight, width, LineHeight);
    return line;
}

ButtonPair makeButtonPair(QDialog *window, int left, const QString &confirmCaption, int confirmWidth)
{
    // Depends on the window already having its final height.
    const int top = buttonRowTop(window);
    ButtonPair pair;
    pair.confirm = makeButton(window, QStringLiteral("Button1"), ButtonLime, left, top, confirmWidth, ToolButtonHeight);
    pair.confirm->setCaption(confirmCaption);
    // A long caption keeps clear of the button's slanted ends.
    const int fitting = pair.confirm->fontMetrics().horizontalAdvance(confirmCaption) + 2 * CaptionRoom;
    if (fitting > confirmWidth) {
        confirmWidth = fitting;
        pair.confirm->resize(confirmWidth, ToolButtonHeight);
    }
    pair.confirm->setDefault(true);
    // Placed after the resize, so the cancel button sits 5 pixels right of the widened confirm
    // button.
    pair.cancel = makeButton(window, QStringLiteral("Button2"), ButtonYellow, left + confirmWidth + ToolMargin, top,
                             ToolButtonWidth, ToolButtonHeight);
    pair.cancel->setCaption(QStringLiteral("Abbruch"));
    pair.cancel->setCancel(true);
    QObject::connect(pair.confirm, &TKVButton::clicked, window, &QDialog::accept);
    QObject::connect(pair.cancel, &TKVButton::clicked, window, &QDialog::reject);
    return pair;
}

int buttonRowTop(const QDialog *window)
{
    // Example: a window 200 pixels high gives 200 - 5 - 25 = 170.
    return window->height() - ToolMargin - ToolButtonHeight;
}
