// The one message service: the responder hook and its QMessageBox implementation.
#include "MessageService.h"

#include <QApplication>
#include <QMessageBox>

namespace {

MessageResponder &installedResponder()
{
    static MessageResponder responder;
    return responder;
}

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
    return showMessageBox(message);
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
