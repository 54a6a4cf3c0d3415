// The Help menu on a desktop that has no program for web pages or addresses: F1 and "Webseite
// öffnen" tell the player so, in the game's language, instead of doing nothing.
#include "WindowFixture.h"

#include "window/MainActions.h"

#include <QFile>
#include <QTest>

namespace {

// No program to hand pages or addresses to while it lives: an empty PATH and no BROWSER.
struct DesktopWithoutHandlers {
    DesktopWithoutHandlers()
        : path(qgetenv("PATH")), browser(qgetenv("BROWSER"))
    {
        qputenv("PATH", QFile::encodeName(makeTestFolder(QStringLiteral("no-programs"))));
        qunsetenv("BROWSER");
    }
    ~DesktopWithoutHandlers()
    {
        qputenv("PATH", path);
        if (!browser.isEmpty())
            qputenv("BROWSER", browser);
    }
    QByteArray path, browser;
};

} // namespace

TEST_F(WindowTest, HelpAndWebSiteExplainWhatCannotBeOpened)
{
    // The address reaches the desktop and finds no browser; the help pages are not beside the
    // test program either, which a player meets the same way.
    DesktopWithoutHandlers desktop;
    show();
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    QTest::keyClick(form().windowHandle(), Qt::Key_F1);
    form().actions().aWebseite->trigger();
    form().actions().aEnglisch->trigger();
    form().actions().aHilfe->trigger();

    const QStringList firstLines = [this] {
        QStringList lines;
        for (const QString &box : messages.boxes())
            lines << box.section(QLatin1Char('\r'), 0, 0);
        return lines;
    }();
    EXPECT_EQ(firstLines, (QStringList{"Allgemeiner Fehler|Die Hilfe konnte nicht geöffnet werden.",
                                       "Allgemeiner Fehler|Die Webseite http://www.kerv-software.de konnte nicht geöffnet werden.",
                                       "Common error|Could not open the help."}));
}
