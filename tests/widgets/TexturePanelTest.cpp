// The texture panel: where the tiles go, the border width rule, and where textures come from.
#include "TestEnvironment.h"
#include "WidgetTestSupport.h"
#include "widgets/texturen.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Origin marks each tile's top-left pixel. LastLine fills each tile's last column and row, which
// the next tile must cover.
const QColor Origin(0, 0, 255);
const QColor Inside(0, 200, 0);
const QColor LastLine(255, 0, 0);

// A texture that marks its top-left pixel and paints its last column and row in another colour,
// which the next tile must cover.
QImage markedTexture(int width, int height)
{
    QImage texture(width, height, QImage::Format_RGB32);
    texture.fill(Inside);
    for (int x = 0; x < width; ++x)
        texture.setPixel(x, height - 1, LastLine.rgb());
    for (int y = 0; y < height; ++y)
        texture.setPixel(width - 1, y, LastLine.rgb());
    // Set last, so a 1 by 1 texture is pure Origin rather than LastLine.
    texture.setPixel(0, 0, Origin.rgb());
    return texture;
}

} // namespace

TEST(TexturePanel, TilesOverlapByOnePixel)
{
    TTexturpanel panel;
    panel.resize(425, 314);
    panel.setTexturbild(markedTexture(100, 100));
    const QImage image = grabImage(&panel);

    QList<int> columns, rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = colourAt(image, x, y);
            // No LastLine pixel may remain. The last tiles start at 396 and 297, so their own last
            // column and row fall outside the 425 by 314 panel.
            ASSERT_NE(colour, LastLine) << x << "," << y;
            if (colour == Origin && y == 0)
                columns.append(x);
            if (colour == Origin && x == 0)
                rows.append(y);
        }
    }
    // Tiles step by width minus one, 99 pixels: 0, 99, ..., 396 across, and 0 to 297 down, since
    // 396 is past the 314 height.
    EXPECT_EQ(columns, QList<int>({0, 99, 198, 297, 396}));
    EXPECT_EQ(rows, QList<int>({0, 99, 198, 297}));
}

TEST(TexturePanel, TileOriginsForNarrowAndMissingTextures)
{
    // Origins run in steps of width minus one, up to and including the extent itself, as 396
    // shows. A 1-pixel texture still steps by 1, and a zero width gives no tiles.
    EXPECT_EQ(TTexturpanel::tileOrigins(100, 425), QList<int>({0, 99, 198, 297, 396}));
    EXPECT_EQ(TTexturpanel::tileOrigins(100, 396), QList<int>({0, 99, 198, 297, 396}));
    EXPECT_EQ(TTexturpanel::tileOrigins(2, 3), QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(TTexturpanel::tileOrigins(1, 3), QList<int>({0, 1, 2, 3}));
    EXPECT_TRUE(TTexturpanel::tileOrigins(0, 3).isEmpty());

    TTexturpanel panel;
    panel.resize(50, 40);
    panel.setTexturbild(markedTexture(1, 1));
    // The 1 by 1 texture is all Origin, so the bottom-right pixel shows the tiles reach the far
    // corner.
    EXPECT_EQ(colourAt(grabImage(&panel), 49, 39), Origin);
}

TEST(TexturePanel, BorderWidthOutsideOneToThirtyIsStoredAsOne)
{
    // Pairs of given and stored values: anything outside 1 to 30 becomes 1, and both ends of the
    // range are kept.
    const std::pair<int, int> cases[] = {{0, 1}, {31, 1}, {-4, 1}, {1, 1}, {15, 15}, {30, 30}};
    TTexturpanel panel;
    for (const auto &[given, stored] : cases) {
        panel.setRanddicke(given);
        EXPECT_EQ(panel.randdicke(), stored) << given;
    }
}

TEST(TexturePanel, BorderLiesOnTheOuterPixels)
{
    TTexturpanel panel;
    panel.resize(60, 40);
    panel.setTexturbild(markedTexture(100, 100));
    panel.setRandFarbe(Qt::magenta);
    panel.setRand(true);
    QImage image = grabImage(&panel);
    for (const QPoint edge : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 39), QPoint(59, 39), QPoint(30, 39)})
        EXPECT_EQ(colourAt(image, edge.x(), edge.y()), QColor(Qt::magenta)) << edge.x() << "," << edge.y();
    // With the default width of 1, (1,1) is already texture. It shows Inside, because the border
    // covers the Origin pixel at (0,0).
    EXPECT_EQ(colourAt(image, 1, 1), Inside);

    // At width 6, x=2 is inside the border and x=10 is past it.
    panel.setRanddicke(6);
    image = grabImage(&panel);
    EXPECT_EQ(colourAt(image, 2, 20), QColor(Qt::magenta));
    EXPECT_EQ(colourAt(image, 10, 20), Inside);
}

TEST(TexturePanel, TextureComesFromPictureFilesAndStaysWhenThereIsNone)
{
    const QString folder = makeTestFolder(QStringLiteral("textures"));
    const QString jpeg = folder + QStringLiteral("/stone.jpg");
    const QString bitmap = folder + QStringLiteral("/stone.bmp");
    const QString broken = folder + QStringLiteral("/broken.jpg");
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(120, 90, 60));
    ASSERT_TRUE(picture.save(jpeg, "JPG"));
    // The bitmap is scaled to 32 by 16, so the texture size tells which file was loaded.
    ASSERT_TRUE(picture.scaled(32, 16).save(bitmap, "BMP"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    file.close();

    TTexturpanel panel;
    ASSERT_TRUE(panel.loadTexturbild(jpeg));
    EXPECT_EQ(panel.texturbild().size(), QSize(64, 48));
    ASSERT_TRUE(panel.loadTexturbild(bitmap));
    EXPECT_EQ(panel.texturbild().size(), QSize(32, 16));

    // Neither failure replaces the texture, and neither does a null image. The size check
    // afterwards still finds the 32 by 16 bitmap.
    EXPECT_FALSE(panel.loadTexturbild(broken));
    EXPECT_FALSE(panel.loadTexturbild(folder + QStringLiteral("/missing.jpg")));
    panel.setTexturbild(QImage());
    EXPECT_EQ(panel.texturbild().size(), QSize(32, 16));
}

TEST(TexturePanel, WithoutTextureShowsThePanelColourAndItsCaption)
{
    TTexturpanel panel;
    panel.resize(120, 60);
    QPalette colours = panel.palette();
    colours.setColor(QPalette::Window, QColor(210, 210, 200));
    colours.setColor(QPalette::WindowText, Qt::black);
    panel.setPalette(colours);
    // With no texture set, the palette's Window colour fills the panel.
    EXPECT_EQ(colourAt(grabImage(&panel), 60, 30), QColor(210, 210, 200));

    panel.setCaption(QStringLiteral("MMMM"));
    const QImage image = grabImage(&panel);
    // left starts at the width and right at 0, so the first dark pixel sets both.
    int dark = 0, left = image.width(), right = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (brightness(image, x, y) < 200) {
                ++dark;
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    EXPECT_GT(dark, 20);
    // If the caption is centred, its leftmost and rightmost dark columns add up to about width
    // minus one, 119, within 3 pixels.
    EXPECT_NEAR(left + right, image.width() - 1, 3);   // centred
}
