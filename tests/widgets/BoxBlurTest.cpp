// The button's 3 x 3 box blur: truncating mean, clamped rows, untouched outer columns.
#include "widgets/BoxBlur.h"

#include <gtest/gtest.h>

namespace {

QImage blackPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::black);
    return picture;
}

int red(const QImage &picture, int x, int y)
{
    return qRed(picture.pixel(x, y));
}

} // namespace

TEST(BoxBlur, SpreadsOnePixelOverItsNeighboursWithTruncation)
{
    QImage picture = blackPicture(5, 5);
    picture.setPixel(2, 2, qRgb(255, 255, 255));
    boxBlur3x3(picture);
    for (int y = 1; y <= 3; ++y) {
        for (int x = 1; x <= 3; ++x)
            EXPECT_EQ(red(picture, x, y), 28) << x << "," << y;   // 255 / 9, fraction dropped
    }
    EXPECT_EQ(red(picture, 2, 0), 0);
    EXPECT_EQ(red(picture, 2, 4), 0);
}

TEST(BoxBlur, RowsBeyondTheEdgeRepeatTheEdgeRow)
{
    QImage picture = blackPicture(5, 3);
    picture.setPixel(2, 0, qRgb(90, 90, 90));
    boxBlur3x3(picture);
    // The top row counts twice for a pixel of the top row, once for the row below it.
    EXPECT_EQ(red(picture, 2, 0), 20);
    EXPECT_EQ(red(picture, 2, 1), 10);
    EXPECT_EQ(red(picture, 2, 2), 0);
}

TEST(BoxBlur, LeavesTheLeftmostAndRightmostColumnsAlone)
{
    QImage picture = blackPicture(4, 3);
    for (int y = 0; y < 3; ++y) {
        picture.setPixel(1, y, qRgb(180, 180, 180));
        picture.setPixel(2, y, qRgb(180, 180, 180));
    }
    boxBlur3x3(picture);
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(red(picture, 0, y), 0);
        EXPECT_EQ(red(picture, 3, y), 0);
        EXPECT_EQ(red(picture, 1, y), 120);
    }
}
