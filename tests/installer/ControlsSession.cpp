// One run of a script with the control functions installed.
#include "ControlsSession.h"

#include "installer/ScriptControls.h"
#include "installer/ScriptHostControls.h"

#include <QApplication>
#include <QTimer>

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

ControlsSession::ControlsSession()
{
    installControlScriptFunctions(script.host(), package, objects, folderDialog);
}

ScriptRunResult ControlsSession::run(const QByteArray &text)
{
    EXPECT_TRUE(script.load(text)) << text.constData() << "\n" << boxes().join(QLatin1Char('\n')).toStdString();
    // A modal form that nothing closes would hold the test forever: after a while every form
    // is closed and the test fails instead.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "a modal form was still open after 10 s";
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<ScriptForm *>(window))
                window->hide();
        }
    });
    watchdog.start(10000);
    return script.runMain();
}

ScriptRunResult ControlsSession::runMain(const QByteArray &body, const QByteArray &functions)
{
    return run(functions + "\nvoid main()\n{\n" + body + "\n}\n");
}

QStringList ControlsSession::boxes() const
{
    return recorder.boxes();
}

void clickOn(QWidget *widget)
{
    ASSERT_TRUE(widget);
    const bool box = qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget);
    const QPoint at = box ? QPoint(6, widget->height() / 2) : widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}
