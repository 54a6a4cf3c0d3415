// What every fuzz target shares: a temporary HOME, Qt without a screen, recorded message boxes,
// a clock that never waits, a scratch file for the input, and a reader over the input's bytes.
#pragma once

#include "platform/MessageRecorder.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Called from LLVMFuzzerInitialize (defined with it, for every target): HOME, XDG folders and the registry go to a temporary folder
// (removed at exit), Qt starts offscreen, boxes are recorded and waits are instant.
void setUp(int *argc, char ***argv);

// The boxes shown since the last clear.
MessageRecorder &messages();

// A path in the temporary folder; the same name gives the same path.
QString scratchPath(const char *name);
// Replaces the file at `path` with the bytes.
void writeFile(const QString &path, QByteArrayView bytes);

// A finding that no sanitizer would see (a wrong result): prints it and aborts, so libFuzzer
// keeps the input.
[[noreturn]] void fail(const char *what, const QString &detail = QString());

// Takes values off the front of the input; past its end every value is 0.
class Bytes {
public:
    Bytes(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_at >= m_size; }
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    std::int32_t int32()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= std::uint32_t(byte()) << (8 * i);
        return static_cast<std::int32_t>(value);
    }
    // Up to `count` bytes, fewer at the end of the input.
    QByteArray take(std::size_t count)
    {
        const std::size_t n = count < m_size - m_at ? count : m_size - m_at;
        const QByteArray part(reinterpret_cast<const char *>(m_data + m_at), static_cast<qsizetype>(n));
        m_at += n;
        return part;
    }
    QByteArray rest() { return take(m_size - m_at); }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

} // namespace fuzz
