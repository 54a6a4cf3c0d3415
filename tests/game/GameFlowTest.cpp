// The life of a game, played through the model on a manual clock: starting, pushes, level end
// with pay-out and time bonus, the next level, game over, abort, pause and the questions.
#include "GameFixture.h"

#include "game/GoldBlock.h"
#include "game/Scoring.h"

namespace {

// Counts free columns through FreeColumns; on the 32-column board a fresh start with 20 columns
// delivered leaves 12 free, and a cleared field leaves 32.
int emptyColumns(const Board &board)
{
    return FreeColumns(board);
}

} // namespace

// Every draw of the scripted source is 0: each new column is all gold, and each push is followed
// by a gold stone in the first column of 2..30 that has room.
TEST_F(GameTest, WholeGameThroughTwoLevelsWithPayOutAndTimeBonus)
{
    // The simulation fires the advance, cash-in and banner timers on the manual clock whenever
    // runFor or runUntil lets time pass.
    TimerSimulation timers(game, screen, clock);
    // false asks for a normal game; the death-match test further down passes true.
    ASSERT_TRUE(game.StartGame(false));
    EXPECT_TRUE(screen.questions.isEmpty()) << "no question while idle";
    EXPECT_EQ(game.GameState, gsPlaying);
    EXPECT_EQ(game.ColumnsDelivered, 20);
    EXPECT_EQ(game.ColumnsOfLevel, 34);
    EXPECT_EQ(emptyColumns(game.board), 12);

    // One click takes the whole gold field of 200 stones and hands out both icons.
    game.ClickGroup({1, 10}, 15, 300);
    // With every draw at 0 the 20 delivered columns are 10 gold stones each, so the one group at
    // column 1, row 10 holds 20 × 10 = 200 stones.
    EXPECT_EQ(game.Score, GoldPoints(200));
    EXPECT_EQ(game.BonusIcons.icons().size(), 2);
    EXPECT_EQ(emptyColumns(game.board), 32);

    // Level 1: fourteen pushes, 7 s apart, take the display from 20 to 34.
    screen.clear();
    // Going from 20 to 34 columns takes 14 advance ticks; a limit of 15 intervals leaves one
    // interval of slack.
    ASSERT_TRUE(timers.runUntil([&] { return game.ColumnsDelivered == 34; }, 15 * AdvanceInterval));
    EXPECT_EQ(timers.advanceTicks, 14);
    QStringList delivered;
    for (int n = 21; n <= 34; ++n)
        delivered << QStringLiteral("delivered %1").arg(n);
    // Each push reports its new count, so the list must run 21, 22, … 34 with no gap or repeat.
    EXPECT_EQ(screen.callsStartingWith("delivered"), delivered);
    EXPECT_EQ(screen.sounds.count(SoundEvent::Push), 14);
    // Only the push of column 34, the level's last, plays LastColumn and brings the single
    // announcement.
    EXPECT_EQ(screen.sounds.count(SoundEvent::LastColumn), 1);
    ASSERT_EQ(screen.overlaysOfKind(OverlayKind::Announcement).size(), 1);
    EXPECT_EQ(screen.overlaysOfKind(OverlayKind::Announcement)[0].text, QStringLiteral("Aufräumen!"));
    EXPECT_EQ(screen.overlaysOfKind(OverlayKind::Announcement)[0].y, -20);
    EXPECT_EQ(game.GameState, gsPlaying) << "one more interval after the last column";

    // The next tick ends the level; the banner runs out and the pay-out begins.
    ASSERT_TRUE(timers.runUntil([&] { return game.GameState == gsLevelDone; }, AdvanceInterval + 1000));
    EXPECT_EQ(screen.overlaysOfKind(OverlayKind::LevelBanner).size(), 1);
    EXPECT_EQ(screen.sounds.last(), SoundEvent::LevelComplete);
    const int freeAtLevelEnd = emptyColumns(game.board);
    ASSERT_GT(freeAtLevelEnd, 0);
    QList<int> paidColumns;
    // The pay-out shows one popup per empty column, left to right, at x = column × 30, so column 5
    // would show at x 150.
    for (int column = 1; column <= BoardColumns; ++column) {
        if (game.board.ColumnEmpty(column))
            paidColumns << column * 30;
    }
    const int scoreBeforePayOut = game.Score;
    screen.clear();
    // The limit covers the banner's 80 × 30 = 2400 ms plus 33 cash-in ticks of 300 ms, one per
    // board column with one to spare.
    ASSERT_TRUE(timers.runUntil([&] { return game.GameState == gsWaitClick; }, 2400 + 33 * 300));
    // Level 1 pays 100 per free column; level 2 pays 200 and level 3 pays 300 in the tests below.
    EXPECT_EQ(game.Score, scoreBeforePayOut + freeAtLevelEnd * 100);
    QList<int> popupColumns;
    for (const Overlay &popup : screen.overlaysOfKind(OverlayKind::PointsPopup)) {
        popupColumns << popup.x;
        EXPECT_EQ(popup.y, 305);
        EXPECT_EQ(popup.value, 100);
    }
    EXPECT_EQ(popupColumns, paidColumns);
    // The click request is two persistent lines, at y -20 and y 20.
    const QList<Overlay> request = screen.overlaysOfKind(OverlayKind::PersistentText);
    ASSERT_EQ(request.size(), 2);
    EXPECT_EQ(request[0].text, QStringLiteral("Klicken Sie mit der Maus,"));
    EXPECT_EQ(request[0].y, -20);
    EXPECT_EQ(request[1].y, 20);

    // Waiting changes nothing until the click.
    const int scoreAfterLevel1 = game.Score;
    // In gsWaitClick no push happens and the score stays the same, however long the player waits.
    timers.runFor(3 * AdvanceInterval);
    EXPECT_EQ(game.GameState, gsWaitClick);
    EXPECT_EQ(game.Score, scoreAfterLevel1);

    // Level 2 has 38 columns; one early advance is worth 7 · 2² points of time bonus.
    screen.clear();
    // EnterNextLevel first stops the timer and deletes the click request, then sets up the level
    // and turns the timer back on last.
    game.EnterNextLevel();
    EXPECT_EQ(game.Level, 2);
    EXPECT_EQ(game.ColumnsOfLevel, 38);
    EXPECT_EQ(game.ColumnsDelivered, 20);
    EXPECT_TRUE(screen.overlaysOfKind(OverlayKind::PersistentText).isEmpty());
    EXPECT_EQ(screen.calls.mid(0, 2), (QStringList{"timer off", "delete persistent texts"}));
    EXPECT_EQ(screen.calls.last(), "timer on");
    EXPECT_TRUE(screen.calls.contains("level 2"));
    // Clearing the new all-gold field again leaves room, so the early advance below can push a
    // column.
    game.ClickGroup({1, 10}, 15, 300);
    const int scoreBeforeW = game.Score;
    // W advances at once: one push to 21 columns, 100 points for it, and 7000 ms added to
    // SkippedTime, which becomes the time bonus at the level's end.
    game.KeyPressed(QLatin1Char('W'));
    EXPECT_EQ(game.SkippedTime, 7000);
    EXPECT_EQ(game.ColumnsDelivered, 21);
    EXPECT_EQ(game.Score, scoreBeforeW + 100);

    // After the early advance 17 pushes remain (21 to 38), then one more interval ends the level
    // and the 2400 ms banner runs; 19 intervals plus 3000 ms leave slack.
    ASSERT_TRUE(timers.runUntil([&] { return game.GameState == gsCashIn; }, 19 * AdvanceInterval + 3000));
    const int scoreBeforePayOut2 = game.Score;
    const int freeAtLevelEnd2 = emptyColumns(game.board);
    screen.clear();
    ASSERT_TRUE(timers.runUntil([&] { return game.GameState == gsTimeBonus; }, 33 * 300));
    // The 28 points of time bonus are already in the score when gsTimeBonus begins, on top of 200
    // per free column.
    EXPECT_EQ(game.Score, scoreBeforePayOut2 + freeAtLevelEnd2 * 200 + 28);
    const QList<Overlay> bonus = screen.overlaysOfKind(OverlayKind::Announcement);
    ASSERT_EQ(bonus.size(), 1);
    // The bonus figure is padded to a fixed width inside the text, hence the spaces before 28.
    EXPECT_EQ(bonus[0].text, QStringLiteral("Zeitbonus:   28 Punkte"));
    // The time bonus stands for six ticks of the cash-in timer.
    timers.runFor(5 * 300);
    EXPECT_EQ(game.GameState, gsTimeBonus);
    // The sixth tick ends the bonus display, moves on to the click request and clears
    // TimeBonusTicks.
    timers.runFor(300);
    EXPECT_EQ(game.GameState, gsWaitClick);
    EXPECT_EQ(game.TimeBonusTicks, 0);
}

