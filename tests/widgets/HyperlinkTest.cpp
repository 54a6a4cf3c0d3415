// The hyperlink label: its look, italic while hovered, and what a click opens or reports.
#include "WidgetTestSupport.h"
#include "platform/MessageRecorder.h"
#include "platform/Shell.h"
#include "widgets/Hyperlink.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Records what the link asks the shell to open and answers as told.
struct RecordingShell {
    explicit RecordingShell(bool succeeds)
    {
        // Installs a handler that records each target and answers with succeeds. A link must never
        // pass arguments.
        setShellHandler([this, succeeds](const QString &target, const QString &arguments) {
            opened.append(target);
            EXPECT_TRUE(arguments.isEmpty());
            return succeeds;
        });
    }
    // Removes the handler, because its lambda captures this and must not be reached once the
    // object is gone.
    ~RecordingShell() { setShellHandler({}); }

    QStringList opened;
};

} // namespace

TEST(Hyperlink, LooksLikeALinkAndTurnsItalicWhileHovered)
{
    THyperLink link(QStringLiteral("www.example.com"));
    EXPECT_TRUE(link.font().bold());
    EXPECT_TRUE(link.font().underline());
    EXPECT_FALSE(link.font().italic());
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(link.autoFillBackground());

    // Hovering turns the font italic and leaves it bold; leaving undoes only the italic, and the
    // underline remains.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&link, &enter);
    EXPECT_TRUE(link.font().italic());
    EXPECT_TRUE(link.font().bold());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&link, &leave);
    EXPECT_FALSE(link.font().italic());
    EXPECT_TRUE(link.font().underline());
}

TEST(Hyperlink, ClickOpensTheAddressOrReportsWhy)
{
    // opened lists the targets the shell must receive, message is the one error dialog expected,
    // if any, and handlerRuns counts clicked emissions.
    struct Case {
        const char *url;
        bool shellSucceeds;
        bool handlerConnected;
        QStringList opened;
        std::optional<Message> message;
        int handlerRuns;
    };
    const Message noUrl{QStringLiteral("Fehler"), QStringLiteral("Keine URL angegeben!"), MessageIcon::Error};
    const Message noBrowser{QStringLiteral("Fehler!"), QStringLiteral("Konnte keinen Internet-Browser finden!"),
                            MessageIcon::Error};
    const Case cases[] = {
        {"https://www.example.com/scores", true, false, {QStringLiteral("https://www.example.com/scores")}, {}, 0},
        {"https://www.example.com/scores", true, true, {QStringLiteral("https://www.example.com/scores")}, {}, 0},
        {"www.example.com", true, false, {QStringLiteral("http://www.example.com")}, {}, 0},
        {"https://www.example.com", false, false, {QStringLiteral("https://www.example.com")}, noBrowser, 0},
        {"", true, false, {}, noUrl, 0},
        {"", true, true, {}, {}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.url) + (c.handlerConnected ? " with handler" : ""));
        // A new shell and recorder for each case, dropped at the end of the iteration.
        RecordingShell shell(c.shellSucceeds);
        MessageRecorder messages;
        THyperLink link(QStringLiteral("Highscores online"));
        link.setUrl(QString::fromLatin1(c.url));
        int handlerRuns = 0;
        if (c.handlerConnected)
            QObject::connect(&link, &THyperLink::clicked, [&handlerRuns] { ++handlerRuns; });

        QTest::mouseClick(&link, Qt::LeftButton);

        EXPECT_EQ(shell.opened, c.opened);
        EXPECT_EQ(handlerRuns, c.handlerRuns);
        // ASSERT, so first() is never called on an empty list.
        ASSERT_EQ(messages.messages().size(), c.message ? 1 : 0);
        if (c.message) {
            const Message &shown = messages.messages().first();
            EXPECT_EQ(shown.caption, c.message->caption);
            EXPECT_EQ(shown.text, c.message->text);
            EXPECT_EQ(shown.icon, MessageIcon::Error);
        }
    }
}

TEST(Hyperlink, PressAndReleaseElsewhereIsNoClick)
{
    RecordingShell shell(true);
    THyperLink link(QStringLiteral("www.example.com"));
    link.setUrl(QStringLiteral("https://www.example.com"));
    link.resize(120, 20);
    // The release at x=300 is outside the 120-wide link, and the right button does not count, so
    // neither pair opens anything.
    QTest::mousePress(&link, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&link, Qt::LeftButton, {}, QPoint(300, 5));
    QTest::mousePress(&link, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&link, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(shell.opened.isEmpty());
}
