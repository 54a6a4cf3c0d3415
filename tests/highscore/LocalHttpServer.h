// A small HTTP/1.1 server on 127.0.0.1 for tests: records each request and answers it with what the
// test's handler returns (or never, to test time-outs).
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <functional>

struct HttpRequest {
    QByteArray method;
    QByteArray target;                 // as sent: a path, or an absolute URL when sent to a proxy
    QMap<QByteArray, QByteArray> headers;   // names in lower case
    QByteArray body;
};

class LocalHttpServer : public QObject {
public:
    // The handler returns a complete response; an empty one leaves the connection hanging.
    using Handler = std::function<QByteArray(const HttpRequest &)>;

    explicit LocalHttpServer(Handler handler);
    quint16 port() const { return m_server.serverPort(); }
    QByteArray baseUrl() const;
    const QList<HttpRequest> &requests() const { return m_requests; }

    static QByteArray response(int status, const QByteArray &body, const QByteArray &extraHeaders = {});

private:
    void serve(QTcpSocket *socket);

    QTcpServer m_server;
    Handler m_handler;
    QList<HttpRequest> m_requests;
};
