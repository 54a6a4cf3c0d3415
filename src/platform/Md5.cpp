// MD5 digests on Qt Core's QCryptographicHash, so that no program needs libcrypto loaded for them
// (loading it added about 4 ms of CPU to every start of kvscript).
#include "Md5.h"

#include <QCryptographicHash>

QString Md5Hex(QByteArrayView bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}
