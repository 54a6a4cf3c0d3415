// The board moves the player watches: the push with its slide and drop-in, a stone falling and
// bouncing, and the random extra stone after a push.
#include "GameFixture.h"

TEST_F(GameTest, PushSlidesTheOldPictureThenDropsTheNewColumnIn)
{
    startPlaying();
    fillAllColumns(game.board, StoneRed);
    fillColumn(game.board, 5, StoneEmpty);
    // Random(3) = 1 makes an ordinary column, then one Random(4) = 0 per row of the ten rows turns
    // every cell gold.
    scripted.queued = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // an ordinary column of gold
    // Column 5 is the first empty one, so columns 1 to 4 move one to the right and the new column
    // appears as column 1.
    game.AdvanceColumns();

    QStringList expected;
    // One slide step per frame, 30 in all, naming the first empty column 5, then 10 drop-in steps
    // for the new column.
    for (int step = 1; step <= 30; ++step)
        expected << QStringLiteral("slide 5 %1").arg(step);
    for (int step = 1; step <= 10; ++step)
        expected << QStringLiteral("drop-in %1").arg(step);
    expected << "redraw";
    EXPECT_EQ(screen.calls, expected);
    // The expected total is 625 ms, written as 30 · 10 + 7 · 25 + 3 · 50; only the sum is checked,
    // not each step.
    EXPECT_EQ(clock.waitedMilliseconds(), 30 * 10 + 7 * 25 + 3 * 50);
    for (int row = 1; row <= BoardRows; ++row)
        EXPECT_EQ(game.board.code(1, row), StoneGold);
    // Column 5 now holds what was column 4.
    EXPECT_FALSE(game.board.ColumnEmpty(5));
}

TEST_F(GameTest, PushDoesNothingOutsideARunningGame)
{
    startPlaying();
    // Any state other than gsPlaying: nothing is drawn and no column is added.
    game.GameState = gsCashIn;
    game.AdvanceColumns();
    EXPECT_TRUE(screen.calls.isEmpty());
    EXPECT_TRUE(game.board.ColumnEmpty(1));
}

TEST_F(GameTest, DroppedStoneFallsRowByRowBouncesAndFlashes)
{
    // Column 2 holds red in rows 8 to 10, so the first free cell from the top ends at row 7.
    startPlaying({
        "...",
        "...",
        "...",
        "...",
        "...",
        "...",
        "...",
        ".R.",
        ".R.",
        ".R.",
    });
    game.DropStone(2, StoneBlue);
    EXPECT_EQ(game.board.code(2, 7), StoneBlue);
    QStringList expected;
    // One fall step per row from 1 to 7, each followed by a board picture; code 3 is StoneBlue,
    // the letter 'B' of the fixture.
    for (int row = 1; row <= 7; ++row)
        expected << QStringLiteral("fall 2 %1 code 3").arg(row) << "board picture";
    expected << "bounce begin 2 7";
    // The bounce rises by 3 up to 15 and comes back to 0, ten steps in all, after the stone has
    // settled.
    for (int offset : {3, 6, 9, 12, 15, 12, 9, 6, 3, 0})
        expected << QStringLiteral("bounce 2 7 %1").arg(offset);
    expected << "overlay 2 2 7 0 ";
    EXPECT_EQ(screen.calls, expected);
    // 7 fall steps at 40 ms make 280 ms, plus 100 ms for the bounce and flash: 380 ms.
    EXPECT_EQ(clock.waitedMilliseconds(), 7 * 40 + 100);
}

TEST_F(GameTest, DropIntoAFullColumnLeavesTheBoardAlone)
{
    startPlaying();
    fillColumn(game.board, 3, StoneGrey);
    // With no free cell in column 3 nothing is drawn and the top stone stays grey.
    game.DropStone(3, StoneGold);
    EXPECT_TRUE(screen.calls.isEmpty());
    EXPECT_EQ(game.board.code(3, 1), StoneGrey);
}

TEST_F(GameTest, ExtraStoneComesOneTimeInThree)
{
    startPlaying();
    // Only a 0 from the single Random(3) brings a stone; 2 ends it after one draw.
    scripted.queued = {2};
    game.MaybeDropExtraStone();
    EXPECT_TRUE(screen.calls.isEmpty());
    EXPECT_EQ(scripted.ranges, QList<int>{3});
}

TEST_F(GameTest, ExtraStoneNeverFallsIntoColumnsOneAndThirtyOneAndThirtyTwo)
{
    startPlaying();
    // Every column is full except 1, 31 and 32, which the extra stone may not use.
    fillAllColumns(game.board, StoneRed);
    for (int column : {1, 31, 32})
        fillColumn(game.board, column, StoneEmpty);
    // The one-in-three draw passes, but with no candidate no further draw follows and only the
    // redraw is recorded.
    scripted.queued = {0};
    game.MaybeDropExtraStone();
    EXPECT_EQ(screen.calls, QStringList{"redraw"}) << "no room in 2..30: no sound, no stone";
    EXPECT_TRUE(game.board.ColumnEmpty(1) && game.board.ColumnEmpty(31) && game.board.ColumnEmpty(32));

    // With room in columns 9 and 17 as well, the second candidate is column 17.
    fillColumn(game.board, 9, StoneEmpty);
    fillColumn(game.board, 17, StoneEmpty);
    // Clears the first drop's calls and draws so the checks below see only the second one.
    screen.clear();
    scripted.ranges.clear();
    // Random(3) = 0 passes, Random(2) = 1 picks the second candidate (17 after 9), Random(4) = 3
    // makes the stone grey.
    scripted.queued = {0, 1, 3};
    game.MaybeDropExtraStone();
    EXPECT_EQ(scripted.ranges, (QList<int>{3, 2, 4}));
    // An empty column lets the stone fall to the bottom row, 10.
    EXPECT_EQ(game.board.code(17, 10), StoneGrey);
    EXPECT_TRUE(game.board.ColumnEmpty(9));
    EXPECT_EQ(screen.calls.first(), "sound 4");
    EXPECT_EQ(screen.calls.last(), "redraw");
}

TEST_F(GameTest, ExtraStonesLandOnlyInColumnsTwoToThirtyOverManyPushes)
{
    // A seeded GameRandom replaces the scripted source, so the 300 rounds come out the same on
    // every run.
    GameRandom random(7);
    game.setRandomSource(&random);
    startPlaying();
    for (int round = 0; round < 300; ++round) {
        // Clears the board each round so every column is free to take the stone.
        game.board.ClearBoard();
        game.MaybeDropExtraStone();
        for (int column : {1, 31, 32})
            ASSERT_TRUE(game.board.ColumnEmpty(column));
    }
    // One in three of 300 rounds is about 100 stones, so more than 50 landing flashes is a loose
    // lower bound.
    EXPECT_GT(screen.overlaysOfKind(OverlayKind::LandingFlash).size(), 50);
}
