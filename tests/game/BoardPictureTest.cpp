// The board picture: stones at their cells in the right drawing order, the bonus icons and the
// bonus bar, and the gold-block labels that last until the next redraw.
#include "RenderFixture.h"

#include "game/BoardGeometry.h"
#include "window/BoardPicture.h"

namespace {

QImage boardImage(const Game &game)
{
    QImage image(979, 361, QImage::Format_RGB32);
    DrawBoard(image, sceneOf(game));
    return image;
}

} // namespace

TEST(StonePictures, AllTwelveCodesHaveAPictureOfFortyByForty)
{
    for (int code = 1; code <= 12; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(StonePicture(std::uint8_t(code)).size(), QSize(40, 40));
    }
    EXPECT_TRUE(StonePicture(0).isNull());
    EXPECT_TRUE(StonePicture(13).isNull());
    EXPECT_EQ(BonusIconPicture(BonusIconKind::GoldNuggets).size(), QSize(100, 20));
    EXPECT_EQ(BonusIconPicture(BonusIconKind::GoldConversion).size(), QSize(100, 20));
}

TEST(StonePictures, EveryCodeLooksDifferent)
{
    for (int a = 1; a <= 12; ++a)
        for (int b = a + 1; b <= 12; ++b)
            EXPECT_NE(stoneBlock(std::uint8_t(a)), stoneBlock(std::uint8_t(b))) << a << " and " << b;
}

TEST_F(RenderTest, EachCellShowsThePictureOfItsCodeAndAnEmptyCellStaysBlack)
{
    // One stone per column on the bottom row, nothing above: no neighbour covers any of them.
    game.board.ClearBoard();
    for (int code = 0; code <= 12; ++code)
        game.board.setCode(code + 1, 10, std::uint8_t(code));
    const QImage image = boardImage(game);
    EXPECT_TRUE(allBlack(image, QRect(stoneLeft(1), stoneTop(10), StoneWidth, StoneHeight)));
    for (int code = 1; code <= 12; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(cellArea(image, code + 1, 10), stoneBlock(std::uint8_t(code)));
    }
    // Code 7 is the blue stone's first highlight phase.
    EXPECT_EQ(cellArea(image, 8, 10), stoneBlock(7));
    EXPECT_EQ(StonePicture(7).cacheKey(), StonePicture(StoneBlue + 4).cacheKey());
    // Rows above the stones, the strip left of column 1 and the overflow column stay black.
    EXPECT_TRUE(allBlack(image, QRect(0, 0, 979, stoneTop(10))));
    EXPECT_TRUE(allBlack(image, QRect(0, 0, 10, 361)));
    EXPECT_TRUE(allBlack(image, QRect(stoneLeft(33), 0, 979 - stoneLeft(33), 320)));
}

TEST_F(RenderTest, AnUpperStoneCoversTheTopOfTheStoneBelow)
{
    drawBoard(game.board, {".", ".", ".", ".", ".", ".", ".", ".", "G", "R"});
    const QImage image = boardImage(game);
    // Rows 9 and 10 overlap in y 290..293: the gold stone of row 9 is drawn over the red one.
    EXPECT_EQ(cellArea(image, 1, 9), stoneBlock(StoneGold));
    EXPECT_EQ(cellArea(image, 1, 10).copy(0, 4, 30, 29), stoneBlock(StoneRed).copy(0, 4, 30, 29));
}

TEST_F(RenderTest, BonusIconsAreDrawnAtTheirPlace)
{
    game.BonusIcons.AddBonusIcon(BonusIconKind::GoldConversion);  // left 29
    game.BonusIcons.AddBonusIcon(BonusIconKind::GoldNuggets);     // left 134
    const QImage image = boardImage(game);
    EXPECT_EQ(image.copy(29, 330, 100, 20), BonusIconPicture(BonusIconKind::GoldConversion));
    EXPECT_EQ(image.copy(134, 330, 100, 20), BonusIconPicture(BonusIconKind::GoldNuggets));
    EXPECT_TRUE(allBlack(image, QRect(239, 330, 100, 20)));
}

struct BarCase {
    const char *name;
    int score;
    int baseline;
    bool holdsNuggetIcon;
    int bluePixels;
};

class BonusBarTest : public RenderTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BonusBarTest, FillsItsShareInBlueInsideAWhiteFrame)
{
    const BarCase bar = GetParam();
    game.Score = bar.score;
    game.BonusBaseline = bar.baseline;
    if (bar.holdsNuggetIcon)
        game.BonusIcons.AddBonusIcon(BonusIconKind::GoldNuggets);
    const QImage image = boardImage(game);

    const int left = 979 - 200, top = 361 - 30;
    EXPECT_EQ(BonusBarFill(bar.score, bar.baseline, bar.holdsNuggetIcon), bar.bluePixels);
    // The white frame: x 779..928, y 331..350.
    for (int x = left; x < left + 150; ++x) {
        EXPECT_EQ(image.pixel(x, top), qRgb(255, 255, 255)) << x;
        EXPECT_EQ(image.pixel(x, top + 19), qRgb(255, 255, 255)) << x;
    }
    EXPECT_EQ(image.pixel(left, top + 10), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(left + 149, top + 10), qRgb(255, 255, 255));
    // Inside: blue up to the fill, black after it; nothing outside the frame.
    for (int x = left + 1; x < left + 149; ++x)
        EXPECT_EQ(image.pixel(x, top + 10), x < left + bar.bluePixels ? qRgb(0, 0, 255) : qRgb(0, 0, 0)) << x;
    EXPECT_TRUE(allBlack(image, QRect(left - 20, top, 20, 20)));
    EXPECT_TRUE(allBlack(image, QRect(left + 150, top, 20, 20)));
}

INSTANTIATE_TEST_SUITE_P(
    Shares, BonusBarTest,
    ::testing::Values(BarCase{"AtTheBaselineOnlyTheFrame", 1000, 1000, false, 0},
                      BarCase{"HalfWithoutNuggetIcon", 250000, 200000, false, 75},
                      BarCase{"QuarterWhileANuggetIconIsHeld", 250000, 200000, true, 37},
                      BarCase{"AlmostFull", 99999, 0, false, 149},
                      BarCase{"ScoreBelowTheBaselineStaysEmpty", 900, 1000, false, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RenderTest, GoldBlockLabelsLastUntilTheNextRedraw)
{
    showBoard({".", ".", ".", ".", ".", ".", ".", ".", "GG", "GG"});
    const QImage plain = view.boardPicture();
    game.GoldBlockTick();  // labels the block of four
    const QImage labelled = view.boardPicture();
    for (int column = 1; column <= 2; ++column)
        for (int row = 9; row <= 10; ++row) {
            SCOPED_TRACE(QStringLiteral("%1,%2").arg(column).arg(row).toStdString());
            const QImage cell = cellArea(labelled, column, row);
            EXPECT_NE(cell, cellArea(plain, column, row));
            bool hasWhite = false;
            for (int y = 8; y < 26 && !hasWhite; ++y)
                for (int x = 5; x < 25 && !hasWhite; ++x)
                    hasWhite = cell.pixel(x, y) == qRgb(255, 255, 255);
            EXPECT_TRUE(hasWhite);
        }
    // The paint area shows the labels too; a redraw takes them away.
    EXPECT_EQ(view.frame(), labelled);
    view.redrawBoard();
    EXPECT_EQ(view.boardPicture(), plain);
}
