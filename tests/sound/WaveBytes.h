// Builds WAV files byte by byte for the tests, so the reader is checked against the bytes
// themselves rather than against a writer of our own.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

QByteArray le16(quint16 value);
QByteArray le32(quint32 value);

// A chunk: id, size (the body's size unless a claimed size is given), body, pad byte when odd.
QByteArray chunk(const char *id, const QByteArray &body, std::optional<quint32> claimedSize = {});
// "RIFF", the size of what follows (form type and contents, unless claimed), the form type, contents.
QByteArray riff(const QByteArray &contents, const char *formType = "WAVE",
                std::optional<quint32> claimedSize = {});
// The 16 bytes of a wave format; the average rate and block alignment follow from the others.
QByteArray formatBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits);

// 16-bit mono samples of a 440 Hz tone at half scale.
QByteArray toneSamples16(int milliseconds, int rate = 22050);
// A plain PCM file: "fmt " then "data".
QByteArray pcmWave(const QByteArray &samples, quint16 channels = 1, quint32 rate = 22050,
                   quint16 bits = 16);
// A 16-bit mono 22050 Hz tone of the given length.
QByteArray toneWave(int milliseconds);

// Writes the bytes to a file of that name in this test program's folder of WAV files.
QString writeTestFile(const QString &name, const QByteArray &bytes);
