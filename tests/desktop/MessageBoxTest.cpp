// The desktop library makes the message service show real boxes, in every program that links it.
#include "platform/MessageService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Presses the button of the next modal box as soon as it is open; keeps its caption and text.
struct BoxPresser {
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons;

    void press(QMessageBox::StandardButton button)
    {
        QTimer::singleShot(0, [this, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            box->button(button)->click();
        });
    }
};

} // namespace

TEST(MessageBox, QuestionsAreAskedInABoxWithYesAndNo)
{
    BoxPresser presser;
    presser.press(QMessageBox::No);
    EXPECT_FALSE(askYesNo(QStringLiteral("Frage"), QStringLiteral("one\rtwo")));
    EXPECT_EQ(presser.caption, QStringLiteral("Frage"));
    EXPECT_EQ(presser.text, QStringLiteral("one\ntwo"));
    EXPECT_EQ(presser.buttons, QMessageBox::Yes | QMessageBox::No);

    presser.press(QMessageBox::Yes);
    EXPECT_TRUE(askYesNo(QStringLiteral("Frage"), QStringLiteral("again"), MessageAnswer::No));
}

TEST(MessageBox, AnInstalledResponderTakesPrecedenceOverTheBox)
{
    setMessageResponder([](const Message &) { return MessageAnswer::Yes; });
    EXPECT_TRUE(askYesNo(QStringLiteral("Frage"), QStringLiteral("no box"), MessageAnswer::No));
    setMessageResponder({});
}
