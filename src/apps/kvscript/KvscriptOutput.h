// How kvscript shows a message box: one line of title, tab, text, with backslash, CR, LF and tab
// written as \\, \r, \n and \t; and the answers it gives to questions.
#pragma once

#include "platform/MessageRecorder.h"

#include <QList>
#include <QString>

QString formatMessageLine(const Message &message);

// Queues the --answer values, then keeps one "no" queued for every further question.
class KvscriptAnswers {
public:
    KvscriptAnswers(MessageRecorder &recorder, const QList<MessageAnswer> &answers);
    void afterShown(const Message &message);

private:
    MessageRecorder &m_recorder;
    qsizetype m_given;
    qsizetype m_asked = 0;
};
