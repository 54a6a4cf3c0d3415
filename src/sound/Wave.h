// The WAV reader: the wave format and the sample data of a RIFF "WAVE" file.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

inline constexpr quint16 WaveFormatPcm = 1;
inline constexpr quint16 WaveFormatIeeeFloat = 3;

// The first 16 bytes of a "fmt " chunk, plus the extra-format size that follows them when the
// format is not PCM (read, never used).
struct WaveFormat {
    quint16 formatTag = 0;
    quint16 channels = 0;
    quint32 samplesPerSec = 0;
    quint32 avgBytesPerSec = 0;
    quint16 blockAlign = 0;
    quint16 bitsPerSample = 0;
    quint16 extraSize = 0;
};

struct WaveFile {
    WaveFormat format;
    QByteArray samples;   // the whole "data" chunk; its size is the sample data size
};

// Reads a RIFF "WAVE" file: the "fmt " and "data" chunks in any order, other chunks skipped.
// Raises SoundError with the reason when the file cannot be opened or is not a readable WAV file.
// Nothing is read past the end of the file: a "data" chunk that claims more bytes than the file
// holds gives the bytes that are there.
WaveFile LoadWaveFile(const QString &fileName);
