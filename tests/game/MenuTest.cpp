// The main window's menu: captions in both languages, the file dialogs' titles and filters, the
// enabling that follows the game, saving and loading through the dialogs, the backdrop and the
// boss key.
#include "WindowFixture.h"

#include "window/BossKey.h"
#include "window/CoverForm.h"
#include "window/MainActions.h"
#include "window/StatusDisplays.h"
#include "services/multilang.h"
#include "services/settings.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>

TEST_F(WindowTest, SwitchingToEnglishInLevelThreeRelabelsMenusAndLevel)
{
    show();
    startPlaying({}, 3);
    MainActions &a = form().actions();
    EXPECT_EQ(a.menuDatei->title(), "&Datei");
    EXPECT_EQ(form().displays().levellabel->text(), "Stufe 3");
    EXPECT_TRUE(a.aDeutsch->isChecked());

    // The action is triggered rather than the handler called, so the checkable pair
    // aDeutsch/aEnglisch is covered too: checking English must leave German unchecked.
    a.aEnglisch->trigger();
    EXPECT_EQ(Language, 2);
    EXPECT_EQ(ReadSetting("sprache"), "2");
    EXPECT_EQ(a.menuDatei->title(), "&File");
    EXPECT_EQ(a.menuAnsicht->title(), "&View");
    EXPECT_EQ(a.aNeuesspiel->text(), "New Game");
    EXPECT_EQ(a.aSpielladen->text(), "&Open game...");
    EXPECT_TRUE(a.aEnglisch->isChecked());
    EXPECT_FALSE(a.aDeutsch->isChecked());
    EXPECT_EQ(form().displays().levellabel->text(), "Level 3");
    EXPECT_EQ(form().displays().Label1->text(), "of");
    EXPECT_EQ(form().displays().Label6->text(), "Score");
    // The label stays centred under the display of the level's columns.
    const QLabel *level = form().displays().levellabel;
    const QWidget *display = form().displays().KVSiebenSeg23;
    // Both centres use integer halving of the widths, so a difference of one pixel is allowed.
    EXPECT_LE(std::abs((level->x() + level->width() / 2) - (display->x() + display->width() / 2)), 1);

    // Switching back restores the German captions and stores "1", so the relabelling works in both
    // directions and not only away from the start-up language.
    a.aDeutsch->trigger();
    EXPECT_EQ(a.menuExtras->title(), "E&xtras");
    EXPECT_EQ(a.aPause->text(), "Pause");
    EXPECT_EQ(form().displays().levellabel->text(), "Stufe 3");
    EXPECT_EQ(ReadSetting("sprache"), "1");
}

TEST_F(WindowTest, FileDialogsTakeTheirTitlesAndFiltersFromTheTextTable)
{
    show();
    // The open filter has a blank before the bar, the save filter has none.
    EXPECT_EQ(form().openFilter(), "Orelode-Spiele (*.ors) |*.ors");
    EXPECT_EQ(form().saveFilter(), "Orelode-Spiele (*.ors)|*.ors");
    EXPECT_EQ(form().OpenDialog1->windowTitle(), "Spiel laden...");
    EXPECT_EQ(form().SaveDialog1->windowTitle(), "Spiel speichern...");
    // The dialog's filter list holds only the part before the bar; the "|*.ors" tail of the filter
    // string does not appear in it.
    EXPECT_EQ(form().OpenDialog1->nameFilters(), QStringList{"Orelode-Spiele (*.ors)"});

    // The handler is called directly, without the action; the filters and the save dialog's title
    // still follow it.
    form().aEnglischExecute();
    EXPECT_EQ(form().openFilter(), "Orelode games (*.ors) |*.ors");
    EXPECT_EQ(form().saveFilter(), "Orelode games (*.ors)|*.ors");
    EXPECT_EQ(form().SaveDialog1->windowTitle(), "Save game...");
}

TEST_F(WindowTest, SaveAndAbortAndPauseAreEnabledOnlyWhileAGameRuns)
{
    show();
    MainActions &a = form().actions();
    for (QAction *action : {a.aSpielspeichern, a.aSpielabbruch, a.aPause})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();

    // No question is queued here, since starting from idle has no running game to throw away.
    a.aNeuesspiel->trigger();
    EXPECT_EQ(game().GameState, gsPlaying);
    for (QAction *action : {a.aSpielspeichern, a.aSpielabbruch, a.aPause})
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    a.aPause->trigger();
    EXPECT_TRUE(game().Paused);
    EXPECT_TRUE(a.aPause->isChecked());

    // Aborting asks for confirmation, so Yes is queued before the trigger; afterwards pause must
    // be both disabled and unchecked.
    messages.queueAnswer(MessageAnswer::Yes);
    a.aSpielabbruch->trigger();
    EXPECT_EQ(game().GameState, gsIdle);
    EXPECT_FALSE(a.aPause->isEnabled());
    EXPECT_FALSE(a.aPause->isChecked());
}

TEST_F(WindowTest, DeathMatchShowsItsNameInsteadOfTheLevel)
{
    show();
    form().actions().aDeathmatch->trigger();
    // Death match puts a marker in ColumnsOfLevel instead of a count; the seven-segment display
    // shows that marker while the label shows the mode's name instead of "Stufe n".
    EXPECT_EQ(game().ColumnsOfLevel, DeathMatchMarker);
    EXPECT_EQ(form().displays().levellabel->text(), "Auf Leben und Tod");
    EXPECT_EQ(form().displays().KVSiebenSeg23->wert(), DeathMatchMarker);
}

