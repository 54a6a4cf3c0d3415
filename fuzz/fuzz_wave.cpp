// Fuzz target: a WAV file's bytes are read and converted into what the player plays.
#include "FuzzHarness.h"

#include "sound/PlayableSamples.h"
#include "sound/SoundError.h"
#include "sound/Wave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path = fuzz::scratchPath("sound.wav");
    fuzz::writeFile(path, QByteArrayView(data, static_cast<qsizetype>(size)));
    try {
        const WaveFile wave = LoadWaveFile(path);
        if (wave.samples.size() > static_cast<qsizetype>(size))
            fuzz::fail("more samples than bytes in the file");
        if (const auto playable = makePlayable(wave); playable && playable->samples.isEmpty())
            fuzz::fail("a playable sound without a frame");
    } catch (const SoundError &) {
    }
    return 0;
}
