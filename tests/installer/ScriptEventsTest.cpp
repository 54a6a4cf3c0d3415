// Control events calling script functions: clicks, text changes and double clicks run their
// handler with the object's name, nested inside modal forms that handlers open, close and free;
// an error inside a handler ends the run with one box and leaves no modal loop behind.
#include "ControlsSession.h"
#include "ModalDriver.h"

#include "installer/ScriptControls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The handler every test uses: it reports who called it.
const QByteArray kReport = "void report(string who) { messageBox(\"event \" + who); }\n";

// Clicks the control named `name` inside the modal form.
ModalDriver::Action click(ControlsSession &s, const QByteArray &name)
{
    // The lambda keeps the session by reference and the name by copy, so the action is valid only
    // while `s` lives. It ignores the form it is given and looks the control up only when the
    // driver runs it, which is once the modal form is on screen.
    return [&s, name](QWidget *) { clickOn(s.control(name)); };
}

} // namespace

// Each case gets a fresh session and driver, so no control carries over between cases. The
// expected boxes show that the handler runs while showModal waits, and that "after" appears only
// once the form is closed.
TEST(ScriptEvents, ClicksCallTheHandlerWithTheObjectsName)
{
    // `create` is the script line that makes the control on form "f" with "report" as its handler.
    // `name` is the object name the handler must receive.
    const struct {
        const char *create;
        const char *name;
    } cases[] = {
        {"createButton(\"ok\", 10, 10, 80, 25, \"f\", \"OK\", \"report\");", "ok"},
        {"createCheckbox(\"box\", 10, 10, 120, 25, \"f\", \"Ja\", \"report\");", "box"},
        {"createRadiobutton(\"radio\", 10, 10, 120, 25, \"f\", \"Eins\", \"report\");", "radio"},
        {"createImage(\"picture\", 10, 10, 50, 50, \"f\", \"report\");", "picture"},
    };
    for (const auto &c : cases) {
        ControlsSession s;
        ModalDriver driver;
        // The click runs "report" while main is still inside showModal. Closing the form is what
        // lets main go on to messageBox("after").
        driver.then([&](QWidget *form) {
            clickOn(s.control(c.name));
            form->close();
        });
        EXPECT_EQ(s.runMain(QByteArray("createForm(\"f\", 0, 0, 300, 200, \"Form\");\n") + c.create +
                                "\nshowModal(\"f\");\nmessageBox(\"after\");\n",
                            kReport),
                  ScriptRunResult::Finished)
            << c.name;
        // For "ok" the expected list is "Messagebox|event ok" followed by "Messagebox|after": one
        // handler box, then main's own box.
        EXPECT_EQ(s.boxes(), (QStringList{QStringLiteral("Messagebox|event ") + QLatin1String(c.name),
                                          QStringLiteral("Messagebox|after")}))
            << c.name;
        EXPECT_EQ(driver.unexpected(), 0) << c.name;
    }
}

// A handler given as "" or naming a function the script lacks runs nothing and shows nothing. The
// typed text still reaches "quiet", so the only box is "abc", read back through getCaption.
TEST(ScriptEvents, EmptyOrUnknownHandlersDoNothingAndShowNothing)
{
    ControlsSession s;
    ModalDriver driver;
    driver.then([&](QWidget *form) {
        clickOn(s.control("silent"));
        clickOn(s.control("unknown"));
        // Each of the three typed keys changes the text of an edit whose handler is "", so no
        // change calls anything.
        QTest::keyClicks(s.control("quiet"), QStringLiteral("abc"));
        form->close();
    });
    EXPECT_EQ(s.runMain("createForm(\"f\", 0, 0, 300, 200, \"Form\");\n"
                        "createButton(\"silent\", 10, 10, 80, 25, \"f\", \"A\", \"\");\n"
                        "createButton(\"unknown\", 10, 40, 80, 25, \"f\", \"B\", \"noSuchFunction\");\n"
                        "createTextedit(\"quiet\", false, 10, 70, 80, 25, \"f\", \"\");\n"
                        "showModal(\"f\");\n"
                        "messageBox(getCaption(\"quiet\"));\n",
                        kReport),
              ScriptRunResult::Finished);
    EXPECT_EQ(s.boxes(), QStringList{QStringLiteral("Messagebox|abc")});
}

