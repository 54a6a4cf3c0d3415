// The seven-segment display: sizing from the strip and painting the digits of Wert.
#include "KVSiebenSeg2.h"

#include "Rounding.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int MinimumSide = 20;
constexpr int InitialWidth = 120;
constexpr int InitialHeight = 22;
constexpr QChar BlankMarker = QLatin1Char(' ');

// The cell as a picture with an alpha channel: pixels of the cell's bottom-left colour vanish.
QImage cellWithTransparency(const QImage &strip, int x, int width)
{
    // The copy becomes ARGB32 so matching pixels can take zero alpha; both callers pass RGB32
    // strips, so every other pixel stays fully opaque.
    QImage cell = strip.copy(x, 0, width, strip.height()).convertToFormat(QImage::Format_ARGB32);
    if (cell.isNull() || cell.width() == 0 || cell.height() == 0)
        return cell;
    // Each cell reads its own key, so cells may use different transparent colours.
    const QRgb key = cell.pixel(0, cell.height() - 1);
    for (int y = 0; y < cell.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(cell.scanLine(y));
        for (int column = 0; column < cell.width(); ++column) {
            if (line[column] == key)
                line[column] = qRgba(0, 0, 0, 0);
        }
    }
    return cell;
}

} // namespace

TKVSiebenSeg2::TKVSiebenSeg2(QWidget *parent)
    : QWidget(parent)
{
    // paintEvent fills the whole rectangle itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(InitialWidth, InitialHeight);
}

void TKVSiebenSeg2::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void TKVSiebenSeg2::setZiffernBitmap(const QImage &strip)
{
    m_strip = strip.convertToFormat(QImage::Format_RGB32);
    cutCells();
    applyFittingSize();
    update();
}

void TKVSiebenSeg2::setLargeZiffernBitmap(const QImage &strip)
{
    m_largeCells.clear();
    const QImage large = strip.convertToFormat(QImage::Format_RGB32);
    // A 352-pixel strip gives cells of 32 pixels; a null strip gives width 0, no cells, and
    // painting then keeps the normal cells.
    const int width = roundHalfEven(large.width() / double(CellCount));
    for (int index = 0; index < CellCount && width > 0; ++index)
        m_largeCells.append(cellWithTransparency(large, roundHalfEven(large.width() / double(CellCount) * index), width));
    update();
}

void TKVSiebenSeg2::setWert(int value)
{
    m_wert = value;
    // repaint draws at once instead of queuing an update as the colour setters do.
    repaint();
}

void TKVSiebenSeg2::setStellen(int positions)
{
    // 25 becomes 20 and -3 becomes 0.
    m_stellen = qBound(0, positions, MaxStellen);
    applyFittingSize();
    repaint();
}

void TKVSiebenSeg2::setOverlap(int pixels)
{
    m_overlap = pixels;
    applyFittingSize();
    repaint();
}

void TKVSiebenSeg2::setTransparent(bool transparent)
{
    m_transparent = transparent;
    update();
}

int TKVSiebenSeg2::cellWidth() const
{
    // A 176-pixel strip gives 16; a 180-pixel one gives 16.36, rounded to 16.
    return roundHalfEven(m_strip.width() / double(CellCount));
}

QSize TKVSiebenSeg2::fittingSize() const
{
    // Stellen cells minus the overlaps between them: with a 176 x 22 strip, four places and
    // Overlap 2 that is 64 - 3 * 2 = 58 wide and 22 + 1 = 23 high; each side is at least 20.
    const int width = roundHalfEven(m_strip.width() / double(CellCount) * m_stellen)
                      - (m_stellen - 1) * m_overlap;
    const int height = m_strip.height() + 1;
    return {qMax(width, MinimumSide), qMax(height, MinimumSide)};
}

void TKVSiebenSeg2::cutCells()
{
    m_cells.clear();
    const int width = cellWidth();
    if (m_strip.isNull() || width <= 0)
        return;
    for (int index = 0; index < CellCount; ++index) {
        // Offsets are rounded from the exact fraction, so in a 180-pixel strip cell 5 starts at
        // 81.8, rounded to 82, not at 5 * 16 = 80.
        const int x = roundHalfEven(m_strip.width() / double(CellCount) * index);
        m_cells.append(cellWithTransparency(m_strip, x, width));
    }
}

void TKVSiebenSeg2::applyFittingSize()
{
    resize(fittingSize());
    updateGeometry();
}

QList<int> TKVSiebenSeg2::cellsOfValue() const
{
    // The minus sign has no cell: the characters are turned into cells before any is drawn, so
    // a negative value draws none, not even the blanks in front of it.
    if (m_wert < 0)
        return {};
    QString text = QString::number(m_wert);
    // Shorter numbers get blanks on the left: Wert 42 with four places gives "  42", cells 0, 0,
    // 5, 3; only the first Stellen characters are kept.
    if (text.size() < m_stellen)
        text.prepend(QString(m_stellen - text.size(), BlankMarker));
    QList<int> cells;
    for (const QChar character : text.left(m_stellen)) {
        if (character == BlankMarker)
            cells.append(0);
        else
            cells.append(character.digitValue() + 1);
    }
    return cells;
}

void TKVSiebenSeg2::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);
    // Without a fully cut strip only the background shows.
    if (m_cells.size() != CellCount)
        return;
    // Each position starts step pixels after the previous one, so a positive Overlap draws later
    // digits over earlier ones.
    const int step = cellWidth() - m_overlap;
    const QList<int> cells = cellsOfValue();
    // Large cells need a device pixel ratio above 1 and all 11 cells; they are drawn into the
    // normal cell's logical size, adding detail rather than size.
    const bool large = devicePixelRatioF() > 1 && m_largeCells.size() == CellCount;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int position = 0; position < cells.size(); ++position) {
        if (large)
            painter.drawImage(QRect(position * step, 0, cellWidth(), m_strip.height()), m_largeCells.at(cells.at(position)));
        else
            painter.drawImage(position * step, 0, m_cells.at(cells.at(position)));
    }
}

void TKVSiebenSeg2::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
    QWidget::mousePressEvent(event);
}

void TKVSiebenSeg2::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_click.release(event, rect());
    QWidget::mouseReleaseEvent(event);
    // clicked follows the base handler and only a left press and release inside the control.
    if (click)
        emit clicked();
}
