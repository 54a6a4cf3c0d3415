// A picture that acts as a button: hand cursor, clicked on release over it with the left button.
#pragma once

#include <QLabel>

class TClickableImage : public QLabel {
    Q_OBJECT
public:
    explicit TClickableImage(const QImage &picture, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
