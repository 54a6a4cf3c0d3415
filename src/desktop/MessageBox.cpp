// The message service's box: a modal QMessageBox, made the service's default when this library is linked.
#include "platform/MessageService.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer showMessageBox(const Message &message)
{
    QMessageBox box(boxIcon(message.icon), message.caption, messageDisplayText(message.text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    if (message.buttons == MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MessageAnswer::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(message.defaultAnswer == MessageAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

// Runs when the program starts, as the library's CMake file makes every program that links it
// pull this file in (the symbol below).
const bool boxInstalled = (setWindowMessageResponder(showMessageBox), true);

} // namespace

// Referenced by the link option of the desktop library, so the linker keeps this file.
extern "C" const bool kvDesktopMessageBox = boxInstalled;