// The expected boxes trace as follows. setCaption "new" fires the handler before the form is
// shown, then "set" appears, and setCaption "" fires it again. Typing "x" and "y" fires it twice
// more. That gives five boxes, four of them from the handler.
TEST(ScriptEvents, ATextEditsHandlerRunsOnEveryChangeIncludingSetCaption)
{
    ControlsSession s;
    ModalDriver driver;
    driver.then([&](QWidget *form) {
        QTest::keyClicks(s.control("edit"), QStringLiteral("xy"));
        form->close();
    });
    EXPECT_EQ(s.runMain("createForm(\"f\", 0, 0, 300, 200, \"Form\");\n"
                        "createTextedit(\"edit\", false, 10, 10, 80, 25, \"f\", \"report\");\n"
                        "setCaption(\"edit\", \"new\");\n"
                        "messageBox(\"set\");\n"
                        "setCaption(\"edit\", \"\");\n"
                        "showModal(\"f\");\n",
                        kReport),
              ScriptRunResult::Finished);
    EXPECT_EQ(s.boxes(), (QStringList{QStringLiteral("Messagebox|event edit"), QStringLiteral("Messagebox|set"),
                                      QStringLiteral("Messagebox|event edit"), QStringLiteral("Messagebox|event edit"),
                                      QStringLiteral("Messagebox|event edit")}));
}

// Wiring "picked" twice still yields a single box, so a repeated setDoubleClickHandler does not
// double the call. The handler reads the current item that the clicks selected.
TEST(ScriptEvents, ADoubleClickOnAListCallsItsHandlerOnceWiredAndReadsTheItem)
{
    ControlsSession s;
    ModalDriver driver;
    driver.then([&](QWidget *form) {
        auto *list = s.control<QListWidget>("list");
        // Qt rows count from 0 while the script array counts from 1: items[1] is "eins" and
        // items[2] is "zwei", so row 1 shows "zwei".
        const QRect second = list->visualItemRect(list->item(1));
        // A double click as the user makes it: a click, then the second press.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        // The mouseClick above and this double click together give the press, release, press
        // sequence a real double click produces.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
        form->close();
    });
    // The second argument holds declarations outside main, so `items` is a global array that main
    // fills and passes to setListBoxArray.
    EXPECT_EQ(s.runMain("createForm(\"f\", 0, 0, 300, 200, \"Form\");\n"
                        "setArraySize(\"items\", 2); items[1] = \"eins\"; items[2] = \"zwei\";\n"
                        "createListBox(\"list\", 10, 10, 200, 100, \"f\");\n"
                        "setListBoxArray(\"list\", items);\n"
                        "setDoubleClickHandler(\"list\", \"picked\");\n"
                        "setDoubleClickHandler(\"list\", \"picked\");\n"
                        "showModal(\"f\");\n",
                        "string items[];\n"
                        "void picked(string who) { messageBox(who + \": \" + getListBoxCurrentItem(who)); }\n"),
              ScriptRunResult::Finished);
    EXPECT_EQ(s.boxes(), QStringList{QStringLiteral("Messagebox|list: zwei")});
}

// The button is created with "report", but only "other b" appears, so setClickHandler overrides
// the handler given at creation.
TEST(ScriptEvents, SetClickHandlerReplacesTheHandler)
{
    ControlsSession s;
    ModalDriver driver;
    driver.then([&](QWidget *form) {
        clickOn(s.control("b"));
        form->close();
    });
    EXPECT_EQ(s.runMain("createForm(\"f\", 0, 0, 300, 200, \"Form\");\n"
                        "createButton(\"b\", 10, 10, 80, 25, \"f\", \"B\", \"report\");\n"
                        "setClickHandler(\"b\", \"other\");\n"
                        "showModal(\"f\");\n",
                        kReport + "void other(string who) { messageBox(\"other \" + who); }\n"),
              ScriptRunResult::Finished);
    EXPECT_EQ(s.boxes(), QStringList{QStringLiteral("Messagebox|other b")});
}

