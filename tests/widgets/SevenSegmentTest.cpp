// The seven-segment display: its size rule and which strip cell stands at which position.
#include "WidgetTestSupport.h"
#include "widgets/KVSiebenSeg2.h"
#include "widgets/WidgetAssets.h"

#include <gtest/gtest.h>

namespace {

constexpr int Cell = 16;
const QColor Background(0, 160, 0);

// The colour a cell shows in its middle, and the see-through colour that surrounds it. Every
// cell has a different see-through colour, so a display that keys all cells on one colour shows
// coloured frames instead of its background.
QColor digitColour(int cell)
{
    return QColor(20 * cell + 10, 40, 200);
}

QColor keyColour(int cell)
{
    return QColor(250, 10 * cell, 5);
}

QImage testStrip()
{
    QImage strip(11 * Cell, 22, QImage::Format_RGB32);
    for (int cell = 0; cell < 11; ++cell) {
        for (int y = 0; y < strip.height(); ++y) {
            for (int x = 0; x < Cell; ++x) {
                const bool middle = x >= 3 && x < Cell - 3 && y >= 3 && y < 18;
                strip.setPixel(cell * Cell + x, y, (middle ? digitColour(cell) : keyColour(cell)).rgb());
            }
        }
    }
    return strip;
}

// -1 marks a position that shows only the background.
QList<int> shownCells(TKVSiebenSeg2 &display)
{
    const QImage image = grabImage(&display);
    const int step = display.cellWidth() - display.overlap();
    QList<int> cells;
    for (int position = 0; position < display.stellen(); ++position) {
        const int left = position * step;
        EXPECT_EQ(colourAt(image, left, 0), Background) << "key colour not see-through at " << position;
        const QColor middle = colourAt(image, left + Cell / 2, 10);
        int found = middle == Background ? -1 : -2;
        for (int cell = 0; cell < 11; ++cell) {
            if (middle == digitColour(cell))
                found = cell;
        }
        cells.append(found);
    }
    return cells;
}

} // namespace

TEST(SevenSegment, StartsAt120By22AndFitsItsSizeToTheStrip)
{
    TKVSiebenSeg2 display;
    EXPECT_EQ(display.size(), QSize(120, 22));
    EXPECT_EQ(display.stellen(), 4);
    EXPECT_EQ(display.wert(), 0);

    display.setZiffernBitmap(gameDigitStrip());
    EXPECT_EQ(display.size(), QSize(64, 23));
    display.setStellen(9);
    EXPECT_EQ(display.size(), QSize(144, 23));
    display.setOverlap(2);
    EXPECT_EQ(display.size(), QSize(144 - 2 * 8, 23));
    display.setOverlap(-3);
    EXPECT_EQ(display.size(), QSize(144 + 3 * 8, 23));
}

TEST(SevenSegment, WithoutAStripIs20By20AndShowsOnlyItsBackground)
{
    TKVSiebenSeg2 display;
    display.setBackgroundColor(Background);
    display.setStellen(4);
    display.setWert(1234);
    EXPECT_EQ(display.size(), QSize(20, 20));
    const QImage image = grabImage(&display);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(colourAt(image, x, y), Background);
    }
}

TEST(SevenSegment, CellWidthIsTheStripWidthOverElevenRounded)
{
    struct Case {
        int stripWidth;
        int cellWidth;
        QSize fourPositions;
    };
    const Case cases[] = {
        {176, 16, {64, 23}},
        {170, 15, {62, 23}},   // 15.45 per cell, 61.8 for four
        {182, 17, {66, 23}},   // 16.55 rounds up, not down
        {44, 4, {20, 23}},     // 16 pixels for four, but never narrower than 20
    };
    for (const Case &c : cases) {
        QImage strip(c.stripWidth, 22, QImage::Format_RGB32);
        strip.fill(Qt::black);
        TKVSiebenSeg2 display;
        display.setZiffernBitmap(strip);
        EXPECT_EQ(display.cellWidth(), c.cellWidth) << c.stripWidth;
        EXPECT_EQ(display.size(), c.fourPositions) << c.stripWidth;
    }
}

TEST(SevenSegment, ShowsTheCellsOfItsValue)
{
    struct Case {
        int positions;
        int overlap;
        int value;
        QList<int> cells;
    };
    const Case cases[] = {
        {4, 0, 0, {0, 0, 0, 1}},                            // leading blanks, no leading zeros
        {4, 0, 7, {0, 0, 0, 8}},
        {4, 0, 12345, {2, 3, 4, 5}},                        // the first four digits
        {9, 0, 123456789, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {4, 0, -1234, {-1, -1, -1, -1}},                    // a negative value: only the background
        {4, 0, -5, {-1, -1, -1, -1}},                       // not even the blanks before the minus
        {9, 0, -2147483647 - 1, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {4, 2, 1980, {2, 10, 9, 1}},                        // 14 pixels apart
        {4, -4, 1980, {2, 10, 9, 1}},                       // 20 pixels apart
    };
    for (const Case &c : cases) {
        TKVSiebenSeg2 display;
        display.setBackgroundColor(Background);
        display.setZiffernBitmap(testStrip());
        display.setStellen(c.positions);
        display.setOverlap(c.overlap);
        display.setWert(c.value);
        EXPECT_EQ(shownCells(display), c.cells) << "value " << c.value << " overlap " << c.overlap;
    }
}

TEST(SevenSegment, TheGamesStripHasElevenDistinctCellsOnDarkBlue)
{
    const QImage strip = gameDigitStrip().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(strip.size(), QSize(176, 22));
    const QColor darkBlue = colourAt(strip, 0, 21);
    EXPECT_LT(darkBlue.red() + darkBlue.green(), 60);
    EXPECT_GT(darkBlue.blue(), darkBlue.red());
    QList<QImage> cells;
    for (int cell = 0; cell < 11; ++cell) {
        EXPECT_EQ(colourAt(strip, cell * Cell, 21), darkBlue) << "cell " << cell;
        cells.append(strip.copy(cell * Cell, 0, Cell, 22));
    }
    for (int a = 0; a < 11; ++a) {
        for (int b = a + 1; b < 11; ++b)
            EXPECT_NE(cells[a], cells[b]) << a << " and " << b;
    }
    // The digits are bright: the 8 lights its middle segment in white-blue.
    const QColor middleOfEight = colourAt(strip, 9 * Cell + 8, 11);
    EXPECT_GT(middleOfEight.blue(), 200);
    EXPECT_GT(middleOfEight.red(), 150);
}
