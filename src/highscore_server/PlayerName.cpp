// The player's name as uploaded, checked and converted to UTF-8.
#include "PlayerName.h"

#include "platform/Codec.h"

#include <QList>
#include <QString>
#include <QStringDecoder>

namespace {

QString decodeName(const std::string &bytes)
{
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(view);
    return utf8.hasError() ? decodeWindows1252(view) : text;
}

bool isTrimmable(char32_t c)
{
    return QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control;
}

// Characters that would garble the list: controls, and the marks that turn the direction of the
// text around the name (they could make a name seem to be someone else's).
bool isForbidden(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph || category == QChar::Other_Surrogate)
        return true;
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F
           || c == 0x061C;
}

} // namespace

PlayerName checkPlayerName(const std::string &bytes)
{
    const QList<uint> characters = decodeName(bytes).toUcs4();
    qsizetype first = 0;
    qsizetype last = characters.size();
    while (first < last && isTrimmable(characters[first]))
        ++first;
    while (last > first && isTrimmable(characters[last - 1]))
        --last;
    if (first == last)
        return {{}, "Bitte einen Namen angeben."};
    if (last - first > maximumNameLength)
        return {{}, "Der Name ist zu lang (höchstens 30 Zeichen)."};
    for (qsizetype i = first; i < last; ++i) {
        if (isForbidden(characters[i]))
            return {{}, "Der Name enthält Steuerzeichen."};
    }
    const QString name = QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData() + first),
                                           last - first);
    return {name.toStdString(), {}};
}
