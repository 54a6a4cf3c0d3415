// Package bytes written by hand for the tests, one node record and one string at a time, in the
// order they stand in the file. Nothing here shares code with the reader or the writer.
#pragma once

#include <QByteArray>
#include <QString>

namespace fixture {

enum Part : unsigned {
    Name = 1,
    Value = 2,
    Attributes = 4,
    Children = 8,
    Next = 16,
};

// A 42-byte node record with the flag bytes of `parts` set to `flag`; every byte that the reader
// must ignore (the 24 link bytes, byte 25, bytes 30..41) holds `filler`.
QByteArray record(unsigned parts, char filler = 0, char flag = 1);
// A string: its length as a little-endian 32-bit number, 4 ignored bytes holding `filler`, the bytes.
QByteArray string(const QByteArray &bytes, char filler = 0);
// A string header claiming `length` bytes, without the bytes.
QByteArray stringHeader(qint32 length);

// Record, name and value of one node.
QByteArray node(unsigned parts, const QByteArray &name = {}, const QByteArray &value = {});

// The package most tests read: a nameless root, "xml" with "program" (attribute TEXT) and
// "binfiles" holding file, other, file, each file with "id" and "bin".
QByteArray samplePackage();

// Writes `bytes` to a new file in the test's folder and returns its path.
QString writeFile(const QString &name, const QByteArray &bytes);

} // namespace fixture
