// A PostgreSQL server of its own for a test.
#include "PrivatePostgres.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <pwd.h>
#include <unistd.h>

namespace {

// Debian keeps the server programs of each major version in /usr/lib/postgresql/VERSION/bin.
QString serverBinFolder()
{
    // Sorted by name in descending order, so the first version folder that holds both initdb and
    // pg_ctl is the one chosen.
    const QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql"))
                                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    for (const QString &version : versions) {
        const QString folder = QStringLiteral("/usr/lib/postgresql/") + version + QStringLiteral("/bin");
        if (QFile::exists(folder + QStringLiteral("/initdb")) && QFile::exists(folder + QStringLiteral("/pg_ctl")))
            return folder;
    }
    // An empty path makes the constructor record the problem and leave the server not running.
    return {};
}

} // namespace

// Finds the server programs, prepares the temporary folder, then runs initdb and "pg_ctl start".
// m_running is true only when both succeed. initdb makes "highscore" the superuser with trust
// authentication, which is why connectionString needs no password. pg_ctl -w returns only once the
// server accepts connections. "-k" puts the socket in the folder, and an empty listen_addresses
// turns off TCP, so port 5432 only names the socket file and cannot clash with another server. On
// any failure, m_problem holds the reason.
PrivatePostgres::PrivatePostgres()
{
    m_binFolder = serverBinFolder();
    if (m_binFolder.isEmpty()) {
        m_problem = QStringLiteral("no initdb and pg_ctl under /usr/lib/postgresql (Debian's package postgresql)");
        return;
    }
    // m_folder was already created by its member initializer.
    const QString folder = m_folder.path();
    // As root, run() starts each program as nobody through runuser, so nobody must own the data
    // folder.
    if (getuid() == 0) {
        const passwd *nobody = getpwnam("nobody");
        if (!nobody || chown(QFile::encodeName(folder).constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
            m_problem = QStringLiteral("running as root and cannot hand the folder to the user nobody");
            return;
        }
    }
    // Gives group and others read and enter rights. Clients running as another user need these to
    // reach the socket inside the folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                      | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    // No fsync: the data of a test need not survive a power cut, and the tests stay fast.
    m_running = run(QStringLiteral("initdb"),
                    {QStringLiteral("-D"), folder + QStringLiteral("/data"), QStringLiteral("-U"), QStringLiteral("highscore"),
                     QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                     QStringLiteral("--locale=C.UTF-8"), QStringLiteral("--no-sync")})
                && run(QStringLiteral("pg_ctl"),
                       {QStringLiteral("-D"), folder + QStringLiteral("/data"), QStringLiteral("-l"),
                        folder + QStringLiteral("/server.log"), QStringLiteral("-w"), QStringLiteral("-o"),
                        QStringLiteral("-k ") + folder + QStringLiteral(" -p 5432 -c listen_addresses= -c fsync=off"),
                        QStringLiteral("start")});
}

// The destructor body runs before the members are destroyed, so the server is stopped before
// QTemporaryDir deletes its folder. "immediate" skips a clean shutdown, since the data is thrown
// away anyway.
PrivatePostgres::~PrivatePostgres()
{
    if (m_running) {
        run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), m_folder.path() + QStringLiteral("/data"),
                                       QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("-w"),
                                       QStringLiteral("stop")});
    }
}

// The host is a folder path, so the client connects through the Unix socket there. "highscore"
// matches the user that initdb created.
QString PrivatePostgres::connectionString() const
{
    return QStringLiteral("postgresql:///postgres?host=") + m_folder.path() + QStringLiteral("&port=5432&user=highscore");
}

// Runs a program from the chosen bin folder, through "runuser -u nobody" when running as root. It
// succeeds only when the program ends within 60 s, by itself, with code 0. Otherwise m_problem
// gets the program name and its combined output.
bool PrivatePostgres::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    const QString path = m_binFolder + QLatin1Char('/') + program;
    if (getuid() == 0)
        process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"), path} + arguments);
    else
        process.start(path, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_problem = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll()).trimmed();
        return false;
    }
    return true;
}