// A push that finds no free column ends the game in the same tick.
TEST_F(GameTest, PushWithoutRoomEndsTheGameAndHandsTheResultToTheHighscore)
{
    startPlaying();
    // Codes cycle 2, 3, 4, 1 from column 1 on, so every column is full and no two neighbours share
    // a code.
    for (int column = 1; column <= BoardColumns; ++column)
        fillColumn(game.board, column, std::uint8_t(column % 4 + 1));
    // Remembers column 32's top stone, which the push shifts into OverflowColumn.
    const std::uint8_t column32 = game.board.code(32, 1);
    game.Score = 4711;
    scripted.fallback = 1;  // no extra stone
    game.Timer1Timer();

    EXPECT_EQ(game.GameState, gsIdle);
    EXPECT_EQ(game.board.code(OverflowColumn, 1), column32);
    // The game-over calls are found from the first "redraw" after "drop-in 10", so the push's
    // earlier calls don't affect the check.
    const int overflow = int(screen.calls.indexOf("redraw", screen.calls.indexOf("drop-in 10")));
    // The highscore receives 21 columns, so the failed push still counted its column; kind 1 is a
    // normal game.
    EXPECT_EQ(screen.calls.mid(overflow, 7), (QStringList{
        "redraw", "redraw", "overlay 4 0 0 0 Spiel beendet!", "sound 6",
        "highscore 4711 level 1 columns 21 kind 1", "displays", "events"}));
    // Busy has to be cleared again, or later clicks would be ignored as in the next test.
    EXPECT_FALSE(game.Busy);
}

