// The key watcher without X11: keys typed into the program's own windows.
#include "desktop/KeyWatcher.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

TEST(KeyWatcher, WithoutX11SeesKeysTypedIntoOwnWindows)
{
    const QByteArray display = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    KeyWatcher watcher;
    EXPECT_FALSE(watcher.start());
    QSignalSpy spy(&watcher, &KeyWatcher::keyPressed);
    QWidget window;
    for (int key : {Qt::Key_Q, Qt::Key_W, Qt::Key_E}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString());
        QCoreApplication::sendEvent(&window, &press);
    }
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&window, &repeat);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy[0][0].value<quint16>(), 0x10);
    EXPECT_EQ(spy[1][0].value<quint16>(), 0x11);
    EXPECT_EQ(spy[2][0].value<quint16>(), 0x12);

    watcher.stop();
    QKeyEvent after(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QString());
    QCoreApplication::sendEvent(&window, &after);
    EXPECT_EQ(spy.count(), 3);
    if (!display.isEmpty())
        qputenv("DISPLAY", display);
}
