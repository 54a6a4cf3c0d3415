// The real server process on 127.0.0.1: the game's upload against it, refusals, limits, restarts.
#include "ServerProcess.h"
#include "TestEnvironment.h"
#include "highscore/HighscoreUpload.h"
#include "services/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

// Both guids are used for uploads under several names: anna for "Jörg" and "Anna", bert for
// "Bert".
const QString anna = QStringLiteral("{0E8D7E33-1111-4A2B-9C3D-ABCDEF012345}");
const QString bert = QStringLiteral("{0E8D7E33-2222-4A2B-9C3D-ABCDEF012345}");

// Points the game's upload at the server for one test, without a proxy.
struct GamePointsAt {
    // Must stay alive for as long as uploads should reach this server. Its destructor removes the
    // address again.
    explicit GamePointsAt(const ServerProcess &server)
    {
        qputenv("ORELODE_HIGHSCORE_URL", server.baseUrl());
        EXPECT_TRUE(WriteSetting(QStringLiteral("proxyip"), QString()));
    }
    ~GamePointsAt() { qunsetenv("ORELODE_HIGHSCORE_URL"); }
};

// Uploads with a 10 s timeout and returns the game's reply text, the text the player would see.
UploadReply upload(const QString &name, const QString &guid, const UploadResult &result)
{
    return postHighscore(uploadFormBody(name, guid, result), 10000);
}

// `kind` becomes spielart. `extraQuery` is appended as it is, so it must begin with "&".
QJsonArray listOf(const ServerProcess &server, int kind, const QByteArray &extraQuery = {})
{
    const HttpAnswer answer = httpGet(server.port(), "/highscore/highscore.php?format=json&spielart="
                                                         + QByteArray::number(kind) + extraQuery);
    EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
    const QJsonArray lists = QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("listen")).toArray();
    return lists.first().toObject().value(QStringLiteral("eintraege")).toArray();
}

// Each test name gets its own folder, so each server starts with a fresh SQLite file.
QString databaseFile(const char *testName)
{
    return makeTestFolder(QString::fromLatin1(testName)) + QStringLiteral("/highscore.sqlite");
}

} // namespace

