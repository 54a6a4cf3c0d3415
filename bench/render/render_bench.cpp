// What drawing the board costs: one composed frame of a full board with overlays, the 30 ms tick
// of an idle board (which must cost next to nothing), the gold-block tick with its labels and
// paint, and a whole redraw of the board picture; the frame and the redraw also at 150 % and 200 %.
#include "window/BoardView.h"
#include "window/DrawingPresentation.h"
#include "game/BoardGeometry.h"
#include "game/Game.h"
#include "platform/Clock.h"
#include "NullPresentation.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

// A full decorative board in a window-sized picture, with two bonus icons.
struct Scene {
    ManualClock clock;
    NullPresentation screen;
    DrawingPresentation drawing;
    Game game{screen.rolesDrawingTo(drawing)};
    BoardView view{game};

    // `pixelRatio`: device pixels per paint-area pixel (a high-density screen or the zoom).
    explicit Scene(qreal pixelRatio = 1)
    {
        drawing.setBoardView(&view);
        game.seedRandom(7);
        game.setUpIdleBoard();
        game.BonusIcons.AddBonusIcon(BonusIconKind::GoldNuggets);
        game.BonusIcons.AddBonusIcon(BonusIconKind::GoldConversion);
        game.Score = 123456;
        view.createPictures(QSize(979, DesignedBoardHeight), pixelRatio);
        game.GoldBlockTick();
    }

    void queueOverlays()
    {
        view.clearSequences();
        view.addSequence(Overlay{OverlayKind::PointsPopup, 300, 150, 2420, {}});
        view.addSequence(Overlay{OverlayKind::LandingFlash, 12, 6, 0, {}});
        view.addSequence(Overlay{OverlayKind::Announcement, 0, -20, 0, QStringLiteral("Aufpassen!")});
        view.addSequence(Overlay{OverlayKind::GoldText, 700, 100, 0, QStringLiteral("+7 GOLD!")});
        view.addSequence(Overlay{OverlayKind::PersistentText, 0, 20, 0, QStringLiteral("Klick zum Weiterspielen")});
        // Grown to a middle size, as most frames of their lives show them.
        for (int tick = 0; tick < 8; ++tick)
            view.sequenztimerTimer();
    }
};

void BM_ComposeFrameWithOverlays(benchmark::State &state)
{
    Scene scene;
    scene.queueOverlays();
    for (auto _ : state) {
        scene.view.showBoardPicture();  // the frame without overlays: the compose must draw them all
        scene.view.composeFrame();
        benchmark::DoNotOptimize(scene.view.frame().constBits());
    }
}
BENCHMARK(BM_ComposeFrameWithOverlays)->Unit(benchmark::kMicrosecond);

void BM_ComposeFrameBoardOnly(benchmark::State &state)
{
    Scene scene;
    for (auto _ : state) {
        scene.view.showBoardPicture();  // the frame without overlays: the next compose must run
        scene.view.composeFrame();
        benchmark::DoNotOptimize(scene.view.frame().constBits());
    }
}
BENCHMARK(BM_ComposeFrameBoardOnly)->Unit(benchmark::kMicrosecond);

void BM_IdleOverlayTick(benchmark::State &state)
{
    Scene scene;
    scene.view.paint();
    for (auto _ : state)
        scene.view.sequenztimerTimer();
}
BENCHMARK(BM_IdleOverlayTick);

void BM_IdleGoldBlockTick(benchmark::State &state)
{
    Scene scene;
    scene.view.paint();
    for (auto _ : state)
        scene.game.GoldBlockTick();  // read-out, the same labels again, paint
}
BENCHMARK(BM_IdleGoldBlockTick)->Unit(benchmark::kMicrosecond);

void BM_RedrawBoard(benchmark::State &state)
{
    Scene scene;
    for (auto _ : state) {
        scene.view.redrawBoard();
        benchmark::DoNotOptimize(scene.view.boardPicture().constBits());
    }
}
BENCHMARK(BM_RedrawBoard)->Unit(benchmark::kMicrosecond);

// The same frame and redraw at 150 % and 200 % (the argument): 2.25 and 4 times the pixels.
void BM_ComposeFrameWithOverlaysZoomed(benchmark::State &state)
{
    Scene scene(state.range(0) / 100.0);
    scene.queueOverlays();
    for (auto _ : state) {
        scene.view.showBoardPicture();
        scene.view.composeFrame();
        benchmark::DoNotOptimize(scene.view.frame().constBits());
    }
}
BENCHMARK(BM_ComposeFrameWithOverlaysZoomed)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_RedrawBoardZoomed(benchmark::State &state)
{
    Scene scene(state.range(0) / 100.0);
    for (auto _ : state) {
        scene.view.redrawBoard();
        benchmark::DoNotOptimize(scene.view.boardPicture().constBits());
    }
}
BENCHMARK(BM_RedrawBoardZoomed)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
