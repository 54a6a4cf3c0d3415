// The vertical title strip: its width from the caption font, the gradient bands and the
// rotated caption.
#include "label90.h"

#include "Rounding.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScreen>

namespace {

// The label starts as a 17 x 17 square, and sizeHint keeps 17 as its height; the width is fixed to
// the caption height once the label is visible.
constexpr int InitialSide = 17;
// Each gradient band covers at least three rows; e.g. a height of 90 gives 30 bands, while 300
// would give 100 and is capped at MaxBands (64).
constexpr int RowsPerBand = 3;

// The font's size in points; a font given in pixels counts at 96 pixels per inch.
int pointSizeOf(const QFont &font)
{
    if (font.pointSize() > 0)
        return font.pointSize();
    // E.g. a 32-pixel font counts as 24 points; a font with no usable pixel size still yields at
    // least 1.
    return qMax(1, font.pixelSize() * 72 / 96);
}

} // namespace

TLabel90::TLabel90(QWidget *parent)
    : QWidget(parent)
{
    // Opaque painting is allowed because paintEvent fills the whole rectangle before drawing
    // anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSize(24);
    setFont(titleFont);
    setFontColor(QColor(0xC0, 0xC0, 0xC0));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    resize(InitialSide, InitialSide);
}

QColor TLabel90::fontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TLabel90::setFontColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

void TLabel90::setBgColor(const QColor &color)
{
    m_bgColor = color;
    update();
}

void TLabel90::setStyle(tstil style)
{
    m_style = style;
    update();
}

void TLabel90::setCaption(const QString &caption)
{
    m_caption = caption;
    if (isVisible())
        fitWidthToCaption();
    update();
}

void TLabel90::setAniniation(bool animated)
{
    if (m_aniniation == animated)
        return;
    m_aniniation = animated;
    update();
}

QFont TLabel90::captionFont() const
{
    const int cellHeight = pointSizeOf(font());
    QFont rotated(font().family());
    rotated.setWeight(font().bold() ? QFont::ExtraBold : QFont::ExtraLight);
    rotated.setStyleStrategy(QFont::PreferOutline);
    // The largest pixel size whose line (ascent plus descent) fits the cell height.
    for (int pixels = cellHeight; pixels > 1; --pixels) {
        rotated.setPixelSize(pixels);
        if (QFontMetrics(rotated).height() <= cellHeight)
            break;
    }
    return rotated;
}

QString TLabel90::shownCaption() const
{
    return m_caption.isEmpty() ? objectName() : m_caption;
}

QSize TLabel90::sizeHint() const
{
    return {QFontMetrics(captionFont()).height(), InitialSide};
}

void TLabel90::fitWidthToCaption()
{
    const int captionHeight = QFontMetrics(captionFont()).height();
    // setFixedWidth runs only when the limits or the width differ, so refitting with an unchanged
    // font causes no new geometry change.
    if (minimumWidth() != captionHeight || maximumWidth() != captionHeight || width() != captionHeight)
        setFixedWidth(captionHeight);
}

int TLabel90::colourDepth() const
{
    const QScreen *shownOn = screen();
    // Without a screen the label assumes 32 bits, so the gradient is still drawn.
    return shownOn ? shownOn->depth() : 32;
}

void TLabel90::paintGradient(QPainter &painter) const
{
    const int h = height();
    // Below three rows there are no bands, and the flat BgColor fill stays visible.
    const int bands = qMin(h / RowsPerBand, MaxBands);
    const double bandHeight = bands > 0 ? double(h) / bands : 0;
    for (int band = 0; band < bands; ++band) {
        // Each channel moves from BgColor towards black.
        auto channel = [&](int start) { return roundHalfEven(start + (0.0 - start) / bands * band); };
        const QColor colour(channel(m_bgColor.red()), channel(m_bgColor.green()), channel(m_bgColor.blue()));
        // Rounding both edges from the fractional band height makes neighbouring bands meet
        // exactly and the last one end at the full height.
        const int top = roundHalfEven(bandHeight * band);
        const int bottom = roundHalfEven(bandHeight * (band + 1));
        painter.fillRect(0, top, width(), bottom - top, colour);
    }
}

void TLabel90::paintCaption(QPainter &painter) const
{
    const QFont rotated = captionFont();
    const QFontMetrics metrics(rotated);
    const QString text = shownCaption();
    const int textWidth = metrics.horizontalAdvance(text);
    const int h = height();
    // Where the text begins (its left end before turning); it then runs upwards.
    int start = h;
    switch (m_style) {
    // The text's middle sits at mid-height; e.g. a height of 200 and a text width of 80 give 140,
    // so the text spans rows 140 up to 60.
    case Center: start = textWidth / 2 + h / 2; break;
    case Bottom: start = h; break;
    // With sTop the text's far end reaches row 0.
    case sTop: start = textWidth; break;
    }
    painter.save();
    painter.setFont(rotated);
    painter.setPen(fontColor());
    painter.translate(0, start);
    // After the rotation, x runs upwards; drawing at the ascent keeps the glyphs inside the strip.
    painter.rotate(-90);
    painter.drawText(QPoint(0, metrics.ascent()), text);
    painter.restore();
}

void TLabel90::paintEvent(QPaintEvent *)
{
    if (m_caption.isEmpty())
        m_caption = objectName();
    QPainter painter(this);
    painter.fillRect(rect(), m_bgColor);
    if (m_aniniation && colourDepth() > 8)
        paintGradient(painter);
    paintCaption(painter);
}

void TLabel90::changeEvent(QEvent *event)
{
    // Until the label is first shown it keeps its initial size.
    if (event->type() == QEvent::FontChange && isVisible()) {
        fitWidthToCaption();
        update();
    }
    QWidget::changeEvent(event);
}

void TLabel90::showEvent(QShowEvent *event)
{
    fitWidthToCaption();
    QWidget::showEvent(event);
}

void TLabel90::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
    QWidget::mousePressEvent(event);
}

void TLabel90::mouseReleaseEvent(QMouseEvent *event)
{
    // The release counts as a click only when ClickTracker accepts it within the label's
    // rectangle; the base handler runs before clicked is emitted.
    const bool click = m_click.release(event, rect());
    QWidget::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
