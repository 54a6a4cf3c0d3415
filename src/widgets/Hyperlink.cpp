// The hyperlink label: its look, the hover italic and opening the address.
#include "Hyperlink.h"

#include "platform/MessageService.h"
#include "platform/Shell.h"

#include <QMetaMethod>
#include <QUrl>

namespace {

// Addresses written without a scheme ("www.example.com") are web addresses.
QString addressToOpen(const QString &url)
{
    if (QUrl(url).scheme().isEmpty() && url.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QStringLiteral("http://") + url;
    return url;
}

} // namespace

THyperLink::THyperLink(QWidget *parent)
    : THyperLink(QString(), parent)
{
}

THyperLink::THyperLink(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    // Plain text shows the caption literally, so markup in it is never interpreted.
    setTextFormat(Qt::PlainText);
    QFont linkFont = font();
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    setFont(linkFont);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::blue);
    setPalette(colours);
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
}

void THyperLink::click()
{
    if (m_url.isEmpty()) {
        // Without a URL, clicked is emitted only when something listens; otherwise the user sees
        // the missing-address message.
        if (isSignalConnected(QMetaMethod::fromSignal(&THyperLink::clicked)))
            emit clicked();
        else
            showError(QStringLiteral("Fehler"), QStringLiteral("Keine URL angegeben!"));
        return;
    }
    // A false result from shellOpen is reported as no browser found.
    if (!shellOpen(addressToOpen(m_url)))
        showError(QStringLiteral("Fehler!"), QStringLiteral("Konnte keinen Internet-Browser finden!"));
}

void THyperLink::setItalic(bool italic)
{
    // The whole current font is copied, so bold and underline from the constructor survive the
    // italic change.
    QFont linkFont = font();
    linkFont.setItalic(italic);
    setFont(linkFont);
}

void THyperLink::enterEvent(QEnterEvent *event)
{
    setItalic(true);
    QLabel::enterEvent(event);
}

void THyperLink::leaveEvent(QEvent *event)
{
    setItalic(false);
    QLabel::leaveEvent(event);
}

void THyperLink::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
    QLabel::mousePressEvent(event);
}

void THyperLink::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_click.release(event, rect());
    QLabel::mouseReleaseEvent(event);
    // The base handler runs first, so the label finishes its release before click may open a
    // browser or a message box.
    if (click)
        this->click();
}
