// The highscore list and the name dialog, driven as the player would.
#include "ModalDriver.h"
#include "TestEnvironment.h"
#include "highscore/EnterHighscore.h"
#include "highscore/Highscore.h"
#include "highscore/UnitHigh.h"
#include "highscore/UnitName.h"
#include "platform/Clock.h"
#include "platform/MessageRecorder.h"
#include "services/multilang.h"
#include "widgets/Hyperlink.h"
#include "widgets/kvbutton.h"
#include "widgets/label90.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Sets the global Language for one scope and puts the previous value back in the destructor, so a
// failing expectation inside a loop still leaves later cases and tests with the old language.
struct LanguageIs {
    explicit LanguageIs(int language) : previous(Language) { Language = language; }
    ~LanguageIs() { Language = previous; }
    int previous;
};

// A table of its own file in a fresh folder, starting with the ten default places (10 .. 1).
struct Table {
    // The table is loaded here because the dialogs read places from it; nothing reaches the file
    // unless a test calls SaveHighscore.
    explicit Table(const QString &name) : table(QDir(makeTestFolder(name)).filePath(QStringLiteral("highscore.dat")))
    {
        table.LoadHighscore();
    }
    Highscore table;
};

// Rows are zero-based, so row 0 is place 1; the columns follow the header order checked in the
// captions test: 0 place, 1 name, 2 score, 3 level, 4 date.
QString cell(const TformHigh &dialog, int row, int column)
{
    return dialog.ListView1->item(row, column)->text();
}

// Only the name cell (column 1) is inspected, and a row counts as lit only when both the green
// background and the white text are set.
bool isGreen(const TformHigh &dialog, int row)
{
    const QTableWidgetItem *item = dialog.ListView1->item(row, 1);
    return item->background().color() == QColor(0, 0x80, 0) && item->foreground().color() == QColor(Qt::white);
}

// Gives one-based place numbers, not row indexes, so {1, 2} means the top two places.
QList<int> greenRows(const TformHigh &dialog)
{
    QList<int> rows;
    for (int row = 0; row < dialog.ListView1->rowCount(); ++row) {
        if (isGreen(dialog, row))
            rows.append(row + 1);
    }
    return rows;
}

// Used to compare the whole list before and after a delete.
QStringList names(const TformHigh &dialog)
{
    QStringList all;
    for (int row = 0; row < dialog.ListView1->rowCount(); ++row)
        all.append(cell(dialog, row, 1));
    return all;
}

} // namespace

