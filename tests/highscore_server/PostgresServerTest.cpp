// The server on PostgreSQL: several server processes share one list. Runs when Debian's
// postgresql package is installed, and is skipped with the reason otherwise.
#include "PrivatePostgres.h"
#include "ServerProcess.h"
#include "highscore/HighscoreUpload.h"
#include "services/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Fetches the JSON list for the normal game (spielart=1) and returns the "eintraege" array of the
// first element of "listen". A wrong status is a non-fatal failure, so the parsing still runs on
// whatever body came back.
QJsonArray normalList(const ServerProcess &server)
{
    const HttpAnswer answer = httpGet(server.port(), "/highscore/highscore.php?format=json&spielart=1");
    EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
    return QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("listen")).toArray()
        .first().toObject().value(QStringLiteral("eintraege")).toArray();
}

} // namespace

// Two server processes use the same PostgreSQL database. The same guid uploads once through each
// server, and both servers must then list the same two entries, best score first. After both have
// stopped, a third process must still find both rows, so the results live in the database and not
// in a server process.
TEST(HighscoreServerOnPostgres, TwoServersShareOneListThatOutlivesThem)
{
    PrivatePostgres postgres;
    // Skips when initdb or pg_ctl is missing or failed, and shows the text PrivatePostgres
    // collected.
    if (!postgres.isRunning())
        GTEST_SKIP() << "PostgreSQL tests skipped: " << postgres.problem().toStdString();

    // Contains a quote and SQL text, and must come back exactly as it was sent.
    const QString sqlName = QStringLiteral("x'); DROP TABLE scores;--");
    {
        ServerProcess first(postgres.connectionString());
        ServerProcess second(postgres.connectionString());
        ASSERT_TRUE(first.isListening()) << first.output().toStdString();
        ASSERT_TRUE(second.isListening()) << second.output().toStdString();

        // The game's upload takes its target from ORELODE_HIGHSCORE_URL. An empty proxyip setting
        // makes it connect directly.
        qputenv("ORELODE_HIGHSCORE_URL", first.baseUrl());
        ASSERT_TRUE(WriteSetting(QStringLiteral("proxyip"), QString()));
        const QString guid = QStringLiteral("{0E8D7E33-1111-4A2B-9C3D-ABCDEF012345}");
        const UploadReply stored = postHighscore(uploadFormBody(QStringLiteral("Jörg"), guid, {1234, 1, 3, 40}), 10000);
        EXPECT_EQ(stored.text, QStringLiteral("Gespeichert: Platz 1 der Bestenliste (normales Spiel)."));
        qputenv("ORELODE_HIGHSCORE_URL", second.baseUrl());
        // The same guid with the higher score 2000 also gets place 1. The earlier 1234 stays in
        // the list as a second entry, which the size check of 2 below confirms.
        const UploadReply better = postHighscore(uploadFormBody(sqlName, guid, {2000, 1, 4, 40}), 10000);
        EXPECT_EQ(better.text, QStringLiteral("Gespeichert: Platz 1 der Bestenliste (normales Spiel)."));
        qunsetenv("ORELODE_HIGHSCORE_URL");

        const QJsonArray seenByFirst = normalList(first);
        ASSERT_EQ(seenByFirst.size(), 2);
        EXPECT_EQ(seenByFirst[0].toObject().value(QStringLiteral("spieler")).toString(), sqlName);
        EXPECT_EQ(seenByFirst[1].toObject().value(QStringLiteral("spieler")).toString(), QStringLiteral("Jörg"));
        EXPECT_EQ(normalList(second), seenByFirst);
        // Stopped explicitly so that a clean SIGTERM exit is checked. The destructors would only
        // kill the processes.
        EXPECT_TRUE(first.stop());
        EXPECT_TRUE(second.stop());
    }
    // Started only after both earlier processes have ended, so the two rows can come only from
    // PostgreSQL.
    ServerProcess again(postgres.connectionString());
    ASSERT_TRUE(again.isListening()) << again.output().toStdString();
    EXPECT_EQ(normalList(again).size(), 2);
}

// The socket folder does not exist and the port is 1, so the connection must fail. The server must
// then exit with code 1 within 10 s and print the message.
TEST(HighscoreServerOnPostgres, AnUnreachableDatabaseIsReported)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(KV_HIGHSCORE_SERVER),
                  {QStringLiteral("--database"), QStringLiteral("postgresql:///none?host=/nonexistent&port=1")});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAll().contains("Cannot connect to PostgreSQL"));
}
