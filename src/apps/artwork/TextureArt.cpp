// Paints the seamless dark rock texture behind the splash title.
#include "apps/artwork/TextureArt.h"

#include "apps/artwork/Paint.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Layers of value noise whose periods divide the tile, so the right edge continues the left one.
double rockGrain(int x, int y)
{
    double sum = 0.0;
    double weight = 0.0;
    double amplitude = 1.0;
    for (int period = 4; period <= 64; period *= 2) {
        const double scale = double(period) / kTextureSize;
        sum += amplitude * tiledValueNoise(x * scale, y * scale, period, 31 + period);
        weight += amplitude;
        amplitude *= 0.55;
    }
    return sum / weight;
}

// Distance to the nearest and second nearest of a few scattered points (wrapped around the tile):
// where the two are almost equal runs a seam between two slabs of rock.
double seamDistance(double x, double y)
{
    constexpr int cells = 4;
    constexpr double cellSize = double(kTextureSize) / cells;
    double nearest = 1e9;
    double second = 1e9;
    const int cx = int(std::floor(x / cellSize));
    const int cy = int(std::floor(y / cellSize));
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            const int gx = cx + i;
            const int gy = cy + j;
            const int wx = (gx % cells + cells) % cells;
            const int wy = (gy % cells + cells) % cells;
            const double px = (gx + 0.15 + 0.7 * hashNoise(wx, wy, 91)) * cellSize;
            const double py = (gy + 0.15 + 0.7 * hashNoise(wx, wy, 92)) * cellSize;
            const double d = std::hypot(px - x, py - y);
            if (d < nearest) {
                second = nearest;
                nearest = d;
            } else if (d < second) {
                second = d;
            }
        }
    }
    return second - nearest;
}

} // namespace

QImage drawRockTexture()
{
    QImage image = blankImage(kTextureSize, kTextureSize);
    const QColor deep(22, 23, 28);
    const QColor slate(62, 62, 70);
    const QColor warm(70, 58, 46);
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            const double grain = rockGrain(x, y);
            const double tint = tiledValueNoise(x / 32.0, y / 32.0, 4, 57);
            QColor colour = mix(deep, mix(slate, warm, tint), std::clamp((grain - 0.25) * 1.6, 0.0, 1.0));
            // Seams between slabs, bent by noise so they wander like cracks: dark in the middle,
            // a faint light lip on one side.
            const double wx = x + 6.0 * (tiledValueNoise(x / 16.0, y / 16.0, 8, 13) - 0.5);
            const double wy = y + 6.0 * (tiledValueNoise(x / 16.0, y / 16.0, 8, 14) - 0.5);
            const double seam = seamDistance(wx, wy);
            if (seam < 1.3)
                colour = mix(colour, QColor(8, 8, 10), 0.6 * (1.0 - seam / 1.3));
            else if (seam < 2.6 && seamDistance(wx - 1.0, wy - 1.0) < seam)
                colour = mix(colour, QColor(110, 110, 118), 0.12);
            // Rare specks of ore.
            const double fleck = hashNoise(x, y, 77);
            if (fleck > 0.9965)
                colour = mix(colour, QColor(200, 160, 60), 0.55);
            else if (fleck < 0.02)
                colour = mix(colour, QColor(0, 0, 0), 0.35);
            image.setPixelColor(x, y, colour);
        }
    }
    return image;
}

} // namespace art
