// The highscore list and the name dialog as they show: nothing covers the caption of their title
// strip, and no text of the list but a long name is cut.
#include "ModalDriver.h"
#include "TestEnvironment.h"
#include "TitleStripPixels.h"
#include "highscore/Highscore.h"
#include "highscore/UnitHigh.h"
#include "highscore/UnitName.h"
#include "services/multilang.h"
#include "widgets/label90.h"
#include "widgets/texturen.h"

#include <QDir>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Shows the dialog modally through `show` and returns what it looked like.
template <typename Show>
QImage shotWhileShown(Show show)
{
    QImage shot;
    ModalDriver driver;
    driver.then([&](QWidget *modal) {
        shot = modal->grab().toImage();
        modal->close();
    });
    show();
    return shot;
}

void expectWholeStrip(const QImage &shot, TLabel90 *strip, const TTexturpanel *panel)
{
    ASSERT_FALSE(shot.isNull());
    const int stripWidth = strip->width();
    EXPECT_EQ(stripWidth, QFontMetrics(strip->captionFont()).height());
    EXPECT_GE(stripWidth, 20);
    EXPECT_EQ(panel->x(), stripWidth);
    EXPECT_TRUE(showsStripUncovered(shot, strip));
    // The foot of the caption stands right of the label's first 17 pixels.
    EXPECT_GT(captionPixelsIn(shot, 17, stripWidth), 0);
}

} // namespace

TEST(TitleStrip, HighscoreListAndNameDialogShowTheWholeCaption)
{
    Highscore table(QDir(makeTestFolder(QStringLiteral("strip"))).filePath(QStringLiteral("highscore.dat")));
    table.LoadHighscore();
    const int previous = Language;
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        Language = language;
        TformHigh high(table);
        TformName name;
        expectWholeStrip(shotWhileShown([&] { high.ShowModal(); }), high.Label901, high.Texturpanel1);
        expectWholeStrip(shotWhileShown([&] { name.ShowForEntry(); }), name.Label901, name.Texturpanel1);
    }
    Language = previous;
}

TEST(HighscoreList, OnlyTheNameColumnCutsItsText)
{
    Highscore table(QDir(makeTestFolder(QStringLiteral("widest"))).filePath(QStringLiteral("highscore.dat")));
    table.LoadHighscore();
    // The widest entries a game gives: nine digits of score (all the score display holds), a
    // two-digit level, and a name far longer than its column.
    for (int i = 0; i < 10; ++i)
        table.InsertHighscore(QStringLiteral("Goldgräberin Anna-Lena von Überall"), 999999999 - i, 99);
    const int previous = Language;
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        Language = language;
        TformHigh high(table);
        ModalDriver driver;
        driver.then([&](QWidget *modal) {
            QTableWidget *list = high.ListView1;
            QHeaderView *header = list->horizontalHeader();
            for (int column = 0; column < list->columnCount(); ++column) {
                SCOPED_TRACE(header->model()->headerData(column, Qt::Horizontal).toString().toStdString());
                EXPECT_LE(header->sectionSizeHint(column), header->sectionSize(column));
                if (column == 1)
                    continue;  // names are cut at their column; the whole name is the tooltip
                for (int row = 0; row < list->rowCount(); ++row) {
                    QStyleOptionViewItem option;
                    option.initFrom(list);
                    const QModelIndex index = list->model()->index(row, column);
                    EXPECT_LE(list->itemDelegate()->sizeHint(option, index).width(), list->columnWidth(column))
                        << list->item(row, column)->text().toStdString();
                }
            }
            modal->close();
        });
        high.ShowModal();
    }
    Language = previous;
}
