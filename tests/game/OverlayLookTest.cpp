// How the overlays and the gold-block labels look over the stones: white text without a dark
// edge, a red shadow one pixel down and right, a level banner that speaks the language of the
// moment, and landing flashes whose corner lines leave out their end pixel.
#include "RenderFixture.h"

#include "game/BoardGeometry.h"
#include "services/multilang.h"

namespace {

const QRgb White = qRgb(255, 255, 255);

// A board of gold only: the brightest stones, where a dark edge would show most.
const QStringList GoldBoard(10, QString(32, QLatin1Char('G')));

// Pixels where `drawn` is darker than `under` in any of the given channels. White text (and a
// red shadow, in its red channel) can only lighten what it is drawn over; a dark edge darkens it.
int darkenedPixels(const QImage &drawn, const QImage &under, bool redChannelOnly)
{
    int count = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb d = drawn.pixel(x, y), u = under.pixel(x, y);
            const bool darker = qRed(d) < qRed(u)
                                || (!redChannelOnly && (qGreen(d) < qGreen(u) || qBlue(d) < qBlue(u)));
            count += darker;
        }
    return count;
}

int redPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
        }
    return count;
}

} // namespace

TEST_F(RenderTest, APointsPopupOverGoldIsPlainWhiteWithoutADarkEdge)
{
    showBoard(GoldBoard);
    const QImage board = view.boardPicture();
    view.addSequence(Overlay{OverlayKind::PointsPopup, 480, 150, 2420, {}});
    for (int tick = 0; tick < 8; ++tick)
        view.sequenztimerTimer();
    view.paint();
    ASSERT_NE(view.frame(), board);
    EXPECT_EQ(darkenedPixels(view.frame(), board, false), 0);
    EXPECT_EQ(redPixels(view.frame()), 0);
}

TEST_F(RenderTest, ShadowedTextsAreRedUnderWhiteWithoutADarkEdge)
{
    const struct {
        const char *name;
        Overlay overlay;
    } cases[] = {
        {"level banner", {OverlayKind::LevelBanner, 0, 0, 0, {}}},
        {"lasting text", {OverlayKind::PersistentText, 0, 20, 0, QStringLiteral("Klick zum Weiterspielen")}},
        {"announcement", {OverlayKind::Announcement, 0, -20, 0, QStringLiteral("AUFPASSEN!")}},
        {"gold text", {OverlayKind::GoldText, 300, 100, 0, QStringLiteral("+5 GOLD!")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool overGold : {true, false}) {
            view.clearSequences();
            showBoard(overGold ? GoldBoard : QStringList{});
            const QImage board = view.boardPicture();
            view.addSequence(c.overlay);
            for (int tick = 0; tick < 20; ++tick)
                view.sequenztimerTimer();
            view.paint();
            ASSERT_NE(view.frame(), board);
            // Red and white both keep the red channel at its brightest: nothing lowers it.
            EXPECT_EQ(darkenedPixels(view.frame(), board, true), 0) << (overGold ? "over gold" : "over black");
            if (!overGold) {
                EXPECT_GT(redPixels(view.frame()), 10) << "the red shadow shows beside the white text";
            }
        }
    }
}

TEST_F(RenderTest, GoldBlockLabelsAreWhiteWithoutADarkEdge)
{
    showBoard({"GGG", "GG"});
    const QImage board = view.boardPicture();
    game.GoldBlockTick();
    const QImage labelled = view.boardPicture();
    // "5" on each of the five stones.
    for (const auto &[column, row] : {std::pair{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}})
        EXPECT_NE(cellArea(labelled, column, row), cellArea(board, column, row)) << column << "," << row;
    EXPECT_EQ(darkenedPixels(labelled, board, false), 0);
}

TEST_F(RenderTest, TheLevelBannerTakesANewLanguageWithinOneTick)
{
    const int language = Language;
    Language = 1;
    view.addSequence(Overlay{OverlayKind::LevelBanner, 0, 0, 0, {}});
    // Past 26 points the banner holds its size: ticks alone draw no new frame.
    for (int tick = 0; tick < 30; ++tick)
        view.sequenztimerTimer();
    const QImage german = view.frame();
    view.sequenztimerTimer();
    ASSERT_EQ(view.frame(), german);

    Language = 2;
    view.sequenztimerTimer();
    const QImage english = view.frame();
    EXPECT_NE(english, german);

    Language = 1;
    view.sequenztimerTimer();
    EXPECT_EQ(view.frame(), german);
    Language = language;
}

TEST_F(RenderTest, ALandingFlashsCornerLinesLeaveOutTheirEndPixel)
{
    view.addSequence(Overlay{OverlayKind::LandingFlash, 10, 5, 0, {}});
    for (int tick = 0; tick < 4; ++tick)
        view.sequenztimerTimer();
    view.paint();  // drawn at age 5
    const int a = 5, bx = stoneLeft(10), by = stoneTop(5);
    const struct {
        const char *corner;
        QPoint end, lastDrawn;
    } corners[] = {
        // The top-left line ends on the outer rectangle's corner, which is drawn anyway.
        {"top right", {bx + 30 + 3 * a, by - 3 * a}, {bx + 30 + 3 * a - 1, by - 3 * a + 1}},
        {"bottom right", {bx + 30 + 3 * a, by + 29 + 3 * a}, {bx + 30 + 3 * a - 1, by + 29 + 3 * a - 1}},
        {"bottom left", {bx - 3 * a, by + 29 + 3 * a}, {bx - 3 * a + 1, by + 29 + 3 * a - 1}},
    };
    for (const auto &c : corners) {
        SCOPED_TRACE(c.corner);
        EXPECT_NE(view.frame().pixel(c.end), White);
        EXPECT_EQ(view.frame().pixel(c.lastDrawn), White);
    }
}
