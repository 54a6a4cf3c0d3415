// The overlays over the board: their growth and lifetimes, ageing only on timer ticks, the end
// of the level banner, the pause picture that freezes them, and an idle tick that draws nothing.
#include "RenderFixture.h"

#include "game/BoardGeometry.h"
#include "window/OverlayPainter.h"
#include "window/PauseBitmap.h"
#include "services/multilang.h"

namespace {

// Counts pixels whose full ARGB value equals `colour` over the inclusive rectangle, so the colour
// must carry alpha 255 as qRgb gives it.
int countPixels(const QImage &image, QRgb colour, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

// qRgb sets alpha to 255, which is what pixel() returns for an RGB32 frame.
const QRgb White = qRgb(255, 255, 255);

// A full board of all four kinds, as a game in progress shows it.
const QStringList FullBoard = {
    "GRBXGRBXGRBXGRBXGRBXGRBXGRBXGRBX", "RBXGRBXGRBXGRBXGRBXGRBXGRBXGRBXG", "BXGRBXGRBXGRBXGRBXGRBXGRBXGRBXGR",
    "XGRBXGRBXGRBXGRBXGRBXGRBXGRBXGRB", "GGRRBBXXGGRRBBXXGGRRBBXXGGRRBBXX", "GGRRBBXXGGRRBBXXGGRRBBXXGGRRBBXX",
    "RRGGXXBBRRGGXXBBRRGGXXBBRRGGXXBB", "BGRXBGRXBGRXBGRXBGRXBGRXBGRXBGRX", "XXXXGGGGRRRRBBBBXXXXGGGGRRRRBBBB",
    "GRBXXBRGGRBXXBRGGRBXXBRGGRBXXBRG"};

} // namespace

TEST_F(RenderTest, APointsPopupGrowsFromNineToFortyEightPointsAndIsGoneOnTheFifteenthTick)
{
    // Added overlays start at age 1, as the first pass of the loop checks.
    view.addSequence(Overlay{OverlayKind::PointsPopup, 480, 150, 1000, {}});
    ASSERT_EQ(view.sequences().SequenceCount(), 1);
    int previousWhite = 0;
    for (int tick = 1; tick <= 14; ++tick) {
        SCOPED_TRACE(tick);
        const int age = view.sequences().at(1).Age;
        EXPECT_EQ(age, tick);
        // Size is 3 × age + 6: age 1 gives 9, age 14 gives 48.
        EXPECT_EQ(OverlayTextSize(OverlayKind::PointsPopup, age), 3 * tick + 6);
        view.sequenztimerTimer();
        // Drawn at the age before the tick, and bigger each time.
        const int white = countPixels(view.frame(), White, QRect(0, 0, Width, Height));
        // A strictly rising white count shows each tick composed a new, larger frame.
        EXPECT_GT(white, previousWhite);
        previousWhite = white;
    }
    // After 14 ticks the popup is still there; the 15th tick removes it, and the frame is then the
    // plain board picture.
    EXPECT_EQ(view.sequences().SequenceCount(), 1);
    view.sequenztimerTimer();
    EXPECT_EQ(view.sequences().SequenceCount(), 0);
    EXPECT_EQ(view.frame(), view.boardPicture());
}

TEST_F(RenderTest, EachKindRunsForItsLifetimeInTicks)
{
    struct Case {
        OverlayKind kind;
        int ticksToVanish;  // 0: stays
    };
    // LandingFlash 20, LevelBanner 80, Announcement and GoldText 55 ticks; PersistentText never
    // vanishes.
    for (const Case c : {Case{OverlayKind::LandingFlash, 20}, Case{OverlayKind::LevelBanner, 80},
                         Case{OverlayKind::Announcement, 55}, Case{OverlayKind::GoldText, 55},
                         Case{OverlayKind::PersistentText, 0}}) {
        SCOPED_TRACE(int(c.kind));
        // Each case starts from an empty list so `SequenceCount` tracks only this overlay.
        view.clearSequences();
        view.addSequence(Overlay{c.kind, 10, 5, 0, QStringLiteral("Text")});
        int ticks = 0;
        // The 500-tick cap ends the PersistentText case, whose overlay never goes.
        while (view.sequences().SequenceCount() > 0 && ticks < 500) {
            view.sequenztimerTimer();
            ++ticks;
        }
        // `ticks` includes the tick on which the overlay vanished.
        EXPECT_EQ(ticks, c.ticksToVanish ? c.ticksToVanish : 500);
    }
}

TEST_F(RenderTest, AnnouncementsSwellHoldAndShrink)
{
    // Grows by one per age up to 15, holds 15 from 16 to 40, then shrinks as 55 − age: 41 gives
    // 14, 54 gives 1.
    const QList<QPair<int, int>> ageToSize = {{1, 1}, {15, 15}, {16, 15}, {40, 15}, {41, 14}, {54, 1}};
    for (const auto &[age, size] : ageToSize) {
        EXPECT_EQ(OverlayTextSize(OverlayKind::Announcement, age), size) << age;
        EXPECT_EQ(OverlayTextSize(OverlayKind::GoldText, age), size) << age;
    }
    // The level banner's size follows its age and stops at 26; the persistent text's stops at 18.
    EXPECT_EQ(OverlayTextSize(OverlayKind::LevelBanner, 25), 25);
    EXPECT_EQ(OverlayTextSize(OverlayKind::LevelBanner, 79), 26);
    EXPECT_EQ(OverlayTextSize(OverlayKind::PersistentText, 17), 17);
    EXPECT_EQ(OverlayTextSize(OverlayKind::PersistentText, 5000), 18);
}

TEST_F(RenderTest, OnlyTimerTicksAgeTheOverlays)
{
    view.addSequence(Overlay{OverlayKind::Announcement, 0, 0, 0, QStringLiteral("Aufräumen!")});
    // Two ticks take the announcement from age 1 to 3; paint and composeFrame after them leave the
    // age as it is.
    view.sequenztimerTimer();
    view.sequenztimerTimer();
    view.paint();
    view.composeFrame();
    view.addSequence(Overlay{OverlayKind::PointsPopup, 100, 100, 40, {}});
    EXPECT_EQ(view.sequences().at(1).Age, 3);
    // The popup just added is the second sequence and starts at age 1.
    EXPECT_EQ(view.sequences().at(2).Age, 1);
}

TEST_F(RenderTest, TheEndOfTheLevelBannerStartsTheCashIn)
{
    game.GameState = gsLevelDone;
    game.CashInColumn = 17;
    view.addSequence(Overlay{OverlayKind::LevelBanner, 0, 0, 0, {}});
    // 79 ticks leave the banner one tick short of its 80-tick lifetime, so the state must still be
    // gsLevelDone.
    for (int tick = 1; tick < 80; ++tick)
        view.sequenztimerTimer();
    EXPECT_EQ(game.GameState, gsLevelDone);
    view.sequenztimerTimer();
    // The 80th tick ends the banner, switches to gsCashIn and sets CashInColumn from 17 back to 1.
    EXPECT_EQ(game.GameState, gsCashIn);
    EXPECT_EQ(game.CashInColumn, 1);
}

TEST_F(RenderTest, AHandlerOfTheWindowReplacesTheCashInStart)
{
    game.GameState = gsLevelDone;
    int ended = 0;
    view.setLevelBannerEndedHandler([&] { ++ended; });
    view.addSequence(Overlay{OverlayKind::LevelBanner, 0, 0, 0, {}});
    // 100 ticks run past the banner's end to show the handler runs exactly once and replaces the
    // state change.
    for (int tick = 1; tick <= 100; ++tick)
        view.sequenztimerTimer();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(game.GameState, gsLevelDone);
}

TEST_F(RenderTest, WhilePausedOnlyThePausePictureShowsAndTheOverlaysFreeze)
{
    showBoard(FullBoard);
    view.addSequence(Overlay{OverlayKind::PointsPopup, 480, 150, 1000, {}});
    for (int tick = 1; tick <= 3; ++tick)
        view.sequenztimerTimer();
    // After three ticks the popup is at age 4; this frame is the reference for the board once the
    // pause ends.
    const QImage running = view.frame();

    game.setPaused(true);  // paints
    // The expected picture is built from the view's size and the hint text in the current
    // language.
    const QImage pausePicture = MakePauseBitmap(view.size(), GetText(TextId::PausedHint));
    EXPECT_EQ(view.frame(), pausePicture);
    // From y = 130 down the pause picture is black, so neither stones nor the popup show through.
    EXPECT_TRUE(allBlack(view.frame(), QRect(0, 130, Width, Height - 130)));  // no stone, no overlay
    // Twenty ticks while paused must not age the popup.
    for (int tick = 1; tick <= 20; ++tick)
        view.sequenztimerTimer();
    view.redrawBoard();
    view.paint();
    view.addSequence(Overlay{OverlayKind::Announcement, 0, 0, 0, QStringLiteral("Aufpassen!")});
    // Neither a redraw, a paint nor a new overlay replaces the pause picture while paused.
    EXPECT_EQ(view.frame(), pausePicture);
    EXPECT_EQ(view.sequences().at(1).Age, 4);

    game.setPaused(false);
    // Unpausing alone does not age; only the next tick takes the popup to 5.
    EXPECT_EQ(view.sequences().at(1).Age, 4);
    view.sequenztimerTimer();
    EXPECT_EQ(view.sequences().at(1).Age, 5);
    EXPECT_NE(view.frame(), pausePicture);
    // The board under the overlays is back, matching the frame taken before the pause.
    EXPECT_EQ(cellArea(view.frame(), 1, 10), cellArea(running, 1, 10));
}

TEST_F(RenderTest, ThePauseTextFollowsTheLanguage)
{
    // The global language is saved and restored at the end; EXPECT failures do not abort the test,
    // so the restore runs.
    const int language = Language;
    Language = 1;
    game.setPaused(true);
    const QImage german = view.frame();
    EXPECT_EQ(german, MakePauseBitmap(view.size(), GetText(TextId::PausedHint)));
    game.setPaused(false);

    Language = 2;
    game.setPaused(true);
    // Another language gives a different pause picture, built from that language's hint text.
    EXPECT_NE(view.frame(), german);
    EXPECT_EQ(view.frame(), MakePauseBitmap(view.size(), GetText(TextId::PausedHint)));
    // Text in white somewhere right of and below (100, 100).
    EXPECT_GT(countPixels(view.frame(), White, QRect(100, 100, 300, 30)), 20);
    Language = language;
}

TEST_F(RenderTest, AnIdleTickDrawsNothing)
{
    showBoard(FullBoard);
    // The first gold tick paints once; the cache key is taken after it, so only later frames
    // count.
    game.GoldBlockTick();
    // An unchanged cacheKey means no new frame image was put in place.
    const qint64 key = view.frame().cacheKey();
    const int before = repaints;
    for (int tick = 0; tick < 100; ++tick) {
        view.sequenztimerTimer();
        if (tick % 3 == 0)
            game.GoldBlockTick();  // labels the same block again and paints
    }
    EXPECT_EQ(repaints, before);
    EXPECT_EQ(view.frame().cacheKey(), key);
    // A change is shown at once.
    view.addSequence(Overlay{OverlayKind::LandingFlash, 5, 5, 0, {}});
    // Adding an overlay repaints at once, exactly one frame.
    EXPECT_EQ(repaints, before + 1);
}

TEST_F(RenderTest, TextsThatHaveStoppedGrowingCostNoNewFrames)
{
    // The game-over screen: two lasting texts stay until the next game.
    view.addSequence(Overlay{OverlayKind::PersistentText, 0, -20, 0, QStringLiteral("Spiel vorbei!")});
    view.addSequence(Overlay{OverlayKind::PersistentText, 0, 20, 0, QStringLiteral("Punkte: 1234")});
    // Twenty ticks take both texts past age 18, where their size stops growing.
    for (int tick = 0; tick < 20; ++tick)
        view.sequenztimerTimer();
    const QImage grown = view.frame();
    const int before = repaints;
    for (int tick = 0; tick < 200; ++tick)
        view.sequenztimerTimer();
    // Once neither text grows, 200 ticks cause no repaint.
    EXPECT_EQ(repaints, before);
    // 1 at start, plus 20 and 200 ticks, gives 221.
    EXPECT_EQ(view.sequences().at(1).Age, 221);  // the ages still count
    // An explicit paint composes the same frame as before the idle ticks.
    view.paint();
    EXPECT_EQ(view.frame(), grown);

    // An announcement holding its size between ages 16 and 40 draws no frame either, and then
    // shrinks and goes on time.
    view.addSequence(Overlay{OverlayKind::Announcement, 0, 0, 0, QStringLiteral("Aufräumen!")});
    // Twenty ticks bring the announcement to age 21, inside its hold from 16 to 40.
    for (int tick = 0; tick < 20; ++tick)
        view.sequenztimerTimer();
    const int holding = repaints;
    // Fifteen more ticks, still within the hold; at most one repaint is allowed for them.
    for (int tick = 0; tick < 15; ++tick)
        view.sequenztimerTimer();
    EXPECT_LE(repaints, holding + 1);
    // Nineteen more ticks: 20 + 15 + 19 = 54 ticks, age 55, the announcement still present; the
    // next tick is its 55th and removes it.
    for (int tick = 0; tick < 19; ++tick)
        view.sequenztimerTimer();
    EXPECT_EQ(view.sequences().SequenceCount(), 3);
    view.sequenztimerTimer();
    EXPECT_EQ(view.sequences().SequenceCount(), 2);
}

TEST_F(RenderTest, TwoLastingTextsStandAboveAndBelowTheCentre)
{
    view.addSequence(Overlay{OverlayKind::PersistentText, 0, -20, 0, QStringLiteral("Klick zum Weiterspielen")});
    view.addSequence(Overlay{OverlayKind::PersistentText, 0, 20, 0, QStringLiteral("Spielstufe 2")});
    for (int tick = 0; tick < 30; ++tick)
        view.sequenztimerTimer();
    const QImage frame = view.frame();
    const int middle = Height / 2;
    // Bands run from 35 to 16 pixels above the middle, from 3 above to 4 below it, and from 8 to
    // 27 below, for texts placed at −20 and +20.
    const QRect above(0, middle - 35, Width, 20), between(0, middle - 3, Width, 8), below(0, middle + 8, Width, 20);
    EXPECT_GT(countPixels(frame, White, above), 50);
    EXPECT_GT(countPixels(frame, White, below), 50);
    EXPECT_EQ(countPixels(frame, White, between), 0);
    // The red shadow lies under the white text.
    EXPECT_GT(countPixels(frame, qRgb(255, 0, 0), QRect(0, 0, Width, Height)), 20);
}

TEST_F(RenderTest, ALandingFlashOpensOutFromTheStone)
{
    view.addSequence(Overlay{OverlayKind::LandingFlash, 5, 5, 0, {}});
    // Top-left pixel of the stone in cell (5, 5).
    const int bx = stoneLeft(5), by = stoneTop(5);
    // Age 1: the inner rectangle one pixel out, the outer three pixels out, joined at the corners.
    for (const QPoint p : {QPoint(bx - 1, by - 1), QPoint(bx + 30, by + 29), QPoint(bx - 3, by - 3),
                           QPoint(bx + 32, by + 31), QPoint(bx - 2, by - 2)})
        EXPECT_EQ(view.frame().pixel(p), White) << p.x() << "," << p.y();
    // The cell itself stays black; the flash only frames it.
    EXPECT_TRUE(allBlack(view.frame(), QRect(bx, by, 30, 29)));
    for (int tick = 0; tick < 10; ++tick)
        view.sequenztimerTimer();
    view.paint();  // drawn at age 11
    // The inner frame lies `age` pixels out and the outer 3 × age: at age 11 that is 11 and 33
    // pixels left of the stone.
    EXPECT_EQ(view.frame().pixel(bx - 11, by + 5), White);
    EXPECT_EQ(view.frame().pixel(bx - 33, by + 5), White);
}

TEST_F(RenderTest, AComposedFrameShowsTheBoardUnderEveryKindOfOverlay)
{
    scripted.fallback = 0;
    showBoard(FullBoard);
    // The bonus icons and score go into the board picture through the redraw below, before the
    // gold tick.
    game.BonusIcons.AddBonusIcon(BonusIconKind::GoldNuggets);
    game.BonusIcons.AddBonusIcon(BonusIconKind::GoldConversion);
    game.Score = 160000;
    view.redrawBoard();
    game.GoldBlockTick();
    const QList<Overlay> overlays = {
        {OverlayKind::PointsPopup, 200, 120, 2420, {}},
        {OverlayKind::LandingFlash, 20, 6, 0, {}},
        {OverlayKind::LevelBanner, 0, 0, 0, {}},
        {OverlayKind::PersistentText, 0, 40, 0, QStringLiteral("Klick zum Weiterspielen")},
        {OverlayKind::Announcement, 0, -40, 0, QStringLiteral("AUFPASSEN!")},
        {OverlayKind::GoldText, 700, 90, 0, QStringLiteral("+5 GOLD!")},
    };
    for (const Overlay &overlay : overlays)
        view.addSequence(overlay);
    // Ten ticks keep all six alive, since the shortest lifetime, the landing flash's, is 20.
    for (int tick = 0; tick < 10; ++tick)
        view.sequenztimerTimer();
    view.paint();
    saveSnapshot(view.frame(), QStringLiteral("composed-frame"));
    saveSnapshot(view.boardPicture(), QStringLiteral("board-picture"));
    EXPECT_EQ(view.sequences().SequenceCount(), 6);
    // Away from the texts the board shows through unchanged.
    EXPECT_EQ(cellArea(view.frame(), 1, 10), cellArea(view.boardPicture(), 1, 10));
    EXPECT_NE(view.frame(), view.boardPicture());
    // Thirty ticks in all take the landing flash past its 20; this frame is only saved, not
    // checked.
    for (int tick = 0; tick < 20; ++tick)
        view.sequenztimerTimer();
    saveSnapshot(view.frame(), QStringLiteral("composed-frame-later"));
}
