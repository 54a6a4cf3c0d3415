// The keyboard cursor's frame.
#include "CursorPainter.h"

#include "game/BoardGeometry.h"

#include <QPainter>

QRect KeyboardCursorRect(CellPos cell)
{
    return QRect(stoneLeft(cell.column), stoneTop(cell.row), StoneWidth, StoneHeight);
}

void DrawKeyboardCursor(QPainter &painter, CellPos cell)
{
    const QRect outer = KeyboardCursorRect(cell);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // Outlines of one pixel; drawRect draws the right and bottom edges one pixel further out.
    auto outline = [&painter](const QRect &rect, const QColor &colour) {
        painter.setPen(QPen(colour, 1));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    };
    outline(outer, Qt::black);
    outline(outer.adjusted(1, 1, -1, -1), Qt::white);
    outline(outer.adjusted(2, 2, -2, -2), Qt::white);
    outline(outer.adjusted(3, 3, -3, -3), Qt::black);
    painter.restore();
}