// Three inserts into the ten defaults (10 .. 1 points) push out the defaults with 3, 2 and 1
// points.
TEST(HighscoreList, RowsShowThePlacesAndLightUpEqualScores)
{
    Table t(QStringLiteral("list-rows"));
    t.table.InsertHighscore(QStringLiteral("Anna"), 500, 4);
    t.table.InsertHighscore(QStringLiteral("Jörg"), 20, 2);
    t.table.InsertHighscore(QStringLiteral("Ben"), 500, 6);   // ties in below Anna
    TformHigh dialog(t.table);
    // Every change to the table is followed by refresh before any cell is read.
    dialog.refresh();

    ASSERT_EQ(dialog.ListView1->rowCount(), 10);
    ASSERT_EQ(dialog.ListView1->columnCount(), 5);
    // The date cell is checked against the stored entry's own dateText, since this test sets no
    // clock or locale.
    const THighscoreEntry first = t.table.place(1);
    EXPECT_EQ(cell(dialog, 0, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(dialog, 0, 1), QStringLiteral("Anna"));
    EXPECT_EQ(cell(dialog, 0, 2), QStringLiteral("500"));
    EXPECT_EQ(cell(dialog, 0, 3), QStringLiteral("4"));
    EXPECT_EQ(cell(dialog, 0, 4), first.dateText());
    EXPECT_EQ(cell(dialog, 2, 1), QStringLiteral("Jörg"));
    EXPECT_EQ(cell(dialog, 9, 0), QStringLiteral("10"));
    // Place 10 now holds the default entry with 4 points, the lowest one left after the three
    // inserts.
    EXPECT_EQ(cell(dialog, 9, 2), QStringLiteral("4"));
    // The last entry scored 500, and both rows with 500 light up: the highlight marks every place
    // equal to the last entered score, not only the row just inserted.
    EXPECT_EQ(greenRows(dialog), (QList<int>{1, 2}));

    // A new game resets the last score: the list shows no highlight until the next entry.
    t.table.LastEnteredScore = 0;
    // With the last score at 0, no row matches, so nothing is lit.
    dialog.refresh();
    EXPECT_TRUE(greenRows(dialog).isEmpty());
    t.table.InsertHighscore(QStringLiteral("Cleo"), 20, 3);
    dialog.refresh();
    // The new 20 sorts in below the earlier 20 at place 3, so places 3 and 4 light up and the new
    // name sits in row 3, which is place 4.
    EXPECT_EQ(greenRows(dialog), (QList<int>{3, 4}));
    EXPECT_EQ(cell(dialog, 3, 1), QStringLiteral("Cleo"));
}

TEST(HighscoreList, DeleteAsksWithNoAsDefault)
{
    MessageRecorder messages;
    Table t(QStringLiteral("list-delete"));
    t.table.InsertHighscore(QStringLiteral("Anna"), 500, 4);
    // Saved first so the file exists: the No answer must leave it on disk and the Yes answer must
    // remove it.
    ASSERT_TRUE(t.table.SaveHighscore());
    TformHigh dialog(t.table);
    dialog.refresh();
    const QStringList before = names(dialog);

    // The answer is queued before the click that asks the question; the recorder hands it back and
    // keeps the message for the checks below.
    messages.queueAnswer(MessageAnswer::No);
    // KVButton2 is the delete button, as its caption in the captions test shows.
    dialog.KVButton2->click();
    ASSERT_EQ(messages.messages().size(), 1);
    const Message &question = messages.messages().first();
    EXPECT_EQ(question.caption, GetText(TextId::QuestionCaption));
    EXPECT_EQ(question.text, GetText(TextId::ConfirmDeleteHighscore));
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.defaultAnswer, MessageAnswer::No);
    EXPECT_EQ(names(dialog), before);
    EXPECT_TRUE(QFile::exists(t.table.filePath()));

    messages.queueAnswer(MessageAnswer::Yes);
    dialog.KVButton2->click();
    // After deleting, all ten rows are defaults, and place 1 holds the highest default score, 10.
    EXPECT_EQ(names(dialog), QStringList(10, QStringLiteral("Noname")));
    EXPECT_EQ(cell(dialog, 0, 2), QStringLiteral("10"));
    EXPECT_FALSE(QFile::exists(t.table.filePath()));
}

