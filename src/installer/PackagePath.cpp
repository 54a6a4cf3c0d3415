// Dotted package paths: splitting, element steps with "[n]" indices, attribute name comparison.
#include "PackagePath.h"

#include "PackageError.h"
#include "platform/Codec.h"

#include <array>
#include <limits>

namespace {

// Every byte starts out mapping to itself; only the ranges changed below differ, so digits,
// punctuation and capitals compare as they are.
constexpr std::array<unsigned char, 256> makeUpperCaseTable()
{
    std::array<unsigned char, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = static_cast<unsigned char>(byte);
    // Lower-case ASCII shifts down by 0x20: 'a' (0x61) becomes 'A' (0x41).
    for (int byte = 'a'; byte <= 'z'; ++byte)
        table[byte] = static_cast<unsigned char>(byte - 0x20);
    for (int byte = 0xE0; byte <= 0xFE; ++byte) {
        if (byte != 0xF7)   // the division sign has no capital
            table[byte] = static_cast<unsigned char>(byte - 0x20);
    }
    table[0x9A] = 0x8A;   // s with caron
    table[0x9C] = 0x8C;   // oe
    table[0x9E] = 0x8E;   // z with caron
    table[0xFF] = 0x9F;   // y with diaeresis
    return table;
}

constexpr std::array<unsigned char, 256> upperCase = makeUpperCaseTable();

[[noreturn]] void badIndex(QByteArrayView indexText, QByteArrayView path, const char *problem)
{
    throw PackageError(QStringLiteral("The index \"%1\" in the package path \"%2\" %3.")
                           .arg(decodeWindows1252(indexText), decodeWindows1252(path),
                                QLatin1StringView(problem)));
}

QByteArrayView trimmed(QByteArrayView text)
{
    // Blanks and control characters, as the index texts of hand-written paths may carry either.
    while (!text.isEmpty() && static_cast<unsigned char>(text.front()) <= ' ')
        text = text.sliced(1);
    while (!text.isEmpty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.chop(1);
    return text;
}

int readIndex(QByteArrayView indexText, QByteArrayView path)
{
    QByteArrayView digits = trimmed(indexText);
    // "-" or "+" alone leaves nothing and fails as not a whole number; "+-3" fails on the '-';
    // "-0" gives 0.
    const bool negative = digits.startsWith('-');
    if (negative || digits.startsWith('+'))
        digits = digits.sliced(1);
    if (digits.isEmpty())
        badIndex(indexText, path, "is not a whole number");
    qint64 value = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            badIndex(indexText, path, "is not a whole number");
        value = value * 10 + (digit - '0');
        // Checked after every digit, so value stays at most INT_MAX before the multiply and qint64
        // cannot overflow; "2147483648" fails, and the most negative int cannot be written either.
        if (value > std::numeric_limits<int>::max())
            badIndex(indexText, path, "is too large");
    }
    // Zero and negative indices are returned unchanged.
    return static_cast<int>(negative ? -value : value);
}

ElementStep readElementStep(QByteArrayView component, QByteArrayView path)
{
    // "file" gives {file, 1}, "file[2]" gives {file, 2}, "file[2" without ']' gives {file, 1}, and
    // text after ']' is ignored: "file[2]x" gives {file, 2}.
    const qsizetype open = component.indexOf('[');
    if (open < 0)
        return {component, 1};
    const qsizetype close = component.indexOf(']', open + 1);
    if (close < 0)
        return {component.first(open), 1};
    return {component.first(open), readIndex(component.sliced(open + 1, close - open - 1), path)};
}

} // namespace

PackagePath parsePackagePath(QByteArrayView path)
{
    PackagePath result;
    qsizetype start = 0;
    // "a.b.c" yields steps a and b with last "c"; no dot leaves the whole path as last; "a."
    // leaves last empty; "a..b" gives an element step with an empty name.
    for (qsizetype dot = path.indexOf('.'); dot >= 0; dot = path.indexOf('.', start)) {
        result.elements.push_back(readElementStep(path.sliced(start, dot - start), path));
        start = dot + 1;
    }
    result.last = path.sliced(start);
    return result;
}

std::vector<ElementStep> parseElementPath(QByteArrayView path)
{
    PackagePath parts = parsePackagePath(path);
    // The last component is read as a step as well, so its "[n]" is checked too.
    parts.elements.push_back(readElementStep(parts.last, path));
    return std::move(parts.elements);
}

bool sameAttributeName(QByteArrayView a, QByteArrayView b)
{
    // Different lengths are unequal at once; otherwise each byte pair goes through the table, so
    // "Name" equals "NAME".
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (upperCase[static_cast<unsigned char>(a[i])] != upperCase[static_cast<unsigned char>(b[i])])
            return false;
    }
    return true;
}
