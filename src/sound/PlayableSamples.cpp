// Turns WAV samples into OpenAL's formats, converting what OpenAL has no format for to 16 bits.
#include "PlayableSamples.h"

#include <QSysInfo>
#include <QtEndian>
#include <al.h>
#include <algorithm>
#include <cmath>

namespace {

// Maps a floating-point sample in the range -1 to 1 to 16 bits by multiplying by 32768, rounding,
// then clamping. For example, 0.5 gives 16384, -1.0 gives -32768, and 1.0 gives 32768, which is
// clamped to 32767. NaN is checked first because lround gives no defined result for it.
qint16 clampTo16(double value)
{
    if (std::isnan(value))
        return 0;
    return qint16(std::clamp(std::lround(value * 32768.0), -32768L, 32767L));
}

// One sample of `bytes` bytes, little-endian, scaled to 16 bits.
qint16 sampleTo16(const char *sample, int bytes, bool floatingPoint)
{
    if (floatingPoint) {
        // isSupported admits only 32- and 64-bit floating point, so any other size here is the
        // 8-byte double.
        if (bytes == 4)
            return clampTo16(qFromLittleEndian<float>(sample));
        return clampTo16(qFromLittleEndian<double>(sample));
    }
    // For 24-bit PCM this reads bytes 1 and 2 of the three, and for 32-bit PCM bytes 2 and 3, so
    // the lower bits are dropped.
    return qFromLittleEndian<qint16>(sample + bytes - 2);   // the two most significant bytes
}

// Produces two little-endian bytes per sample. For example, 18 bytes of 24-bit stereo give 6
// samples and 12 output bytes.
QByteArray convertTo16(const QByteArray &samples, int bytesPerSample, bool floatingPoint)
{
    const qsizetype count = samples.size() / bytesPerSample;
    QByteArray converted(count * 2, Qt::Uninitialized);
    const char *from = samples.constData();
    for (qsizetype i = 0; i < count; ++i, from += bytesPerSample)
        qToLittleEndian(sampleTo16(from, bytesPerSample, floatingPoint), converted.data() + 2 * i);
    return converted;
}

// OpenAL takes 16-bit samples in the machine's own byte order.
QByteArray toNativeOrder16(QByteArray samples)
{
    // Decided at compile time; on a little-endian machine the bytes are returned unchanged.
    if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian) {
        for (qsizetype i = 0; i + 1 < samples.size(); i += 2)
            std::swap(samples[i], samples[i + 1]);
    }
    return samples;
}

bool isSupported(const WaveFormat &format)
{
    const int bits = format.bitsPerSample;
    // The sample rate is capped at 0x7fffffff because makePlayable stores it as an int.
    if (format.channels < 1 || format.channels > 2 || format.samplesPerSec == 0
        || format.samplesPerSec > 0x7fffffff)
        return false;
    // The frame size must be exactly the channels times the whole bytes per sample. For example,
    // 16-bit stereo needs 4 and 24-bit mono needs 3. This keeps blockAlign nonzero and matches the
    // bits / 8 step used by convertTo16.
    if (format.blockAlign != format.channels * ((bits + 7) / 8))
        return false;
    if (format.formatTag == WaveFormatPcm)
        return bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (format.formatTag == WaveFormatIeeeFloat)
        return bits == 32 || bits == 64;
    return false;
}

} // namespace

std::optional<PlayableSamples> makePlayable(const WaveFile &wave)
{
    const WaveFormat &format = wave.format;
    if (!isSupported(format))
        return std::nullopt;
    // Rounds the data down to whole frames. For example, 10 bytes with a blockAlign of 4 keep 8.
    const qsizetype wholeFrames = wave.samples.size() / format.blockAlign * format.blockAlign;
    if (wholeFrames == 0)
        return std::nullopt;

    const bool stereo = format.channels == 2;
    PlayableSamples playable;
    playable.frequency = int(format.samplesPerSec);
    const QByteArray frames = wave.samples.left(wholeFrames);
    // 8-bit PCM is unsigned bytes in both WAV and OpenAL, so it is passed on unchanged.
    if (format.formatTag == WaveFormatPcm && format.bitsPerSample == 8) {
        playable.alFormat = stereo ? AL_FORMAT_STEREO8 : AL_FORMAT_MONO8;
        playable.samples = frames;
        return playable;
    }
    playable.alFormat = stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // WAV stores 16-bit samples little-endian, so these samples only need reordering for the
    // machine.
    if (format.formatTag == WaveFormatPcm && format.bitsPerSample == 16)
        playable.samples = toNativeOrder16(frames);
    else
        playable.samples = toNativeOrder16(convertTo16(frames, format.bitsPerSample / 8,
                                                       format.formatTag == WaveFormatIeeeFloat));
    return playable;
}