// Uploads through the game's own code, then checks the same data as JSON, as a whole HTML page,
// and as one player's page.
TEST(HighscoreServer, TheGamesUploadIsStoredListedAndShown)
{
    ServerProcess server(databaseFile("upload"));
    ASSERT_TRUE(server.isListening()) << server.output().toStdString();
    GamePointsAt game(server);

    const UploadReply first = upload(QStringLiteral("Jörg"), anna, {1234, 1, 3, 40});
    EXPECT_TRUE(first.ok) << first.text.toStdString();
    EXPECT_EQ(first.text, QStringLiteral("Gespeichert: Platz 1 der Bestenliste (normales Spiel)."));
    // Bert's 5000 comes above Jörg's 1234.
    EXPECT_TRUE(upload(QStringLiteral("Bert"), bert, {5000, 1, 6, 20}).text.contains(QStringLiteral("Platz 1 ")));
    // An equal score goes below the ones already there.
    EXPECT_TRUE(upload(QStringLiteral("Anna"), anna, {5000, 1, 5, 20}).text.contains(QStringLiteral("Platz 2 ")));
    // A DeathMatch result goes into its own list, where it is the only entry.
    const UploadReply deathMatch = upload(QStringLiteral("Anna"), anna, {7000, 2, 1, 321});
    EXPECT_EQ(deathMatch.text, QStringLiteral("Gespeichert: Platz 1 der Bestenliste (DeathMatch)."));

    // The expected order is Bert 5000, Anna 5000, Jörg 1234. Jörg's entry has place 3 and level 3.
    const QJsonArray normal = listOf(server, 1);
    ASSERT_EQ(normal.size(), 3);
    EXPECT_EQ(normal[0].toObject().value(QStringLiteral("spieler")).toString(), QStringLiteral("Bert"));
    EXPECT_EQ(normal[1].toObject().value(QStringLiteral("spieler")).toString(), QStringLiteral("Anna"));
    EXPECT_EQ(normal[2].toObject().value(QStringLiteral("spieler")).toString(), QStringLiteral("Jörg"));
    EXPECT_EQ(normal[2].toObject().value(QStringLiteral("platz")).toInt(), 3);
    EXPECT_EQ(normal[2].toObject().value(QStringLiteral("level")).toInt(), 3);
    const QJsonArray columns = listOf(server, 2);
    ASSERT_EQ(columns.size(), 1);
    EXPECT_EQ(columns[0].toObject().value(QStringLiteral("level")).toInt(), 321);   // the columns delivered

    // One player's results keep their places among everyone's.
    const QJsonArray annas = listOf(server, 1, "&guid=%7B0e8d7e33-1111-4a2b-9c3d-abcdef012345%7D");
    // The guid is sent in lower case and still matches. Anna and Jörg share it, and their entries
    // keep their overall places, 2 and 3.
    ASSERT_EQ(annas.size(), 2);
    EXPECT_EQ(annas[0].toObject().value(QStringLiteral("platz")).toInt(), 2);
    EXPECT_EQ(annas[1].toObject().value(QStringLiteral("platz")).toInt(), 3);

    // The page a browser gets from the address the game opens: both lists, no scripts.
    const QByteArray listPath = highscoreListUrl().path().toUtf8();
    // The game's list address and the server's route must agree on this path.
    EXPECT_EQ(listPath, "/highscore/highscore.php");
    const HttpAnswer page = httpGet(server.port(), listPath);
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.headers.contains("Content-Type: text/html; charset=utf-8")) << page.headers.toStdString();
    // "J\xC3\xB6rg" is "Jörg" in UTF-8, in the name cell next to the score cell.
    EXPECT_TRUE(page.body.contains("<td class=\"name\">J\xC3\xB6rg</td><td class=\"n\">1234</td>"));
    EXPECT_TRUE(page.body.contains("<h2>DeathMatch</h2>"));
    EXPECT_TRUE(page.body.contains("name=\"viewport\""));
    EXPECT_FALSE(page.body.contains("<script"));

    // Anna's own page keeps her in its links and shows no one else.
    const HttpAnswer own = httpGet(server.port(), listPath + "?guid=%7B0E8D7E33-1111-4A2B-9C3D-ABCDEF012345%7D");
    // The link to the other game kind keeps the guid. The "&" in the href is written as "&amp;".
    EXPECT_TRUE(own.body.contains("href=\"highscore.php?spielart=2&amp;guid=%7B0E8D7E33-1111-4A2B-9C3D-ABCDEF012345%7D\""))
        << own.body.toStdString();
    EXPECT_FALSE(own.body.contains("Bert"));
    EXPECT_TRUE(own.body.contains("J\xC3\xB6rg"));   // uploaded with her guid too
    EXPECT_TRUE(server.stop()) << server.output().toStdString();
}

