// The highscore upload: the form, the name checks and the POST against a local server.
#include "LocalHttpServer.h"
#include "highscore/HighscoreUpload.h"
#include "platform/Md5.h"
#include "services/settings.h"

#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

// The fixed guid is sent percent-encoded, so its braces appear as %7B and %7D in the expected
// bodies.
const QString guid = QStringLiteral("{0E8D7E33-1111-4A2B-9C3D-ABCDEF012345}");

// Points the upload at a service for one test, and clears the proxy settings.
struct ServiceAt {
    // The environment variable sets the base URL that the upload appends savetohighscore.php to.
    // Both proxy settings are emptied so that a proxy written by an earlier test cannot reroute
    // the request.
    explicit ServiceAt(const QByteArray &base)
    {
        qputenv("ORELODE_HIGHSCORE_URL", base);
        EXPECT_TRUE(WriteSetting(QStringLiteral("proxyip"), QString()));
        EXPECT_TRUE(WriteSetting(QStringLiteral("proxyport"), QString()));
    }
    // Only the variable is removed here; the emptied proxy settings stay as written.
    ~ServiceAt() { qunsetenv("ORELODE_HIGHSCORE_URL"); }
};

} // namespace

TEST(HighscoreUpload, FormHasTheTenFieldsInOrder)
{
    const UploadResult normal{1234, 1, 3, 60};
    // In both cases the hashed number is the score plus spielart plus the level sent: 1234 + 1 + 3
    // = 1238 here, and 5000 + 2 + 120 = 5122 below.
    EXPECT_EQ(uploadHash(normal), QStringLiteral("D38901788C533E8286CB6400B40B386D"));   // Md5Hex("1238")
    EXPECT_EQ(uploadFormBody(QStringLiteral("Anna Lena"), guid, normal),
              QByteArray("action=savehighscore&spiel=orp&spieler=Anna%20Lena&punkte=1234&version=1.52&premium=1"
                         "&guid=%7B0E8D7E33-1111-4A2B-9C3D-ABCDEF012345%7D&spielart=1&level=3"
                         "&hash=D38901788C533E8286CB6400B40B386D"));

    // A DeathMatch sends its columns delivered as level, and hashes that same number.
    const UploadResult deathMatch{5000, 2, 1, 120};
    // A name holding & and = has to be percent-encoded, or it would split into extra form fields.
    const QByteArray body = uploadFormBody(QStringLiteral("x&y=z"), guid, deathMatch);
    EXPECT_TRUE(body.contains("spieler=x%26y%3Dz&"));
    EXPECT_EQ(uploadHash(deathMatch), Md5Hex(QByteArray("5122")));
    // The DeathMatch's fourth field, 120, goes out as level, not its third field, 1.
    EXPECT_TRUE(body.endsWith("&spielart=2&level=120&hash=" + Md5Hex(QByteArray("5122")).toLatin1()));
}

TEST(HighscoreUpload, NameChecks)
{
    const struct {
        const char16_t *name;
        NameCheck expected;
    } cases[] = {
        {u"", NameCheck::Empty},           {u"   \t ", NameCheck::Empty},
        {u"Spieler", NameCheck::DefaultName}, {u"  SPIELER  ", NameCheck::DefaultName},
        {u"spieler\r", NameCheck::DefaultName}, {u"Spieler2", NameCheck::Ok},
        {u"Jörg", NameCheck::Ok},
    };
    // Leading and trailing blanks, tabs and a carriage return are ignored, and the default name
    // matches in any letter case. A name that only contains it, like Spieler2, passes.
    for (const auto &c : cases)
        EXPECT_EQ(checkUploadName(QString::fromUtf16(c.name)), c.expected) << QString::fromUtf16(c.name).toStdString();
}

