// Small drawing helpers shared by the artwork painters: colour mixing, smooth outlines, noise.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QVector>

class QPainter;

namespace art {

// The colour t of the way from a to b (alpha included).
QColor mix(const QColor &a, const QColor &b, double t);
QColor withAlpha(QColor c, double alpha);

// A closed smooth outline through the points (Catmull-Rom curve turned into cubic segments).
QPainterPath smoothClosedPath(const QVector<QPointF> &points);
QPainterPath polygonPath(const QVector<QPointF> &points);

// A repeatable pseudo-random value in [0, 1) for integer coordinates and a seed.
double hashNoise(int x, int y, int seed);
// Smooth value noise in [0, 1) that repeats every `period` lattice cells in x and y.
double tiledValueNoise(double x, double y, int period, int seed);

// An opaque image of the given size filled with one colour, in the 24-bit format the game uses.
QImage blankImage(int width, int height, const QColor &fill = Qt::black);
QImage toGreyscale(const QImage &image);

// A copy scaled with a smooth filter, for small versions of larger pictures.
QImage scaledSmooth(const QImage &image, int width, int height);

// A four-pointed glint with a soft halo, as light catching gold.
void drawSparkle(QPainter &painter, const QPointF &at, double size, const QColor &colour);

QFont artFont(int pixelSize, bool bold, bool serif = false);

} // namespace art
