// Values of the install-script language: int (signed 32 bits), bool (one byte) and string (at
// most 255 bytes of Windows-1252), scalars and arrays, and the conversions between them.
#pragma once

#include "c_kinds.h"

#include <QByteArray>
#include <memory>
#include <vector>

constexpr int kMaxStringLength = 255;

// The elements of an array: int and bool arrays use `numbers` (bools as 0 or 1), string arrays
// `strings`. Element 0 is the slot that a variable without subscript addresses.
struct TCArrayStorage {
    std::vector<qint32> numbers;
    std::vector<QByteArray> strings;
    qint64 charged = 0;   // bytes counted against the interpreter's memory budget

    qsizetype size(int type) const;
    void resize(int type, qsizetype size);
};

// A value: the result of an evaluation or of a host function. VarType None means "no value".
struct TCValue {
    int VarType = TCType::None;
    bool IsArray = false;
    qint32 Int = 0;         // int, or bool as 0/1; for an array value its element 0
    QByteArray Str;         // string; for a string-array value its element 0
    int Count = 0;          // array values: the element count
    std::shared_ptr<const TCArrayStorage> Elements;   // array values: elements 0 to Count

    bool hasValue() const { return VarType != TCType::None; }
};

// Inline: the evaluator makes one for nearly every int or bool result.
inline TCValue NewIntData(qint32 value)
{
    TCValue result;
    result.VarType = TCType::Int;
    result.Int = value;
    return result;
}

inline TCValue NewBoolData(bool value)
{
    TCValue result;
    result.VarType = TCType::Bool;
    result.Int = value ? 1 : 0;
    return result;
}

TCValue NewStringData(const QByteArray &value);   // cut to 255 bytes
TCValue NewStringData(QByteArray &&value);        // the same, taking over the text

// A string as the language keeps it: its first 255 bytes.
inline QByteArray cutString(const QByteArray &text)
{
    return text.size() > kMaxStringLength ? text.left(kMaxStringLength) : text;
}

// The truth of a value is its first byte of storage: a bool's value, an int's low-order byte,
// a string's length.
bool truthOf(const TCValue &value);

// Conversions for a value that is read or stored as another type: a bool is 0 or 1 as an int
// and "1" or "0" as a string; an int is true when its low byte is nonzero and its decimal text
// as a string; a string is true when it is not empty and its decimal value as an int (0 when it
// is not a decimal number).
qint32 intFrom(int type, qint32 number, const QByteArray &text);
bool boolFrom(int type, qint32 number, const QByteArray &text);
QByteArray stringFrom(int type, qint32 number, const QByteArray &text);
