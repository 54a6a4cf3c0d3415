// The functions on controls, run through real scripts on real widgets: captions and line breaks,
// fonts, colours, docking, check states, lists, progress, pictures, and the wrong kinds of
// object that end the run with a clear message.
#include "ControlsSession.h"
#include "PackageFixture.h"
#include "TestEnvironment.h"
#include "ModalDriver.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "installer/ScriptControls.h"
#include "widgets/Hyperlink.h"

namespace {

// Every script below starts by creating form f at (100, 100), 400 by 300, titled Setup; controls
// are placed into it by that name.
const QByteArray kForm = "createForm(\"f\", 100, 100, 400, 300, \"Setup\");\n";

} // namespace

TEST(ScriptControls, CreateLabelTurnsBackslashNIntoALineBreakAndSetCaptionDoesNot)
{
    ControlsSession s;
    // Script string literals have no escapes. In the odd label a backslash before the closing
    // quote is plain text, and after the C++ escaping the script holds a\\nb\n\tc\.
    EXPECT_EQ(s.runMain(kForm + "createLabel(\"two\", 10, 10, 200, 40, \"f\", \"first\\nsecond\");\n"
                                "createLabel(\"one\", 10, 60, 200, 40, \"f\", \"x\");\n"
                                "setCaption(\"one\", \"first\\nsecond\");\n"
                                "createLabel(\"odd\", 10, 110, 200, 40, \"f\", \"a\\\\nb\\n\\tc\\\");\n"),
              ScriptRunResult::Finished);
    EXPECT_EQ(s.control<QLabel>("two")->text(), QStringLiteral("first\nsecond"));
    // setCaption keeps backslash and n as two characters.
    EXPECT_EQ(s.control<QLabel>("one")->text(), QStringLiteral("first\\nsecond"));
    // Only backslash-n pairs convert, from the left: "\\n" is a backslash and a break.
    EXPECT_EQ(s.control<QLabel>("odd")->text(), QStringLiteral("a\\\nb\n\\tc\\"));
    // Two lines take more room than one.
    EXPECT_GT(s.control<QLabel>("two")->sizeHint().height(), s.control<QLabel>("one")->sizeHint().height());
}

TEST(ScriptControls, CreationPlacesControlsIntoTheirParentAndShowsThem)
{
    ControlsSession s;
    // The last button names a parent that does not exist.
    EXPECT_EQ(s.runMain(kForm + "createPanel(\"p\", 5, 6, 200, 100, \"f\", \"Panel\");\n"
                                "createButton(\"b\", 10, 20, 80, 25, \"p\", \"Weiter >\", \"\");\n"
                                "createTextedit(\"pw\", true, 10, 50, 80, 22, \"p\", \"\");\n"
                                "createProgressBar(\"bar\", 10, 200, 300, 20, \"f\");\n"
                                "createTextfield(\"log\", 10, 230, 300, 60, \"f\");\n"
                                "createButton(\"lost\", 1, 2, 3, 4, \"nowhere\", \"?\", \"\");\n"),
              ScriptRunResult::Finished);
    auto *form = s.control<ScriptForm>("f");
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isHidden());   // forms wait for showModal or showUnmodal
    EXPECT_EQ(form->size(), QSize(400, 300));
    // Equal minimum and maximum sizes fix the form at 400 by 300.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());   // not resizable
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Setup"));
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);

    auto *button = s.control<QPushButton>("b");
    // The panel p is the button's parent, and the button's position is relative to it.
    EXPECT_EQ(button->parentWidget(), s.control("p"));
    EXPECT_EQ(button->geometry(), QRect(10, 20, 80, 25));
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->text(), QStringLiteral("Weiter >"));

    auto *password = s.control<QLineEdit>("pw");
    password->setText(QStringLiteral("abc"));
    // The true argument of createTextedit makes a password field, which shows each character as *.
    EXPECT_EQ(password->displayText(), QStringLiteral("***"));

    EXPECT_EQ(s.control<QProgressBar>("bar")->minimum(), 0);
    EXPECT_EQ(s.control<QProgressBar>("bar")->maximum(), 100);
    // A text field always shows its vertical scroll bar.
    EXPECT_EQ(s.control<QPlainTextEdit>("log")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // A parent name that matches nothing: the control exists, is reachable, and shows nowhere.
    auto *lost = s.control<QPushButton>("lost");
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->parentWidget(), nullptr);
    EXPECT_FALSE(lost->isVisible());
}

