// How the button answers the user: mouse, space, the Default and Cancel keys, accelerators,
// and a disabled button that hears nothing.
#include "WidgetTestSupport.h"
#include "platform/Clock.h"
#include "widgets/kvbutton.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A clock whose waits return at once and let the test look at the screen meanwhile.
class WatchingClock : public Clock {
public:
    // Installs itself as the clock for the code under test and removes itself on destruction, so
    // it acts only during the test that declares it.
    WatchingClock() { setClock(this); }
    ~WatchingClock() override { setClock(nullptr); }

    // Fixed values: nothing in these tests depends on the time passing.
    std::uint32_t tickCount() override { return 0; }
    QDateTime now() override { return {}; }
    // Returns at once but adds up the requested time and runs whileWaiting, so a test can grab the
    // button while it is meant to show as pressed.
    void sleep(int milliseconds) override
    {
        slept += milliseconds;
        if (whileWaiting)
            whileWaiting();
    }
    // Waits that process events are counted in slept as well.
    void waitProcessingEvents(int milliseconds) override { sleep(milliseconds); }

    int slept = 0;
    std::function<void()> whileWaiting;
};

// True when the new-style button shows its highlight line at the bottom edge.
bool looksPressed(const QImage &image)
{
    // Compares two pixels in column 20: one two rows above the bottom and one in row 1.
    return brightness(image, 20, image.height() - 2) > brightness(image, 20, 1);
}

class ButtonInput : public ::testing::Test {
protected:
    // The edit comes first and takes the focus, so Return and Escape start from a control that is
    // not a button. "&Löschen" gets L as its accelerator.
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&form);
        edit = new QLineEdit;
        ok = makeButton(QStringLiteral("OK"), &okClicks);
        ok->setDefault(true);
        cancel = makeButton(QStringLiteral("Abbrechen"), &cancelClicks);
        cancel->setCancel(true);
        other = makeButton(QStringLiteral("&Löschen"), &otherClicks);
        layout->addWidget(edit);
        layout->addWidget(ok);
        layout->addWidget(cancel);
        layout->addWidget(other);
        // Keyboard handling needs an active window; if the form cannot be shown active, the test
        // stops here.
        ASSERT_TRUE(showActive(&form));
        edit->setFocus();
    }

    TKVButton *makeButton(const QString &caption, int *clicks)
    {
        auto *button = new TKVButton;
        button->setNewStyle(true);
        button->setCaption(caption);
        // Each button counts its clicks in its own fixture member, so a test can tell which button
        // fired.
        QObject::connect(button, &TKVButton::clicked, [clicks] { ++*clicks; });
        return button;
    }

    void sendMouse(TKVButton *button, QEvent::Type type, QPoint position)
    {
        // A release reports no buttons held, while a press or move reports the left button held.
        QMouseEvent event(type, position, button->mapToGlobal(QPointF(position)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        // Sent straight to the button and handled synchronously, so the next line already sees the
        // result.
        QCoreApplication::sendEvent(button, &event);
    }

    void sendSpace(TKVButton *button, QEvent::Type type, bool autoRepeat = false)
    {
        // autoRepeat marks the events a held key generates.
        QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), autoRepeat);
        QCoreApplication::sendEvent(button, &event);
    }

    int clicks() const { return okClicks + cancelClicks + otherClicks; }

    // The layout parents all controls to form, which deletes them when the fixture ends.
    QWidget form;
    QLineEdit *edit = nullptr;
    TKVButton *ok = nullptr;
    TKVButton *cancel = nullptr;
    TKVButton *other = nullptr;
    int okClicks = 0;
    int cancelClicks = 0;
    int otherClicks = 0;
};

} // namespace

TEST_F(ButtonInput, EnterInAnEditPressesTheDefaultButtonVisiblyThenClicksOnce)
{
    WatchingClock clock;
    QImage duringWait;
    // Captures the OK button during the wait that follows the key.
    clock.whileWaiting = [this, &duringWait] { duringWait = grabImage(ok); };

    QTest::keyClick(edit, Qt::Key_Return);

    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(clicks(), 1);
    // 20 ms is the single pause for which the pressed look is shown.
    EXPECT_EQ(clock.slept, 20);
    ASSERT_FALSE(duringWait.isNull());
    EXPECT_TRUE(looksPressed(duringWait));
    // After the click the button shows as raised again.
    EXPECT_FALSE(looksPressed(grabImage(ok)));
}

TEST_F(ButtonInput, DialogKeysWorkWhicheverControlHasTheFocus)
{
    WatchingClock clock;
    // Keypad Enter counts the same as Return.
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(okClicks, 1);

    other->setFocus();
    // Return on a focused button that is not the default still clicks the default button.
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(okClicks, 2);
    EXPECT_EQ(otherClicks, 0);

    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(cancelClicks, 1);
    EXPECT_EQ(clicks(), 3);
}

