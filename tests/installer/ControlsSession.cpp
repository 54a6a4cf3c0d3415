// One run of a script with the control functions installed.
#include "ControlsSession.h"

#include "installer/ScriptHostControls.h"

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
    return script.runMain();
}

ScriptRunResult ControlsSession::runMain(const QByteArray &body, const QByteArray &functions)
{
    return run(functions + "\nvoid main()\n{\n" + body + "\n}\n");
}

QStringList ControlsSession::boxes() const
{
    QStringList list;
    for (const Message &m : recorder.messages())
        list << m.caption + QLatin1Char('|') + m.text;
    return list;
}

void clickOn(QWidget *widget)
{
    ASSERT_TRUE(widget);
    const bool box = qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget);
    const QPoint at = box ? QPoint(6, widget->height() / 2) : widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}