// With ColumnsDelivered at 33 this push is the level's 34th and last; on a full board the game
// ends and LastColumn is never played.
TEST_F(GameTest, LastColumnThatOverflowsEndsTheGameInsteadOfCleaningUp)
{
    startPlaying();
    fillAllColumns(game.board, StoneRed);
    game.ColumnsDelivered = 33;
    scripted.fallback = 1;
    game.Timer1Timer();
    EXPECT_EQ(game.GameState, gsIdle);
    EXPECT_FALSE(screen.sounds.contains(SoundEvent::LastColumn));
}

TEST_F(GameTest, ClicksDuringThePushFindTheGameBusy)
{
    startPlaying({"GG"});
    bool busyDuringEvents = false;
    // The hook runs while the push lets events through; Busy is true then, and the click at column
    // 2, row 1 is dropped.
    screen.onProcessEvents = [&] {
        busyDuringEvents = game.Busy;
        game.ClickGroup({2, 1}, 45, 40);
    };
    scripted.fallback = 1;
    game.Timer1Timer();
    EXPECT_TRUE(busyDuringEvents);
    // Score 0 shows the gold pair was not removed.
    EXPECT_EQ(game.Score, 0);
    EXPECT_FALSE(game.Busy);
    EXPECT_EQ(game.board.code(2, 1), StoneGold) << "column 1 moved to 2 and stayed";
}

TEST_F(GameTest, PauseFreezesPushesButEarlyAdvanceStillCountsSkippedTime)
{
    startPlaying({"R"});
    TimerSimulation timers(game, screen, clock);
    game.TogglePause();
    EXPECT_EQ(screen.calls, (QStringList{"pause mark 1", "paint"}));
    timers.runFor(3 * AdvanceInterval);
    // Lower-case w counts like W; while paused it adds 7000 ms of skipped time but neither pushes
    // nor scores.
    game.KeyPressed(QLatin1Char('w'));
    EXPECT_EQ(game.ColumnsDelivered, 20);
    EXPECT_EQ(game.Score, 0);
    EXPECT_EQ(game.SkippedTime, 7000);
    EXPECT_FALSE(screen.sounds.contains(SoundEvent::Push));

    game.TogglePause();
    scripted.fallback = 1;
    // After unpausing, one interval is enough for the next push.
    timers.runFor(AdvanceInterval);
    EXPECT_EQ(game.ColumnsDelivered, 21);
}

TEST_F(GameTest, LevelEndsAtTheTickEvenWhilePaused)
{
    startPlaying();
    // Delivered already equals level 1's 34 columns, so this tick ends the level although Paused
    // is set.
    game.ColumnsDelivered = 34;
    game.Paused = true;
    game.Timer1Timer();
    EXPECT_EQ(game.GameState, gsLevelDone);
    EXPECT_EQ(screen.calls, (QStringList{"overlay 3 0 0 0 ", "sound 5"}));
}

