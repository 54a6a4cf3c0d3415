// The online highscore upload: the form a result is posted as, the checks on the player's name,
// and the POST itself (through the user's proxy, following redirects, with a time-out).
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The service's base address; "savetohighscore.php" and "highscore.php" live under it.
// ORELODE_HIGHSCORE_URL replaces it without rebuilding (a self-hosted service, tests).
QUrl highscoreServiceBase();
QUrl highscoreSaveUrl();
QUrl highscoreListUrl();

struct UploadResult {
    int score = 0;
    int gameKind = 1;          // 1 normal game, 2 DeathMatch
    int level = 0;             // the level reached
    int columnsDelivered = 0;
};

// The number sent as "level": a DeathMatch sends its columns delivered instead.
int uploadLevelNumber(const UploadResult &result);
// Md5Hex of the decimal text of score + game kind + level number, summed as a signed 32-bit integer.
QString uploadHash(const UploadResult &result);
// The ten form fields in their order, percent-encoded (UTF-8) and joined by '&'.
QByteArray uploadFormBody(const QString &playerName, const QString &guid, const UploadResult &result);

enum class NameCheck { Ok, Empty, DefaultName };
// Empty after trimming blanks and control characters, or "spieler" in any letter case.
NameCheck checkUploadName(const QString &playerName);

struct UploadReply {
    bool ok = false;
    QString text;   // the reply body as it is (an error reply's too), or the client's error text
};

// Posts the form and waits for the reply while window events keep being processed (the caller's
// dialog stays modal and repaints). Follows redirects, from http to https too but never back.
// The proxy comes from the settings "proxyip" and "proxyport".
UploadReply postHighscore(const QByteArray &formBody, int timeoutMilliseconds = 30000);
