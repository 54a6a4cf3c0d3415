// The vertical title strip: its gradient bands, where the turned caption stands, its width,
// and the name it shows without a caption.
#include "WidgetTestSupport.h"
#include "widgets/label90.h"

#include <gtest/gtest.h>

namespace {

const QColor Bg(200, 120, 61);

// A label on a screen of 256 colours.
class LabelOnEightBitScreen : public TLabel90 {
protected:
    int colourDepth() const override { return 8; }
};

// The colours of column 0 from top to bottom, as runs of equal colour.
struct Band {
    QColor colour;
    int rows;
};

QList<Band> bandsOf(const QImage &image)
{
    QList<Band> bands;
    for (int y = 0; y < image.height(); ++y) {
        const QColor colour = colourAt(image, 0, y);
        if (!bands.isEmpty() && bands.last().colour == colour)
            ++bands.last().rows;
        else
            bands.append({colour, 1});
    }
    return bands;
}

void prepare(TLabel90 &label, int height)
{
    label.setBgColor(Bg);
    label.setCaption(QStringLiteral(" "));
    label.setFixedHeight(height);
    label.show();
}

// The rows that hold caption pixels (anything but the plain black background).
struct Ink {
    int top = -1;
    int bottom = -1;
    int widthOfTopRow = 0;
    int widthOfBottomRow = 0;
};

Ink inkOf(const QImage &image)
{
    Ink ink;
    auto inkInRow = [&image](int y) {
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += brightness(image, x, y) > 200;
        return count;
    };
    for (int y = 0; y < image.height(); ++y) {
        if (inkInRow(y) == 0)
            continue;
        if (ink.top < 0)
            ink.top = y;
        ink.bottom = y;
    }
    if (ink.top >= 0) {
        ink.widthOfTopRow = inkInRow(ink.top);
        ink.widthOfBottomRow = inkInRow(ink.bottom);
    }
    return ink;
}

TLabel90 *captionLabel(const QString &caption, TLabel90::tstil style, int height)
{
    auto *label = new TLabel90;
    label->setAniniation(false);
    label->setBgColor(Qt::black);
    label->setFontColor(Qt::white);
    QFont big = label->font();
    big.setBold(true);
    label->setFont(big);
    label->setCaption(caption);
    label->setStyle(style);
    label->setFixedHeight(height);
    label->show();
    return label;
}

} // namespace

TEST(VerticalLabel, GradientHasAThirdOfTheHeightInBandsAtMost64)
{
    struct Case {
        int height;
        int bands;
        int shortestBand;
        int longestBand;
    };
    const Case cases[] = {{30, 10, 3, 3}, {300, 64, 4, 5}, {100, 33, 3, 4}, {2, 1, 2, 2}};
    for (const Case &c : cases) {
        TLabel90 label;
        prepare(label, c.height);
        const QList<Band> bands = bandsOf(grabImage(&label));
        ASSERT_EQ(bands.size(), c.bands) << "height " << c.height;
        EXPECT_EQ(bands.first().colour, Bg);
        int shortest = c.height, longest = 0;
        for (int i = 0; i < bands.size(); ++i) {
            shortest = qMin(shortest, bands[i].rows);
            longest = qMax(longest, bands[i].rows);
            if (i > 0) {
                // Darker towards the bottom, every channel.
                EXPECT_LT(bands[i].colour.red(), bands[i - 1].colour.red());
                EXPECT_LE(bands[i].colour.green(), bands[i - 1].colour.green());
                EXPECT_LE(bands[i].colour.blue(), bands[i - 1].colour.blue());
            }
        }
        EXPECT_EQ(shortest, c.shortestBand) << "height " << c.height;
        EXPECT_EQ(longest, c.longestBand) << "height " << c.height;
    }
}

TEST(VerticalLabel, BandColoursStepTowardsBlackRoundedToTheNearest)
{
    TLabel90 label;
    prepare(label, 30);
    const QList<Band> bands = bandsOf(grabImage(&label));
    ASSERT_EQ(bands.size(), 10);
    // Band i: BgColor - BgColor / 10 * i, rounded.
    EXPECT_EQ(bands[1].colour, QColor(180, 108, 55));   // 54.9 -> 55
    EXPECT_EQ(bands[5].colour, QColor(100, 60, 30));    // 30.5 -> 30 (half to even)
    EXPECT_EQ(bands[9].colour, QColor(20, 12, 6));      // 6.1 -> 6
}

TEST(VerticalLabel, PlainBackgroundWithoutAnimationOrOnEightBitScreens)
{
    TLabel90 still;
    prepare(still, 60);
    still.setAniniation(false);
    LabelOnEightBitScreen coarse;
    prepare(coarse, 60);
    for (TLabel90 *label : {static_cast<TLabel90 *>(&still), static_cast<TLabel90 *>(&coarse)}) {
        const QList<Band> bands = bandsOf(grabImage(label));
        ASSERT_EQ(bands.size(), 1);
        EXPECT_EQ(bands.first().colour, Bg);
    }
}

TEST(VerticalLabel, CaptionReadsUpwardsFromWhereTheStyleStartsIt)
{
    const int h = 240;
    std::unique_ptr<TLabel90> bottom(captionLabel(QStringLiteral("LLLL"), TLabel90::Bottom, h));
    std::unique_ptr<TLabel90> top(captionLabel(QStringLiteral("LLLL"), TLabel90::sTop, h));
    std::unique_ptr<TLabel90> centre(captionLabel(QStringLiteral("LLLL"), TLabel90::Center, h));

    const Ink atBottom = inkOf(grabImage(bottom.get()));
    const Ink atTop = inkOf(grabImage(top.get()));
    const Ink atCentre = inkOf(grabImage(centre.get()));
    ASSERT_GE(atBottom.top, 0);
    const int length = atBottom.bottom - atBottom.top;
    EXPECT_GT(length, 30);
    EXPECT_GE(atBottom.bottom, h - 4);
    EXPECT_LE(atTop.top, 3);
    EXPECT_NEAR(atTop.bottom - atTop.top, length, 1);
    EXPECT_NEAR((atCentre.top + atCentre.bottom) / 2, h / 2, 4);
    // Turned to read upwards, the stem of the first L lies across the bottom end and the foot
    // of the last L runs up along the side: the bottom row is wider than the top row.
    EXPECT_GT(atBottom.widthOfBottomRow, atBottom.widthOfTopRow + 4);
}

TEST(VerticalLabel, IsAsWideAsTheCaptionFontIsHigh)
{
    TLabel90 label;
    EXPECT_EQ(label.size(), QSize(17, 17));
    label.setCaption(QStringLiteral(" Highscore"));
    label.setFixedHeight(200);
    label.show();
    // Arial of 24 points gives a caption cell 24 pixels high.
    EXPECT_LE(label.width(), 24);
    EXPECT_GE(label.width(), 20);
    EXPECT_EQ(label.width(), QFontMetrics(label.captionFont()).height());

    QFont smaller = label.font();
    smaller.setPointSize(12);
    label.setFont(smaller);
    EXPECT_LE(label.width(), 12);
    EXPECT_GE(label.width(), 9);
}

TEST(VerticalLabel, EmptyCaptionShowsTheObjectName)
{
    std::unique_ptr<TLabel90> label(captionLabel(QString(), TLabel90::Bottom, 200));
    label->setObjectName(QStringLiteral("Label901"));
    const Ink ink = inkOf(grabImage(label.get()));
    EXPECT_EQ(label->caption(), QStringLiteral("Label901"));
    EXPECT_GT(ink.bottom - ink.top, 40);
}
