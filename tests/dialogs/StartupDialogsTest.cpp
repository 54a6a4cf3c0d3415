// The language chooser, the splash window and the about box.
#include "ModalDriver.h"
#include "platform/MessageRecorder.h"
#include "platform/Shell.h"
#include "dialogs/ClickableImage.h"
#include "services/GameFiles.h"
#include "services/HelpCommands.h"
#include "dialogs/UnitSplash.h"
#include "dialogs/UnitSprachDialog.h"
#include "dialogs/UnitUeber.h"
#include "services/multilang.h"
#include "widgets/Hyperlink.h"
#include "widgets/kvbutton.h"
#include "widgets/label90.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Sets the language for one test and puts back the one before.
struct LanguageIs {
    // The global Language is saved before it is overwritten, so the destructor puts back exactly
    // the value that was active when this object was made. A fresh instance in each loop pass or
    // block therefore starts every case from the outer value.
    explicit LanguageIs(int language) : previous(Language) { Language = language; }
    ~LanguageIs() { Language = previous; }
    int previous;
};

// Records what the shell is asked to open and answers with `opens`.
struct ShellRecorder {
    explicit ShellRecorder(bool opens = true)
    {
        // The handler captures `this`, so the recorder must live longer than every shell call made
        // while it is installed. The second argument is ignored. Returning `opens` lets a test
        // make each open report success or failure.
        setShellHandler([this, opens](const QString &target, const QString &) {
            targets.append(target);
            return opens;
        });
    }
    // An empty handler is installed so that no later call reaches the destroyed recorder.
    ~ShellRecorder() { setShellHandler({}); }
    QStringList targets;
};

