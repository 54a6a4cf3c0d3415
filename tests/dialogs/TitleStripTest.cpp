// The about box's vertical title strip as it shows: nothing covers its caption.
#include "ModalDriver.h"
#include "TitleStripPixels.h"
#include "dialogs/UnitUeber.h"
#include "services/multilang.h"
#include "widgets/label90.h"
#include "widgets/texturen.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(TitleStrip, AboutBoxShowsTheWholeCaptionBesideThePanel)
{
    const int previous = Language;
    for (const int language : {1, 2}) {
        Language = language;
        TformUeber about;
        QImage shot;
        ModalDriver driver;
        driver.then([&](QWidget *modal) {
            shot = modal->grab().toImage();
            modal->close();
        });
        about.ShowModal();
        ASSERT_FALSE(shot.isNull());

        // The strip is as wide as its caption is high, and the panel starts where it ends.
        const int stripWidth = about.Label901->width();
        EXPECT_EQ(stripWidth, QFontMetrics(about.Label901->captionFont()).height());
        EXPECT_GE(stripWidth, 20);
        EXPECT_EQ(about.Texturpanel1->x(), stripWidth);
        // On screen: the strip as it paints itself, and the foot of the caption (its
        // baseline and "...") stands right of the label's first 17 pixels.
        EXPECT_TRUE(showsStripUncovered(shot, about.Label901)) << "language " << language;
        EXPECT_GT(captionPixelsIn(shot, 17, stripWidth), 0) << "language " << language;
    }
    Language = previous;
}