namespace {

// Types the name into the dialog's name field and presses its OK button, as a user does.
void typeFileName(QFileDialog *dialog, const QString &file)
{
    // The name field is found by its object name; ASSERT_NE inside this void helper returns only
    // from the helper, leaving the dialog open when the field is missing.
    auto *nameField = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nameField, nullptr);
    nameField->setText(file);
    static_cast<QDialog *>(dialog)->accept();
}

} // namespace

TEST_F(WindowTest, AGameSavedThroughTheDialogLoadsBackThroughTheOtherOne)
{
    show();
    startPlaying({"RGB", "XRG", "GGX"}, 3);
    game().Score = 12345;
    const QString folder = makeTestFolder("saves");
    const QString file = folder + "/game.ors";

    // The handler is registered before the trigger because the dialog runs modally and the trigger
    // returns only after it closes.
    whenModalOpens([&](QWidget *dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
        ASSERT_EQ(fileDialog, form().SaveDialog1);
        typeFileName(fileDialog, file);
    });
    form().actions().aSpielspeichern->trigger();
    ASSERT_TRUE(QFileInfo::exists(file));
    // A save of this three-row game at level 3 takes 356 bytes, so any change to the file layout
    // shows up here.
    EXPECT_EQ(QFileInfo(file).size(), 356);

    // The saved board is captured before a one-row game replaces it, so the loaded board can be
    // compared with what was saved.
    const QStringList saved = boardPicture(game().board);
    startPlaying({"XXXX"}, 1);
    game().Score = 5;
    messages.queueAnswer(MessageAnswer::Yes);  // throw the running game away
    whenModalOpens([&](QWidget *dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
        ASSERT_EQ(fileDialog, form().OpenDialog1);
        typeFileName(fileDialog, file);
    });
    form().actions().aSpielladen->trigger();
    EXPECT_EQ(boardPicture(game().board), saved);
    EXPECT_EQ(game().Score, 12345);
    EXPECT_EQ(game().Level, 3);
    EXPECT_EQ(form().displays().KVSiebenSeg21->wert(), 12345);
    EXPECT_EQ(form().displays().levellabel->text(), "Stufe 3");
    // Only the abort confirmation was shown; the load itself raises no message.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, GetText(TextId::ConfirmAbort));
}

TEST_F(WindowTest, BackdropGradientRunsFromTheFirstColourToTheSecondAndSwaps)
{
    // Band colours: c1 + (c2 - c1) / 256 · i per component, truncated.
    struct Case { int c1, c2, band; QColor expected; };
    // In the last case the colour values hold red in their lowest byte: red is 255 + (0 − 255) /
    // 256 · 1 = 254.004, truncated to 254.
    const Case cases[] = {
        {DefaultColour1, DefaultColour2, 0, QColor(0, 0, 255)},
        {DefaultColour1, DefaultColour2, 128, QColor(127, 127, 127)},
        {DefaultColour1, DefaultColour2, 255, QColor(254, 254, 0)},
        {0x0000FF, 0x000000, 1, QColor(254, 0, 0)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(coverBandColour(c.c1, c.c2, c.band), c.expected) << c.band;
    // With 1024 pixels each band is 1024 / 256 = 4 high, so band 1 starts at 4; with 600 pixels
    // band 255 starts at 600 · 255 / 256 = 597.6, truncated to 597.
    EXPECT_EQ(coverBandTop(1, 1024), 4);
    EXPECT_EQ(coverBandTop(255, 600), 597);

    EXPECT_TRUE(WriteSetting("higrufarbe1", QString::number(0x0000FF)));  // red
    EXPECT_TRUE(WriteSetting("higrufarbe2", QString::number(0x00FF00)));  // green
    EXPECT_TRUE(WriteSetting("higruabdeck", "1"));
    show();
    ASSERT_TRUE(form().coverActive());
    EXPECT_TRUE(form().actions().aAbdecken->isChecked());
    QImage picture = form().coverForm()->grab().toImage();
    // The top row is band 0, pure red; the bottom row is band 255, where green reaches only 255 /
    // 256 · 255 = 254.004, truncated to 254.
    EXPECT_EQ(QColor(picture.pixel(5, 0)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(picture.pixel(5, picture.height() - 1)), QColor(0, 254, 0));

    // The swap exchanges the two colours, so the top row turns green.
    form().aFarbentauschExecute();
    picture = form().coverForm()->grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(5, 0)), QColor(0, 255, 0));

    // Turning the backdrop off destroys the cover form instead of only hiding it, so coverForm()
    // returns null.
    form().actions().aAbdecken->trigger();
    EXPECT_FALSE(form().coverActive());
    EXPECT_EQ(form().coverForm(), nullptr);
}

TEST_F(WindowTest, BossKeyHidesAndPausesUntilQWEIsTyped)
{
    show();
    startPlaying({});
    // The boss key hides the window and pauses the game, setting the pause mark as well.
    form().actions().aBosstaste->trigger();
    EXPECT_TRUE(form().bossMode());
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(game().Paused);
    EXPECT_TRUE(form().actions().aPause->isChecked());

    // q, e, w is not the sequence; q, w, e is, also after other keys.
    for (quint16 scanCode : {0x10, 0x12, 0x11, 0x1E, 0x10, 0x11})
        form().bossKey().keyDown(scanCode);
    EXPECT_FALSE(form().isVisible());
    // 0x12 (e) after 0x10 (q) and 0x11 (w) completes the sequence, even though an out-of-order q,
    // e, w and an unrelated key came first.
    form().bossKey().keyDown(0x12);
    EXPECT_FALSE(form().bossMode());
    EXPECT_TRUE(form().isVisible());
    // Leaving boss mode resumes the game and clears the pause mark.
    EXPECT_FALSE(game().Paused);
    EXPECT_FALSE(form().actions().aPause->isChecked());
}