void clickLeft(QWidget *widget)
{
    // The point is in the widget's own coordinates, and the click has no keyboard modifiers.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace

TEST(LanguageChooser, FlagsChooseAndAnyOtherCloseMeansGerman)
{
    // One chooser serves all cases, so each showing must reset the choice by itself. A US flag
    // choice followed by Escape must still give German.
    TformsprachDialog chooser;
    EXPECT_EQ(chooser.Image1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(chooser.Image1->size(), QSize(60, 37));

    const struct {
        const char *how;
        ModalDriver::Action close;
        int expected;
    } cases[] = {
        {"US flag", [&](QWidget *) { clickLeft(chooser.Image2); }, 2},
        {"German flag", [&](QWidget *) { clickLeft(chooser.Image1); }, 1},
        // After an English choice, closing another way falls back to German again.
        {"US flag again", [&](QWidget *) { clickLeft(chooser.Image2); }, 2},
        {"Escape", [](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); }, 1},
        {"closed by the window manager", [](QWidget *modal) { modal->close(); }, 1},
    };
    // A new driver per case means that shown() holds only the windows of this one ShowModal call,
    // and it must list the chooser's object name exactly once.
    for (const auto &c : cases) {
        ModalDriver driver;
        driver.then(c.close);
        // ShowModal returns 2 for English and 1 for German, whatever way the window was closed.
        EXPECT_EQ(chooser.ShowModal(), c.expected) << c.how;
        EXPECT_EQ(driver.shown(), QStringList{QStringLiteral("formsprachDialog")}) << c.how;
    }
}

TEST(Splash, ShowsTheFramedPictureAndClosesItselfAfterThreeSeconds)
{
    TformSplash splash;
    // The 306 by 230 picture placed at (3, 3) leaves a 3-pixel frame on every side, so the window
    // is 6 pixels larger in each direction.
    EXPECT_EQ(splash.size(), QSize(306 + 6, 230 + 6));
    EXPECT_EQ(splash.Image1->geometry(), QRect(3, 3, 306, 230));
    // The close timer is idle until ShowSplash is called, so the three seconds are counted from
    // the call and not from construction.
    EXPECT_FALSE(splash.closetimer->isActive());

    QElapsedTimer elapsed;
    elapsed.start();
    splash.ShowSplash();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Another window taking the focus does not close it early.
    QWidget other;
    other.show();
    other.activateWindow();
    QTest::qWait(500);
    EXPECT_TRUE(splash.isVisible());
    // qWaitFor polls for up to 10 seconds. The elapsed check makes sure the window did not close
    // before three seconds had passed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !splash.isVisible(); }, 10000));
    EXPECT_GE(elapsed.elapsed(), 3000);
}

TEST(AboutBox, CaptionsFollowTheLanguage)
{
    TformUeber about;
    const struct {
        int language;
        const char16_t *title, *date, *close, *help, *catalogue;
    } cases[] = {
        {1, u"Über...", u"13.10.2016", u"Schließen", u"Hilfe", u"Produktkatalog (PDF)"},
        {2, u"About...", u"10/13/2016", u"Close", u"Help", u"Product catalogue (PDF, German)"},
    };
    for (const auto &c : cases) {
        LanguageIs language(c.language);
        // The captions are set again after each language change, and the same box is checked in
        // German and then in English.
        about.setCaptions();
        // The title and the side label drop the menu item's accelerator; the table keeps it.
        EXPECT_EQ(GetText(TextId::About).count(QLatin1Char('&')), 1);
        EXPECT_EQ(about.windowTitle(), QString::fromUtf16(c.title));
        // The vertical label's caption is the title with a single leading space.
        EXPECT_EQ(about.Label901->caption(), QLatin1Char(' ') + QString::fromUtf16(c.title));
        EXPECT_EQ(about.Label1->text(), QStringLiteral("Orelode 1.52"));
        EXPECT_EQ(about.Label5->text(), QString::fromUtf16(c.date));
        EXPECT_EQ(about.Label2->text(), GetText(TextId::LatestVersionAt));
        EXPECT_EQ(about.Label3->text(), GetText(TextId::AGameBy));
        EXPECT_EQ(about.KVButton1->caption(), QString::fromUtf16(c.close));
        EXPECT_EQ(about.KVButton2->caption(), QString::fromUtf16(c.help));
        EXPECT_EQ(about.KVButton3->caption(), QString::fromUtf16(c.catalogue));
    }
    EXPECT_EQ(about.size(), QSize(527, 391));
    EXPECT_EQ(about.HyperLink1->text(), about.HyperLink1->url());
}

TEST(AboutBox, ButtonsOpenHelpCatalogueAndWebSiteThenClose)
{
    LanguageIs english(2);
    MessageRecorder messages;
    ShellRecorder shell;
    TformUeber about;
    ModalDriver driver;
    // All four steps run inside the modal loop: Help, then the catalogue, then the link, and
    // Escape last closes the box.
    driver.then([&](QWidget *) {
        about.KVButton2->click();
        about.KVButton3->click();
        clickLeft(about.HyperLink1);
        QTest::keyClick(&about, Qt::Key_Escape);
    });
    about.ShowModal();
    EXPECT_FALSE(about.isVisible());
    // The shell was called in click order. It answered true every time, so no message box was
    // shown.
    EXPECT_EQ(shell.targets, (QStringList{helpIndexPath(), cataloguePath(), QStringLiteral("http://www.kerv-software.de")}));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST(HelpCommands, OpenTheGamesFilesInTheCurrentLanguage)
{
    // The folder uses native separators and ends in a separator, so each expected path is the
    // folder followed by a relative name.
    const QString folder = QDir::toNativeSeparators(gameFilesFolder() + QLatin1Char('/'));
    const QString separator = QDir::separator();
    ShellRecorder shell;
    MessageRecorder messages;
    {
        LanguageIs german(1);
        OpenHelp();
        OpenCatalogue();
        OpenWebSite();
    }
    {
        LanguageIs english(2);
        OpenHelp();
    }
    EXPECT_EQ(shell.targets, (QStringList{folder + QStringLiteral("hilfe") + separator + QStringLiteral("index.html"),
                                          folder + QStringLiteral("kerv-produkte.pdf"),
                                          QStringLiteral("http://www.kerv-software.de"),
                                          folder + QStringLiteral("hilfeen") + separator + QStringLiteral("index.html")}));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST(HelpCommands, WhatCannotBeOpenedIsExplainedInTheGamesLanguage)
{
    // The shell refuses every target, so each of the three commands must show exactly one message.
    ShellRecorder shell(false);
    MessageRecorder messages;
    const struct {
        int language;
        const char16_t *help, *catalogue, *site;
    } cases[] = {
        {1, u"Die Hilfe konnte nicht geöffnet werden.", u"Der Produktkatalog konnte nicht geöffnet werden.",
         u"Die Webseite http://www.kerv-software.de konnte nicht geöffnet werden."},
        {2, u"Could not open the help.", u"Could not open product catalogue.",
         u"Could not open the website http://www.kerv-software.de."},
    };
    for (const auto &c : cases) {
        LanguageIs language(c.language);
        // Cleared for each language, so the size check counts only this pass's three messages.
        messages.clear();
        OpenHelp();
        OpenCatalogue();
        OpenWebSite();
        ASSERT_EQ(messages.messages().size(), 3);
        const QString firstLines[] = {QString::fromUtf16(c.help), QString::fromUtf16(c.catalogue), QString::fromUtf16(c.site)};
        for (int i = 0; i < 3; ++i) {
            const Message &shown = messages.messages()[i];
            EXPECT_EQ(shown.caption, GetText(TextId::ErrorCaption));
            // Only the text before the first '\r' is compared. For example, "A\rB" gives "A".
            EXPECT_EQ(shown.text.section(QLatin1Char('\r'), 0, 0), firstLines[i]);
            EXPECT_EQ(shown.icon, MessageIcon::Information);
        }
    }
}
