// The paint area of the main window (`PaintBox1`): shows the latest frame of the board with its
// overlays and reports the mouse in paint-area pixels.
#pragma once

#include <QImage>
#include <QWidget>

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget *parent = nullptr);

    // Takes a new frame. `immediately` paints it before returning, for the blocking animations
    // that sleep between frames; otherwise the repaint comes with the next event processing.
    // A frame that is the same image as the one shown costs nothing.
    void showFrame(const QImage &frame, bool immediately = false);
    const QImage &frame() const { return m_frame; }

signals:
    void mousePressed(int x, int y, Qt::MouseButton button);
    void mouseReleased(int x, int y, Qt::MouseButton button);
    void mouseMoved(int x, int y);
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QImage m_frame;
};
