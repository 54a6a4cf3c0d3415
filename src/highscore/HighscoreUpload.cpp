// The online highscore upload on Qt Network.
#include "HighscoreUpload.h"

#include "platform/Codec.h"
#include "platform/Md5.h"
#include "services/ProductInfo.h"
#include "services/settings.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QStringList>

namespace {

QString defaultServiceBase()
{
    return QLatin1String(MakerWebSite) + QStringLiteral("/highscore/");
}

QByteArray formField(const char *name, const QString &value)
{
    // Only the value is percent-encoded, so an '&' or '=' in a player name cannot split fields.
    // The field name is inserted as given.
    return QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
}

bool isTrimmable(QChar c)
{
    // Whitespace and control characters are removed from both ends. This works on Unicode
    // characters rather than on the bytes of the local table.
    return c.isSpace() || c.category() == QChar::Other_Control;
}

QString trimmedName(const QString &name)
{
    qsizetype first = 0;
    qsizetype last = name.size();
    while (first < last && isTrimmable(name[first]))
        ++first;
    while (last > first && isTrimmable(name[last - 1]))
        --last;
    return name.mid(first, last - first);
}

// The proxy port of the last upload stays when the stored port is not a number, as it did with
// one HTTP client kept for the whole run.
quint16 lastProxyPort = 0;

QNetworkProxy proxyFromSettings()
{
    const QString host = ReadSetting(QStringLiteral("proxyip")).trimmed();
    // A blank host means a direct connection, whatever the stored port is.
    if (host.isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    bool isNumber = false;
    const int port = ReadSetting(QStringLiteral("proxyport")).toInt(&isNumber);
    // A port that is not a number, is negative or is above 65535 keeps lastProxyPort as it was,
    // which is 0 before the first valid port.
    if (isNumber && port >= 0 && port <= 65535)
        lastProxyPort = static_cast<quint16>(port);
    return QNetworkProxy(QNetworkProxy::HttpProxy, host, lastProxyPort);
}

QNetworkRequest uploadRequest()
{
    QNetworkRequest request(highscoreSaveUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    request.setRawHeader("Accept", "text/html, */*");
    // Redirects are followed only when they do not step down from HTTPS to HTTP, and at most ten
    // times.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(10);
    return request;
}

// The service's reply as text: UTF-8 when it is valid UTF-8, otherwise the Windows code page.
QString replyText(const QByteArray &body)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(body);
    // hasError is checked after the whole body is decoded, so a single invalid sequence anywhere
    // makes the whole body fall back to Windows-1252.
    return utf8.hasError() ? decodeWindows1252(body) : text;
}

} // namespace

QUrl highscoreServiceBase()
{
    // The environment variable overrides the built-in base.
    QString base = qEnvironmentVariable("ORELODE_HIGHSCORE_URL");
    if (base.isEmpty())
        base = defaultServiceBase();
    // The trailing slash makes resolved() append the script name. Without it, a base ending in
    // "/hs" would lose "hs" and the script would replace it.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return QUrl(base);
}

QUrl highscoreSaveUrl()
{
    return highscoreServiceBase().resolved(QUrl(QStringLiteral("savetohighscore.php")));
}

QUrl highscoreListUrl()
{
    return highscoreServiceBase().resolved(QUrl(QStringLiteral("highscore.php")));
}

int uploadLevelNumber(const UploadResult &result)
{
    // For game kind 2 the number of columns delivered is sent in place of the level.
    return result.gameKind == 2 ? result.columnsDelivered : result.level;
}

QString uploadHash(const UploadResult &result)
{
    // The service sums in 32-bit signed arithmetic; wrap the same way instead of overflowing.
    const auto sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(result.score)
                                               + static_cast<std::uint32_t>(result.gameKind)
                                               + static_cast<std::uint32_t>(uploadLevelNumber(result)));
    return Md5Hex(QByteArray::number(sum));
}

QByteArray uploadFormBody(const QString &playerName, const QString &guid, const UploadResult &result)
{
    const QList<QByteArray> fields = {
        formField("action", QStringLiteral("savehighscore")),
        formField("spiel", QStringLiteral("orp")),
        formField("spieler", playerName),
        formField("punkte", QString::number(result.score)),
        formField("version", QLatin1String(ProgramVersion)),
        formField("premium", QStringLiteral("1")),
        formField("guid", guid),
        formField("spielart", QString::number(result.gameKind)),
        formField("level", QString::number(uploadLevelNumber(result))),
        formField("hash", uploadHash(result)),
    };
    // The fields are joined with '&' in the order listed, which gives the form-encoded body the
    // request header announces.
    return fields.join('&');
}

NameCheck checkUploadName(const QString &playerName)
{
    const QString name = trimmedName(playerName);
    if (name.isEmpty())
        return NameCheck::Empty;
    // The check runs on the trimmed, lower-cased name, so " Spieler " is refused as the default
    // name.
    if (name.toLower() == QLatin1String("spieler"))
        return NameCheck::DefaultName;
    return NameCheck::Ok;
}

UploadReply postHighscore(const QByteArray &formBody, int timeoutMilliseconds)
{
    // A fresh manager is created for each upload. The nested loop blocks the caller until the
    // reply finishes but still serves events other than user input, so the window repaints while
    // clicks and keys wait.
    QNetworkAccessManager network;
    network.setProxy(proxyFromSettings());
    // A stalled transfer is aborted after the timeout, and the abort shows up below as
    // OperationCanceledError.
    network.setTransferTimeout(timeoutMilliseconds);
    QNetworkReply *reply = network.post(uploadRequest(), formBody);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    // ok stays false on every path except NoError; text always carries something to show.
    UploadReply result;
    if (reply->error() == QNetworkReply::NoError) {
        result.ok = true;
        result.text = replyText(reply->readAll());
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        result.text = QStringLiteral("Connection timed out: the highscore service did not answer.");
    } else {
        // A service that refuses an upload (wrong check value, too many uploads) says why in the
        // body of its error reply; that tells the player more than the status line.
        const QByteArray body = reply->readAll().trimmed();
        // A reply with an HTTP status and a non-empty body shows that body. A failure without a
        // status, such as a refused connection, shows Qt's error string.
        const bool isHttpReply = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        result.text = isHttpReply && !body.isEmpty() ? replyText(body) : reply->errorString();
    }
    reply->deleteLater();
    return result;
}
