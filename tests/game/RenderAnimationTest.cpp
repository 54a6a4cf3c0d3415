// The blocking animations as the paint area shows them, frame by frame, driven by the game's own
// board moves: the removal's highlight phases, the push slide and drop-in, a falling stone and
// its bounce.
#include "RenderFixture.h"

#include "game/BoardGeometry.h"
#include "window/BoardPicture.h"

namespace {

QImage freshBoard(const Game &game)
{
    QImage image(979, 361, QImage::Format_RGB32);
    DrawBoard(image, sceneOf(game));
    return image;
}

QImage region(const QImage &image, const QRect &area)
{
    return image.copy(area).convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST_F(RenderTest, ARemovalShowsBothHighlightPhasesThenTheGap)
{
    showBoard({".", ".", ".", ".", ".", ".", ".", "R", "BB", "BG"});
    keepFrames();
    game.RemoveGroup(1, 10);
    ASSERT_EQ(shown.size(), 4);
    // Code 7 and then 11: the blue stones' two highlight pictures (below the 4 pixels that the
    // stone above covers); then black where they were.
    const auto visible = [](const QImage &cell) { return cell.copy(0, 4, 30, 29); };
    for (const CellPos cell : {CellPos{1, 9}, CellPos{2, 9}, CellPos{1, 10}}) {
        SCOPED_TRACE(cell.column * 100 + cell.row);
        EXPECT_EQ(visible(cellArea(shown[0], cell.column, cell.row)), visible(stoneBlock(7)));
        EXPECT_EQ(visible(cellArea(shown[1], cell.column, cell.row)), visible(stoneBlock(11)));
    }
    EXPECT_TRUE(allBlack(shown[2], QRect(stoneLeft(2), stoneTop(9), 30, 29)));
    EXPECT_EQ(cellArea(shown[0], 1, 8), stoneBlock(StoneRed));  // not part of the group
    // Then the red stone has fallen onto row 10.
    EXPECT_EQ(cellArea(shown[3], 1, 10), stoneBlock(StoneRed));
    EXPECT_TRUE(allBlack(shown[3], QRect(stoneLeft(1), stoneTop(8), 30, 58)));
    saveSnapshot(shown[0], QStringLiteral("removal-phase1"));
}

TEST_F(RenderTest, APushSlidesTheColumnsBeforeTheGapAndDropsTheNewColumnIn)
{
    // Columns 1..4 full, column 5 empty, columns 6..8 full.
    const QStringList rows(10, QStringLiteral("GRBX.RBX"));
    showBoard(rows);
    const QImage before = view.boardPicture();
    game.GameState = gsPlaying;
    scripted.queued = {1};  // an ordinary column, then red everywhere (fallback 1 -> code 2)
    scripted.fallback = 1;
    keepFrames();
    game.AdvanceColumns();
    ASSERT_EQ(shown.size(), 40);  // 30 slide steps, 10 drop-in steps

    // Slide step 10: columns 1..4 ten pixels to the right; column 6 on stays where it was.
    const QImage &slide10 = shown[9];
    EXPECT_EQ(region(slide10, QRect(20, 0, 110, 326)), region(before, QRect(10, 0, 110, 326)));
    EXPECT_EQ(cellArea(slide10, 6, 10), cellArea(before, 6, 10));
    // Step 30: the old column 1 stands where column 2 is; the gap is gone.
    const QImage &slide30 = shown[29];
    for (int row = 1; row <= 10; ++row) {
        EXPECT_EQ(cellArea(slide30, 2, row), cellArea(before, 1, row)) << row;
        EXPECT_EQ(cellArea(slide30, 5, row).copy(0, 0, 29, 33), cellArea(before, 4, row).copy(0, 0, 29, 33)) << row;
    }
    // Drop-in step 5: the new left strip hangs 125 pixels high, its bottom part at the top.
    const QImage after = view.boardPicture();
    EXPECT_EQ(after, freshBoard(game));
    EXPECT_EQ(region(shown[34], QRect(0, 0, 40, 236)), region(after, QRect(0, 125, 40, 236)));
    // Step 10: the new column in place; the rest still the slid picture.
    EXPECT_EQ(region(shown[39], QRect(0, 0, 40, 361)), region(after, QRect(0, 0, 40, 361)));
    EXPECT_EQ(cellArea(shown[39], 1, 1), stoneBlock(StoneRed));
    EXPECT_EQ(cellArea(shown[39], 2, 10), cellArea(before, 1, 10));
    saveSnapshot(shown[14], QStringLiteral("push-slide15"));
    saveSnapshot(shown[34], QStringLiteral("push-dropin5"));
}

TEST_F(RenderTest, APushIntoAnEmptyFirstColumnMovesNothingElse)
{
    showBoard(QStringList(10, QStringLiteral(".RBX")));
    const QImage before = view.boardPicture();
    game.GameState = gsPlaying;
    scripted.fallback = 1;
    keepFrames();
    game.AdvanceColumns();
    ASSERT_EQ(shown.size(), 40);
    EXPECT_EQ(shown[29], before);
    EXPECT_EQ(region(shown[39], QRect(40, 0, 939, 361)), region(before, QRect(40, 0, 939, 361)));
    EXPECT_EQ(cellArea(shown[39], 1, 1), stoneBlock(StoneRed));
}

TEST_F(RenderTest, AFallingStoneShowsRowByRowThenBouncesTheColumnStrip)
{
    // Column 3 holds two stones at the bottom; the new one lands on row 8.
    showBoard({".", ".", ".", ".", ".", ".", ".", "GG.G", "GGBG", "GGXG"});
    const QImage before = view.boardPicture();
    keepFrames();
    game.DropStone(3, StoneRed);
    // Rows 1..8 each shown and then covered by the board picture, the cut-out board, ten bounce
    // frames, and the frame with the landing flash.
    ASSERT_EQ(shown.size(), 16 + 1 + 10 + 1);

    const QImage &atRow3 = shown[4];
    EXPECT_EQ(cellArea(atRow3, 3, 3), stoneBlock(StoneRed));
    EXPECT_TRUE(allBlack(atRow3, QRect(stoneLeft(3), stoneTop(1), 30, 58)));  // rows 1 and 2 empty again
    EXPECT_EQ(shown[5], before);

    // The cut-out: column 3 from row 8 down is black, the neighbours untouched.
    const QImage &cut = shown[16];
    EXPECT_TRUE(allBlack(cut, QRect(stoneLeft(3), stoneTop(8), 30, 323 - stoneTop(8))));
    EXPECT_EQ(cellArea(cut, 4, 10), cellArea(before, 4, 10));

    // Deepest bounce: the strip 15 pixels down, black above it.
    const QImage &deepest = shown[21];
    EXPECT_EQ(cellArea(deepest, 3, 8, 15), stoneBlock(StoneRed));
    EXPECT_TRUE(allBlack(deepest, QRect(stoneLeft(3), stoneTop(8), 30, 15)));
    // Back up: the last frame is the board with the stone in place.
    EXPECT_EQ(shown[26], freshBoard(game));
    // Then the landing flash around the new stone.
    EXPECT_EQ(shown[27].pixel(stoneLeft(3) - 1, stoneTop(8) - 1), qRgb(255, 255, 255));
    saveSnapshot(atRow3, QStringLiteral("fall-row3"));
    saveSnapshot(deepest, QStringLiteral("bounce-deepest"));
}
