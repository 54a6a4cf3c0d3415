// The texture panel: tiles overlapping by one pixel, the border and the caption.
#include "texturen.h"

#include <QImageReader>
#include <QPainter>

namespace {

constexpr int MinBorder = 1;
constexpr int MaxBorder = 30;

} // namespace

TTexturpanel::TTexturpanel(QWidget *parent)
    : QWidget(parent)
{
    // The panel paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TTexturpanel::setTexturbild(const QImage &picture)
{
    if (picture.isNull())
        return;
    m_texture = picture.convertToFormat(QImage::Format_RGB32);
    repaint();
}

bool TTexturpanel::loadTexturbild(const QString &fileName)
{
    QImageReader reader(fileName);
    const QImage picture = reader.read();
    if (picture.isNull())
        return false;
    setTexturbild(picture);
    return true;
}

void TTexturpanel::setRand(bool border)
{
    m_rand = border;
    repaint();
}

void TTexturpanel::setRanddicke(int width)
{
    m_randdicke = (width >= MinBorder && width <= MaxBorder) ? width : 1;
    repaint();
}

void TTexturpanel::setRandFarbe(const QColor &color)
{
    m_randFarbe = color;
    repaint();
}

void TTexturpanel::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

QList<int> TTexturpanel::tileOrigins(int textureLength, int panelLength)
{
    QList<int> origins;
    if (textureLength <= 0)
        return origins;
    // Each tile's last pixel is covered by the next tile; a texture of one pixel steps by one.
    const int step = qMax(1, textureLength - 1);
    for (int origin = 0; origin <= panelLength; origin += step)
        origins.append(origin);
    return origins;
}

void TTexturpanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_texture.isNull()) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
    } else {
        const QList<int> columns = tileOrigins(m_texture.width(), width());
        for (const int y : tileOrigins(m_texture.height(), height())) {
            for (const int x : columns)
                painter.drawImage(x, y, m_texture);
        }
    }
    if (m_rand) {
        // The pen runs along the outermost pixels, so a wide border shows about half its width.
        QPen pen(m_randFarbe, m_randdicke);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    if (!m_caption.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, m_caption);
    }
}

void TTexturpanel::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
    QWidget::mousePressEvent(event);
}

void TTexturpanel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_click.release(event, rect());
    QWidget::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void TTexturpanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    emit doubleClicked();
}
