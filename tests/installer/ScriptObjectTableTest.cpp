// The object table as scripts meet it: names that repeat, freeing, forms that take their
// controls with them, and the limit of 1000 objects.
#include "ControlsSession.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The table is counted from 1, so entries 1 to count() give every name in table order.
QStringList names(const ObjectTable &objects)
{
    QStringList list;
    for (int i = 1; i <= objects.count(); ++i)
        list << QString::fromLatin1(objects.entry(i).Name);
    return list;
}

} // namespace

TEST(ScriptObjectTable, ANameReachesTheFirstObjectUntilItIsFreed)
{
    ControlsSession s;
    // Both labels are named "x". The name reaches the first label, the one that became "first",
    // until freeObject removes it. After that, the same name reaches the label captioned "two".
    EXPECT_EQ(s.runMain("createForm(\"f\", 0, 0, 200, 100, \"Form\");\n"
                        "createLabel(\"x\", 0, 0, 50, 20, \"f\", \"one\");\n"
                        "createLabel(\"x\", 0, 30, 50, 20, \"f\", \"two\");\n"
                        "setCaption(\"x\", \"first\");\n"
                        "messageBox(getCaption(\"x\"));\n"
                        "freeObject(\"x\");\n"
                        "messageBox(getCaption(\"x\"));\n"),
              ScriptRunResult::Finished);
    EXPECT_EQ(s.boxes(), (QStringList{QStringLiteral("Messagebox|first"), QStringLiteral("Messagebox|two")}));
    // Only one "x" entry remains, the second label, behind the form.
    EXPECT_EQ(names(s.objects), (QStringList{QStringLiteral("f"), QStringLiteral("x")}));
}

TEST(ScriptObjectTable, FreeingTheFirstOfThreeKeepsTheOthersReachable)
{
    ControlsSession s;
    // getCaption of the freed "a" adds nothing, so the box reads "BC". freeObject of a name that
    // was never made does not stop the run, which still ends as Finished.
    EXPECT_EQ(s.runMain("createForm(\"a\", 0, 0, 100, 100, \"A\");\n"
                        "createForm(\"b\", 0, 0, 100, 100, \"B\");\n"
                        "createForm(\"c\", 0, 0, 100, 100, \"C\");\n"
                        "freeObject(\"a\");\n"
                        "messageBox(getCaption(\"a\") + getCaption(\"b\") + getCaption(\"c\"));\n"
                        "freeObject(\"nobody\");\n"),
              ScriptRunResult::Finished);
    EXPECT_EQ(s.boxes(), QStringList{QStringLiteral("Messagebox|BC")});
    EXPECT_EQ(names(s.objects), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
}

TEST(ScriptObjectTable, AFormDestroyedByAnyMeansTakesItsControlsAndTheirNames)
{
    ControlsSession s;
    EXPECT_EQ(s.runMain("createForm(\"f\", 0, 0, 300, 200, \"Form\");\n"
                        "createForm(\"other\", 0, 0, 100, 100, \"Other\");\n"
                        "createPanel(\"p\", 0, 0, 200, 100, \"f\", \"\");\n"
                        "createButton(\"b\", 10, 10, 80, 25, \"p\", \"OK\", \"\");\n"
                        "createLabel(\"l\", 10, 40, 80, 25, \"other\", \"stays\");\n"),
              ScriptRunResult::Finished);
    // The QPointer turns null when the button is destroyed, which shows that deleting the form
    // took the nested button with it.
    QPointer<QPushButton> button = s.control<QPushButton>("b");
    ASSERT_TRUE(button);
    EXPECT_EQ(names(s.objects).join(QLatin1Char(' ')), QStringLiteral("f other p b l"));
    // The form is deleted outside the script, not through freeObject. Even so, the entries of the
    // form, its panel and the button inside the panel all leave the table, while the other form
    // and its label stay.
    delete s.control("f");
    EXPECT_FALSE(button);
    EXPECT_EQ(names(s.objects), (QStringList{QStringLiteral("other"), QStringLiteral("l")}));
}

TEST(ScriptObjectTable, FreeObjectOfAPanelRemovesTheNamesInsideIt)
{
    ControlsSession s;
    // Once the panel is freed, setChecked and isChecked on "c" reach no checkbox, so "still there"
    // is never shown. The name is then free for a new label.
    EXPECT_EQ(s.runMain("createForm(\"f\", 0, 0, 300, 200, \"Form\");\n"
                        "createPanel(\"p\", 0, 0, 200, 100, \"f\", \"\");\n"
                        "createCheckbox(\"c\", 10, 10, 80, 25, \"p\", \"Check\", \"\");\n"
                        "freeObject(\"p\");\n"
                        "setChecked(\"c\", true);\n"
                        "if (isChecked(\"c\")) { messageBox(\"still there\"); }\n"
                        "createLabel(\"c\", 0, 0, 10, 10, \"f\", \"new c\");\n"
                        "messageBox(getCaption(\"c\"));\n"),
              ScriptRunResult::Finished);
    EXPECT_EQ(s.boxes(), QStringList{QStringLiteral("Messagebox|new c")});
    EXPECT_EQ(names(s.objects), (QStringList{QStringLiteral("f"), QStringLiteral("c")}));
}

TEST(ScriptObjectTable, TheThousandAndFirstObjectIsAnErrorThatMakesNothing)
{
    ControlsSession s;
    // The form plus 999 labels named "l" fill the table to exactly 1000 entries, so a repeated
    // name takes a slot each time. The 1001st object ends the run with a runtime error before "not
    // reached".
    EXPECT_EQ(s.runMain("int i;\n"
                        "createForm(\"f\", 0, 0, 100, 100, \"F\");\n"
                        "while (i < 999) { createLabel(\"l\", 0, 0, 10, 10, \"f\", \"\"); i++; }\n"
                        "messageBox(\"made\");\n"
                        "createLabel(\"over\", 0, 0, 10, 10, \"f\", \"\");\n"
                        "messageBox(\"not reached\");\n"),
              ScriptRunResult::RuntimeError);
    const QStringList boxes = s.boxes();
    ASSERT_EQ(boxes.size(), 2) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(boxes[0], QStringLiteral("Messagebox|made"));
    EXPECT_TRUE(boxes[1].startsWith(QStringLiteral("Fehler|createLabel: Das Skript hat bereits 1000 Fenster")))
        << boxes[1].toStdString();
    // The table stays full, and "over" was never made: the form still holds exactly its 999
    // labels.
    EXPECT_EQ(s.objects.count(), ObjectTable::kCapacity);
    EXPECT_EQ(s.objects.findByName("over"), nullptr);
    EXPECT_EQ(s.control("f")->findChildren<QLabel *>().size(), 999);
}

TEST(ScriptObjectTable, ResetForgetsTheNamesAndLeavesTheObjects)
{
    ControlsSession s;
    EXPECT_EQ(s.runMain("createForm(\"f\", 0, 0, 100, 100, \"F\");\n"
                        "createButton(\"b\", 0, 0, 10, 10, \"f\", \"B\", \"\");\n"),
              ScriptRunResult::Finished);
    QPointer<QWidget> form = s.control("f");
    // reset empties the table but leaves the widgets alive.
    s.objects.reset();
    EXPECT_EQ(s.objects.count(), 0);
    EXPECT_EQ(s.objects.findByName("f"), nullptr);
    ASSERT_TRUE(form);
    // Deleting a form the table no longer lists must leave the count at 0.
    delete form;   // an object the table no longer lists may still go without harm
    EXPECT_EQ(s.objects.count(), 0);
}
