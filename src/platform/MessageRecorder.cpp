// A message responder that records every box and answers from a queue.
#include "MessageRecorder.h"

MessageRecorder::MessageRecorder()
{
    // The lambda captures this; the destructor clears the responder before the object goes away.
    setMessageResponder([this](const Message &message) { return respond(message); });
}

MessageRecorder::~MessageRecorder()
{
    // An empty responder makes showMessage fall back to the window box or standard error.
    setMessageResponder({});
}

MessageAnswer MessageRecorder::respond(const Message &message)
{
    m_messages.append(message);
    MessageAnswer answer = MessageAnswer::Ok;
    // Only Yes/No questions consume queued answers. Ok boxes always answer Ok.
    if (message.buttons == MessageButtons::YesNo)
        answer = m_answers.isEmpty() ? message.defaultAnswer : m_answers.takeFirst();
    if (onShown)
        onShown(message, answer);
    return answer;
}

QStringList MessageRecorder::boxes() const
{
    QStringList list;
    for (const Message &message : m_messages)
        list << message.caption + QLatin1Char('|') + message.text;
    return list;
}
