// Draws one overlay of the queue: pop-ups, landing flashes, the level banner and texts.
#include "OverlayPainter.h"

#include "PictureText.h"
#include "game/BoardGeometry.h"
#include "services/multilang.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSize>
#include <algorithm>

namespace {

// Announcements swell to 15 points, hold, and shrink away towards their end at 55.
int swellSize(int age)
{
    // Ages 0 to 15 give their own size, 16 to 40 hold at 15, and from 41 the size falls as 55
    // minus the age: 41 gives 14, 55 gives 0 and later ages go negative, which DrawOverlay skips.
    int size = age <= 15 ? age : age <= 40 ? 15 : 55 - age;
    return std::min(size, 18);
}

// Centred in the picture, moved down by offset.
QPoint centredIn(QSize size, const QFontMetrics &metrics, const QString &text, int offset)
{
    // Horizontal and vertical centre of the picture: a 100-pixel text in a 640-pixel-wide picture
    // starts at x 270.
    return QPoint((size.width() - metrics.horizontalAdvance(text)) / 2,
                  (size.height() - metrics.height()) / 2 + offset);
}

// Centred on the point.
QPoint centredOn(int x, int y, const QFontMetrics &metrics, const QString &text)
{
    // Half the text's width to the left and half its height up from the point.
    return QPoint(x - metrics.horizontalAdvance(text) / 2, y - metrics.height() / 2);
}

void drawFlash(QPainter &painter, const tSequenz &entry)
{
    // The stone's top left corner gives bx and by. An inner frame grows by the age on every side
    // and an outer frame by three times the age; four diagonals join their corners. At age 2 the
    // inner frame covers columns bx-2 to bx+31.
    const int a = entry.Age;
    const int bx = stoneLeft(entry.X);
    const int by = stoneTop(entry.Y);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    // Rectangles given by their corners, the right and bottom edges excluded.
    const auto outline = [&](int left, int top, int right, int bottom) {
        painter.drawRect(left, top, right - left - 1, bottom - top - 1);
    };
    outline(bx - a, by - a, bx + 30 + a, by + 29 + a);
    outline(bx - 3 * a, by - 3 * a, bx + 30 + 3 * a, by + 29 + 3 * a);
    // Lines that leave out their end point; these run at 45 degrees, so the last pixel drawn is
    // one diagonal step short of it.
    const auto lineTo = [&](int fromX, int fromY, int toX, int toY) {
        // Each step is one pixel towards the target, so at age 2 the line from bx-2 to bx-6 ends
        // at bx-5.
        const int stepX = toX > fromX ? 1 : -1;
        const int stepY = toY > fromY ? 1 : -1;
        painter.drawLine(fromX, fromY, toX - stepX, toY - stepY);
    };
    lineTo(bx - a, by - a, bx - 3 * a, by - 3 * a);
    lineTo(bx + 30 + a, by - a, bx + 30 + 3 * a, by - 3 * a);
    lineTo(bx + 30 + a, by + 29 + a, bx + 30 + 3 * a, by + 29 + 3 * a);
    lineTo(bx - a, by + 29 + a, bx - 3 * a, by + 29 + 3 * a);
}

} // namespace

// Sizes in points by kind: a pop-up grows by 3 per step from 6 (age 4 gives 18), the banner grows
// up to 26, persistent text up to 18, and a landing flash has no text, so it gives 0.
int OverlayTextSize(OverlayKind kind, int age)
{
    switch (kind) {
    case OverlayKind::PointsPopup: return 3 * age + 6;
    case OverlayKind::LevelBanner: return std::min(age, 26);
    case OverlayKind::PersistentText: return std::min(age, 18);
    case OverlayKind::Announcement:
    case OverlayKind::GoldText: return swellSize(age);
    case OverlayKind::LandingFlash: break;
    }
    return 0;
}

// A flash looks the same only at the same age; for a text, two ages look alike when their sizes
// match, as an announcement at 20 and at 30, both 15.
bool SameLookAtAges(OverlayKind kind, int age, int otherAge)
{
    if (kind == OverlayKind::LandingFlash)
        return age == otherAge;
    return OverlayTextSize(kind, age) == OverlayTextSize(kind, otherAge);
}

void DrawOverlay(QPainter &painter, QSize size, const tSequenz &entry)
{
    if (entry.Kind == OverlayKind::LandingFlash) {
        drawFlash(painter, entry);
        return;
    }
    // A size of 0 or less draws nothing: a banner at age 0, or an announcement or gold text at age
    // 55 and beyond.
    const int points = OverlayTextSize(entry.Kind, entry.Age);
    if (points <= 0)
        return;
    // Pop-ups show their value, the banner shows the level-complete text from the text table, and
    // every other kind shows its own text.
    const QString text = entry.Kind == OverlayKind::PointsPopup    ? QString::number(entry.Value)
                         : entry.Kind == OverlayKind::LevelBanner ? GetText(TextId::LevelComplete)
                                                 : entry.Text;
    painter.setFont(pictureFont(QStringLiteral("Verdana"), points));
    const QFontMetrics metrics = painter.fontMetrics();
    switch (entry.Kind) {
    case OverlayKind::PointsPopup: {
        const QPoint at = centredOn(entry.X, entry.Y, metrics, text);
        drawTextAt(painter, at.x(), at.y(), text, Qt::white);
        break;
    }
    case OverlayKind::LevelBanner: {
        const QPoint at = centredIn(size, metrics, text, 0);
        drawShadowedText(painter, at.x(), at.y(), text);
        break;
    }
    case OverlayKind::PersistentText:
    case OverlayKind::Announcement: {
        // For these kinds Y is an offset below the picture's centre; for pop-ups and gold texts, X
        // and Y are the point the text is centred on.
        const QPoint at = centredIn(size, metrics, text, entry.Y);
        drawShadowedText(painter, at.x(), at.y(), text);
        break;
    }
    case OverlayKind::GoldText: {
        const QPoint at = centredOn(entry.X, entry.Y, metrics, text);
        drawShadowedText(painter, at.x(), at.y(), text);
        break;
    }
    case OverlayKind::LandingFlash:
        break;
    }
}
