// Runs orelode-highscore-server as a real process, and talks raw HTTP to it.
#include "ServerProcess.h"

#include <QRegularExpression>
#include <QTcpSocket>
#include <csignal>

// Port 0 lets the server pick a free port. Output is collected until the "Listening on" line
// appears. Each wait allows up to 10 s. The whole collected text is searched each time, because
// the line may arrive in pieces. If the process ends or stays silent, m_port stays 0,
// isListening() is false, and m_output holds what the server printed.
ServerProcess::ServerProcess(const QString &database, const QStringList &extraOptions)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QStringLiteral(KV_HIGHSCORE_SERVER),
                    QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--database"), database}
                        + extraOptions);
    const QRegularExpression listening(QStringLiteral("Listening on http://127\\.0\\.0\\.1:(\\d+)/"));
    while (m_process.waitForReadyRead(10000)) {
        m_output += QString::fromUtf8(m_process.readAll());
        const QRegularExpressionMatch match = listening.match(m_output);
        if (match.hasMatch()) {
            m_port = static_cast<quint16>(match.captured(1).toUInt());
            return;
        }
    }
}

// Kills the server when a test did not stop() it, for example after a failed ASSERT.
ServerProcess::~ServerProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QByteArray ServerProcess::baseUrl() const
{
    return "http://127.0.0.1:" + QByteArray::number(m_port) + "/highscore/";
}

// Reads the rest of the output for failure messages. It then clears m_port, so isListening() is
// false afterwards.
bool ServerProcess::stop()
{
    ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM);
    const bool ended = m_process.waitForFinished(10000);
    m_output += QString::fromUtf8(m_process.readAll());
    m_port = 0;
    return ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

namespace {

// An answer is complete when its headers and as many body bytes as they announce have arrived
// (the server may keep the connection open for the next request).
bool isComplete(const QByteArray &data)
{
    // For example, if the headers end at offset 50 and announce Content-Length 10, the answer is
    // complete at 64 bytes. Without a Content-Length header the answer is never complete, and the
    // reader waits for the close or a 10 s silence.
    const qsizetype headerEnd = data.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    const QRegularExpression length(QStringLiteral("\r\nContent-Length: (\\d+)"),
                                    QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = length.match(QString::fromLatin1(data.left(headerEnd)));
    return match.hasMatch() && data.size() >= headerEnd + 4 + match.captured(1).toLongLong();
}

} // namespace

HttpAnswer exchange(quint16 port, const QByteArray &request, const QHostAddress &from)
{
    QTcpSocket socket;
    if (from != QHostAddress::LocalHost)
        socket.bind(from);
    socket.connectToHost(QHostAddress::LocalHost, port);
    HttpAnswer answer;
    if (!socket.waitForConnected(5000))
        return answer;
    socket.write(request);
    QByteArray data;
    while (!isComplete(data) && socket.waitForReadyRead(10000))
        data += socket.readAll();
    // Picks up any bytes that arrived together with the last wait.
    data += socket.readAll();
    const qsizetype headerEnd = data.indexOf("\r\n\r\n");
    if (!data.startsWith("HTTP/1.1 ") || headerEnd < 0)
        return answer;
    // In "HTTP/1.1 200 OK", the characters at offsets 9 to 11 are "200".
    answer.status = data.mid(9, 3).toInt();
    answer.headers = data.left(headerEnd);
    answer.body = data.mid(headerEnd + 4);
    return answer;
}

HttpAnswer httpGet(quint16 port, const QByteArray &target)
{
    return exchange(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

HttpAnswer httpPostForm(quint16 port, const QByteArray &target, const QByteArray &body, const QHostAddress &from)
{
    // Content-Length is taken from the body as given, so the server reads exactly that many bytes.
    return exchange(port,
                    "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                        + QByteArray::number(body.size()) + "\r\n\r\n" + body,
                    from);
}