TEST(HighscoreList, OpensModallyAndClosesWithEnterOrEscape)
{
    Table t(QStringLiteral("list-modal"));
    TformHigh dialog(t.table);
    // The dialog has a fixed size.
    EXPECT_EQ(dialog.size(), QSize(450, 314));
    EXPECT_EQ(dialog.hlInternet->url(), highscoreListUrl().toString());
    EXPECT_TRUE(dialog.hlInternet->url().endsWith(QStringLiteral("/highscore.php")));
    // The same dialog is shown twice, once closed with Return and once with Escape, and both must
    // end the modal showing.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // A fresh driver for each showing, so shown() lists only this showing's window.
        ModalDriver driver;
        driver.then([&](QWidget *modal) {
            // A table that was only loaded holds the defaults, so place 1 is a default name.
            EXPECT_EQ(dialog.ListView1->item(0, 1)->text(), QStringLiteral("Noname"));
            QTest::keyClick(modal, key);
        });
        dialog.ShowModal();
        EXPECT_EQ(driver.shown(), QStringList{QStringLiteral("formHigh")});
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(HighscoreDialogs, CaptionsFollowTheLanguageOnEveryShowing)
{
    Table t(QStringLiteral("captions"));
    TformHigh high(t.table);
    TformName name;
    // One row per language, 1 German and 2 English, with the texts expected for each.
    const struct {
        int language;
        const char16_t *highTitle, *deleteCaption, *link, *nameTitle, *congratulation, *upload, *proxy;
        QStringList columns;
    } cases[] = {
        {1, u"Bestenliste", u"Bestenliste löschen...", u"Bestenliste im Internet öffnen...", u"Spielername",
         u"Herzlichen Glückwunsch!", u"Jetzt hochladen", u"Proxy-Einstellungen",
         {"Platz", "Name", "Punkte", "Spielstufe", "Datum"}},
        {2, u"Hall of Fame", u"Delete highscore...", u"Open internet highscore...", u"Player's name",
         u"Congratulations!", u"Upload now", u"Proxy settings", {"Position", "Name", "Score", "Level", "Date"}},
    };
    for (const auto &c : cases) {
        // Scoped to the loop body, so the language is restored after each case.
        LanguageIs language(c.language);
        ModalDriver driver;
        // Two close actions, used in the order the windows appear: first the list, then the name
        // dialog.
        driver.then([](QWidget *modal) { modal->close(); });
        driver.then([](QWidget *modal) { modal->close(); });
        high.ShowModal();
        name.ShowForEntry();
        EXPECT_EQ(driver.shown(), (QStringList{QStringLiteral("formHigh"), QStringLiteral("formName")}));

        EXPECT_EQ(high.windowTitle(), QString::fromUtf16(c.highTitle));
        // The title strip's caption carries a leading blank before the title text.
        EXPECT_EQ(high.Label901->caption(), QLatin1Char(' ') + QString::fromUtf16(c.highTitle));
        EXPECT_EQ(high.KVButton1->caption(), GetText(TextId::Close));
        EXPECT_EQ(high.KVButton2->caption(), QString::fromUtf16(c.deleteCaption));
        EXPECT_EQ(high.hlInternet->text(), QString::fromUtf16(c.link));
        QStringList columns;
        for (int column = 0; column < 5; ++column)
            columns.append(high.ListView1->horizontalHeaderItem(column)->text());
        EXPECT_EQ(columns, c.columns);

        EXPECT_EQ(name.windowTitle(), QString::fromUtf16(c.nameTitle));
        EXPECT_EQ(name.Label901->caption(), QLatin1Char(' ') + QString::fromUtf16(c.nameTitle));
        EXPECT_EQ(name.Label2->text(), QString::fromUtf16(c.congratulation));
        EXPECT_EQ(name.Label3->text(), GetText(TextId::EarnedAPlace));
        EXPECT_EQ(name.Label1->text(), GetText(TextId::EnterYourName));
        EXPECT_EQ(name.Label4->text(), GetText(TextId::YourName));
        EXPECT_EQ(name.kvbHochladen->caption(), QString::fromUtf16(c.upload));
        EXPECT_EQ(name.btnProxy->caption(), QString::fromUtf16(c.proxy));
        EXPECT_EQ(name.KVButton1->caption(), QStringLiteral("OK"));
    }
}

TEST(NameDialog, ReturnsTheFieldHoweverItIsClosedAndKeepsIt)
{
    QList<int> sounds;
    // The callback records every sound event the dialog emits.
    TformName dialog(nullptr, [&](int event) { sounds.append(event); });
    EXPECT_EQ(dialog.size(), QSize(400, 244));
    // The field starts with this text before any showing.
    EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("Spieler"));

    const struct {
        const char *how;
        const char16_t *typed;   // replaces the field's text; null keeps it
        ModalDriver::Action close;
        const char16_t *expected;
    } cases[] = {
        {"untouched, OK", nullptr, [&](QWidget *) { dialog.KVButton1->click(); }, u"Spieler"},
        {"Enter in the field", u"Mia", [](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Return); }, u"Mia"},
        // The field keeps the last name for the next winner.
        {"kept, Escape", nullptr, [](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); }, u"Mia"},
        {"close box", u"  Jörg  ", [](QWidget *modal) { modal->close(); }, u"  Jörg  "},
        {"emptied", u"", [&](QWidget *) { dialog.KVButton1->click(); }, u""},
    };
    for (const auto &c : cases) {
        ModalDriver driver;
        driver.then([&](QWidget *modal) {
            // Each showing starts with the upload button enabled, even though the previous case
            // disabled it.
            EXPECT_TRUE(dialog.kvbHochladen->isEnabled());
            if (c.typed) {
                dialog.Edit1->clear();
                dialog.Edit1->insert(QString::fromUtf16(c.typed));
            }
            // Disabled by an attempt; the next showing enables it again.
            dialog.kvbHochladen->setEnabled(false);
            c.close(modal);
        });
        // The field's text is returned whichever way the dialog was closed, Escape and the close
        // box included.
        EXPECT_EQ(dialog.ShowForEntry(), QString::fromUtf16(c.expected)) << c.how;
        EXPECT_EQ(driver.shown().size(), 1) << c.how;
    }
    // Five showings, each emitting event 8 once.
    EXPECT_EQ(sounds, QList<int>(5, 8));
}

