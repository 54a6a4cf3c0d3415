// The one message service: the responder hooks, and standard error when no window can show a box.
#include "MessageService.h"

#include <cstdio>

namespace {

MessageResponder &installedResponder()
{
    static MessageResponder responder;
    return responder;
}

MessageResponder &windowResponder()
{
    static MessageResponder responder;
    return responder;
}

// Without a window library there is nobody to ask: the message goes to standard error and a
// question gets its default answer.
MessageAnswer printMessage(const Message &message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(message.caption), qPrintable(messageDisplayText(message.text)));
    return message.buttons == MessageButtons::YesNo ? message.defaultAnswer : MessageAnswer::Ok;
}

} // namespace

QString messageDisplayText(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

MessageAnswer showMessage(const Message &message)
{
    if (installedResponder())
        return installedResponder()(message);
    if (windowResponder())
        return windowResponder()(message);
    return printMessage(message);
}

void showInfo(const QString &caption, const QString &text, MessageIcon icon)
{
    showMessage({caption, text, icon, MessageButtons::Ok, MessageAnswer::Ok});
}

void showError(const QString &caption, const QString &text)
{
    showInfo(caption, text, MessageIcon::Error);
}

bool askYesNo(const QString &caption, const QString &text, MessageAnswer defaultAnswer, MessageIcon icon)
{
    return showMessage({caption, text, icon, MessageButtons::YesNo, defaultAnswer}) == MessageAnswer::Yes;
}

void setMessageResponder(MessageResponder responder)
{
    installedResponder() = std::move(responder);
}

void setWindowMessageResponder(MessageResponder responder)
{
    windowResponder() = std::move(responder);
}
