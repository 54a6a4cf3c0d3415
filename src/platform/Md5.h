// MD5 digests as 32 upper-case hexadecimal digits.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Digests the bytes as they are (a Windows-1252 text is one byte per character, no terminator).
QString Md5Hex(QByteArrayView bytes);
