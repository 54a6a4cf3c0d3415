// A PostgreSQL server of its own for a test: initdb and pg_ctl into a temporary folder, reached
// through a Unix socket in that folder only. As root it runs as the user nobody (PostgreSQL refuses
// to run as root).
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class PrivatePostgres {
public:
    PrivatePostgres();
    ~PrivatePostgres();
    PrivatePostgres(const PrivatePostgres &) = delete;
    PrivatePostgres &operator=(const PrivatePostgres &) = delete;

    bool isRunning() const { return m_running; }
    // Why it is not running: no PostgreSQL installed, or what initdb or pg_ctl said.
    QString problem() const { return m_problem; }
    // For --database: postgresql:///postgres?host=FOLDER&port=5432&user=highscore
    QString connectionString() const;

private:
    bool run(const QString &program, const QStringList &arguments);

    QTemporaryDir m_folder{QStringLiteral("/tmp/kv-postgres-XXXXXX")};
    QString m_binFolder;
    QString m_problem;
    bool m_running = false;
};
