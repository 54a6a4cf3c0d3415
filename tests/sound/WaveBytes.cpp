// Builds WAV files byte by byte for the tests.
#include "WaveBytes.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <cstring>

// Low byte first: 22050, which is 0x5622, becomes the bytes 0x22 0x56.
QByteArray le16(quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 2);
}

QByteArray le32(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

// claimedSize lets a test write a size that disagrees with the body. The pad byte after an odd
// body is never counted: "xyz" is written with size 3 and takes 12 bytes in all.
QByteArray chunk(const char *id, const QByteArray &body, std::optional<quint32> claimedSize)
{
    QByteArray bytes(id, 4);
    bytes += le32(claimedSize.value_or(quint32(body.size())));
    bytes += body;
    if (body.size() % 2)
        bytes += '\0';
    return bytes;
}

QByteArray riff(const QByteArray &contents, const char *formType, std::optional<quint32> claimedSize)
{
    // The RIFF size counts the 4-byte form type plus the contents, not the 8-byte header itself.
    return QByteArray("RIFF") + le32(claimedSize.value_or(quint32(4 + contents.size())))
           + QByteArray(formType, int(std::strlen(formType))) + contents;
}

QByteArray formatBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    // Bytes per sample round the bits up: 2 channels of 16 bits give 4, and the average rate 44100
    // × 4 = 176400.
    const quint16 blockAlign = quint16(channels * ((bits + 7) / 8));
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * blockAlign) + le16(blockAlign)
           + le16(bits);
}

QByteArray toneSamples16(int milliseconds, int rate)
{
    QByteArray samples;
    // Truncating: 300 ms at 22050 Hz gives 6615 samples.
    const int count = rate * milliseconds / 1000;
    for (int i = 0; i < count; ++i)
        samples += le16(quint16(qint16(16000 * std::sin(2 * M_PI * 440 * i / rate))));
    return samples;
}

QByteArray pcmWave(const QByteArray &samples, quint16 channels, quint32 rate, quint16 bits)
{
    // Tag 1 is the PCM format tag of WAVE files.
    return riff(chunk("fmt ", formatBody(1, channels, rate, bits)) + chunk("data", samples));
}

QByteArray toneWave(int milliseconds)
{
    return pcmWave(toneSamples16(milliseconds));
}

QString writeTestFile(const QString &name, const QByteArray &bytes)
{
    // All files land in testHome()/waves; writing the same name again replaces the earlier file.
    const QString folder = testHome() + QStringLiteral("/waves");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    // A failed open or a short write ends the whole test program.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file %s", qPrintable(path));
    return path;
}