// The run traces as follows. Main shows "first", and the first queued action clicks "open".
// openSecond sets depth to 1 and shows "second" nested inside that handler. The second action
// clicks "close": "second" closes and "closing close at 1" appears. showModal("second") returns,
// giving "second closed", and closeForm("first") ends main's wait, giving "first closed 7".
TEST(ScriptEvents, NestedModalFormsAreOpenedAndClosedFromHandlers)
{
    ControlsSession s;
    ModalDriver driver;
    driver.then(click(s, "open"));
    driver.then(click(s, "close"));
    // main's own variable must come through the handlers that run while it waits.
    EXPECT_EQ(s.runMain("int mine; mine = 7;\n"
                        "createForm(\"first\", 0, 0, 300, 200, \"Erstes\");\n"
                        "createButton(\"open\", 10, 10, 80, 25, \"first\", \"Open\", \"openSecond\");\n"
                        "createForm(\"second\", 50, 50, 200, 100, \"Zweites\");\n"
                        "createButton(\"close\", 10, 10, 80, 25, \"second\", \"Close\", \"closeSecond\");\n"
                        "showModal(\"first\");\n"
                        "messageBox(\"first closed \" + inttostr(mine));\n",
                        "int depth;\n"
                        "void openSecond(string who) { depth++; showModal(\"second\"); messageBox(\"second closed\");"
                        " closeForm(\"first\"); }\n"
                        "void closeSecond(string who) { closeForm(\"second\"); messageBox(\"closing \" + who +"
                        " \" at \" + inttostr(depth)); }\n"),
              ScriptRunResult::Finished);
    EXPECT_EQ(s.boxes(), (QStringList{QStringLiteral("Messagebox|closing close at 1"),
                                      QStringLiteral("Messagebox|second closed"),
                                      QStringLiteral("Messagebox|first closed 7")}));
    // One form is seen for each showModal call: "first" from main and "second" from the handler.
    EXPECT_EQ(driver.shown().size(), 2);
    EXPECT_EQ(driver.unexpected(), 0);
    // With no modal widget left, both forms hidden and "first" back to NonModal, each nested
    // showModal undid its modality on return.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(s.control("first")->isHidden());
    EXPECT_TRUE(s.control("second")->isHidden());
    EXPECT_EQ(s.control("first")->windowModality(), Qt::NonModal);
}

// freeSelf frees the very button whose click is running and still shows its box. freeForm frees
// "f" while main waits in showModal on it, and main then goes on. getCaption on the freed objects
// yields empty text, hence "after ".
TEST(ScriptEvents, HandlersMayFreeTheirOwnControlAndTheirForm)
{
    ControlsSession s;
    ModalDriver driver;
    // The QPointer becomes null when the form is destroyed, so the check below cannot dangle.
    QPointer<QWidget> form;
    driver.then([&](QWidget *modal) {
        form = modal;
        clickOn(s.control("self"));
        clickOn(s.control("all"));
    });
    EXPECT_EQ(s.runMain("createForm(\"f\", 0, 0, 300, 200, \"Form\");\n"
                        "createButton(\"self\", 10, 10, 80, 25, \"f\", \"Weg\", \"freeSelf\");\n"
                        "createButton(\"all\", 10, 40, 80, 25, \"f\", \"Alles\", \"freeForm\");\n"
                        "showModal(\"f\");\n"
                        "messageBox(\"after \" + getCaption(\"f\") + getCaption(\"all\"));\n",
                        "void freeSelf(string who) { freeObject(who); messageBox(\"freed \" + who); }\n"
                        "void freeForm(string who) { freeObject(\"f\"); messageBox(\"freed form\"); }\n"),
              ScriptRunResult::Finished);
    EXPECT_EQ(s.boxes(), (QStringList{QStringLiteral("Messagebox|freed self"), QStringLiteral("Messagebox|freed form"),
                                      QStringLiteral("Messagebox|after ")}));
    // After both frees the session's `objects` holds nothing.
    EXPECT_EQ(s.objects.count(), 0);
    EXPECT_EQ(driver.unexpected(), 0);
    // The form's destruction is checked only after the pending DeferredDelete events are delivered
    // here.
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
}

// Each failure is tried with the failing button on "outer" and on a nested "inner". In every
// variant runMain returns RuntimeError and exactly one "Fehler" box appears. None of "handler goes
// on", "inner returned" or "main goes on" is shown, and no modal form stays open.
TEST(ScriptEvents, AnErrorInAHandlerEndsTheRunWithOneBoxAndNoLoopLeft)
{
    const struct {
        const char *what;
        const char *failing;   // the body of the failing handler
        const char *expected;
    } failures[] = {
        {"runtime error", "int z; z = 1 / 0;", "Laufzeitfehler im C-Interpreter:"},
        {"host function error", "showModal(\"label\");", "showModal: „label“ ist kein Formular"},
    };
    for (const auto &f : failures) {
        for (const bool nested : {false, true}) {
            ControlsSession s;
            ModalDriver driver;
            // When nested, a first action opens "inner" from "outer" and the "fail" button sits on
            // "inner". Otherwise the driver only clicks "fail" on "outer".
            if (nested)
                driver.then(click(s, "open"));
            driver.then(click(s, "fail"));
            const QByteArray functions = QByteArray("void bad(string who) { ") + f.failing +
                                         " messageBox(\"handler goes on\"); }\n"
                                         "void openInner(string who) { showModal(\"inner\"); messageBox(\"inner returned\"); }\n";
            const QByteArray body = QByteArray("createForm(\"outer\", 0, 0, 300, 200, \"Outer\");\n"
                                               "createForm(\"inner\", 0, 0, 200, 100, \"Inner\");\n"
                                               "createLabel(\"label\", 0, 0, 10, 10, \"outer\", \"\");\n"
                                               "createButton(\"open\", 10, 10, 80, 25, \"outer\", \"Open\", \"openInner\");\n") +
                                    "createButton(\"fail\", 10, 40, 80, 25, \"" + (nested ? "inner" : "outer") +
                                    "\", \"Fail\", \"bad\");\n"
                                    "showModal(\"outer\");\n"
                                    "messageBox(\"main goes on\");\n";
            // The label reads, for example, "runtime error, nested".
            const std::string label = std::string(f.what) + (nested ? ", nested" : "");
            EXPECT_EQ(s.runMain(body, functions), ScriptRunResult::RuntimeError) << label;
            const QStringList boxes = s.boxes();
            ASSERT_EQ(boxes.size(), 1) << label << ": " << boxes.join(QLatin1Char('\n')).toStdString();
            // The box caption must be "Fehler" and its text must start with the expected message;
            // anything after the message is not checked.
            EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Fehler|") + QString::fromUtf8(f.expected)))
                << label << ": " << boxes[0].toStdString();
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << label;
            EXPECT_TRUE(s.control("outer")->isHidden()) << label;
            EXPECT_TRUE(s.control("inner")->isHidden()) << label;
            EXPECT_EQ(driver.unexpected(), 0) << label;
        }
    }
}

