// Paints digits in the style of the game's seven-segment displays.
#include "apps/artwork/SevenSegment.h"

#include "apps/artwork/Paint.h"

#include <QPainter>
#include <array>

namespace art {

namespace {

// Segments a..g of each digit, as bits 0..6.
constexpr std::array<int, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Builds one segment as a hexagon with pointed ends in a w × h digit box, with bars t thick. Cases
// 0..5 run from the top bar clockwise through the right, bottom and left bars, and any other
// number gives the middle bar. Each end is pulled in by t, so neighbouring segments meet point to
// point without overlapping.
QPainterPath segmentPath(int segment, double w, double h, double t)
{
    const double half = h / 2.0;
    auto horizontal = [&](double y) {
        return polygonPath({{t * 0.6, y}, {t, y - t / 2}, {w - t, y - t / 2}, {w - t * 0.6, y},
                            {w - t, y + t / 2}, {t, y + t / 2}});
    };
    auto vertical = [&](double x, double top, double bottom) {
        return polygonPath({{x, top + t * 0.6}, {x + t / 2, top + t}, {x + t / 2, bottom - t},
                            {x, bottom - t * 0.6}, {x - t / 2, bottom - t}, {x - t / 2, top + t}});
    };
    switch (segment) {
    case 0: return horizontal(t / 2);
    case 1: return vertical(w - t / 2, 0, half);
    case 2: return vertical(w - t / 2, half, h);
    case 3: return horizontal(h - t / 2);
    case 4: return vertical(t / 2, half, h);
    case 5: return vertical(t / 2, 0, half);
    default: return horizontal(half);
    }
}

} // namespace

void drawSevenSegmentDigits(QPainter &painter, QPointF origin, const QString &digits, double height,
                            const QColor &lit)
{
    const double width = height * 0.55;
    const double thickness = height * 0.14;
    // Ten percent of the way from black to lit, so dark segments still show the digit's frame.
    const QColor unlit = mix(QColor(0, 0, 0), lit, 0.1);
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < digits.size(); ++i) {
        const int digit = digits.at(i).digitValue();
        painter.save();
        // Digit i starts at origin plus i × (width + 0.2 × height). For a height of 20 that gives
        // a width of 11, a thickness of 2.8 and a step of 15 between digits.
        painter.translate(origin + QPointF(i * (width + height * 0.2), 0));
        for (int segment = 0; segment < 7; ++segment) {
            // Characters that are not digits give digitValue -1 and leave every segment unlit.
            // Otherwise the segment's bit in the mask decides: 1 is 0x06, bits 1 and 2, so only
            // the two right-hand bars light.
            const bool on = digit >= 0 && (kSegments[size_t(digit)] >> segment & 1) != 0;
            painter.setBrush(on ? lit : unlit);
            painter.drawPath(segmentPath(segment, width, height, thickness));
        }
        painter.restore();
    }
    painter.restore();
}

} // namespace art