TEST(EnterHighscore, ScoreEqualToPlaceTenShowsNothing)
{
    ManualClock clock;
    Table t(QStringLiteral("enter-equal"));
    TformHigh high(t.table);
    TformName name;
    ModalDriver driver;
    // A score equal to place 10's single point does not qualify, because a tie never qualifies, so
    // EnterHighscore returns false.
    EXPECT_FALSE(EnterHighscore(t.table, name, high, {1, 1, 1, 34}));   // place 10 holds 1 point
    QApplication::processEvents();
    EXPECT_TRUE(driver.shown().isEmpty());
    // Zero waited milliseconds on the manual clock means the pause before the dialog is skipped
    // when nothing qualifies.
    EXPECT_EQ(clock.waitedMilliseconds(), 0);
    EXPECT_EQ(t.table.place(10).Score, 1);
}

TEST(EnterHighscore, WaitsThenAsksInsertsAndShowsTheHighlightedList)
{
    ManualClock clock;
    Table t(QStringLiteral("enter-result"));
    // The earlier 700 holds place 1, so the new equal score must sort in below it at place 2.
    t.table.InsertHighscore(QStringLiteral("Anna"), 700, 3);
    QList<int> sounds;
    TformHigh high(t.table);
    TformName name(nullptr, [&](int event) { sounds.append(event); });

    // Work queued before the entry (a repaint, a timer) still runs during the pause.
    ModalDriver driver;
    bool ranDuringPause = false;
    qint64 waitedBeforeDialog = -1;
    // A zero timer queued before the entry; it records whether it ran while no dialog had appeared
    // yet.
    QTimer::singleShot(0, [&] { ranDuringPause = driver.shown().isEmpty(); });
    QList<int> greenInList;
    // The first action serves the name dialog and checks the result it was handed; the second
    // serves the list.
    driver.then([&](QWidget *) {
        waitedBeforeDialog = clock.waitedMilliseconds();
        EXPECT_EQ(name.result().score, 700);
        EXPECT_EQ(name.result().gameKind, 2);
        name.Edit1->setText(QStringLiteral("Ben"));
        name.KVButton1->click();
    });
    driver.then([&](QWidget *) {
        greenInList = greenRows(high);
        high.KVButton1->click();
    });

    EXPECT_TRUE(EnterHighscore(t.table, name, high, {700, 2, 1, 120}));
    EXPECT_EQ(driver.shown(), (QStringList{QStringLiteral("formName"), QStringLiteral("formHigh")}));
    EXPECT_TRUE(ranDuringPause);
    // The pause on the manual clock lasts a little over two seconds before the name dialog shows.
    EXPECT_GT(waitedBeforeDialog, 2000);
    EXPECT_LT(waitedBeforeDialog, 2100);
    EXPECT_EQ(sounds, QList<int>{8});
    EXPECT_EQ(t.table.place(2).nameText(), QStringLiteral("Ben"));
    // The level stored is the third field of the result passed in.
    EXPECT_EQ(t.table.place(2).Level, 1);
    EXPECT_EQ(t.table.LastEnteredScore, 700);
    // Both 700 rows are lit when the list shows after the entry.
    EXPECT_EQ(greenInList, (QList<int>{1, 2}));
}
