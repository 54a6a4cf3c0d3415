// What the button shows: the octagon over its parent, the face colour, the highlight line,
// the classic bevels, and the caption it takes from its name.
#include "WidgetTestSupport.h"
#include "widgets/kvbutton.h"

#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

const QColor ParentColour(30, 200, 60);
const QColor Face(40, 90, 230);
const QColor Silver(0xC0, 0xC0, 0xC0);

// A parent painted in one colour with a button on it.
struct ButtonOnParent {
    QWidget parent;
    // Owned by parent as its Qt child, so the scene's destruction deletes it; nothing here deletes
    // it.
    TKVButton *button;

    explicit ButtonOnParent(bool newStyle)
    {
        // Without auto fill, the Window colour set below is not painted into the grab, and every
        // check for ParentColour would fail.
        parent.setAutoFillBackground(true);
        QPalette colours = parent.palette();
        colours.setColor(QPalette::Window, ParentColour);
        parent.setPalette(colours);
        // Leaves room for the button at (10,10) with its 120 by 22 size, so its whole area is
        // inside the parent.
        parent.resize(160, 50);
        button = new TKVButton(&parent);
        button->move(10, 10);
        button->setNewStyle(newStyle);
        button->setColor(Face);
        // Replaces the placeholder caption, so no text lands on the pixels sampled for the face
        // colour.
        button->setCaption(QString());
    }

    // The parent with the button on it, cut to the button's area.
    QImage shown()
    {
        // The parent is grabbed, not the button, so pixels the button leaves unpainted show
        // ParentColour. geometry() is in parent coordinates, so the copy is the button's 120 by 22
        // area.
        return grabImage(&parent).copy(button->geometry());
    }

    void send(QEvent::Type type)
    {
        // (20,10) lies well inside the 120 by 22 button, clear of its cut corners.
        const QPointF inside(20, 10);
        // A press reports the left button as held. A release reports no button held, as a real
        // release does.
        QMouseEvent event(type, inside, button->mapToGlobal(inside), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &event);
    }
};

} // namespace

TEST(ButtonPaint, NewStyleLeavesTheCornersToTheParentAndShowsItsFaceInside)
{
    ButtonOnParent scene(true);
    const QImage image = scene.shown();
    const int w = image.width(), h = image.height();
    ASSERT_EQ(QSize(w, h), QSize(120, 22));
    // The four true corners, plus (4,1) and (w-2,h-2), which lie inside the octagon's cut
    // diagonals, must all show the parent through.
    for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1),
                                QPoint(4, 1), QPoint(w - 2, h - 2)})
        EXPECT_EQ(colourAt(image, corner.x(), corner.y()), ParentColour) << corner.x() << "," << corner.y();
    // x=15 and x=w-16 at mid height are past the outline at both ends, so the face is checked on
    // the left and on the right.
    EXPECT_EQ(colourAt(image, 15, h / 2), Face);
    EXPECT_EQ(colourAt(image, w - 16, h / 2), Face);
    // The soft black outline: the side edges are dark, not the parent's colour.
    EXPECT_LT(brightness(image, 1, h / 2), 150);
}

TEST(ButtonPaint, DisabledButtonsHaveASilverFace)
{
    for (const bool newStyle : {true, false}) {
        ButtonOnParent scene(newStyle);
        scene.button->setEnabled(false);
        const QImage image = scene.shown();
        // The face is set to Face in ButtonOnParent, yet both styles must paint silver while
        // disabled.
        EXPECT_EQ(colourAt(image, 15, image.height() / 2), Silver) << "new style " << newStyle;
    }
}

TEST(ButtonPaint, NewStyleHighlightMovesToTheBottomWhilePressed)
{
    ButtonOnParent scene(true);
    const QImage up = scene.shown();
    const int h = up.height();
    // Rows 1 and h-2 are compared with a margin of 200, so the highlight must be a bright line at
    // the top, not a slight shading.
    EXPECT_GT(brightness(up, 20, 1), brightness(up, 20, h - 2) + 200);

    scene.send(QEvent::MouseButtonPress);
    const QImage down = scene.shown();
    EXPECT_GT(brightness(down, 20, h - 2), brightness(down, 20, 1) + 200);

    scene.send(QEvent::MouseButtonRelease);
    const QImage released = scene.shown();
    EXPECT_GT(brightness(released, 20, 1), brightness(released, 20, h - 2) + 200);
}