TEST_F(GameTest, EarlyAdvanceCountsTimeInEveryStateButIdle)
{
    startPlaying();
    // Each of these four states adds 7000 ms for W without a push.
    for (TGameState state : {gsLevelDone, gsCashIn, gsWaitClick, gsTimeBonus}) {
        game.GameState = state;
        game.KeyPressed(QLatin1Char('W'));
    }
    EXPECT_EQ(game.SkippedTime, 4 * 7000);
    game.GameState = gsIdle;
    game.KeyPressed(QLatin1Char('w'));
    game.GameState = gsPlaying;
    // W while idle and any other key while playing count no time, and none of these keys makes a
    // presentation call.
    game.KeyPressed(QLatin1Char('q'));
    EXPECT_EQ(game.SkippedTime, 4 * 7000);
    EXPECT_TRUE(screen.calls.isEmpty());
}

TEST_F(GameTest, CashInPaysOneEmptyColumnPerTickAndSkipsFilledOnes)
{
    startPlaying();
    // Only columns 5, 17 and 32 are empty; the full blue columns are skipped without a tick of
    // their own.
    fillAllColumns(game.board, StoneBlue);
    for (int column : {5, 17, 32})
        fillColumn(game.board, column, StoneEmpty);
    game.Level = 3;
    game.Score = 1000;
    game.StartCashIn();

    // Level 3 pays 300 a column; the first tick pays column 5, its popup at x 5 × 30 = 150, y 305,
    // taking the score from 1000 to 1300.
    game.CashInTick();
    EXPECT_EQ(screen.calls, (QStringList{"sound 3", "overlay 1 150 305 300 ", "score 1300"}));
    game.CashInTick();
    EXPECT_EQ(game.Score, 1600);
    EXPECT_EQ(game.GameState, gsCashIn);
    screen.clear();
    game.CashInTick();  // column 32, then the end in the same tick: no time bonus
    EXPECT_EQ(game.Score, 1900);
    // With no skipped time there is no time bonus, so the two-line click request follows in the
    // same tick.
    EXPECT_EQ(game.GameState, gsWaitClick);
    EXPECT_EQ(screen.calls, (QStringList{"sound 3", "overlay 1 960 305 300 ", "score 1900",
                                         "overlay 4 0 -20 0 Klicken Sie mit der Maus,",
                                         "overlay 4 0 20 0 um zur nächsten Stufe zu gelangen..."}));
}

TEST_F(GameTest, NextLevelWaitsForAnUnpausedClick)
{
    startPlaying();
    game.GameState = gsWaitClick;
    game.Paused = true;
    // A paused EnterNextLevel is ignored, so Level stays 1.
    game.EnterNextLevel();
    EXPECT_EQ(game.Level, 1);
    game.Paused = false;
    game.Score = 555;
    game.BonusIcons.AddBonusIcon(BonusIconKind::GoldNuggets);
    // The next level keeps the score and the bonus icons but builds a fresh board of 20 columns,
    // 12 of them free.
    game.EnterNextLevel();
    EXPECT_EQ(game.Level, 2);
    EXPECT_EQ(game.Score, 555);
    EXPECT_EQ(game.BonusIcons.icons().size(), 1);
    EXPECT_EQ(emptyColumns(game.board), 12);
}

TEST_F(GameTest, NewGameQuestionAnsweredNoLeavesTheRunningGame)
{
    startPlaying({"RB"});
    game.Score = 300;
    // Queued answers feed the questions in order; false declines the restart.
    screen.answers << false;
    EXPECT_FALSE(game.StartGame(false));
    ASSERT_EQ(screen.questions.size(), 1);
    EXPECT_EQ(screen.questions[0].caption, QStringLiteral("Frage"));
    EXPECT_EQ(screen.questions[0].text, QStringLiteral("Es läuft bereits ein Spiel. Möchten Sie es abbrechen und neu starten?"));
    EXPECT_EQ(game.Score, 300);
    EXPECT_EQ(game.board.code(1, 1), StoneRed);
    // Declining leaves board, score and presentation untouched.
    EXPECT_TRUE(screen.calls.isEmpty());
}

