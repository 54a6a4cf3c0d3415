// The main window's place and size: centred on its screen (with and without the backdrop), its
// size fixed and no maximise button offered.
#include "WindowFixture.h"

#include "window/CoverForm.h"
#include "window/WindowPlacement.h"
#include "services/settings.h"

#include <QScreen>

TEST(WindowPlacement, CentresInTheAvailableAreaAndKeepsALargeWindowsCornerInside)
{
    struct Case {
        QRect available;
        QSize size;
        QPoint expected;
    };
    const Case cases[] = {
        {{0, 0, 1920, 1080}, {1016, 460}, {452, 310}},
        // A second screen right of the first, with a panel of 30 pixels at its top.
        {{1920, 30, 1280, 994}, {1016, 460}, {1920 + 132, 30 + 267}},
        // Larger than the screen: the corner stays at the area's corner, not outside it.
        {{0, 0, 800, 600}, {1016, 460}, {0, 70}},
        {{0, 24, 800, 400}, {1016, 460}, {0, 24}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(centredPosition(c.available, c.size), c.expected) << c.available.x() << "," << c.available.width();
}

class WindowPlacementTest : public WindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WindowPlacementTest, OpensCentredOnItsScreenWithAFixedSizeAndNoMaximise)
{
    const bool backdrop = GetParam();
    EXPECT_TRUE(WriteSetting("higruabdeck", backdrop ? "1" : "0"));
    show();
    EXPECT_EQ(form().coverActive(), backdrop);
    const QRect available = form().screen()->availableGeometry();
    EXPECT_EQ(form().pos(), centredPosition(available, form().frameGeometry().size()));
    // Not simply the screen's corner: the offscreen screen is higher than the window.
    ASSERT_GT(available.height(), form().frameGeometry().height());
    EXPECT_GT(form().y(), available.y());

    EXPECT_EQ(form().minimumSize(), form().size());
    EXPECT_EQ(form().maximumSize(), form().size());
    EXPECT_FALSE(form().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form().windowFlags() & Qt::WindowSystemMenuHint);
    // Nothing of the window is outside its width: the board and the bar fill the client.
    EXPECT_EQ(form().centralWidget()->width(), form().width());
    if (backdrop) {
        EXPECT_EQ(form().coverForm()->geometry(), form().screen()->geometry());
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutBackdrop, WindowPlacementTest, ::testing::Bool());
