// The one message service: every message box and question of both programs goes through here.
#pragma once

#include <QString>
#include <functional>

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct Message {
    QString caption;
    QString text;                 // a carriage return is a line break
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultAnswer = MessageAnswer::Ok;   // for Yes/No: which button Enter presses
};

using MessageResponder = std::function<MessageAnswer(const Message &)>;

// Shows the message and returns the answer: through the installed responder, else as a modal
// QMessageBox when the desktop library is linked, else on standard error with the default answer.
MessageAnswer showMessage(const Message &message);

// Shorthands for the two shapes every caller needs.
void showInfo(const QString &caption, const QString &text, MessageIcon icon = MessageIcon::Information);
void showError(const QString &caption, const QString &text);
bool askYesNo(const QString &caption, const QString &text,
              MessageAnswer defaultAnswer = MessageAnswer::Yes,
              MessageIcon icon = MessageIcon::Question);

// Replaces the box (tests, command-line tools); an empty function restores it.
void setMessageResponder(MessageResponder responder);

// The box itself: the desktop library sets its QMessageBox here when it is linked.
void setWindowMessageResponder(MessageResponder responder);

// The text as a QMessageBox shows it: carriage returns (alone or before a line feed) become line feeds.
QString messageDisplayText(const QString &text);