// A change handler that runs because of setCaption, before any form is shown, also ends the run.
// The one box names the division by zero, and "not reached" never shows.
TEST(ScriptEvents, AnErrorInAChangeHandlerRunBySetCaptionEndsTheRun)
{
    ControlsSession s;
    EXPECT_EQ(s.runMain("createForm(\"f\", 0, 0, 300, 200, \"Form\");\n"
                        "createTextedit(\"edit\", false, 10, 10, 80, 25, \"f\", \"bad\");\n"
                        "setCaption(\"edit\", \"new\");\n"
                        "messageBox(\"not reached\");\n",
                        "void bad(string who) { int z; z = 1 / 0; }\n"),
              ScriptRunResult::RuntimeError);
    const QStringList boxes = s.boxes();
    ASSERT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Division durch Null"))) << boxes[0].toStdString();
}

// Three separate sessions are checked. showUnmodal returns at once and centerForm centres the
// frame on the available screen area. showModal on a form already shown unmodally is also checked.
// Finally, closeForm hides a form and ignores an unknown name.
TEST(ScriptEvents, ShowUnmodalReturnsAtOnceAndCloseFormHidesTheForm)
{
    ControlsSession s;
    EXPECT_EQ(s.runMain("createForm(\"f\", 0, 0, 300, 200, \"Form\");\n"
                        "showUnmodal(\"f\");\n"
                        "messageBox(\"shown\");\n"
                        "centerForm(\"f\");\n",
                        ""),
              ScriptRunResult::Finished);
    auto *form = s.control<ScriptForm>("f");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowModality(), Qt::NonModal);
    const QRect screen = form->screen()->availableGeometry();
    // The centre of the frame may differ from the screen centre by at most one pixel on each axis.
    EXPECT_LE(std::abs(form->frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(form->frameGeometry().center().y() - screen.center().y()), 1);

    // A form shown unmodally becomes modal for showModal, and unmodal again afterwards.
    ControlsSession both;
    ModalDriver driver;
    // The modality is captured inside the action, while the form is modal, because it is reset
    // once showModal returns.
    Qt::WindowModality modality = Qt::NonModal;
    driver.then([&](QWidget *modal) {
        modality = modal->windowModality();
        modal->close();
    });
    EXPECT_EQ(both.runMain("createForm(\"f\", 0, 0, 300, 200, \"Form\");\n"
                           "showUnmodal(\"f\");\n"
                           "showModal(\"f\");\n"
                           "messageBox(\"back\");\n"),
              ScriptRunResult::Finished);
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_EQ(both.boxes(), QStringList{QStringLiteral("Messagebox|back")});
    // After showModal the form is NonModal again, as it was after showUnmodal.
    EXPECT_EQ(both.control("f")->windowModality(), Qt::NonModal);

    ControlsSession closing;
    // closeForm("nothing") names no object, yet the run still finishes.
    EXPECT_EQ(closing.runMain("createForm(\"f\", 0, 0, 300, 200, \"Form\");\n"
                              "showUnmodal(\"f\");\n"
                              "closeForm(\"f\");\n"
                              "closeForm(\"nothing\");\n"),
              ScriptRunResult::Finished);
    EXPECT_TRUE(closing.control("f")->isHidden());
}
