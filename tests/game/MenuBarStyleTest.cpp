// The menu bar's look: the sandstone tiled behind the titles, the 11-pixel menu font in the bar
// and its menus, fading menus, and the same look in both languages.
#include "WindowFixture.h"

#include "window/MainActions.h"
#include "window/MenuBarStyle.h"
#include "widgets/WidgetAssets.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>

namespace {

// The menu font as a widget shows it.
void expectMenuFont(const QWidget *widget)
{
    EXPECT_EQ(widget->font().pixelSize(), MenuFontPixels) << widget->metaObject()->className();
    EXPECT_EQ(widget->font().family(), menuFont().family()) << widget->metaObject()->className();
}

} // namespace

TEST(MenuBarStyle, TheMenuFontIsTahomaOrTheFirstPresentFaceOfItsKind)
{
    const QFont font = menuFont();
    EXPECT_EQ(font.pixelSize(), 11);
    const QString shown = QFontInfo(font).family();
    // Where none of the families is installed the font system's own substitute is shown.
    const bool anyInstalled = std::any_of(MenuFontFamilies.begin(), MenuFontFamilies.end(), [](const QString &family) {
        return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
    });
    if (anyInstalled) {
        EXPECT_TRUE(MenuFontFamilies.contains(shown, Qt::CaseInsensitive)) << shown.toStdString();
    }
}

TEST_F(WindowTest, MenuBarShowsTheTiledTextureAndTheMenuFontInBothLanguages)
{
    show();
    QMenuBar *bar = form().menuBar();
    EXPECT_TRUE(QApplication::isEffectEnabled(Qt::UI_FadeMenu));

    const QImage texture = dialogTexture().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(texture.isNull());
    auto expectLook = [&] {
        expectMenuFont(bar);
        for (const QMenu *menu : bar->findChildren<QMenu *>())
            expectMenuFont(menu);
        // Right of the last title the bar is bare texture, tiled from the bar's corner: beyond
        // the first tile the picture repeats.
        const QImage shown = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_GT(shown.width(), 2 * texture.width());
        int same = 0;
        int compared = 0;
        for (int x = shown.width() - 2 * texture.width(); x < shown.width() - 4; x += 7) {
            for (int y = 2; y < shown.height() - 3; y += 3) {
                ++compared;
                same += shown.pixel(x, y) == texture.pixel(x % texture.width(), y % texture.height());
            }
        }
        EXPECT_EQ(same, compared);
    };
    expectLook();
    const int germanHeight = bar->height();
    form().aEnglischExecute();
    EXPECT_EQ(form().actions().menuDatei->title(), "&File");
    expectLook();
    EXPECT_EQ(bar->height(), germanHeight);
}
