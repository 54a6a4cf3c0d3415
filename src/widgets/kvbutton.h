// The maker's owner-drawn push button: a blurred octagon (new style) or a bevelled rectangle
// (classic style), with hover, pressed, focus, default and cancel behaviour of its own.
#pragma once

#include <QColor>
#include <QImage>
#include <QPolygon>
#include <QString>
#include <QWidget>

class TKVButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Schatten READ schatten WRITE setSchatten)
    Q_PROPERTY(bool Cancel READ isCancel WRITE setCancel)
    Q_PROPERTY(bool Default READ isDefault WRITE setDefault)
    Q_PROPERTY(bool TabStop READ tabStop WRITE setTabStop)
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(bool NewStyle READ newStyle WRITE setNewStyle)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)

public:
    // A new button's caption until it is first painted; then it takes the button's object name.
    static const QString PlaceholderCaption;

    explicit TKVButton(QWidget *parent = nullptr);
    ~TKVButton() override;

    bool schatten() const { return m_schatten; }
    void setSchatten(bool shadow);

    bool isCancel() const { return m_cancel; }
    // Escape anywhere in the window presses this button.
    void setCancel(bool cancel);

    bool isDefault() const { return m_default; }
    // Enter anywhere in the window presses this button.
    void setDefault(bool isDefault);

    bool tabStop() const;
    void setTabStop(bool tabStop);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    QColor fontColor() const;
    void setFontColor(const QColor &color);

    bool newStyle() const { return m_newStyle; }
    void setNewStyle(bool newStyle);

    QString caption() const { return m_caption; }
    // '&' marks the accelerator letter ("&&" is a plain '&').
    void setCaption(const QString &caption);

    // Runs the click handlers, if the button is enabled.
    void click();

    // The button keeps the size it was given, also inside layouts.
    QSize sizeHint() const override { return size(); }

    // The new style's outline: an elongated octagon over the whole button.
    static QPolygon octagon(int width, int height);

signals:
    void clicked();
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &position);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &position);
    void mouseMove(Qt::KeyboardModifiers modifiers, const QPoint &position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void storeCaption(const QString &caption);
    void pressDown();
    void releaseUp();
    void enter();
    void leave();
    void focusChanged();
    bool canTakeFocus() const;
    bool handleDialogKey(const QKeyEvent *event);
    bool handleDialogChar(const QKeyEvent *event);
    bool looksPressed() const;

    QImage paintNewStyle() const;
    QImage paintClassicStyle() const;
    QRect captionRect(const QFontMetrics &metrics, int shift) const;

    bool m_schatten = false;
    bool m_cancel = false;
    bool m_default = false;
    bool m_newStyle = false;
    QColor m_color = Qt::red;
    QString m_caption;
    int m_shortcutId = 0;   // Alt + the accelerator letter

    // What the user is doing with the button.
    bool m_mouseHeld = false;
    bool m_spaceHeld = false;
    bool m_hover = false;
    bool m_focused = false;
    bool m_clickCancelled = false;
};