// A limit of 0 turns off upload limiting, so no refusal below comes from the rate limiter.
TEST(HighscoreServer, RefusalsAreTextsThePlayerSees)
{
    ServerProcess server(databaseFile("refusals"), {QStringLiteral("--uploads-per-minute"), QStringLiteral("0")});
    ASSERT_TRUE(server.isListening()) << server.output().toStdString();
    GamePointsAt game(server);

    // Through the game's upload: a refusal comes back as the service's German reason.
    QByteArray badHash = uploadFormBody(QStringLiteral("Anna"), anna, {1234, 1, 3, 40});
    // The hash for score 1234, kind 1 and level 3 begins with D, so changing that letter breaks
    // only the checksum and leaves the form well-formed.
    badHash.replace("hash=D", "hash=E");
    const UploadReply refused = postHighscore(badHash, 10000);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.text, QStringLiteral("Nicht gespeichert: Die Prüfsumme (hash) stimmt nicht."));

    // Each raw request comes with its expected status and a fragment of the body. They cover a
    // missing Content-Type, a body of 5000 bytes, a wrong method on each route, an unknown
    // spielart, guid and format, an unknown HTTP method, bytes that are not HTTP, and an unknown
    // path. "/savetohighscore.php" without "/highscore/" still reaches the upload check and gets
    // 400, not 404.
    const struct {
        QByteArray request;
        int status;
        const char *text;
    } cases[] = {
        {"POST /savetohighscore.php HTTP/1.1\r\nContent-Length: 7\r\n\r\naction=", 400, "Formulardaten"},
        {"POST /savetohighscore.php HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
         "Content-Length: 5000\r\n\r\n" + QByteArray(5000, 'a'), 413, "zu gro\xC3\x9F"},
        {"GET /highscore/savetohighscore.php HTTP/1.1\r\n\r\n", 405, "POST"},
        {"POST /highscore/highscore.php HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 405, "GET"},
        {"GET /highscore/highscore.php?spielart=3 HTTP/1.1\r\n\r\n", 400, "Spielart"},
        {"GET /highscore/highscore.php?guid=%27%20OR%201=1 HTTP/1.1\r\n\r\n", 400, "guid"},
        {"GET /highscore/highscore.php?format=xml HTTP/1.1\r\n\r\n", 400, "Format"},
        {"BREW /pot HTTP/1.1\r\n\r\n", 400, "Fehlerhafte Anfrage"},
        {"\x01\x02garbage\r\n\r\n", 400, "Fehlerhafte Anfrage"},
        {"GET /elsewhere HTTP/1.1\r\n\r\n", 404, "Nicht gefunden"},
    };
    // On failure, the first 60 bytes of the request identify the case.
    for (const auto &c : cases) {
        const HttpAnswer answer = exchange(server.port(), c.request);
        EXPECT_EQ(answer.status, c.status) << c.request.left(60).toStdString();
        EXPECT_TRUE(answer.body.contains(c.text)) << c.request.left(60).toStdString() << " -> " << answer.body.toStdString();
    }
    // A well-formed form without "action" gets the reason as the whole body.
    EXPECT_EQ(httpPostForm(server.port(), "/highscore/savetohighscore.php", "spiel=orp").body,
              "Nicht gespeichert: Das Feld \"action\" fehlt.");

    // Nothing of that was stored, and the server is still there to say so.
    EXPECT_TRUE(listOf(server, 1).isEmpty());
    // A clean stop after all these requests shows that the server survived them.
    EXPECT_TRUE(server.stop()) << server.output().toStdString();
}

// The SQL-like and HTML-like names must come back unchanged as JSON. On the HTML page, they must
// appear only in escaped form.
TEST(HighscoreServer, HostileNamesAreStoredAsSentAndShownHarmlessly)
{
    const QString database = databaseFile("hostile");
    ServerProcess server(database);
    ASSERT_TRUE(server.isListening()) << server.output().toStdString();
    GamePointsAt game(server);
    const QString sql = QStringLiteral("x'); DROP TABLE scores;--");
    const QString html = QStringLiteral("<img src=x onerror=alert(1)>");
    // 300 is above 200, so the SQL-like name comes first in the list.
    EXPECT_TRUE(upload(sql, anna, {300, 1, 1, 30}).ok);
    EXPECT_TRUE(upload(html, bert, {200, 1, 1, 30}).ok);

    const QJsonArray list = listOf(server, 1);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].toObject().value(QStringLiteral("spieler")).toString(), sql);
    EXPECT_EQ(list[1].toObject().value(QStringLiteral("spieler")).toString(), html);
    // The list is served at "/highscore.php" as well as under "/highscore/".
    const HttpAnswer page = httpGet(server.port(), "/highscore.php");
    // The single quote is written as "&#39;", as escapeHtml does.
    EXPECT_TRUE(page.body.contains("x&#39;); DROP TABLE scores;--"));
    EXPECT_TRUE(page.body.contains("&lt;img src=x onerror=alert(1)&gt;"));
    EXPECT_FALSE(page.body.contains("<img"));
}

