// The menu bar's texture, font and fading menus.
#include "MenuBarStyle.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMenuBar>

namespace {

// The bar shows the dialogs' sandstone, tiled; a title under the mouse or open gets the framed
// blue of the platform's classic menus. The menus keep a plain light face so that check marks and
// separators stay the style's own.
const char *const MenuStyleSheet = R"(
QMenuBar, QMenu {
    font-family: "%1";
    font-size: %2px;
}
QMenuBar {
    background-image: url(:/widgets/texture.jpg);
    background-repeat: repeat-xy;
    border-bottom: 1px solid #8a7f6a;
}
QMenuBar::item {
    background: transparent;
    color: black;
    padding: 3px 8px;
    border: 1px solid transparent;
}
QMenuBar::item:selected, QMenuBar::item:pressed {
    background: rgba(193, 210, 238, 220);
    border: 1px solid #316ac5;
}
QMenu {
    background: #fbfaf6;
    border: 1px solid #8a7f6a;
}
QMenu::item:selected {
    background: #c1d2ee;
    color: black;
}
)";

} // namespace

QFont menuFont()
{
    QFont font;
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : MenuFontFamilies) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            font.setFamily(family);
            break;
        }
    }
    font.setPixelSize(MenuFontPixels);
    return font;
}

void styleMenuBar(QMenuBar *menuBar)
{
    // In the style sheet the font reaches menus made later as well (the bar's overflow menu).
    const QFont font = menuFont();
    menuBar->setStyleSheet(QString::fromLatin1(MenuStyleSheet).arg(font.family()).arg(font.pixelSize()));
    // Fading replaces the sliding animation; both need the general switch for effects.
    QApplication::setEffectEnabled(Qt::UI_General);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu);
}
