// How kvscript shows a message box and answers questions.
#include "KvscriptOutput.h"

namespace {

// Escapes the backslash as well, so the output stays one line per message and can be read back
// without doubt: a caption "C:\x" prints as "C:\\x", and a real line feed prints as "\n".
QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

QString formatMessageLine(const Message &message)
{
    return escaped(message.caption) + QLatin1Char('\t') + escaped(message.text);
}

KvscriptAnswers::KvscriptAnswers(MessageRecorder &recorder, const QList<MessageAnswer> &answers)
    : m_recorder(recorder), m_given(answers.size())
{
    for (MessageAnswer answer : answers)
        m_recorder.queueAnswer(answer);
    // Keeps one answer beyond the given ones in the queue. afterShown adds a further "No" for each
    // question past them. With two --answer values, the third question triggers a new "No", which
    // is then ready for the fourth.
    m_recorder.queueAnswer(MessageAnswer::No);
}

void KvscriptAnswers::afterShown(const Message &message)
{
    if (message.buttons != MessageButtons::YesNo)
        return;
    ++m_asked;
    // Only yes/no questions count. Plain message boxes consume no answer.
    if (m_asked > m_given)
        m_recorder.queueAnswer(MessageAnswer::No);
}
