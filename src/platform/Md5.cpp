// MD5 digests on Qt Core's QCryptographicHash: the tools without a window need no crypto library
// loaded for them (libcrypto alone costs kvscript about a third of its start-up).
#include "Md5.h"

#include <QCryptographicHash>

QString Md5Hex(QByteArrayView bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}