// Each minute allows three uploads per client address and three per player guid.
TEST(HighscoreServer, UploadsAreLimitedPerAddressAndPerPlayer)
{
    ServerProcess server(databaseFile("limits"), {QStringLiteral("--uploads-per-minute"), QStringLiteral("3")});
    ASSERT_TRUE(server.isListening()) << server.output().toStdString();
    GamePointsAt game(server);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(upload(QStringLiteral("Anna"), anna, {100 + i, 1, 1, 30}).ok);
    // Bert has not uploaded yet, so the address limit alone refuses him.
    const UploadReply fourth = upload(QStringLiteral("Bert"), bert, {500, 1, 1, 30});
    EXPECT_FALSE(fourth.ok);
    EXPECT_TRUE(fourth.text.contains(QStringLiteral("zu viele Uploads von dieser Adresse"))) << fourth.text.toStdString();

    // From another loopback address: Anna has had her three, Bert has not.
    const QHostAddress otherAddress(QStringLiteral("127.0.0.2"));
    const HttpAnswer annaAgain = httpPostForm(server.port(), "/highscore/savetohighscore.php",
                                              uploadFormBody(QStringLiteral("Anna"), anna, {900, 1, 1, 30}), otherAddress);
    EXPECT_EQ(annaAgain.status, 429);
    EXPECT_TRUE(annaAgain.body.contains("zu viele Uploads dieses Spielers")) << annaAgain.body.toStdString();
    const HttpAnswer bertThere = httpPostForm(server.port(), "/highscore/savetohighscore.php",
                                              uploadFormBody(QStringLiteral("Bert"), bert, {800, 1, 1, 30}), otherAddress);
    EXPECT_EQ(bertThere.status, 200) << bertThere.body.toStdString();
    // Anna's three uploads and Bert's one upload from the second address make four entries.
    EXPECT_EQ(listOf(server, 1).size(), 4);
}

TEST(HighscoreServer, SlowClientsAreDropped)
{
    // With a client timeout of 1 second, a stalled request is dropped quickly.
    ServerProcess server(databaseFile("slow"), {QStringLiteral("--client-timeout"), QStringLiteral("1")});
    ASSERT_TRUE(server.isListening()) << server.output().toStdString();
    QTcpSocket stalled;
    stalled.connectToHost(QHostAddress::LocalHost, server.port());
    ASSERT_TRUE(stalled.waitForConnected(5000));
    // Announces 100 body bytes but sends only 7, so the server keeps waiting for the rest.
    stalled.write("POST /savetohighscore.php HTTP/1.1\r\nContent-Length: 100\r\n\r\naction=");
    ASSERT_TRUE(stalled.waitForBytesWritten(5000));
    // The server gives up on the rest of the body after about a second and closes the connection.
    EXPECT_TRUE(stalled.state() == QAbstractSocket::UnconnectedState || stalled.waitForDisconnected(5000));
    // Other clients are still served after the drop.
    EXPECT_EQ(httpGet(server.port(), "/highscore.php").status, 200);
}

// The first server is stopped and destroyed before a second one opens the same SQLite file.
TEST(HighscoreServer, ARestartKeepsTheResults)
{
    const QString database = databaseFile("restart");
    {
        ServerProcess server(database);
        ASSERT_TRUE(server.isListening()) << server.output().toStdString();
        GamePointsAt game(server);
        EXPECT_TRUE(upload(QStringLiteral("Anna"), anna, {4321, 1, 4, 30}).ok);
        EXPECT_TRUE(server.stop());
    }
    ServerProcess again(database);
    ASSERT_TRUE(again.isListening()) << again.output().toStdString();
    const QJsonArray list = listOf(again, 1);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].toObject().value(QStringLiteral("punkte")).toInt(), 4321);
}

// Each case starts the server directly and expects a non-zero exit within 10 s, with the message
// in the output. 99999 is above the largest TCP port.
TEST(HighscoreServer, BadOptionsAndAnUnusableDatabaseAreReported)
{
    const struct {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{QStringLiteral("--port"), QStringLiteral("99999")}, "Invalid value for --port"},
        {{QStringLiteral("--bogus")}, "Unknown option: --bogus"},
        {{QStringLiteral("--database"), QStringLiteral("/nonexistent/folder/x.sqlite")}, "Cannot open the database"},
    };
    for (const auto &c : cases) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(KV_HIGHSCORE_SERVER), c.arguments);
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_NE(process.exitCode(), 0);
        EXPECT_TRUE(process.readAll().contains(c.message)) << c.message;
    }
}
