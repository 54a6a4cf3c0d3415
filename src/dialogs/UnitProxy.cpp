// The proxy dialog: the highscore upload's proxy address and port, read and stored as settings.
#include "UnitProxy.h"

#include "DialogFrame.h"
#include "services/multilang.h"
#include "platform/MessageService.h"
#include "services/settings.h"
#include "widgets/kvbutton.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// The range the spin box enforces; LowestPort is also the value for an empty, unreadable or
// missing port.
constexpr int LowestPort = 1;
constexpr int HighestPort = 65534;

// True when every character is a digit; an empty string passes too, so callers test for emptiness
// on their own.
bool isDigits(const QString &text)
{
    for (QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

} // namespace

TPortSpinEdit::TPortSpinEdit(QWidget *parent) : QSpinBox(parent)
{
    setRange(LowestPort, HighestPort);
    // Text that is not yet acceptable when editing ends is corrected towards the range instead of
    // back to the previous value.
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

// Empty or non-digit text gives minimum, a digit run too long for qlonglong gives maximum, and
// anything else is clamped. With 1..65534: "70000" gives 65534, " 0 " gives 1, "8a" gives 1.
int TPortSpinEdit::portFromText(const QString &text, int minimum, int maximum)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty() || !isDigits(digits))
        return minimum;
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    if (!ok)   // more digits than a number holds: beyond the top
        return maximum;
    return int(std::clamp<qlonglong>(value, minimum, maximum));
}

int TPortSpinEdit::portValue() const
{
    // Reads the text rather than value(), so an entry still being typed counts, brought into the
    // range.
    return portFromText(cleanText(), minimum(), maximum());
}

// Only non-digit text is refused, so a letter or sign can never be typed. Empty or out-of-range
// digits stay Intermediate, so any number can be entered and fixup settles it. "0" and "99999" are
// Intermediate, "8080" is Acceptable.
QValidator::State TPortSpinEdit::validate(QString &input, int &) const
{
    const QString digits = input.trimmed();
    if (!isDigits(digits))
        return QValidator::Invalid;
    if (digits.isEmpty())
        return QValidator::Intermediate;
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    return ok && value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void TPortSpinEdit::fixup(QString &input) const
{
    // Replaces the text with the clamped number, so "99999" becomes "65534".
    input = QString::number(portFromText(input, minimum(), maximum()));
}

TformProxy::TformProxy(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formProxy"));
    makeFixedDialog(this, QSize(306, 201), false);

    eIP = new QLineEdit(this);
    eIP->setObjectName(QStringLiteral("eIP"));
    eIP->setGeometry(24, 24, 258, 24);
    lIP = new QLabel(this);
    lIP->setObjectName(QStringLiteral("lIP"));
    lIP->setGeometry(24, 52, 258, 18);
    // The buddy lets an accelerator in the label's caption move focus to the field.
    lIP->setBuddy(eIP);

    ePort = new TPortSpinEdit(this);
    ePort->setObjectName(QStringLiteral("ePort"));
    ePort->setGeometry(24, 86, 110, 24);
    lPort = new QLabel(this);
    lPort->setObjectName(QStringLiteral("lPort"));
    lPort->setGeometry(24, 114, 258, 18);
    lPort->setBuddy(ePort);

    KVButton1 = makeButton(this, QStringLiteral("KVButton1"), ButtonYellow, 172, 158, 110);
    // This is the dialog's only button and it accepts; ShowModal stores the settings however the
    // dialog ends.
    KVButton1->setDefault(true);
    KVButton1->setCancel(true);
    connect(KVButton1, &TKVButton::clicked, this, &QDialog::accept);
}

void TformProxy::setCaptions()
{
    setWindowTitle(GetText(TextId::EditProxySettings));
    lIP->setText(GetText(TextId::IpAddress));
    lPort->setText(GetText(TextId::Port));
    KVButton1->setCaption(GetText(TextId::Close));
}

void TformProxy::loadSettings()
{
    eIP->setText(ReadSetting(QStringLiteral("proxyip")));
    bool isNumber = false;
    // A missing or non-numeric setting becomes LowestPort; setValue clamps any number outside the
    // range.
    const int port = ReadSetting(QStringLiteral("proxyport")).trimmed().toInt(&isNumber);
    ePort->setValue(isNumber ? port : LowestPort);   // the spin box keeps it within its range
}

void TformProxy::storeSettings()
{
    // Takes the typed text even if fixup has not run yet; setValue then shows the number that is
    // stored.
    const int port = ePort->portValue();
    ePort->setValue(port);
    // The && stops after a failed IP write, so the port is not attempted and one message covers
    // both failures.
    const bool stored = WriteSetting(QStringLiteral("proxyip"), eIP->text())
                        && WriteSetting(QStringLiteral("proxyport"), QString::number(port));
    if (!stored)
        showError(GetText(TextId::ErrorCaption), QStringLiteral("The proxy settings could not be saved."));
}

void TformProxy::ShowModal()
{
    // Captions and values are set before exec; storeSettings runs after exec returns, whether the
    // dialog was accepted or rejected.
    setCaptions();
    loadSettings();
    eIP->setFocus();
    centreOnScreen(this);
    exec();
    storeSettings();
}
