// Package bytes written by hand for the tests.
#include "PackageFixture.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace fixture {

QByteArray record(unsigned parts, char filler, char flag)
{
    // Bytes 24 and 26 to 29 are the flags. For example, record(Name | Value) sets bytes 24 and 26
    // to 1, sets bytes 27 to 29 to 0, and leaves the other 37 bytes as filler.
    QByteArray bytes(42, filler);
    bytes[24] = (parts & Name) ? flag : 0;
    bytes[26] = (parts & Value) ? flag : 0;
    bytes[27] = (parts & Attributes) ? flag : 0;
    bytes[28] = (parts & Children) ? flag : 0;
    bytes[29] = (parts & Next) ? flag : 0;
    return bytes;
}

QByteArray stringHeader(qint32 length)
{
    // The cast keeps a negative length as its two's-complement bytes, so -1 is written as FF FF FF
    // FF.
    const auto n = static_cast<quint32>(length);
    QByteArray bytes(8, 0);
    // Little-endian: a length of 300 (0x12C) is written as 2C 01 00 00.
    bytes[0] = char(n & 0xFF);
    bytes[1] = char((n >> 8) & 0xFF);
    bytes[2] = char((n >> 16) & 0xFF);
    bytes[3] = char((n >> 24) & 0xFF);
    return bytes;
}

QByteArray string(const QByteArray &bytes, char filler)
{
    QByteArray header = stringHeader(qint32(bytes.size()));
    // Bytes 4 to 7 carry the filler.
    header[4] = header[5] = header[6] = header[7] = filler;
    return header + bytes;
}

QByteArray node(unsigned parts, const QByteArray &name, const QByteArray &value)
{
    // Only the name and the value are followed by strings. Attributes, Children and Next are just
    // flags; the nodes they refer to follow as separate records.
    QByteArray bytes = record(parts);
    if (parts & Name)
        bytes += string(name);
    if (parts & Value)
        bytes += string(value);
    return bytes;
}

QByteArray samplePackage()
{
    // Each node is followed by its attribute nodes, then its children. Siblings are chained by
    // Next: for example, file's id has Next, which leads to its bin. The first bin holds 5 bytes,
    // including a NUL and 0xFF.
    return node(Children)                                   // the root, without a name
         + node(Name | Children, "xml")
         +   node(Name | Attributes | Next, "program")
         +     node(Name | Value, "TEXT", "int main() {}")
         +   node(Name | Children, "binfiles")
         +     node(Name | Attributes | Next, "file")
         +       node(Name | Value | Next, "id", "first")
         +       node(Name | Value, "bin", QByteArray("one\0\xFF", 5))
         +     node(Name | Attributes | Next, "other")
         +       node(Name | Value, "id", "between")
         +     node(Name | Attributes, "file")
         +       node(Name | Value | Next, "id", "second")
         +       node(Name | Value, "bin", "two");
}

QString writeFile(const QString &name, const QByteArray &bytes)
{
    // Every file goes into a fixtures folder below the test home, which is created when it is
    // missing.
    const QString folder = testHome() + QStringLiteral("/fixtures");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    // A failed open is marked as a failure but does not stop the test, and the path is still
    // returned.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
    return path;
}

} // namespace fixture
