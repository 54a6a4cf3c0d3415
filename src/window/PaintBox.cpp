// The paint area: a frame image and the mouse.
#include "PaintBox.h"

#include <QMouseEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox1"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::showFrame(const QImage &frame, bool immediately)
{
    const bool changed = frame.cacheKey() != m_frame.cacheKey();
    m_frame = frame;
    if (immediately)
        repaint();
    else if (changed)
        update();
}

void TPaintBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Outside the frame (a window wider than at its first showing) the area stays black.
    painter.fillRect(event->rect(), Qt::black);
    painter.drawImage(0, 0, m_frame);
}

void TPaintBox::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit mousePressed(p.x(), p.y(), event->button());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit mouseReleased(p.x(), p.y(), event->button());
}

void TPaintBox::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit mouseMoved(p.x(), p.y());
}

void TPaintBox::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit mouseLeft();
}