TEST(ScriptControls, FontStyleIsBoldOnlyForBoldWrittenExactly)
{
    ControlsSession s;
    // Only "Bold" in exactly that case makes a control bold: "bold" does nothing, and "Normal"
    // clears an earlier bold. Hyperlinks follow the same rule.
    EXPECT_EQ(s.runMain(kForm + "createLabel(\"a\", 0, 0, 50, 20, \"f\", \"a\"); setFontStyle(\"a\", \"Bold\");\n"
                                "createLabel(\"b\", 0, 0, 50, 20, \"f\", \"b\"); setFontStyle(\"b\", \"bold\");\n"
                                "createLabel(\"c\", 0, 0, 50, 20, \"f\", \"c\"); setFontStyle(\"c\", \"Bold\");"
                                " setFontStyle(\"c\", \"Normal\");\n"
                                "createHyperLink(\"h\", 0, 0, 50, 20, \"f\", \"h\", \"\"); setFontStyle(\"h\", \"x\");\n"
                                "createHyperLink(\"k\", 0, 0, 50, 20, \"f\", \"k\", \"\"); setFontStyle(\"k\", \"Bold\");\n"),
              ScriptRunResult::Finished);
    const struct {
        const char *name;
        bool bold;
    } cases[] = {{"a", true}, {"b", false}, {"c", false}, {"h", false}, {"k", true}};
    for (const auto &c : cases) {
        const QFont font = s.control(c.name)->font();
        EXPECT_EQ(font.bold(), c.bold) << c.name;
        // No style word leaves a label or a hyperlink underlined.
        EXPECT_FALSE(font.underline()) << c.name;
    }
}

TEST(ScriptControls, SetAlignDocksPanelsAndImagesToTheirParent)
{
    ControlsSession s;
    // Docking follows a fixed order whatever the order of creation: top and bottom take the full
    // width first, left and right share the height between them, and value 4 fills what is left.
    // Value 6 leaves the control where it was created.
    EXPECT_EQ(s.runMain(kForm + "createPanel(\"top\", 7, 7, 50, 40, \"f\", \"\"); setAlign(\"top\", alTop);\n"
                                "createPanel(\"left\", 7, 7, 60, 40, \"f\", \"\"); setAlign(\"left\", alLeft);\n"
                                "createImage(\"bottom\", 7, 7, 50, 30, \"f\", \"\"); setAlign(\"bottom\", alBottom);\n"
                                "createPanel(\"right\", 7, 7, 70, 40, \"f\", \"\"); setAlign(\"right\", alRight);\n"
                                "createPanel(\"fill\", 7, 7, 10, 10, \"f\", \"\"); setAlign(\"fill\", 4);\n"
                                "createPanel(\"six\", 7, 8, 9, 10, \"f\", \"\"); setAlign(\"six\", 6);\n"
                                "createLabel(\"label\", 7, 8, 9, 10, \"f\", \"\"); setAlign(\"label\", 4);\n"),
              ScriptRunResult::Finished);
    // At 400 by 300, left runs from y 40 to 300 - 30, a height of 230; right starts at 400 - 70 =
    // 330; fill is 400 - 60 - 70 = 270 wide. At 500 by 400 the same sums give 330, 430 and 370.
    const struct {
        const char *name;
        QRect at400x300;
        QRect at500x400;
    } cases[] = {
        {"top", {0, 0, 400, 40}, {0, 0, 500, 40}},
        {"bottom", {0, 270, 400, 30}, {0, 370, 500, 30}},
        {"left", {0, 40, 60, 230}, {0, 40, 60, 330}},
        {"right", {330, 40, 70, 230}, {430, 40, 70, 330}},
        {"fill", {60, 40, 270, 230}, {60, 40, 370, 330}},
        {"six", {7, 8, 9, 10}, {7, 8, 9, 10}},
        {"label", {7, 8, 9, 10}, {7, 8, 9, 10}},   // labels do not dock
    };
    for (const auto &c : cases)
        EXPECT_EQ(s.control(c.name)->geometry(), c.at400x300) << c.name;
    // A hidden window gets its resize events only when shown.
    s.control("f")->show();
    // Docked controls are laid out again when their parent is resized.
    s.control("f")->setFixedSize(500, 400);
    for (const auto &c : cases)
        EXPECT_EQ(s.control(c.name)->geometry(), c.at500x400) << c.name << " after resizing";
}