TEST(ButtonPaint, ClassicBevelTurnsDarkWhilePressed)
{
    ButtonOnParent scene(false);
    QImage image = scene.shown();
    EXPECT_EQ(colourAt(image, 0, 0), QColor(Qt::black));        // the frame
    EXPECT_EQ(colourAt(image, 10, 2), QColor(Qt::white));       // top bevel
    EXPECT_EQ(colourAt(image, 2, 10), QColor(Qt::white));       // left bevel
    // Bottom bevel, two rows above the frame's bottom row.
    EXPECT_EQ(colourAt(image, 10, image.height() - 3), QColor(Qt::black));
    EXPECT_EQ(colourAt(image, 10, 10), Face);

    // The pressed look is checked after both a press and an enter event, so the button is held
    // with the pointer over it.
    scene.send(QEvent::MouseButtonPress);
    QEnterEvent enter(QPointF(20, 10), QPointF(20, 10), QPointF(20, 10));
    QCoreApplication::sendEvent(scene.button, &enter);
    image = scene.shown();
    // Row 1, white before, turns black.
    EXPECT_EQ(colourAt(image, 10, 1), QColor(Qt::black));
    EXPECT_EQ(colourAt(image, 10, 2), Face);                    // the face moves up and left
    EXPECT_EQ(colourAt(image, 2, 10), Face);
}

TEST(ButtonPaint, ClassicShadowDrawsTheCaptionAgainInDarkRed)
{
    ButtonOnParent scene(false);
    // A white face ensures no dark red pixel can come from the face itself.
    scene.button->setColor(Qt::white);
    scene.button->setCaption(QStringLiteral("WWW"));
    // Each call grabs a new picture, so the count follows the latest setSchatten.
    auto darkRedPixels = [&scene] {
        const QImage image = scene.shown();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = colourAt(image, x, y);
                count += c.red() > 120 && c.green() < 60 && c.blue() < 60;
            }
        }
        return count;
    };
    // With no shadow, not one pixel passes the test. Any dark red pixels counted after
    // setSchatten(true) must come from the shadow.
    EXPECT_EQ(darkRedPixels(), 0);
    scene.button->setSchatten(true);
    EXPECT_GT(darkRedPixels(), 10);
}

TEST(ButtonPaint, FocusShowsADottedOutline)
{
    for (const bool newStyle : {true, false}) {
        ButtonOnParent scene(newStyle);
        const QImage before = scene.shown();
        // A press and release gives the button focus. The leave event then takes the pointer off
        // it, so hover is not what changes the picture.
        scene.send(QEvent::MouseButtonPress);
        scene.send(QEvent::MouseButtonRelease);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(scene.button, &leave);
        const QImage focused = scene.shown();
        // Alternate pixels along the focus line differ from the unfocused picture.
        const int row = newStyle ? 2 : 3;
        // A dotted line changes about every other pixel, about 40 over columns 20 to 99. The 30 to
        // 50 range accepts that, but rejects both no outline and a solid line.
        int changed = 0;
        for (int x = 20; x < 100; ++x)
            changed += before.pixel(x, row) != focused.pixel(x, row);
        EXPECT_GE(changed, 30) << "new style " << newStyle;
        EXPECT_LE(changed, 50) << "new style " << newStyle;
    }
}

TEST(ButtonPaint, PlaceholderCaptionBecomesTheObjectName)
{
    TKVButton button;
    EXPECT_EQ(button.caption(), TKVButton::PlaceholderCaption);
    EXPECT_EQ(button.size(), QSize(120, 22));
    button.setObjectName(QStringLiteral("KVButton1"));
    // Grabbing paints the button before its caption is read again.
    grabImage(&button);
    EXPECT_EQ(button.caption(), QStringLiteral("KVButton1"));

    // An explicit caption is kept even though an object name is set.
    TKVButton named;
    named.setObjectName(QStringLiteral("KVButton2"));
    named.setCaption(QStringLiteral("OK"));
    grabImage(&named);
    EXPECT_EQ(named.caption(), QStringLiteral("OK"));
}
