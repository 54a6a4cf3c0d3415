// Draws the game's digit strip: 11 cells of 16 x 22 pixels (a blank, then the digits 0..9) with
// white-blue lit segments, faint unlit segments and a soft glow on dark blue. Every cell keeps
// the dark blue in its bottom-left pixel, which the display treats as see-through.
//
// Build and run (not part of the project's build; the PNG is committed):
//   g++ -std=c++20 -O2 -fPIC make_digit_strip.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make_digit_strip
//   /tmp/make_digit_strip digits.png
//   /tmp/make_digit_strip digits@2x.png 2     the same strip at twice the size (32 x 44 cells)
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPointF>
#include <QVector>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int CellWidth = 16;
constexpr int CellHeight = 22;
constexpr int Supersampling = 8;
constexpr double Slant = 0.09;          // italic lean: the top moves right
constexpr double SlantCentre = 11.0;

const QColor Background(4, 10, 40);
const QColor Unlit(18, 32, 84);
const QColor Glow(70, 130, 255);
const QColor LitEdge(150, 195, 255);
const QColor LitCore(228, 240, 255);

using Polygon = QVector<QPointF>;

// Segment geometry in cell pixels, before the slant.
constexpr double Left = 3.6, Right = 12.4, Top = 2.2, Middle = 11.0, Bottom = 19.8;
constexpr double Thickness = 2.1, Gap = 0.35;

Polygon horizontal(double x1, double x2, double y)
{
    const double h = Thickness / 2;
    return {{x1 + Gap, y}, {x1 + Gap + h, y - h}, {x2 - Gap - h, y - h},
            {x2 - Gap, y}, {x2 - Gap - h, y + h}, {x1 + Gap + h, y + h}};
}

Polygon vertical(double x, double y1, double y2)
{
    const double h = Thickness / 2;
    return {{x, y1 + Gap}, {x + h, y1 + Gap + h}, {x + h, y2 - Gap - h},
            {x, y2 - Gap}, {x - h, y2 - Gap - h}, {x - h, y1 + Gap + h}};
}

// Segments a..g in the usual order: top, upper right, lower right, bottom, lower left, upper left, middle.
std::array<Polygon, 7> segments()
{
    const double h = Thickness / 2;
    const double l = Left + h, r = Right - h, t = Top + h, b = Bottom - h;
    return {horizontal(l, r, t), vertical(r, t, Middle), vertical(r, Middle, b), horizontal(l, r, b),
            vertical(l, Middle, b), vertical(l, t, Middle), horizontal(l, r, Middle)};
}

// Which segments each digit lights, bit 0 = a .. bit 6 = g.
constexpr std::array<int, 10> DigitSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

bool inside(const Polygon &polygon, QPointF point)
{
    bool in = false;
    for (int i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const QPointF a = polygon[i], b = polygon[j];
        if ((a.y() > point.y()) != (b.y() > point.y())
            && point.x() < (b.x() - a.x()) * (point.y() - a.y()) / (b.y() - a.y()) + a.x())
            in = !in;
    }
    return in;
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// 0 inside, else the distance to the outline.
double distance(const Polygon &polygon, QPointF point)
{
    if (inside(polygon, point))
        return 0;
    double best = 1e9;
    for (int i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        best = std::min(best, distanceToSegment(point, polygon[j], polygon[i]));
    return best;
}

// How deep inside a polygon the point lies (distance to the outline), 0 outside.
double depth(const Polygon &polygon, QPointF point)
{
    if (!inside(polygon, point))
        return 0;
    double best = 1e9;
    for (int i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        best = std::min(best, distanceToSegment(point, polygon[j], polygon[i]));
    return best;
}

struct Rgb {
    double r, g, b;
};

Rgb mix(Rgb from, const QColor &to, double amount)
{
    return {from.r + (to.red() - from.r) * amount, from.g + (to.green() - from.g) * amount,
            from.b + (to.blue() - from.b) * amount};
}

// The colour at one point of a cell that lights the segments in mask.
Rgb colourAt(QPointF point, int mask, const std::array<Polygon, 7> &shapes)
{
    const QPointF model(point.x() - Slant * (SlantCentre - point.y()), point.y());
    double litDistance = 1e9, litDepth = 0, unlitDistance = 1e9;
    for (int s = 0; s < 7; ++s) {
        if (mask & (1 << s)) {
            litDistance = std::min(litDistance, distance(shapes[s], model));
            litDepth = std::max(litDepth, depth(shapes[s], model));
        } else {
            unlitDistance = std::min(unlitDistance, distance(shapes[s], model));
        }
    }
    Rgb colour{double(Background.red()), double(Background.green()), double(Background.blue())};
    if (litDistance > 0 && litDistance < 3.2)
        colour = mix(colour, Glow, 0.5 * std::exp(-litDistance / 0.8) * (1 - litDistance / 3.2));
    if (unlitDistance == 0)
        colour = mix(colour, Unlit, 1.0);
    if (litDistance == 0) {
        const double core = std::min(1.0, litDepth / (Thickness * 0.45));
        colour = mix({double(LitEdge.red()), double(LitEdge.green()), double(LitEdge.blue())}, LitCore, core);
    }
    return colour;
}

// `scale` output pixels per cell pixel.
void drawCell(QImage &strip, int cell, int mask, int scale)
{
    const auto shapes = segments();
    for (int y = 0; y < CellHeight * scale; ++y) {
        for (int x = 0; x < CellWidth * scale; ++x) {
            double r = 0, g = 0, b = 0;
            for (int sy = 0; sy < Supersampling; ++sy) {
                for (int sx = 0; sx < Supersampling; ++sx) {
                    const QPointF point((x + (sx + 0.5) / Supersampling) / scale,
                                        (y + (sy + 0.5) / Supersampling) / scale);
                    const Rgb c = colourAt(point, mask, shapes);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                }
            }
            const double n = Supersampling * Supersampling;
            strip.setPixel(cell * CellWidth * scale + x, y, qRgb(int(std::lround(r / n)), int(std::lround(g / n)),
                                                         int(std::lround(b / n))));
        }
    }
    // The see-through key of the cell.
    strip.setPixel(cell * CellWidth * scale, CellHeight * scale - 1, Background.rgb());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make_digit_strip OUTPUT.png [SCALE]\n");
        return 2;
    }
    const int scale = argc == 3 ? std::atoi(argv[2]) : 1;
    if (scale < 1 || scale > 8) {
        std::fprintf(stderr, "SCALE is 1 to 8\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImage strip(CellWidth * scale * 11, CellHeight * scale, QImage::Format_RGB32);
    strip.fill(Background);
    drawCell(strip, 0, 0, scale);
    for (int digit = 0; digit < 10; ++digit)
        drawCell(strip, digit + 1, DigitSegments[digit], scale);
    return strip.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
