// The splash window: the framed title picture, closing itself after three seconds.
#include "UnitSplash.h"

#include "DialogFrame.h"

#include <QLabel>
#include <QPalette>
#include <QTimer>

namespace {

// Width of the white border left around the picture on each side.
constexpr int FrameWidth = 3;

} // namespace

TformSplash::TformSplash(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("formSplash"));
    // Frameless and on top, so only the picture and its white edge are seen.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    const QPixmap picture(QStringLiteral(":/dialogs/splash.png"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(picture);
    Image1->setGeometry(FrameWidth, FrameWidth, picture.width(), picture.height());
    // The label sits FrameWidth in from the top-left, and the window is the picture plus twice
    // FrameWidth. The white background therefore shows as an even border; a 400x300 picture gives
    // a 406x306 window.
    setFixedSize(picture.width() + 2 * FrameWidth, picture.height() + 2 * FrameWidth);

    closetimer = new QTimer(this);
    closetimer->setObjectName(QStringLiteral("closetimer"));
    closetimer->setSingleShot(true);
    closetimer->setTimerType(Qt::PreciseTimer);   // a coarse timer may fire a little early
    closetimer->setInterval(ShowMilliseconds);
    connect(closetimer, &QTimer::timeout, this, &QWidget::close);
}

void TformSplash::ShowSplash()
{
    centreOnScreen(this);
    show();
    raise();
    // The timer starts after show, so the three seconds count from display; a second call restarts
    // it.
    closetimer->start();
}