TEST(HighscoreUpload, PostsTheFormAndReturnsTheReplyAsItIs)
{
    LocalHttpServer server([](const HttpRequest &) {
        return LocalHttpServer::response(200, "Eintrag gespeichert. Platz 17!");
    });
    ServiceAt service(server.baseUrl());
    // Jörg is sent as its UTF-8 bytes, which the body check below expects as %C3%B6.
    const QByteArray body = uploadFormBody(QStringLiteral("Jörg"), guid, {900, 1, 2, 40});
    const UploadReply reply = postHighscore(body);
    EXPECT_TRUE(reply.ok) << reply.text.toStdString();
    EXPECT_EQ(reply.text, QStringLiteral("Eintrag gespeichert. Platz 17!"));
    // Exactly one recorded request means the upload did not send itself twice.
    ASSERT_EQ(server.requests().size(), 1);
    const HttpRequest &request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    // baseUrl ends in /service/, so the upload adds only the file name to it.
    EXPECT_EQ(request.target, "/service/savetohighscore.php");
    EXPECT_EQ(request.headers.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.headers.value("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");
    EXPECT_EQ(request.headers.value("accept"), "text/html, */*");
    EXPECT_EQ(request.body, body);
    EXPECT_TRUE(request.body.contains("spieler=J%C3%B6rg&"));
}

TEST(HighscoreUpload, ErrorPagesAndRedirectsAreFollowed)
{
    LocalHttpServer server([](const HttpRequest &request) {
        if (request.target.endsWith("savetohighscore.php"))
            return LocalHttpServer::response(302, {}, "Location: /moved/save.php\r\n");
        return LocalHttpServer::response(200, "moved and saved");
    });
    ServiceAt service(server.baseUrl());
    const UploadReply reply = postHighscore("a=b");
    EXPECT_EQ(reply.text, QStringLiteral("moved and saved"));
    // The second recorded request is the followed redirect, and it went to the Location path.
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[1].target, "/moved/save.php");
}

TEST(HighscoreUpload, GoesThroughTheStoredProxy)
{
    LocalHttpServer proxy([](const HttpRequest &) { return LocalHttpServer::response(200, "via proxy"); });
    // The .invalid host cannot resolve, so a reply can only come through the proxy.
    ServiceAt service("http://highscore.example.invalid/list/");
    // The blanks around the address show that the stored proxy IP is trimmed before use.
    ASSERT_TRUE(WriteSetting(QStringLiteral("proxyip"), QStringLiteral(" 127.0.0.1 ")));
    ASSERT_TRUE(WriteSetting(QStringLiteral("proxyport"), QString::number(proxy.port())));
    const UploadReply reply = postHighscore("a=b");
    EXPECT_EQ(reply.text, QStringLiteral("via proxy"));
    ASSERT_EQ(proxy.requests().size(), 1);
    // A proxied request carries the absolute URL as its target instead of a path.
    EXPECT_EQ(proxy.requests().first().target, "http://highscore.example.invalid/list/savetohighscore.php");
}

TEST(HighscoreUpload, FailuresComeBackAsErrorTexts)
{
    quint16 closedPort = 0;
    {
        // Port 0 lets the system pick a free port. Closing the probe at the end of the block
        // leaves nothing listening there, so the connection below is refused.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    {
        ServiceAt service("http://127.0.0.1:" + QByteArray::number(closedPort) + "/");
        const UploadReply refused = postHighscore("a=b");
        EXPECT_FALSE(refused.ok);
        EXPECT_FALSE(refused.text.isEmpty());
    }
    {
        // A refusal's reason comes from the service's error reply; an empty one leaves the status.
        LocalHttpServer refusing([](const HttpRequest &request) {
            // The body chooses the reply: a=b gets 429 with a reason text, and anything else gets
            // 500 with an empty body.
            return LocalHttpServer::response(request.body == "a=b" ? 429 : 500, request.body == "a=b" ? "Zu viele Uploads." : "");
        });
        ServiceAt service(refusing.baseUrl());
        const UploadReply refused = postHighscore("a=b");
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.text, QStringLiteral("Zu viele Uploads."));
        const UploadReply bare = postHighscore("c=d");
        EXPECT_FALSE(bare.ok);
        // Only non-emptiness is checked, not the wording made from the status.
        EXPECT_FALSE(bare.text.isEmpty());
    }
    // An empty response makes the server never answer, so only the timeout can end the request.
    LocalHttpServer silent([](const HttpRequest &) { return QByteArray(); });
    ServiceAt service(silent.baseUrl());
    // The second argument shortens the wait so that the test does not hang.
    const UploadReply timedOut = postHighscore("a=b", 300);
    EXPECT_FALSE(timedOut.ok);
    EXPECT_TRUE(timedOut.text.contains(QStringLiteral("timed out"))) << timedOut.text.toStdString();
}
