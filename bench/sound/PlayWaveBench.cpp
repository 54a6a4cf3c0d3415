// How long one sound event costs the window thread: PlayWave reads and decodes its file every
// time, so it must stay far below one animation frame (10 ms) for the game's largest sound.
#include "sound/Wave.h"
#include "sound/kvdirectsound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QString largestGameSound()
{
    const QFileInfoList files = QDir(QStringLiteral(KV_GAME_SOUNDS_FOLDER))
                                    .entryInfoList({QStringLiteral("*.wav")}, QDir::Files, QDir::Size);
    if (files.isEmpty())
        qFatal("no sounds in %s", KV_GAME_SOUNDS_FOLDER);
    return files.first().absoluteFilePath();
}

void LoadLargestSound(benchmark::State &state)
{
    const QString file = largestGameSound();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadWaveFile(file));
    state.SetLabel(QFileInfo(file).fileName().toStdString());
}
BENCHMARK(LoadLargestSound)->Unit(benchmark::kMicrosecond);

// Every call finds a free slot: the player is replaced (outside the timing) once all 16 play.
void PlayLargestSound(benchmark::State &state)
{
    const QString file = largestGameSound();
    std::unique_ptr<TKVDirectSound> player;
    for (auto _ : state) {
        if (!player || player->latestSlot() == TKVDirectSound::SlotCount) {
            state.PauseTiming();
            player.reset();
            player = std::make_unique<TKVDirectSound>();
            player->InitSound();
            state.ResumeTiming();
        }
        player->PlayWave(file, false);
    }
    state.SetLabel(QFileInfo(file).fileName().toStdString());
}
BENCHMARK(PlayLargestSound)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("ALSOFT_DRIVERS", "null");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
