// A picture that acts as a button on a release of the left button over it.
#include "ClickableImage.h"

#include <QMouseEvent>

TClickableImage::TClickableImage(const QImage &picture, QWidget *parent) : QLabel(parent)
{
    setPixmap(QPixmap::fromImage(picture));
    resize(picture.size());
    setCursor(Qt::PointingHandCursor);
}

void TClickableImage::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void TClickableImage::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}
