// Runs orelode-highscore-server as a real process on a free port of 127.0.0.1, and talks raw HTTP
// to it, so tests can send what a browser, the game or a broken client would send.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QProcess>
#include <QStringList>

class ServerProcess {
public:
    // Starts the server with the database and extra options; waits until it listens.
    ServerProcess(const QString &database, const QStringList &extraOptions = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess &) = delete;
    ServerProcess &operator=(const ServerProcess &) = delete;

    bool isListening() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    // The address the game takes in ORELODE_HIGHSCORE_URL.
    QByteArray baseUrl() const;
    // Stops it with SIGTERM; true when it ended by itself with exit code 0.
    bool stop();
    QString output() const { return m_output; }

private:
    QProcess m_process;
    quint16 m_port = 0;
    QString m_output;
};

struct HttpAnswer {
    int status = 0;        // 0: no answer (connection closed or timed out)
    QByteArray headers;
    QByteArray body;
};

// Sends the bytes as they are and reads the answer until the server closes the connection.
HttpAnswer exchange(quint16 port, const QByteArray &request, const QHostAddress &from = QHostAddress::LocalHost);
HttpAnswer httpGet(quint16 port, const QByteArray &target);
HttpAnswer httpPostForm(quint16 port, const QByteArray &target, const QByteArray &body,
                        const QHostAddress &from = QHostAddress::LocalHost);
