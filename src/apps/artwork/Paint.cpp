// The drawing helpers of the artwork painters: colour mixing, smooth outlines, noise.
#include "apps/artwork/Paint.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>

namespace art {

// Interpolates each channel in floating point: t = 0 gives a and t = 1 gives b. For example, black
// to a red channel of 200 at t = 0.1 gives red 20, which is how the seven-segment painter gets its
// unlit colour.
QColor mix(const QColor &a, const QColor &b, double t)
{
    auto channel = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(float(channel(a.redF(), b.redF())), float(channel(a.greenF(), b.greenF())),
                            float(channel(a.blueF(), b.blueF())), float(channel(a.alphaF(), b.alphaF())));
}

QColor withAlpha(QColor c, double alpha)
{
    c.setAlphaF(float(alpha));
    return c;
}

// Each segment from p1 to p2 takes its control points from the neighbours on either side: p2 - p0
// and p3 - p1, divided by 6. The indices wrap modulo n, so the last segment returns to points[0]
// with the same tangent the first one leaves with, and the seam is smooth. Fewer than three points
// give an empty path.
QPainterPath smoothClosedPath(const QVector<QPointF> &points)
{
    QPainterPath path;
    const int n = int(points.size());
    if (n < 3)
        return path;
    path.moveTo(points[0]);
    for (int i = 0; i < n; ++i) {
        const QPointF &p0 = points[(i + n - 1) % n];
        const QPointF &p1 = points[i];
        const QPointF &p2 = points[(i + 1) % n];
        const QPointF &p3 = points[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

QPainterPath polygonPath(const QVector<QPointF> &points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// Multiplies the inputs by fixed odd constants in wrapping 32-bit arithmetic and mixes them with
// shifts. It then divides the low 24 bits by 2^24, so the result lies in [0, 1) in steps of
// 1/16777216, and equal inputs give equal values.
double hashNoise(int x, int y, int seed)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xFFFFFF) / double(0x1000000);
}

// Blends the four lattice values around (x, y) bilinearly, weighted by smoothstep 3t² - 2t³, whose
// slope is zero at lattice points, so no creases show. The wrap maps negative indices into range
// as well: -1 with period 8 gives 7, so x and x + period read the same cells. period must be
// positive.
double tiledValueNoise(double x, double y, int period, int seed)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int x0 = int(fx);
    const int y0 = int(fy);
    auto wrap = [period](int v) { return ((v % period) + period) % period; };
    auto smooth = [](double t) { return t * t * (3.0 - 2.0 * t); };
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double a = hashNoise(wrap(x0), wrap(y0), seed);
    const double b = hashNoise(wrap(x0 + 1), wrap(y0), seed);
    const double c = hashNoise(wrap(x0), wrap(y0 + 1), seed);
    const double d = hashNoise(wrap(x0 + 1), wrap(y0 + 1), seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

QImage blankImage(int width, int height, const QColor &fill)
{
    // Format_RGB32 has no alpha channel, so the result is opaque whatever alpha fill carries.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QImage toGreyscale(const QImage &image)
{
    QImage grey = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // Luma weights, as a person without colour vision roughly sees brightness.
            const int v = (qRed(line[x]) * 299 + qGreen(line[x]) * 587 + qBlue(line[x]) * 114) / 1000;
            line[x] = qRgb(v, v, v);
        }
    }
    return grey;
}

QImage scaledSmooth(const QImage &image, int width, int height)
{
    return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The halo gradient fades to zero alpha at 0.9 × size, inside the ellipse of radius size, so the
// disc has no hard edge. Over it go an eight-point star with tips at distance size and a waist of
// 0.16 × size, then two thin diagonal rhombi reaching 0.55 × size. save/restore hands the caller
// back its pen and brush.
void drawSparkle(QPainter &painter, const QPointF &at, double size, const QColor &colour)
{
    painter.save();
    QRadialGradient halo(at, size * 0.9);
    halo.setColorAt(0.0, withAlpha(colour, 0.9));
    halo.setColorAt(1.0, withAlpha(colour, 0.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(at, size, size);
    const double w = size * 0.16;
    const double d = size * 0.55;
    painter.setBrush(colour);
    painter.drawPath(polygonPath({at + QPointF(0, -size), at + QPointF(w, -w), at + QPointF(size, 0),
                                  at + QPointF(w, w), at + QPointF(0, size), at + QPointF(-w, w),
                                  at + QPointF(-size, 0), at + QPointF(-w, -w)}));
    painter.drawPath(polygonPath({at + QPointF(-d, -d), at + QPointF(w * 0.5, -w * 0.5), at + QPointF(d, d),
                                  at + QPointF(-w * 0.5, w * 0.5)}));
    painter.drawPath(polygonPath({at + QPointF(d, -d), at + QPointF(w * 0.5, w * 0.5), at + QPointF(-d, d),
                                  at + QPointF(-w * 0.5, -w * 0.5)}));
    painter.restore();
}

QFont artFont(int pixelSize, bool bold, bool serif)
{
    // Families that ship with most Linux systems; the first one installed is used.
    QFont font;
    font.setFamilies(serif ? QStringList{QStringLiteral("P052"), QStringLiteral("DejaVu Serif")}
                           : QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Asks for unhinted glyphs, so outlines are not snapped to the pixel grid and keep their
    // designed shape at these small pixel sizes.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace art
