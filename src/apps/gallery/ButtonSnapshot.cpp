// Puts a button into a state with the events a user would cause, then grabs it.
#include "ButtonSnapshot.h"

#include "widgets/kvbutton.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>

namespace {

constexpr int Margin = 4;

void sendMouse(TKVButton *button, QEvent::Type type)
{
    const QPointF inside(10, 10);
    QMouseEvent event(type, inside, button->mapToGlobal(inside), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &event);
}

} // namespace

QPixmap buttonSnapshot(const ButtonLook &look, ButtonState state)
{
    // A host without a background of its own, so the picture is transparent around the button.
    QWidget host;
    host.setAttribute(Qt::WA_TranslucentBackground);
    auto *button = new TKVButton(&host);
    button->setNewStyle(look.newStyle);
    button->setSchatten(look.shadow);
    button->setColor(look.color);
    button->setCaption(look.caption);
    button->move(Margin, Margin);
    host.resize(button->width() + 2 * Margin, button->height() + 2 * Margin);

    switch (state) {
    case ButtonState::Normal:
        break;
    case ButtonState::Hover: {
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QCoreApplication::sendEvent(button, &enter);
        break;
    }
    case ButtonState::Pressed:
        sendMouse(button, QEvent::MouseButtonPress);
        break;
    case ButtonState::Focused: {
        sendMouse(button, QEvent::MouseButtonPress);
        sendMouse(button, QEvent::MouseButtonRelease);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
        break;
    }
    case ButtonState::Disabled:
        button->setEnabled(false);
        break;
    }
    return host.grab();
}
