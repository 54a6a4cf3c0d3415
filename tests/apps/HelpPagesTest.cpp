// The help pages beside the program: one per language, self-contained, naming every key and
// using the game's own wording for its menus, dialogs and messages.

#include "services/multilang.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

struct HelpPage {
    const char *folder;
    int language;
};

const HelpPage Pages[] = {{"hilfe", 1}, {"hilfeen", 2}};

QString helpFolder(const HelpPage &page)
{
    return QStringLiteral(KV_BIN_DIR "/") + QLatin1String(page.folder);
}

// The page as text, decoded strictly: a byte that is not UTF-8 fails the test.
QString readPage(const HelpPage &page)
{
    QFile file(helpFolder(page) + QStringLiteral("/index.html"));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << file.fileName().toStdString();
        return {};
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(file.readAll());
    EXPECT_FALSE(utf8.hasError()) << page.folder << "/index.html is not valid UTF-8";
    return text;
}

// What a reader sees: tags removed, runs of white space made single blanks.
QString visibleText(const QString &html)
{
    QString text = html;
    text.remove(QRegularExpression(QStringLiteral("<style.*</style>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return text.simplified();
}

class LanguageGuard {
public:
    explicit LanguageGuard(int language) { Language = language; }
    ~LanguageGuard() { Language = 2; }
};

} // namespace

TEST(HelpPages, ShowEveryKeyAsAKey)
{
    // The arrows and Enter play on the board; Space has a name in each language.
    const char *keys[] = {"F1", "F2", "F3", "F5", "F10", "W", "Esc", "q-w-e", "←", "→", "↑", "↓", "Enter"};
    const char *spaceKey[] = {"Leertaste", "Space"};
    for (const HelpPage &page : Pages) {
        const QString html = readPage(page);
        ASSERT_FALSE(html.isEmpty()) << page.folder;
        QList<const char *> shown(std::begin(keys), std::end(keys));
        shown << spaceKey[page.language - 1];
        for (const char *key : shown) {
            const QString marked = QStringLiteral("<kbd>%1</kbd>").arg(QString::fromUtf8(key));
            EXPECT_TRUE(html.contains(marked)) << page.folder << " does not show the key " << key;
        }
    }
}

TEST(HelpPages, NeedNothingFromOutsideTheirFolder)
{
    for (const HelpPage &page : Pages) {
        const QString html = readPage(page);
        ASSERT_FALSE(html.isEmpty()) << page.folder;
        EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">"))) << page.folder;
        const QString forbidden[] = {
            QStringLiteral("<script"), QStringLiteral("<link"), QStringLiteral("@import"),
            QStringLiteral("url("),    QStringLiteral("<iframe"),
        };
        for (const QString &what : forbidden)
            EXPECT_FALSE(html.contains(what, Qt::CaseInsensitive)) << page.folder << " uses " << what.toStdString();

        // Every picture is a file of the help folder itself, and a readable one.
        const QRegularExpression source(QStringLiteral("<img[^>]*\\ssrc=\"([^\"]+)\""));
        int pictures = 0;
        for (auto match = source.globalMatch(html); match.hasNext(); ++pictures) {
            const QString name = match.next().captured(1);
            EXPECT_FALSE(name.contains(QLatin1Char(':')) || name.contains(QLatin1Char('/')))
                << page.folder << " loads " << name.toStdString() << " from elsewhere";
            QImage picture(helpFolder(page) + QLatin1Char('/') + name);
            EXPECT_FALSE(picture.isNull()) << page.folder << "/" << name.toStdString() << " is missing or unreadable";
        }
        EXPECT_TRUE(html.contains(QStringLiteral("src=\"screenshot.png\""))) << page.folder << " has no screenshot";
    }
}

// The help names menu items, dialogs and board messages exactly as the game shows them in the
// page's language, so a reader finds them on screen.
TEST(HelpPages, UseTheGamesOwnWordsInTheirLanguage)
{
    const int ids[] = {
        5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24, 26, 70, 87, 88, 100, // menu
        48, 55, 82, 83, 89, 92, 93, 97, 98, 99,                                                         // dialogs
        32, 33, 34, 35, 36, 39, 57, 94,                                                                 // board
    };
    for (const HelpPage &page : Pages) {
        const QString text = visibleText(readPage(page));
        ASSERT_FALSE(text.isEmpty()) << page.folder;
        LanguageGuard language(page.language);
        for (int id : ids) {
            const QString words = StripAccelerator(GetText(id)).trimmed();
            EXPECT_TRUE(text.contains(words)) << page.folder << " lacks text " << id << " \""
                                              << words.toStdString() << "\"";
        }
    }
}
