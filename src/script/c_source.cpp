// Splitting a script's text into the lines the scanner numbers.
#include "c_source.h"

QList<QByteArray> SplitScriptLines(const QByteArray &text)
{
    QList<QByteArray> lines;
    // Only the bytes before the first NUL are split; a text without a NUL is split whole.
    const qsizetype nul = text.indexOf('\0');
    const qsizetype end = nul < 0 ? text.size() : nul;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < end) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.append(text.mid(start, i - start));
        // CR LF is one break, so "a\r\nb" gives "a" and "b", while "a\r\rb" gives "a", "", "b".
        i += (c == '\r' && i + 1 < end && text[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    // A last line without a break is kept, and a text ending in a break adds no empty line.
    if (start < end)
        lines.append(text.mid(start, end - start));
    return lines;
}
