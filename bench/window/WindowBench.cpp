// What the main window's fast timers cost while nothing changes: the 30 ms overlay tick and the
// 100 ms gold-block tick on the shown window with its idle board, and a tick of both while a
// points pop-up runs. Runs on the offscreen platform.
#include "window/UnitMain.h"
#include "platform/MessageRecorder.h"
#include "services/settings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

TformMain *window = nullptr;

void BM_IdleOverlayTick(benchmark::State &state)
{
    for (auto _ : state) {
        window->boardView().sequenztimerTimer();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_IdleOverlayTick);

void BM_IdleGoldBlockTick(benchmark::State &state)
{
    for (auto _ : state) {
        window->game().GoldBlockTick();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_IdleGoldBlockTick);

void BM_OverlayTickWithPopup(benchmark::State &state)
{
    for (auto _ : state) {
        window->boardView().addSequence(Overlay{OverlayKind::PointsPopup, 300, 150, 1000, {}});
        for (int tick = 0; tick < 15; ++tick) {
            window->boardView().sequenztimerTimer();
            QApplication::processEvents();
        }
    }
    state.SetItemsProcessed(state.iterations() * 15);
}
BENCHMARK(BM_OverlayTickWithPopup)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ALSOFT_DRIVERS", "null");
    QApplication app(argc, argv);
    MessageRecorder messages;
    (void)WriteSetting(QStringLiteral("sprache"), QStringLiteral("1"));
    (void)WriteSetting(QStringLiteral("sound"), QStringLiteral("0"));
    TformMain form;
    window = &form;
    form.show();
    for (QTimer *timer : {form.Timer1, form.sequenztimer, form.abkassiertimer, form.goldblocktimer, form.hidetimer})
        timer->stop();
    form.game().GoldBlockTick();
    QApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
