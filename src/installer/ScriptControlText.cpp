// Script text at the edge of the controls.
#include "ScriptControlText.h"

#include "platform/Codec.h"
#include "script/c_values.h"

#include <QLabel>
#include <QVariant>

namespace {

// The property under which setLabelCaption keeps the raw script bytes, for labelCaption to read
// back.
constexpr char kCaptionProperty[] = "kvScriptCaption";

} // namespace

QString decodeScriptText(const QByteArray &bytes)
{
    return decodeWindows1252(bytes);
}

QByteArray scriptTextOf(const QString &text)
{
    // Encoding comes before cutting, so the limit counts Windows-1252 bytes.
    return cutString(encodeWindows1252(text));
}

QByteArray convertLabelLineBreaks(const QByteArray &caption)
{
    QByteArray converted;
    converted.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A backslash followed by anything else stays as it is. So the bytes backslash, backslash,
        // n become a backslash and a CR, and a trailing backslash is kept.
        if (caption[i] == '\\' && i + 1 < caption.size() && caption[i + 1] == 'n') {
            converted.append('\r');
            ++i;
        } else {
            converted.append(caption[i]);
        }
    }
    return converted;
}

void prepareLabel(QLabel *label)
{
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(false);
}

void setLabelCaption(QLabel *label, const QByteArray &caption)
{
    // The raw bytes are stored before the display text is made, so the CRs that the display turns
    // into LFs survive for labelCaption.
    label->setProperty(kCaptionProperty, caption);
    QString shown = decodeScriptText(caption);
    // CRLF must be replaced before a lone CR. Otherwise each CRLF would become two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label->setText(shown);
}

QByteArray labelCaption(const QLabel *label)
{
    const QVariant caption = label->property(kCaptionProperty);
    // A label whose caption was never set through setLabelCaption falls back to its shown text,
    // re-encoded and cut.
    return caption.isValid() ? caption.toByteArray() : scriptTextOf(label->text());
}
