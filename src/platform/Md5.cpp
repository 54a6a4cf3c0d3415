// MD5 digests on OpenSSL's EVP interface.
#include "Md5.h"

#include <openssl/evp.h>

QString Md5Hex(QByteArrayView bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), static_cast<size_t>(bytes.size()), digest, &length, EVP_md5(), nullptr);
    const QByteArray raw(reinterpret_cast<const char *>(digest), static_cast<qsizetype>(length));
    return QString::fromLatin1(raw.toHex().toUpper());
}
