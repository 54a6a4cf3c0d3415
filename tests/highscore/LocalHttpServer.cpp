// A small HTTP/1.1 server on 127.0.0.1 for tests.
#include "LocalHttpServer.h"

#include <QTcpSocket>

namespace {

// Parses a request once all of it has arrived; false while more is to come.
bool parseRequest(const QByteArray &data, HttpRequest &request)
{
    // The header block ends at the first blank line; until that has arrived, nothing is parsed.
    const qsizetype headerEnd = data.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    // Splitting on newline leaves each line's carriage return, which trimmed() removes.
    const QList<QByteArray> lines = data.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // A line with no name before its colon is skipped, and a repeated header name keeps its
        // last value.
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // Without Content-Length the body is empty. If the header block ends at 100 and the length is
    // 3, at least 107 bytes must be buffered before the request counts as complete.
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    if (data.size() < headerEnd + 4 + length)
        return false;
    request.body = data.mid(headerEnd + 4, length);
    return true;
}

} // namespace

LocalHttpServer::LocalHttpServer(Handler handler) : m_handler(std::move(handler))
{
    // Port 0 lets the system choose; port() reports the one it got.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

QByteArray LocalHttpServer::baseUrl() const
{
    return "http://127.0.0.1:" + QByteArray::number(port()) + "/service/";
}

QByteArray LocalHttpServer::response(int status, const QByteArray &body, const QByteArray &extraHeaders)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Type: text/html\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

void LocalHttpServer::serve(QTcpSocket *socket)
{
    // The buffer is shared with the lambda, so bytes gathered across several readyRead signals
    // stay with this one socket.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        HttpRequest request;
        if (!parseRequest(*buffer, request))
            return;
        buffer->clear();
        m_requests.append(request);
        const QByteArray answer = m_handler(request);
        // An empty answer writes nothing and leaves the socket open, so the client waits until its
        // own timeout.
        if (answer.isEmpty())
            return;
        socket->write(answer);
        socket->disconnectFromHost();
    });
    // The socket frees itself once it is closed, either by the client or by the disconnect after a
    // reply.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}
