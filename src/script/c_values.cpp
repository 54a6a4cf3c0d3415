// Values of the install-script language and the conversions between the three types.
#include "c_values.h"

qsizetype TCArrayStorage::size(int type) const
{
    // Any type but String counts `numbers`, so int, bool and None arrays share that vector.
    return type == TCType::String ? static_cast<qsizetype>(strings.size())
                                  : static_cast<qsizetype>(numbers.size());
}

void TCArrayStorage::resize(int type, qsizetype size)
{
    if (type == TCType::String)
        strings.resize(static_cast<size_t>(size));
    else
        numbers.resize(static_cast<size_t>(size), 0);
}

TCValue NewStringData(const QByteArray &value)
{
    TCValue result;
    result.VarType = TCType::String;
    result.Str = cutString(value);
    return result;
}

TCValue NewStringData(QByteArray &&value)
{
    TCValue result;
    result.VarType = TCType::String;
    // Truncating in place keeps the moved text without a copy, to the same 255 bytes as cutString.
    if (value.size() > kMaxStringLength)
        value.truncate(kMaxStringLength);
    result.Str = std::move(value);
    return result;
}

bool truthOf(const TCValue &value)
{
    switch (value.VarType) {
    // Only the low byte decides: 256 is false, 257 is true.
    case TCType::Int: return (value.Int & 0xFF) != 0;
    case TCType::Bool: return value.Int != 0;
    case TCType::String: return !value.Str.isEmpty();
    // None and any unlisted type are false.
    default: return false;
    }
}

qint32 intFrom(int type, qint32 number, const QByteArray &text)
{
    if (type != TCType::String)
        return number;
    bool ok = false;
    // Base 10 only. Text that is not a whole decimal number, such as "12a", "" or one beyond 32
    // bits, gives 0.
    const qint32 parsed = text.toInt(&ok, 10);
    return ok ? parsed : 0;
}

bool boolFrom(int type, qint32 number, const QByteArray &text)
{
    switch (type) {
    case TCType::Int: return (number & 0xFF) != 0;
    case TCType::String: return !text.isEmpty();
    // Bool and any other type are true when nonzero.
    default: return number != 0;
    }
}

QByteArray stringFrom(int type, qint32 number, const QByteArray &text)
{
    switch (type) {
    case TCType::Int: return QByteArray::number(number);
    case TCType::Bool: return number ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
    // String and any other type return the text as is, not cut to 255 bytes.
    default: return text;
    }
}