TEST(ScriptControls, AlAllFillsAPanelInsideItsBorderOrAllOfItWithoutBorders)
{
    ControlsSession s;
    EXPECT_EQ(s.runMain(kForm + "createPanel(\"outer\", 10, 10, 200, 100, \"f\", \"\");\n"
                                "createPanel(\"inner\", 0, 0, 10, 10, \"outer\", \"\"); setAlign(\"inner\", alAll);\n"),
              ScriptRunResult::Finished);
    // A panel with its default border keeps one pixel for it on each side, so 200 by 100 leaves
    // 198 by 98 at (1, 1).
    EXPECT_EQ(s.control("inner")->geometry(), QRect(1, 1, 198, 98));

    ControlsSession flat;
    EXPECT_EQ(flat.runMain(kForm + "createPanel(\"outer\", 10, 10, 200, 100, \"f\", \"\");\n"
                                   "createPanel(\"inner\", 0, 0, 10, 10, \"outer\", \"\"); setAlign(\"inner\", alAll);\n"
                                   "setPanelBorders(\"outer\", true);\n"),
              ScriptRunResult::Finished);
    // After setPanelBorders(..., true) the docked panel takes the whole 200 by 100, even though it
    // was docked before that call.
    EXPECT_EQ(flat.control("inner")->geometry(), QRect(0, 0, 200, 100));
}

TEST(ScriptControls, RgbTakesTheLowEightBitsOfEachComponent)
{
    ControlsSession s;
    // rgb keeps the low 8 bits of each part and packs red + green·256 + blue·65536. (256, 1, 0)
    // gives 0 + 256; (1, 2, 3) gives 1 + 512 + 196608 = 197121; -1 keeps 255; 511 keeps 255, and
    // 255·256 = 65280.
    const struct {
        const char *arguments;
        const char *value;
    } cases[] = {
        {"255, 0, 0", "255"}, {"256, 1, 0", "256"}, {"0, 0, 255", "16711680"},
        {"1, 2, 3", "197121"}, {"0 - 1, 0, 0", "255"}, {"0, 511, 0", "65280"},
    };
    QByteArray body;
    QStringList expected;
    for (const auto &c : cases) {
        body += QByteArray("messageBox(inttostr(rgb(") + c.arguments + ")));\n";
        // Each message box is recorded as its kind and its text, joined by a bar.
        expected << QStringLiteral("Messagebox|") + QLatin1String(c.value);
    }
    EXPECT_EQ(s.runMain(body), ScriptRunResult::Finished);
    EXPECT_EQ(s.boxes(), expected);
}