TEST_F(GameTest, NewGameQuestionAnsweredYesPushesOnceMoreIntoTheOldGame)
{
    startPlaying({"RB"});
    game.Score = 300;
    game.BonusIcons.AddBonusIcon(BonusIconKind::GoldNuggets);
    game.BonusBaseline = 200;
    scripted.fallback = 1;
    screen.answers << true;
    EXPECT_TRUE(game.StartGame(false));
    // Before resetting, the yes answer pushes once into the old game: the score goes from 300 to
    // 400 and column 21 arrives.
    EXPECT_EQ(screen.calls.mid(0, 5), (QStringList{"timer off", "score 400", "sound 1", "delivered 21", "slide 3 1"}));
    EXPECT_EQ(screen.calls.mid(screen.calls.size() - 6), (QStringList{
        "reset last entered score", "redraw", "clear overlays", "paint", "timer on", "displays"}));
    // Then score, columns, icons, BonusBaseline, skipped time and both free-column warnings are
    // reset.
    EXPECT_EQ(game.Score, 0);
    EXPECT_EQ(game.ColumnsDelivered, 20);
    EXPECT_EQ(game.GameState, gsPlaying);
    EXPECT_TRUE(game.BonusIcons.icons().isEmpty());
    EXPECT_EQ(game.BonusBaseline, 0);
    EXPECT_EQ(emptyColumns(game.board), 12);
    EXPECT_EQ(game.SkippedTime, 0);
    EXPECT_FALSE(game.warnings.WarnedOneFree || game.warnings.WarnedNoneFree);
}

TEST_F(GameTest, DeathMatchKeepsTheIconsAndCountsAsGameKindTwo)
{
    game.setUpIdleBoard();
    game.BonusIcons.AddBonusIcon(BonusIconKind::GoldConversion);
    game.BonusBaseline = 5000;
    // A death match keeps the collected icons but clears BonusBaseline; ColumnsOfLevel holds
    // DeathMatchMarker instead of a column count.
    ASSERT_TRUE(game.StartGame(true));
    EXPECT_EQ(game.ColumnsOfLevel, DeathMatchMarker);
    EXPECT_EQ(game.BonusIcons.icons().size(), 1);
    EXPECT_EQ(game.BonusBaseline, 0);
    EXPECT_EQ(game.result().gameKind, 2);

    ASSERT_TRUE(game.StartGame(false));  // asks (default Yes) and starts a normal game
    // Restarting as a normal game clears the icons and reports kind 1.
    EXPECT_TRUE(game.BonusIcons.icons().isEmpty());
    EXPECT_EQ(game.result().gameKind, 1);
}

TEST_F(GameTest, AbortAsksThenEndsTheGameUnpaused)
{
    startPlaying();
    game.Paused = true;
    game.Score = 99;
    screen.answers << false;
    // A declined abort leaves the game playing and still paused.
    EXPECT_FALSE(game.AbortGame());
    EXPECT_EQ(game.GameState, gsPlaying);
    EXPECT_EQ(screen.questions[0].text, QStringLiteral("Möchten Sie das laufende Spiel wirklich abbrechen?"));

    screen.answers << true;
    // An accepted abort shows "Spiel beendet!", hands score 99 to the highscore and finishes with
    // the pause mark off.
    EXPECT_TRUE(game.AbortGame());
    EXPECT_EQ(game.GameState, gsIdle);
    EXPECT_FALSE(game.Paused);
    EXPECT_EQ(screen.calls, (QStringList{"overlay 4 0 0 0 Spiel beendet!", "sound 6",
                                         "highscore 99 level 1 columns 20 kind 1", "displays", "pause mark 0"}));

    screen.questions.clear();
    EXPECT_FALSE(game.AbortGame()) << "nothing to abort";
    EXPECT_TRUE(screen.questions.isEmpty());
}

TEST_F(GameTest, ClosingAsksOnlyWhileAGameRuns)
{
    game.setUpIdleBoard();
    // Closing while idle needs no question.
    EXPECT_TRUE(game.CanClose());
    EXPECT_TRUE(screen.questions.isEmpty());
    startPlaying();
    screen.answers << false << true;
    // While playing, false keeps the window open and true lets it close; neither answer enters a
    // highscore.
    EXPECT_FALSE(game.CanClose());
    EXPECT_TRUE(game.CanClose());
    EXPECT_EQ(screen.questions[0].text, QStringLiteral("Es läuft noch ein Spiel. Möchten Sie es abbrechen und Orelode beenden?"));
    EXPECT_TRUE(screen.highscoreEntries.isEmpty());
}

TEST_F(GameTest, IdleBoardIsFullAndQuiet)
{
    // A seeded GameRandom replaces the scripted source, so the decorative board is the same on
    // every run.
    GameRandom random(3);
    game.setRandomSource(&random);
    game.setUpIdleBoard();
    EXPECT_EQ(game.GameState, gsIdle);
    EXPECT_EQ(game.ColumnsDelivered, 2);
    EXPECT_EQ(emptyColumns(game.board), 0);
    game.GoldBlockTick();
    // The idle board has no free column, yet GoldBlockTick adds no warning overlay.
    EXPECT_TRUE(screen.overlays.isEmpty()) << "the decorative board warns of nothing";
}
