#include "OverlayPainter.h"

#include "PictureText.h"
#include "services/multilang.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSize>
#include <algorithm>

namespace {

enum : int { kPopup = 1, kFlash = 2, kBanner = 3, kLasting = 4, kAnnouncement = 5, kGoldText = 6 };

// Announcements swell to 15 points, hold, and shrink away towards their end at 55.
int swellSize(int age)
{
    int size = age <= 15 ? age : age <= 40 ? 15 : 55 - age;
    return std::min(size, 18);
}

// Centred in the picture, moved down by offset.
QPoint centredIn(QSize size, const QFontMetrics &metrics, const QString &text, int offset)
{
    return QPoint((size.width() - metrics.horizontalAdvance(text)) / 2,
                  (size.height() - metrics.height()) / 2 + offset);
}

// Centred on the point.
QPoint centredOn(int x, int y, const QFontMetrics &metrics, const QString &text)
{
    return QPoint(x - metrics.horizontalAdvance(text) / 2, y - metrics.height() / 2);
}

void drawFlash(QPainter &painter, const tSequenz &entry)
{
    const int a = entry.Age;
    const int bx = 30 * entry.X - 20;
    const int by = 29 * entry.Y;
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    // Rectangles given by their corners, the right and bottom edges excluded.
    const auto outline = [&](int left, int top, int right, int bottom) {
        painter.drawRect(left, top, right - left - 1, bottom - top - 1);
    };
    outline(bx - a, by - a, bx + 30 + a, by + 29 + a);
    outline(bx - 3 * a, by - 3 * a, bx + 30 + 3 * a, by + 29 + 3 * a);
    painter.drawLine(bx - a, by - a, bx - 3 * a, by - 3 * a);
    painter.drawLine(bx + 30 + a, by - a, bx + 30 + 3 * a, by - 3 * a);
    painter.drawLine(bx + 30 + a, by + 29 + a, bx + 30 + 3 * a, by + 29 + 3 * a);
    painter.drawLine(bx - a, by + 29 + a, bx - 3 * a, by + 29 + 3 * a);
}

} // namespace

int OverlayTextSize(int kind, int age)
{
    switch (kind) {
    case kPopup: return 3 * age + 6;
    case kBanner: return std::min(age, 26);
    case kLasting: return std::min(age, 18);
    case kAnnouncement:
    case kGoldText: return swellSize(age);
    default: return 0;
    }
}

bool SameLookAtAges(int kind, int age, int otherAge)
{
    if (kind == kFlash)
        return age == otherAge;
    return OverlayTextSize(kind, age) == OverlayTextSize(kind, otherAge);
}

void DrawOverlay(QPainter &painter, QSize size, const tSequenz &entry)
{
    if (entry.Kind == kFlash) {
        drawFlash(painter, entry);
        return;
    }
    const int points = OverlayTextSize(entry.Kind, entry.Age);
    if (points <= 0)
        return;
    const QString text = entry.Kind == kPopup    ? QString::number(entry.Value)
                         : entry.Kind == kBanner ? GetText(33)
                                                 : entry.Text;
    painter.setFont(pictureFont(QStringLiteral("Verdana"), points));
    const QFontMetrics metrics = painter.fontMetrics();
    switch (entry.Kind) {
    case kPopup: {
        const QPoint at = centredOn(entry.X, entry.Y, metrics, text);
        drawOutlinedText(painter, at.x(), at.y(), text);
        break;
    }
    case kBanner: {
        const QPoint at = centredIn(size, metrics, text, 0);
        drawShadowedText(painter, at.x(), at.y(), text);
        break;
    }
    case kLasting:
    case kAnnouncement: {
        const QPoint at = centredIn(size, metrics, text, entry.Y);
        drawShadowedText(painter, at.x(), at.y(), text);
        break;
    }
    case kGoldText: {
        const QPoint at = centredOn(entry.X, entry.Y, metrics, text);
        drawShadowedText(painter, at.x(), at.y(), text);
        break;
    }
    default:
        break;
    }
}