TEST(ScriptControls, ColoursCheckStatesEnablingAndProgress)
{
    ControlsSession s;
    EXPECT_EQ(s.runMain(kForm + "createLabel(\"l\", 0, 0, 50, 20, \"f\", \"l\"); setColor(\"l\", rgb(255, 128, 0));\n"
                                "createPanel(\"p\", 0, 0, 50, 20, \"f\", \"\"); setColor(\"p\", rgb(0, 0, 255));\n"
                                "createButton(\"b\", 0, 0, 50, 20, \"f\", \"b\", \"\"); setEnabled(\"b\", false);\n"
                                "createCheckbox(\"c\", 0, 0, 50, 20, \"f\", \"c\", \"\"); setChecked(\"c\", true);\n"
                                "createRadiobutton(\"r1\", 0, 0, 50, 20, \"f\", \"1\", \"\");\n"
                                "createRadiobutton(\"r2\", 0, 0, 50, 20, \"f\", \"2\", \"\");\n"
                                "createPanel(\"other\", 0, 0, 50, 20, \"f\", \"\");\n"
                                "createRadiobutton(\"r3\", 0, 0, 50, 20, \"other\", \"3\", \"\");\n"
                                "setChecked(\"r1\", true); setChecked(\"r3\", true); setChecked(\"r2\", true);\n"
                                "createProgressBar(\"half\", 0, 0, 50, 20, \"f\"); setProgress(\"half\", 50);\n"
                                "createProgressBar(\"over\", 0, 0, 50, 20, \"f\"); setProgress(\"over\", 150);\n"
                                "if (isChecked(\"b\")) { messageBox(\"button checked\"); }\n"
                                "if (isChecked(\"nothing\")) { messageBox(\"nothing checked\"); }\n"
                                "if (isChecked(\"c\")) { messageBox(\"c checked\"); }\n"),
              ScriptRunResult::Finished);
    // isChecked on a button and on an unknown name both read as false, without an error.
    EXPECT_EQ(s.boxes(), QStringList{QStringLiteral("Messagebox|c checked")});
    // rgb(255, 128, 0) keeps red in its low byte, and setColor turns it back into the same QColor
    // and makes the label fill its background.
    EXPECT_EQ(s.control("l")->palette().color(QPalette::Window), QColor(255, 128, 0));
    EXPECT_TRUE(s.control("l")->autoFillBackground());
    EXPECT_EQ(s.control("p")->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_FALSE(s.control("b")->isEnabled());
    // Radio buttons of one parent are one group; the one in another panel keeps its check.
    EXPECT_FALSE(s.control<QRadioButton>("r1")->isChecked());
    EXPECT_TRUE(s.control<QRadioButton>("r2")->isChecked());
    EXPECT_TRUE(s.control<QRadioButton>("r3")->isChecked());
    EXPECT_EQ(s.control<QProgressBar>("half")->value(), 50);
    // A progress of 150 is held at the bar's maximum of 100.
    EXPECT_EQ(s.control<QProgressBar>("over")->value(), 100);
}

TEST(ScriptControls, ACheckedRadioButtonCanBeUncheckedByTheScript)
{
    ControlsSession s;
    EXPECT_EQ(s.runMain(kForm + "createRadiobutton(\"r\", 0, 0, 50, 20, \"f\", \"r\", \"\");\n"
                                "setChecked(\"r\", true); setChecked(\"r\", false);\n"),
              ScriptRunResult::Finished);
    // Qt ignores setChecked(false) on the checked button of an auto-exclusive group. This shows
    // the script's call still clears the check while the button stays auto-exclusive.
    EXPECT_FALSE(s.control<QRadioButton>("r")->isChecked());
    EXPECT_TRUE(s.control<QRadioButton>("r")->autoExclusive());
}

TEST(ScriptControls, CaptionsOfEveryKind)
{
    ControlsSession s;
    EXPECT_EQ(s.runMain(kForm + "createTextedit(\"e\", false, 0, 0, 50, 20, \"f\", \"\");\n"
                                "createLabel(\"l\", 0, 0, 50, 20, \"f\", \"a\\nb\");\n"
                                "createButton(\"b\", 0, 0, 50, 20, \"f\", \"Knopf\", \"\");\n"
                                "createPanel(\"p\", 0, 0, 50, 20, \"f\", \"Tafel\");\n"
                                "createListBox(\"list\", 0, 0, 50, 20, \"f\");\n"
                                "setCaption(\"e\", \"Gr\xFC\xDF" "e\");\n"
                                "setCaption(\"list\", \"ignored\");\n"
                                "messageBox(getCaption(\"e\") + \"|\" + getCaption(\"l\") + \"|\" + getCaption(\"b\") + \"|\""
                                " + getCaption(\"p\") + \"|\" + getCaption(\"f\") + \"|\" + getCaption(\"list\") + \"|\""
                                " + getCaption(\"none\"));\n"),
              ScriptRunResult::Finished);
    // Script text is Windows-1252: the umlaut travels as one byte and shows as itself.
    EXPECT_EQ(s.control<QLineEdit>("e")->text(), QStringLiteral("Grüße"));
    // The label's line break reads back as a carriage return. A form's caption is its title, and a
    // list box has none, so setCaption on it changes nothing. An unknown name gives an empty
    // string without an error.
    EXPECT_EQ(s.boxes(), QStringList{QStringLiteral("Messagebox|Grüße|a\rb|Knopf|Tafel|Setup||")});
}

TEST(ScriptControls, ListBoxArraysAppendAndTheCurrentItemIsRead)
{
    ControlsSession s;
    // Array elements count from 1. items is declared by the text passed as runMain's second
    // argument.
    EXPECT_EQ(s.runMain(kForm + "setArraySize(\"items\", 2); items[1] = \"eins\"; items[2] = \"zwei\";\n"
                                "createListBox(\"list\", 0, 0, 100, 80, \"f\");\n"
                                "setListBoxArray(\"list\", items);\n"
                                "setListBoxArray(\"list\", items);\n"
                                "messageBox(\"[\" + getListBoxCurrentItem(\"list\") + \"]\");\n"
                                "setListBoxArray(\"nothing\", items);\n",
                        "string items[];"),
              ScriptRunResult::Finished);
    auto *list = s.control<QListWidget>("list");
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    // setListBoxArray appends without clearing, so two calls give four items.
    EXPECT_EQ(items, (QStringList{QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("eins"),
                                  QStringLiteral("zwei")}));
    // With no item selected, the current item is empty. setListBoxArray on an unknown name is no
    // error.
    EXPECT_EQ(s.boxes(), QStringList{QStringLiteral("Messagebox|[]")});

}

TEST(ScriptControls, PrintShowsItsBoxThenAppendsALine)
{
    ControlsSession s;
    EXPECT_EQ(s.runMain(kForm + "createTextfield(\"log\", 0, 0, 200, 100, \"f\");\n"
                                "print(\"log\", \"erste Zeile\");\n"
                                "print(\"log\", \"zweite Zeile\");\n"
                                "print(\"nothing\", \"lost\");\n"),
              ScriptRunResult::Finished);
    // Each print adds its text as a new line below the last.
    EXPECT_EQ(s.control<QPlainTextEdit>("log")->toPlainText(), QStringLiteral("erste Zeile\nzweite Zeile"));
    // Every print call, including the one to an unknown name, records a box with an empty first
    // part and the text cool gell.
    EXPECT_EQ(s.boxes(), QStringList(3, QStringLiteral("|cool gell")));
}

TEST(ScriptControls, WrongKindsOfObjectEndTheRunWithAClearMessage)
{
    // Each case gets a fresh session holding the form, label l and a one-item array.
    const QByteArray setUp = kForm + "createLabel(\"l\", 0, 0, 50, 20, \"f\", \"l\");\n"
                                     "setArraySize(\"items\", 1); items[1] = \"x\";\n";
    const struct {
        const char *call;
        const char *message;
    } cases[] = {
        {"print(\"l\", \"x\");", "print: „l“ ist kein Textfeld, sondern ein Objekt der Art Beschriftung."},
        {"setImage(\"l\", \"x.bmp\");", "setImage: „l“ ist kein Bild, sondern ein Objekt der Art Beschriftung."},
        {"setListBoxArray(\"l\", items);",
         "setListBoxArray: „l“ ist kein Listenfeld, sondern ein Objekt der Art Beschriftung."},
        {"createButton(\"b\", 0, 0, 9, 9, \"l\", \"b\", \"\");",
         "createButton: „l“ ist ein Objekt der Art Beschriftung und kann keine Steuerelemente aufnehmen. "
         "Als Elternfenster dienen Formulare und Panels."},
        {"showModal(\"l\");", "showModal: „l“ ist kein Formular, sondern ein Objekt der Art Beschriftung."},
        {"showUnmodal(\"l\");", "showUnmodal: „l“ ist kein Formular, sondern ein Objekt der Art Beschriftung."},
        {"closeForm(\"l\");", "closeForm: „l“ ist kein Formular, sondern ein Objekt der Art Beschriftung."},
        {"centerForm(\"l\");", "centerForm: „l“ ist kein Formular, sondern ein Objekt der Art Beschriftung."},
    };
    for (const auto &c : cases) {
        ControlsSession s;
        // The wrong call must end the run as a runtime error, so the message box after it is never
        // shown.
        EXPECT_EQ(s.runMain(setUp + c.call + "\nmessageBox(\"not reached\");\n", "string items[];"),
                  ScriptRunResult::RuntimeError)
            << c.call;
        const QStringList boxes = s.boxes();
        ASSERT_FALSE(boxes.isEmpty()) << c.call;
        // The expected messages carry typographic quotes, so they are converted from UTF-8.
        EXPECT_EQ(boxes.last(), QStringLiteral("Fehler|") + QString::fromUtf8(c.message)) << c.call;
        EXPECT_FALSE(boxes.contains(QStringLiteral("Messagebox|not reached"))) << c.call;
        // The refused createButton leaves no control named b.
        EXPECT_EQ(s.objects.findByName("b"), nullptr) << c.call;
    }

    // With nothing to add, setListBoxArray on a label is no error.
    ControlsSession empty;
    EXPECT_EQ(empty.runMain(kForm + "createLabel(\"l\", 0, 0, 50, 20, \"f\", \"l\");\n"
                                    "setArraySize(\"none\", 0); setListBoxArray(\"l\", none);\n",
                            "string none[];"),
              ScriptRunResult::Finished);
}

TEST(ScriptControls, PicturesComeFromThePackageOrABmpFile)
{
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(red.save(&buffer, "BMP"));

    using namespace fixture;
    // Three file entries: Logo with the BMP, noBin with no bin at all, and logo whose bin is not a
    // picture.
    const QByteArray package = node(Children)
                             + node(Name | Children, "xml")
                             +   node(Name | Children, "binfiles")
                             +     node(Name | Attributes | Next, "file")
                             +       node(Name | Value | Next, "id", "Logo")
                             +       node(Name | Value, "bin", bmp)
                             +     node(Name | Attributes | Next, "file")
                             +       node(Name | Value, "id", "noBin")
                             +     node(Name | Attributes, "file")
                             +       node(Name | Value | Next, "id", "logo")
                             +       node(Name | Value, "bin", "not a picture");
    // A separate 2 by 2 blue BMP on disk, for setImage.
    const QString bmpFile = writeFile(QStringLiteral("blue.bmp"), [] {
        QImage blue(2, 2, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        blue.save(&out, "BMP");
        return bytes;
    }());

    ControlsSession s;
    // The package is loaded into the session before the script runs, so setPictureFromXML can find
    // its ids.
    s.package.LoadFromFile(writeFile(QStringLiteral("pictures.kvsp"), package));
    EXPECT_EQ(s.runMain(kForm + "createImage(\"same\", 0, 0, 50, 50, \"f\", \"\");\n"
                                "setPictureFromXML(\"same\", \"Logo\");\n"
                                "setPictureFromXML(\"same\", \"unknown\");\n"
                                "createImage(\"emptied\", 0, 0, 50, 50, \"f\", \"\");\n"
                                "setPictureFromXML(\"emptied\", \"Logo\");\n"
                                "setPictureFromXML(\"emptied\", \"noBin\");\n"
                                "createImage(\"file\", 0, 0, 50, 50, \"f\", \"\");\n"
                                "setImage(\"file\", \"" + bmpFile.toUtf8() + "\");\n"
                                "setImage(\"file\", \"/no/such/picture.bmp\");\n"),
              ScriptRunResult::Finished);
    // After "unknown" the red picture from Logo remains: an unknown id changes nothing. noBin is
    // found but has no bin, and it clears the picture of emptied.
    const QImage &same = s.control<ScriptImage>("same")->picture();
    EXPECT_EQ(same.size(), QSize(4, 3));
    EXPECT_EQ(same.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_TRUE(s.control<ScriptImage>("emptied")->picture().isNull());
    // The missing file is reported; the picture loaded before stays.
    EXPECT_EQ(s.control<ScriptImage>("file")->picture().pixelColor(0, 0), QColor(Qt::blue));
    // Only the missing BMP file raises an error box, and the run still finishes; unknown ids raise
    // none.
    EXPECT_EQ(s.boxes(), QStringList{QStringLiteral(
                             "Fehler|setImage: Das Bild „/no/such/picture.bmp“ konnte nicht geladen werden.")});
}

TEST(ScriptControls, ShowFolderDialogReturnsTheConfirmedFolderOrNothing)
{
    const QString chosen = makeTestFolder(QStringLiteral("chosen"));
    const struct {
        Qt::Key key;
        QString shown;
    } cases[] = {
        {Qt::Key_Escape, QStringLiteral("Messagebox|[]")},
        {Qt::Key_Return, QStringLiteral("Messagebox|[") + chosen + QStringLiteral("/]")},
    };
    for (const auto &c : cases) {
        ControlsSession s;
        // Directory and InitialDir are both set. Return confirms the folder from InitialDir, and
        // the result gets a trailing slash.
        s.folderDialog.Directory = QStringLiteral("/earlier/");
        s.folderDialog.InitialDir = chosen;
        ModalDriver driver;
        // Once the dialog opens, the key goes to its focused widget, or to the dialog itself when
        // nothing has focus.
        driver.then([&c](QWidget *chooser) {
            QWidget *focus = chooser->focusWidget();
            QTest::keyClick(focus ? focus : chooser, c.key);
        });
        EXPECT_EQ(s.runMain("messageBox(\"[\" + showFolderDialog() + \"]\");"), ScriptRunResult::Finished);
        EXPECT_EQ(s.boxes(), QStringList{c.shown});
        // The call sets the dialog's title and allows new folders to be created.
        EXPECT_EQ(s.folderDialog.Title, QStringLiteral("Zielordner wählen"));
        EXPECT_TRUE(s.folderDialog.AllowNewDir);
        EXPECT_EQ(driver.unexpected(), 0);
    }
}
