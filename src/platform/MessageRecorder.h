// A message responder that records every box and answers from a queue: for tests and tools
// that run without a screen.
#pragma once

#include "MessageService.h"

#include <QList>
#include <QStringList>

class MessageRecorder {
public:
    // Installs itself as the responder for its lifetime.
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    // Answers for the next Yes/No questions, in order; when the queue is empty a question gets its default.
    void queueAnswer(MessageAnswer answer) { m_answers.append(answer); }

    const QList<Message> &messages() const { return m_messages; }
    // Every box as "caption|text", in order: the form tests compare.
    QStringList boxes() const;
    void clear() { m_messages.clear(); }

    // Called for each box after it has been recorded and answered (a tool prints it here).
    std::function<void(const Message &, MessageAnswer)> onShown;

private:
    MessageAnswer respond(const Message &message);

    QList<Message> m_messages;
    QList<MessageAnswer> m_answers;
};
