// The look of the main window's menu bar: the sandstone texture tiled behind the titles, an
// 11-pixel "Tahoma" (or the nearest sans face present) and menus that fade in where the
// platform can fade windows. The look does not depend on the language.
#pragma once

#include <QFont>
#include <QStringList>

class QMenuBar;

// "Tahoma" first, then faces of the same build that are more often installed.
inline const QStringList MenuFontFamilies{QStringLiteral("Tahoma"), QStringLiteral("Verdana"),
                                          QStringLiteral("DejaVu Sans")};
inline constexpr int MenuFontPixels = 11;

// The menu font: the first family of MenuFontFamilies that is installed, 11 pixels high.
QFont menuFont();

// Styles the bar and every menu below it, menus added later included, and switches the fading of
// menus on.
void styleMenuBar(QMenuBar *menuBar);
