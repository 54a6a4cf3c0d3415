// Draws the dialogs' background texture: a light, grainy sandstone of 128 x 128 pixels whose
// last column and row repeat the first ones, so tiles laid one pixel over each other join
// without a seam.
//
// Build and run (not part of the project's build; the JPEG is committed):
//   g++ -std=c++20 -O2 -fPIC make_texture.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make_texture
//   /tmp/make_texture texture.jpg
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int Size = 128;
constexpr int Period = Size - 1;   // tiles overlap by one pixel

const QColor Dark(196, 186, 160);
const QColor Light(240, 234, 216);

double lattice(int x, int y, int seed)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

double smooth(double t)
{
    return t * t * (3 - 2 * t);
}

// Value noise that repeats every `cells` lattice cells, sampled at u, v in [0, cells].
double periodicNoise(double u, double v, int cells, int seed)
{
    const int x0 = int(std::floor(u)), y0 = int(std::floor(v));
    const double fx = smooth(u - x0), fy = smooth(v - y0);
    auto at = [&](int x, int y) { return lattice(((x % cells) + cells) % cells, ((y % cells) + cells) % cells, seed); };
    const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

double fractalNoise(int x, int y)
{
    double sum = 0, weight = 0, amplitude = 1;
    for (int octave = 0, cells = 2; octave < 6; ++octave, cells *= 2, amplitude *= 0.6) {
        sum += amplitude * periodicNoise(double(x) * cells / Period, double(y) * cells / Period, cells, octave);
        weight += amplitude;
    }
    return sum / weight;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_texture OUTPUT.jpg\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImage texture(Size, Size, QImage::Format_RGB32);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const int px = x % Period, py = y % Period;
            double t = fractalNoise(px, py);
            t = std::clamp((t - 0.3) / 0.4, 0.0, 1.0);
            const double grain = (lattice(px, py, 99) - 0.5) * 0.18;
            t = std::clamp(t + grain, 0.0, 1.0);
            texture.setPixel(x, y, qRgb(int(Dark.red() + (Light.red() - Dark.red()) * t),
                                        int(Dark.green() + (Light.green() - Dark.green()) * t),
                                        int(Dark.blue() + (Light.blue() - Dark.blue()) * t)));
        }
    }
    return texture.save(QString::fromLocal8Bit(argv[1]), "JPG", 92) ? 0 : 1;
}
