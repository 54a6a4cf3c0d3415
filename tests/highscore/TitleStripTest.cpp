// The vertical title strip of the highscore list and the name dialog as it shows: nothing covers
// its caption.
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
