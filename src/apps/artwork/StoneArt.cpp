// Paints the twelve stone pictures: four kinds, normal and in two highlight phases.
#include "apps/artwork/StoneArt.h"

#include "apps/artwork/Paint.h"

#include <QPainter>
#include <QTransform>
#include <QRadialGradient>
#include <algorithm>
#include <array>

namespace art {

namespace {

// Every stone is drawn in block coordinates (0..30 x 0..33). Stacked stones overlap by 4 rows
// (the stone above covers rows 0..3 of the one below), so the body keeps to rows 4..31 and
// columns 1..29: neighbours then stand 2 pixels apart on every side.
constexpr QPointF kCentre(15.0, 17.5);

// The shades one stone is painted with, from the brightest spot to the dark outline. The body
// painters use highlight through edge, while glow is read only for the halo behind a highlighted
// stone.
struct StonePalette {
    QColor highlight;
    QColor light;
    QColor base;
    QColor dark;
    QColor edge;
    QColor glow; // the halo colour of the highlight phases
};

// Grey, and any value not listed, reaches the grey palette after the switch, so the function
// returns a palette for every input.
StonePalette basePalette(StoneKind kind)
{
    switch (kind) {
    case StoneKind::Gold:
        return {QColor(255, 250, 200), QColor(255, 222, 90), QColor(236, 178, 30), QColor(170, 104, 12),
                QColor(92, 52, 4), QColor(255, 200, 40)};
    case StoneKind::Red:
        return {QColor(255, 190, 185), QColor(240, 80, 80), QColor(200, 22, 34), QColor(118, 6, 16),
                QColor(58, 0, 6), QColor(255, 70, 60)};
    case StoneKind::Blue:
        return {QColor(200, 236, 255), QColor(96, 170, 250), QColor(36, 110, 220), QColor(14, 50, 140),
                QColor(6, 22, 70), QColor(70, 150, 255)};
    case StoneKind::Grey:
        break;
    }
    return {QColor(222, 222, 216), QColor(170, 170, 164), QColor(128, 128, 122), QColor(80, 80, 76),
            QColor(34, 34, 32), QColor(200, 200, 196)};
}

// The highlight phases lighten the whole stone: a bright glow first, then an almost white flash.
StonePalette phasePalette(StoneKind kind, StonePhase phase)
{
    StonePalette p = basePalette(kind);
    if (phase == StonePhase::Normal)
        return p;
    // Glow moves light and base 35% toward white and Flash 72%, while dark moves only 80% of that,
    // so some shading survives. For example, the red base (200, 22, 34) becomes about (219, 104,
    // 111) at Glow.
    const double t = phase == StonePhase::Glow ? 0.35 : 0.72;
    const QColor white(255, 255, 255);
    StonePalette lit = p;
    lit.highlight = white;
    lit.light = mix(p.light, white, t);
    lit.base = mix(p.base, white, t);
    lit.dark = mix(p.dark, white, t * 0.8);
    // Glow softens the outline halfway toward the base colour, while Flash uses the dark shade.
    // drawStone later strokes the rim over this outline in either highlight phase.
    lit.edge = phase == StonePhase::Glow ? mix(p.edge, p.base, 0.5) : p.dark;
    return lit;
}

// An ellipse with radii rx and ry around centre, turned by angle.
struct Lump {
    QPointF centre;
    double rx;
    double ry;
    double angle; // degrees; tilted lumps keep the cluster from looking like a bunch of balls
};

// A nugget is a cluster of round lumps; drawn back to front, each lit from the upper left.
const std::array<Lump, 4> &goldLumps()
{
    // Static, so built once. The array order is the painting order, so later lumps, like the large
    // lower-left one last, cover the earlier ones where they overlap.
    static const std::array<Lump, 4> lumps = {{{{20.0, 11.8}, 8.8, 7.0, 20.0},
                                               {{21.2, 24.2}, 8.0, 6.6, -35.0},
                                               {{8.4, 11.0}, 7.2, 6.0, -25.0},
                                               {{11.6, 20.8}, 10.8, 9.4, 15.0}}};
    return lumps;
}

// The ellipse is built around the origin; the transform rotates it there first and then moves it,
// so each lump turns about its own centre.
QPainterPath lumpPath(const Lump &lump)
{
    QPainterPath ellipse;
    ellipse.addEllipse(QPointF(0, 0), lump.rx, lump.ry);
    QTransform place;
    place.translate(lump.centre.x(), lump.centre.y());
    place.rotate(lump.angle);
    return place.map(ellipse);
}

// Unites the four lumps; simplified() removes the inner overlapping edges, so stroking the result
// draws only the cluster's outer contour. It is rebuilt on each call.
QPainterPath goldOutline()
{
    QPainterPath outline;
    for (const Lump &lump : goldLumps())
        outline = outline.united(lumpPath(lump));
    return outline.simplified();
}

QPainterPath redOutline()
{
    QPainterPath path;
    path.addEllipse(kCentre, 13.6, 13.4);
    return path;
}

// Corners in the order top, right, bottom, left around kCentre. At scale 1 the half-widths are 14
// and 13.6, so the diamond spans x 1..29 and y 3.9..31.1.
std::array<QPointF, 4> blueCorners(double scale)
{
    const double rx = 14.0 * scale;
    const double ry = 13.6 * scale;
    return {QPointF(kCentre.x(), kCentre.y() - ry), QPointF(kCentre.x() + rx, kCentre.y()),
            QPointF(kCentre.x(), kCentre.y() + ry), QPointF(kCentre.x() - rx, kCentre.y())};
}

QPainterPath blueOutline()
{
    const auto c = blueCorners(1.0);
    return polygonPath({c[0], c[1], c[2], c[3]});
}

QPainterPath greyOutline()
{
    // A rough block: nearly square, with chipped corners and uneven sides.
    return polygonPath({{4.0, 5.6}, {10.0, 4.4}, {17.0, 5.2}, {24.5, 4.3}, {28.2, 7.5}, {28.6, 15.0},
                        {27.8, 22.5}, {28.7, 28.0}, {25.0, 31.0}, {17.5, 30.2}, {9.0, 31.0}, {3.5, 30.4},
                        {1.5, 26.0}, {2.2, 17.0}, {1.3, 10.0}});
}

// Gives the silhouette of each kind; drawRim strokes it over a highlighted stone.
QPainterPath outlineOf(StoneKind kind)
{
    switch (kind) {
    case StoneKind::Gold:
        return goldOutline();
    case StoneKind::Red:
        return redOutline();
    case StoneKind::Blue:
        return blueOutline();
    case StoneKind::Grey:
        break;
    }
    return greyOutline();
}

// Leaves the pen off and the brush set; callers that stroke afterwards set their own pen first.
void fillPolygon(QPainter &painter, const QVector<QPointF> &points, const QBrush &brush)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPath(polygonPath(points));
}

// A groove: a dark line with a light line just below it, so it looks cut into the surface.
void drawGroove(QPainter &painter, const QVector<QPointF> &line, const QColor &dark, const QColor &light,
                double width)
{
    // The light line goes first, shifted 0.7 right and 0.8 down, and the dark line covers it at
    // the original place, so only a light edge below and to the right shows.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(light, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF(line).translated(0.7, 0.8));
    painter.setPen(QPen(dark, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF(line));
}
// The whole cluster is filled dark first, so the translucent lump strokes and antialiased rims
// show dark gold rather than background. Each lump gets a radial gradient 1.1 times its larger
// radius, with its focus up and to the left. The outline and the sparkles go last so they lie on
// top.
void drawGold(QPainter &painter, const StonePalette &p)
{
    const QPainterPath outline = goldOutline();
    painter.setPen(Qt::NoPen);
    painter.setBrush(p.dark);
    painter.drawPath(outline);
    for (const Lump &lump : goldLumps()) {
        const double r = std::max(lump.rx, lump.ry);
        const QPointF shine = lump.centre + QPointF(-0.38 * lump.rx, -0.42 * lump.ry);
        QRadialGradient body(lump.centre + QPointF(-0.1 * lump.rx, -0.15 * lump.ry), r * 1.1, shine);
        body.setColorAt(0.0, p.highlight);
        body.setColorAt(0.14, p.light);
        body.setColorAt(0.55, p.base);
        body.setColorAt(0.85, p.dark);
        body.setColorAt(1.0, mix(p.dark, p.edge, 0.4));
        painter.setPen(QPen(withAlpha(p.edge, 0.8), 0.9));
        painter.setBrush(body);
        painter.drawPath(lumpPath(lump));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(p.edge, 1.1));
    painter.drawPath(outline);
    drawSparkle(painter, QPointF(24.0, 18.5), 5.5, QColor(255, 255, 255));
    drawSparkle(painter, QPointF(6.0, 19.0), 2.8, withAlpha(QColor(255, 255, 240), 0.9));
}

// Four layers, each over the last: a 13.6 × 13.4 ring, a 9.6 × 9.4 dome, a tilted white glint, and
// a dot of radius 3.1 shifted half a unit down and right.
void drawRed(QPainter &painter, const StonePalette &p)
{
    // A round gem: a bevelled ring around a domed centre with a dark dot in the middle.
    QLinearGradient ring(QPointF(4.0, 6.0), QPointF(26.0, 29.0));
    ring.setColorAt(0.0, p.light);
    ring.setColorAt(0.5, p.base);
    ring.setColorAt(1.0, p.edge);
    painter.setPen(QPen(p.edge, 1.0));
    painter.setBrush(ring);
    painter.drawPath(redOutline());

    QRadialGradient dome(kCentre + QPointF(-3.0, -3.5), 12.5, kCentre + QPointF(-4.0, -4.5));
    dome.setColorAt(0.0, p.highlight);
    dome.setColorAt(0.3, p.light);
    dome.setColorAt(0.75, p.base);
    dome.setColorAt(1.0, p.dark);
    painter.setPen(QPen(withAlpha(p.edge, 0.7), 0.9));
    painter.setBrush(dome);
    painter.drawEllipse(kCentre, 9.6, 9.4);

    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(QColor(255, 255, 255), 0.75));
    // save/restore confines the translate and rotate to the glint, so the centre dot is placed in
    // block coordinates.
    painter.save();
    painter.translate(kCentre + QPointF(-4.6, -4.8));
    painter.rotate(-40);
    painter.drawEllipse(QPointF(0, 0), 3.6, 1.9);
    painter.restore();

    painter.setPen(QPen(withAlpha(p.highlight, 0.8), 0.9));
    painter.setBrush(p.edge);
    painter.drawEllipse(kCentre + QPointF(0.5, 0.5), 3.1, 3.1);
}

void drawBlue(QPainter &painter, const StonePalette &p)
{
    // A cut diamond seen from above: four facets around a flat table, lit from the upper left.
    const auto o = blueCorners(1.0);
    // Table corners at 0.42 of the outer size, with half-widths 5.88 and 5.712. Each facet joins
    // one outer edge to the matching table edge, shaded from light at the upper left to dark at
    // the lower right.
    const auto t = blueCorners(0.42);
    fillPolygon(painter, {o[0], o[3], t[3], t[0]}, p.light);    // upper left
    fillPolygon(painter, {o[0], o[1], t[1], t[0]}, p.base);     // upper right
    fillPolygon(painter, {o[1], o[2], t[2], t[1]}, p.dark);     // lower right
    fillPolygon(painter, {o[2], o[3], t[3], t[2]}, mix(p.base, p.dark, 0.45)); // lower left

    QLinearGradient table(t[3], t[1]);
    table.setColorAt(0.0, p.highlight);
    table.setColorAt(1.0, p.light);
    fillPolygon(painter, {t[0], t[1], t[2], t[3]}, table);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(p.highlight, 0.7), 0.8));
    // Lines from each outer corner to its table corner mark the ridges between facets.
    for (int i = 0; i < 4; ++i)
        painter.drawLine(o[i], t[i]);
    painter.drawPolygon(QPolygonF({t[0], t[1], t[2], t[3]}));
    painter.setPen(QPen(p.edge, 1.1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(blueOutline());
    painter.setPen(QPen(withAlpha(QColor(255, 255, 255), 0.9), 1.2, Qt::SolidLine, Qt::RoundCap));
    // A short white stroke on the upper-left facet acts as a reflection.
    painter.drawLine(QPointF(7.0, 14.5), QPointF(11.0, 10.5));
}

void drawGrey(QPainter &painter, const StonePalette &p)
{
    const QPainterPath outline = greyOutline();
    QLinearGradient body(QPointF(3.0, 5.0), QPointF(27.0, 31.0));
    body.setColorAt(0.0, p.light);
    body.setColorAt(0.55, p.base);
    body.setColorAt(1.0, p.dark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawPath(outline);

    painter.save();
    // The clip keeps the specks, the grooves and the inner part of the 3.2-wide bevel stroke
    // inside the stone. restore lifts the clip before the final outline is stroked.
    painter.setClipPath(outline);
    // A grainy surface: light and dark specks, the same on every run.
    for (int y = 4; y < 32; ++y) {
        for (int x = 1; x < 30; ++x) {
            // Seed 7 is fixed, so the specks fall on the same pixels on each run. Values below
            // 0.16 give a dark speck, values above 0.88 a light one, and values in between leave
            // the pixel as it is.
            const double n = hashNoise(x, y, 7);
            if (n < 0.16)
                painter.fillRect(QRectF(x, y, 1, 1), withAlpha(p.edge, 0.28));
            else if (n > 0.88)
                painter.fillRect(QRectF(x, y, 1, 1), withAlpha(p.highlight, 0.3));
        }
    }
    // Bevel: a light rim at the top and left, a dark one at the bottom and right.
    QLinearGradient rim(QPointF(6.0, 6.0), QPointF(24.0, 30.0));
    rim.setColorAt(0.0, withAlpha(p.highlight, 0.9));
    rim.setColorAt(0.45, withAlpha(p.highlight, 0.0));
    rim.setColorAt(0.6, withAlpha(p.edge, 0.0));
    rim.setColorAt(1.0, withAlpha(p.edge, 0.9));
    painter.setBrush(Qt::NoBrush);
    // A pen with a gradient brush changes colour by position along the outline: light at the top
    // left, invisible in the middle (0.45..0.6), and dark at the bottom right.
    painter.setPen(QPen(QBrush(rim), 3.2));
    painter.drawPath(outline);
    // The grooves share the points (9.5, 15.0) and (12.5, 21.5), so they join like branching
    // cracks.
    drawGroove(painter, {{3.0, 12.0}, {9.5, 15.0}, {12.5, 21.5}, {11.0, 29.0}}, p.edge,
               withAlpha(p.highlight, 0.6), 1.3);
    drawGroove(painter, {{9.5, 15.0}, {17.0, 12.5}, {21.0, 15.5}, {27.5, 14.0}}, p.edge,
               withAlpha(p.highlight, 0.6), 1.3);
    drawGroove(painter, {{12.5, 21.5}, {19.0, 24.5}, {22.0, 30.0}}, p.edge, withAlpha(p.highlight, 0.6), 1.0);
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(p.edge, 1.0));
    painter.drawPath(outline);
}

// Behind a highlighted stone the block glows in the stone's colour, so a marked group lights up.
void drawHalo(QPainter &painter, const StonePalette &normal, StonePhase phase)
{
    // The block corners lie about 23 units from kCentre, beyond the radius of 22, so they take the
    // last stop's colour. Glow fades the kind's glow colour from 0.9 to 0.12 alpha; Flash starts
    // white and fades to a partly transparent pale tint.
    QRadialGradient halo(kCentre, 22.0);
    if (phase == StonePhase::Glow) {
        halo.setColorAt(0.0, withAlpha(normal.glow, 0.9));
        halo.setColorAt(0.6, withAlpha(normal.glow, 0.55));
        halo.setColorAt(1.0, withAlpha(normal.glow, 0.12));
    } else {
        halo.setColorAt(0.0, QColor(255, 255, 255));
        halo.setColorAt(0.55, mix(normal.glow, QColor(255, 255, 255), 0.6));
        halo.setColorAt(1.0, withAlpha(mix(normal.glow, QColor(255, 255, 255), 0.3), 0.75));
    }
    // Fills the whole 30 × 33 block; drawStone's clip keeps the fill there.
    painter.fillRect(QRectF(0, 0, kStoneBlockSize.width(), kStoneBlockSize.height()), halo);
}

// Drawn over the body: Glow gets a near-white 1.5-wide line, and Flash gets the normal edge colour
// at 1.6 wide, darker than the lightened body.
void drawRim(QPainter &painter, StoneKind kind, const StonePalette &normal, StonePhase phase)
{
    painter.setBrush(Qt::NoBrush);
    if (phase == StonePhase::Glow)
        painter.setPen(QPen(QColor(255, 255, 235), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter.setPen(QPen(normal.edge, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(outlineOf(kind));
}

void drawBody(QPainter &painter, StoneKind kind, const StonePalette &palette)
{
    switch (kind) {
    case StoneKind::Gold:
        drawGold(painter, palette);
        break;
    case StoneKind::Red:
        drawRed(painter, palette);
        break;
    case StoneKind::Blue:
        drawBlue(painter, palette);
        break;
    case StoneKind::Grey:
        drawGrey(painter, palette);
        break;
    }
}

} // namespace

// Draws only the normal body: no halo, rim, clip or background. The hint is set inside save, so
// the caller's painter state comes back unchanged.
void paintStone(QPainter &painter, StoneKind kind)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawBody(painter, kind, basePalette(kind));
    painter.restore();
}

// Valid codes are 1..kStoneCodeCount. For example, code 6 gives (6 - 1) % 4 = 1, which is Red.
StoneKind stoneKindOf(int code)
{
    return static_cast<StoneKind>((code - 1) % 4);
}

StonePhase stonePhaseOf(int code)
{
    // Code 6 gives 5 / 4 = 1, which is Glow, and code 12 gives 11 / 4 = 2, which is Flash.
    return static_cast<StonePhase>((code - 1) / 4);
}

QString stonePictureName(int code)
{
    static const char *const kinds[] = {"stGold", "stRot", "stBlau", "stGrau"};
    static const char *const phases[] = {"", "1", "2"};
    // Uses the same split as stoneKindOf and stonePhaseOf: code 6 gives "stRot" + "1", and code 1
    // gives "stGold".
    return QString::fromLatin1(kinds[(code - 1) % 4]) + QString::fromLatin1(phases[(code - 1) / 4]);
}

QImage drawStone(StoneKind kind, StonePhase phase, StoneBackground background, int scale)
{
    // blankImage gives an opaque black RGB32 picture; the transparent case converts it to ARGB and
    // clears it.
    QImage image = blankImage(kStonePictureSize.width() * scale, kStonePictureSize.height() * scale);
    if (background == StoneBackground::Transparent) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling comes before the translate, so the block origin is multiplied too; at scale 2 the
    // block starts at (10, 6).
    painter.scale(scale, scale);
    painter.translate(kStoneBlockOrigin);
    // The clip is in block coordinates, so the halo and body stay inside the 30 × 33 block and the
    // rest of the picture keeps its background.
    painter.setClipRect(QRect(QPoint(0, 0), kStoneBlockSize));
    const StonePalette normal = basePalette(kind);
    // The halo and rim read the normal palette (its glow and edge colours), while the body uses
    // the lightened one for the phase.
    const StonePalette palette = phasePalette(kind, phase);
    // Order matters: the halo lies under the body, and the rim is stroked over it.
    if (phase != StonePhase::Normal)
        drawHalo(painter, normal, phase);
    drawBody(painter, kind, palette);
    if (phase != StonePhase::Normal)
        drawRim(painter, kind, normal, phase);
    return image;
}

QImage stonePicture(int code, int scale)
{
    return drawStone(stoneKindOf(code), stonePhaseOf(code), StoneBackground::Black, scale);
}

QImage stoneBlock(const QImage &picture)
{
    // Copies the 30 × 33 region at (5, 3), in the picture's own pixels.
    return picture.copy(QRect(kStoneBlockOrigin, kStoneBlockSize));
}

} // namespace art
