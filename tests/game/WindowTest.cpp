// The main window's start-up and closing: settings read at creation and first showing (with
// fallbacks for values that are not numbers), the language chooser, the layout, and the close
// question with what closing saves.
#include "WindowFixture.h"

#include "game/BoardGeometry.h"
#include "window/CoverForm.h"
#include "window/MainActions.h"
#include "window/PaintBox.h"
#include "window/StatusDisplays.h"
#include "highscore/Highscore.h"
#include "dialogs/ClickableImage.h"
#include "dialogs/UnitSprachDialog.h"
#include "services/multilang.h"
#include "services/settings.h"

#include <QAction>
#include <QMenu>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

TEST_F(WindowTest, SettingsThatAreNotNumbersFallBackToTheDefaults)
{
    // Neither colour value is a number, "blau" having no digit and "12x" trailing letters, so both
    // must fall back to the defaults.
    EXPECT_TRUE(WriteSetting("higrufarbe1", "blau"));
    EXPECT_TRUE(WriteSetting("higrufarbe2", "12x"));
    EXPECT_TRUE(WriteSetting("sprache", "deutsch"));
    // An unreadable language is asked for again; the chooser's US flag answers.
    int chooserShown = 0;
    // This is registered before show(), since the chooser opens during the first showing and would
    // block it.
    whenModalOpens([&](QWidget *dialog) {
        auto *chooser = qobject_cast<TformsprachDialog *>(dialog);
        ASSERT_NE(chooser, nullptr);
        ++chooserShown;
        // Image2 answers language 2, which is then stored as "2" and turns the menus English.
        QTest::mouseClick(chooser->Image2, Qt::LeftButton);
    });
    show();
    EXPECT_EQ(chooserShown, 1);
    EXPECT_EQ(form().colour1(), DefaultColour1);
    EXPECT_EQ(form().colour2(), DefaultColour2);
    EXPECT_EQ(Language, 2);
    EXPECT_EQ(ReadSetting("sprache"), "2");
    EXPECT_EQ(form().actions().menuDatei->title(), "&File");
    // No backdrop setting was written, so the backdrop stays off.
    EXPECT_FALSE(form().coverActive());
}

TEST_F(WindowTest, StoredSettingsAreUsedWithoutAsking)
{
    EXPECT_TRUE(WriteSetting("sprache", "2"));
    EXPECT_TRUE(WriteSetting("higrufarbe1", "255"));
    EXPECT_TRUE(WriteSetting("guid", "{11111111-2222-3333-4444-555555555555}"));
    // A readable language means no chooser, and nothing here answers a modal dialog.
    show();
    EXPECT_EQ(Language, 2);
    EXPECT_EQ(form().colour1(), 255);
    // An existing identifier is kept as it was.
    EXPECT_EQ(ReadSetting("guid"), "{11111111-2222-3333-4444-555555555555}");
    // "sound" is "0": silent, unchecked.
    EXPECT_FALSE(form().actions().aSounds->isChecked());
    EXPECT_FALSE(form().sounds().SoundPlayerReady());
}

TEST_F(WindowTest, FirstStartMakesAnInstallationIdentifier)
{
    show();
    // Braces around uppercase hex groups of 8, 4, 4, 4 and 12 digits.
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$")
                    .match(ReadSetting("guid"))
                    .hasMatch())
        << ReadSetting("guid").toStdString();
}

TEST_F(WindowTest, FirstShowingLaysOutTheBoardAndTheBarBelowIt)
{
    show();
    const TPaintBox *paintBox = form().paintBox();
    const StatusDisplays &d = form().displays();
    EXPECT_EQ(paintBox->pos(), QPoint(31, 8));
    EXPECT_EQ(paintBox->height(), 361);
    // The client is the paint area plus 25 and 14 pixels of margin. The bar takes the paint area's
    // width and sits 5 pixels below it.
    EXPECT_EQ(form().centralWidget()->width(), paintBox->width() + 25 + 14);
    EXPECT_EQ(d.Shape1->width(), paintBox->width());
    EXPECT_EQ(d.Shape1->y(), paintBox->y() + paintBox->height() + 5);
    // The score read-out ends 5 pixels short of the paint area's right edge.
    EXPECT_EQ(d.KVSiebenSeg21->x() + d.KVSiebenSeg21->width(), paintBox->x() + paintBox->width() - 5);
    EXPECT_EQ(form().boardView().size(), paintBox->size());
    EXPECT_EQ(form().windowTitle(), "Orelode 1.52");
    EXPECT_EQ(d.KVSiebenSeg22->wert(), game().ColumnsDelivered);
    EXPECT_EQ(d.levellabel->text(), "Stufe 1");
    // The board is painted: not a black paint area.
    const QImage frame = paintBox->frame();
    ASSERT_FALSE(frame.isNull());
    // The sample point lies inside the stone of column 1, row 10.
    EXPECT_NE(QColor(frame.pixel(stoneLeft(1) + 15, stoneTop(10) + 16)), QColor(Qt::black));
}

TEST_F(WindowTest, ClosingARunningGameAsksAndSavesOnlyWhenAllowed)
{
    show();
    form().actions().aNeuesspiel->trigger();
    ASSERT_EQ(game().GameState, gsPlaying);

    // Answering No makes close() return false and leaves the window open; exactly one question was
    // shown, with the exit text and the question caption.
    messages.queueAnswer(MessageAnswer::No);
    EXPECT_FALSE(form().close());
    EXPECT_TRUE(form().isVisible());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, GetText(TextId::ConfirmExit));
    EXPECT_EQ(messages.messages()[0].caption, GetText(TextId::QuestionCaption));
    // Refusing to close writes no highscore file.
    EXPECT_FALSE(QFileInfo::exists(highscoreFilePath()));

    messages.queueAnswer(MessageAnswer::Yes);
    // Answering Yes lets the close go through, and it writes the highscore table and the backdrop
    // and colour settings.
    EXPECT_TRUE(form().close());
    EXPECT_EQ(QFileInfo(highscoreFilePath()).size(), HighscoreTableSize);
    EXPECT_EQ(ReadSetting("higruabdeck"), "0");
    EXPECT_EQ(ReadSetting("higrufarbe1"), QString::number(DefaultColour1));
    EXPECT_EQ(ReadSetting("higrufarbe2"), QString::number(DefaultColour2));
}

TEST_F(WindowTest, ClosingAnIdleWindowAsksNothing)
{
    show();
    EXPECT_TRUE(form().close());
    // Without a running game no question is asked, but the highscore file is still written.
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(highscoreFilePath()));
}