TEST_F(ButtonInput, DialogKeysWithShiftCtrlOrAltOrOnAnUnusableButtonDoNothing)
{
    WatchingClock clock;
    for (const Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        QTest::keyClick(edit, Qt::Key_Return, modifier);
        QTest::keyClick(edit, Qt::Key_Escape, modifier);
    }
    EXPECT_EQ(clicks(), 0);

    // A disabled default button and a hidden cancel button both ignore their keys.
    ok->setEnabled(false);
    QTest::keyClick(edit, Qt::Key_Return);
    ok->setEnabled(true);
    cancel->hide();
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(clicks(), 0);
    // No wait either, so no pressed look was shown.
    EXPECT_EQ(clock.slept, 0);
}

TEST_F(ButtonInput, MouseClickClicksOnceButLeavingWhileHeldLosesThePress)
{
    const QPoint inside(30, 10);
    const QPoint outside(30, 60);
    sendMouse(other, QEvent::MouseButtonPress, inside);
    EXPECT_TRUE(looksPressed(grabImage(other)));
    sendMouse(other, QEvent::MouseButtonRelease, inside);
    EXPECT_EQ(otherClicks, 1);

    // Dragged out and released outside: the button pops up, no click.
    sendMouse(other, QEvent::MouseButtonPress, inside);
    // Moving outside while held shows the button raised again.
    sendMouse(other, QEvent::MouseMove, outside);
    EXPECT_FALSE(looksPressed(grabImage(other)));
    sendMouse(other, QEvent::MouseButtonRelease, outside);
    EXPECT_EQ(otherClicks, 1);

    // Dragged out and back in: the press is lost all the same.
    sendMouse(other, QEvent::MouseButtonPress, inside);
    sendMouse(other, QEvent::MouseMove, outside);
    // Coming back inside does not restore the lost press.
    sendMouse(other, QEvent::MouseMove, inside);
    sendMouse(other, QEvent::MouseButtonRelease, inside);
    EXPECT_EQ(otherClicks, 1);

    // The window system reports leaving.
    sendMouse(other, QEvent::MouseButtonPress, inside);
    // A Leave event alone cancels the press, even though the release comes at the inside point.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(other, &leave);
    sendMouse(other, QEvent::MouseButtonRelease, inside);
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(ButtonInput, MousePressTakesTheFocus)
{
    // The press moves the focus away from the edit.
    sendMouse(other, QEvent::MouseButtonPress, QPoint(30, 10));
    EXPECT_TRUE(other->hasFocus());
    // The release ends the press so nothing stays held after the test.
    sendMouse(other, QEvent::MouseButtonRelease, QPoint(30, 10));
}

TEST_F(ButtonInput, SpaceClicksOnReleaseUnlessTheFocusMovedMeanwhile)
{
    other->setFocus();
    sendSpace(other, QEvent::KeyPress);
    EXPECT_TRUE(looksPressed(grabImage(other)));
    // A held key repeats as release-and-press pairs; they do not click.
    sendSpace(other, QEvent::KeyRelease, true);
    // The repeat pair still leaves the button pressed; only the final plain release clicks.
    sendSpace(other, QEvent::KeyPress, true);
    EXPECT_EQ(otherClicks, 0);
    sendSpace(other, QEvent::KeyRelease);
    EXPECT_EQ(otherClicks, 1);

    sendSpace(other, QEvent::KeyPress);
    // Moving the focus between press and release cancels the click.
    edit->setFocus();
    sendSpace(other, QEvent::KeyRelease);
    EXPECT_EQ(otherClicks, 1);
    EXPECT_FALSE(looksPressed(grabImage(other)));

    // Away and back before the release: still no click.
    other->setFocus();
    sendSpace(other, QEvent::KeyPress);
    edit->setFocus();
    // Getting the focus back does not restore the press.
    other->setFocus();
    sendSpace(other, QEvent::KeyRelease);
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(ButtonInput, AcceleratorClicksFromAnywhereInTheWindow)
{
    // Alt+L matches the ampersand before L in "&Löschen".
    QTest::keyClick(edit, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(otherClicks, 1);

    // Typed into the edit, the letter is text.
    QTest::keyClick(edit, Qt::Key_L, Qt::NoModifier);
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(edit->text(), QStringLiteral("l"));

    // A focused button takes no letters, so the letter goes to the window.
    ok->setFocus();
    // The L typed on the focused OK button reaches the window and clicks the button whose
    // accelerator is L.
    QTest::keyClick(ok, Qt::Key_L, Qt::NoModifier);
    EXPECT_EQ(otherClicks, 2);
    EXPECT_EQ(clicks(), 2);
}

TEST_F(ButtonInput, DisabledButtonIgnoresEverything)
{
    WatchingClock clock;
    // Other becomes the default button, so Return would aim at it if it were enabled.
    other->setDefault(true);
    ok->setDefault(false);
    other->setEnabled(false);
    // Reference picture: nothing below may change how the disabled button looks.
    const QImage before = grabImage(other);

    QTest::mouseClick(other, Qt::LeftButton);
    sendMouse(other, QEvent::MouseButtonPress, QPoint(30, 10));
    sendMouse(other, QEvent::MouseButtonRelease, QPoint(30, 10));
    other->setFocus();
    sendSpace(other, QEvent::KeyPress);
    sendSpace(other, QEvent::KeyRelease);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_L, Qt::AltModifier);
    // Even a call from code gives no click.
    other->click();

    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(grabImage(other), before);
}
