// Playing from the keyboard in the real main window: the cursor over the board, its frame in the
// picture, its edges, and Space or Enter acting as a click on the stone under it.
#include "WindowFixture.h"

#include "window/CursorPainter.h"
#include "window/KeyboardPlay.h"
#include "window/PaintBox.h"

#include <QTest>
#include <QWindow>

namespace {

int count(const QList<SoundEvent> &events, SoundEvent event)
{
    return static_cast<int>(events.count(event));
}

} // namespace

class KeyboardPlayTest : public WindowTest {
protected:
    // Through the window system, as a real key reaches the window (focus, shortcuts and all).
    void key(Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(form().windowHandle(), key);
    }
    std::optional<CellPos> shownCursor() { return form().boardView().keyboardCursor(); }
    // True when the paint area shows the cursor's frame over the cell: black outside, white inside.
    bool frameShownAt(CellPos cell)
    {
        const QImage &shown = form().paintBox()->frame();
        const QRect rect = KeyboardCursorRect(cell);
        return shown.pixelColor(rect.topLeft()) == Qt::black
            && shown.pixelColor(rect.topLeft() + QPoint(1, 1)) == Qt::white
            && shown.pixelColor(rect.bottomRight() - QPoint(2, 2)) == Qt::white
            && shown.pixelColor(rect.center().x(), rect.top() + 3) == Qt::black;
    }
};

TEST_F(KeyboardPlayTest, ArrowsAndSpaceRemoveAGoldGroup)
{
    show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    // A gold group of three at (13, 9), (13, 10), (14, 10); no other group touches it.
    startPlaying({
        ".", ".", ".", ".", ".", ".", ".", ".",
        "RBRBRBRBRBRBGBRBRB",
        "BRBRBRBRBRBRGGBRBR",
    });
    const QImage before = form().paintBox()->frame();
    EXPECT_FALSE(shownCursor());

    // The first key only shows the cursor where it starts, in the middle of the bottom row.
    key(Qt::Key_Left);
    EXPECT_EQ(shownCursor(), (CellPos{16, 10}));
    EXPECT_TRUE(frameShownAt({16, 10}));
    EXPECT_EQ(game().board.code(16, 10), StoneRed) << "showing the cursor changes nothing";

    key(Qt::Key_Left, 3);
    key(Qt::Key_Up);
    EXPECT_EQ(shownCursor(), (CellPos{13, 9}));
    EXPECT_TRUE(frameShownAt({13, 9}));
    EXPECT_FALSE(frameShownAt({16, 10})) << "the frame moves with the cursor";
    EXPECT_EQ(sounds, QList<SoundEvent>{}) << "moving plays nothing";

    key(Qt::Key_Space);
    const QStringList rows = boardPicture(game().board);
    // The group is gone; the blue stone above (14, 10) fell into its place.
    EXPECT_EQ(rows[8].left(18), "RBRBRBRBRBRB..RBRB");
    EXPECT_EQ(rows[9].left(18), "BRBRBRBRBRBR.BBRBR");
    EXPECT_EQ(game().Score, 10 * 3 * 3);
    EXPECT_EQ(form().displays().KVSiebenSeg21->wert(), 90);
    EXPECT_EQ(count(sounds, SoundEvent::GroupClick), 1);
    EXPECT_EQ(count(sounds, SoundEvent::Cash), 1);
    // The cursor stays on the now empty cell, still framed.
    EXPECT_EQ(shownCursor(), (CellPos{13, 9}));
    EXPECT_TRUE(frameShownAt({13, 9}));
    EXPECT_NE(before, form().paintBox()->frame());
}

TEST_F(KeyboardPlayTest, TheCursorWaitsForAKeyAndGivesWayToTheMouse)
{
    show();
    startPlaying({".", ".", ".", ".", ".", ".", ".", ".", ".", "RRRRRRRRRRRRRRRRRRRR"});
    const QImage board = form().paintBox()->frame();

    // A mouse player never sees it; moving the mouse over the board shows nothing.
    QTest::mouseMove(form().paintBox(), KeyboardPlay::clickPoint({3, 3}));
    QTest::mouseMove(form().paintBox(), KeyboardPlay::clickPoint({4, 3}));
    EXPECT_FALSE(shownCursor());
    EXPECT_EQ(form().paintBox()->frame(), board);

    // A hidden cursor does not click: Space only shows it.
    QTest::keyClick(&form(), Qt::Key_Space);
    EXPECT_EQ(shownCursor(), KeyboardPlay::StartCell);
    EXPECT_EQ(game().board.code(16, 10), StoneRed);
    QTest::keyClick(&form(), Qt::Key_Right);
    EXPECT_EQ(shownCursor(), (CellPos{17, 10}));

    // The mouse moving over the board hides it and brings the plain picture back; the next key
    // shows it where it was.
    QTest::mouseMove(form().paintBox(), KeyboardPlay::clickPoint({6, 3}));
    EXPECT_FALSE(shownCursor());
    EXPECT_EQ(form().paintBox()->frame(), board);
    QTest::keyClick(&form(), Qt::Key_Down);
    EXPECT_EQ(shownCursor(), (CellPos{17, 10}));

    // A held Space clicks once.
    QTest::keyPress(&form(), Qt::Key_Space);
    EXPECT_TRUE(game().board.ColumnEmpty(17));
    const int score = game().Score;
    drawBoard(game().board, {".", ".", ".", ".", ".", ".", ".", ".", ".", "RRRRRRRRRRRRRRRRRRRR"});
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(&form(), &repeat);
    EXPECT_FALSE(game().board.ColumnEmpty(17));
    EXPECT_EQ(game().Score, score);
}

TEST_F(KeyboardPlayTest, TheCursorStopsAtTheEdgesAndClicksThere)
{
    show();
    startPlaying({"G", "G", ".", ".", ".", ".", ".", ".", ".", "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR"});
    QTest::keyClick(&form(), Qt::Key_Up);

    struct Case {
        Qt::Key key;
        int presses;
        CellPos expected;
    };
    const Case cases[] = {
        {Qt::Key_Right, 40, {32, 10}},
        {Qt::Key_Down, 3, {32, 10}},
        {Qt::Key_Up, 15, {32, 1}},
        {Qt::Key_Left, 50, {1, 1}},
        {Qt::Key_Up, 2, {1, 1}},
    };
    for (const Case &c : cases) {
        for (int i = 0; i < c.presses; ++i)
            QTest::keyClick(&form(), c.key);
        EXPECT_EQ(shownCursor(), c.expected) << "after " << c.presses << " presses of key " << c.key;
        EXPECT_TRUE(frameShownAt(c.expected));
    }

    // Enter at the top left corner removes the gold pair there: the corner cell is a real cell.
    QTest::keyClick(&form(), Qt::Key_Return);
    EXPECT_EQ(game().board.code(1, 1), StoneEmpty);
    EXPECT_EQ(game().board.code(1, 2), StoneEmpty);
    EXPECT_EQ(game().Score, 40);
}

TEST_F(KeyboardPlayTest, SpaceActsExactlyAsAClickOnTheStoneUnderTheCursor)
{
    show();
    // The cursor starts at (16, 10): an empty cell, and a single blue stone one step left.
    startPlaying({".", ".", ".", ".", ".", ".", ".", ".", ".", "RRRRRRRRRRRRRRB"});
    QTest::keyClick(&form(), Qt::Key_Space);

    // An empty cell in a running game: the laugh, as for a mouse click.
    QTest::keyClick(&form(), Qt::Key_Space);
    EXPECT_EQ(sounds, QList<SoundEvent>{SoundEvent::Laugh});

    // A single stone stays.
    sounds.clear();
    QTest::keyClick(&form(), Qt::Key_Left);
    QTest::keyClick(&form(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(game().board.code(15, 10), StoneBlue);

    // Paused: nothing at all, and the pause picture shows no cursor.
    form().aPauseExecute();
    QTest::keyClick(&form(), Qt::Key_Left);
    QTest::keyClick(&form(), Qt::Key_Space);
    EXPECT_EQ(game().board.code(14, 10), StoneRed);
    EXPECT_EQ(form().paintBox()->frame(), form().boardView().pausePicture());
    form().aPauseExecute();
    EXPECT_TRUE(frameShownAt({14, 10}));

    // Waiting for the next level: the key starts it like a click anywhere on the board.
    game().GameState = gsWaitClick;
    QTest::keyClick(&form(), Qt::Key_Space);
    EXPECT_EQ(game().GameState, gsPlaying);
    EXPECT_EQ(game().Level, 2);
    EXPECT_EQ(count(sounds, SoundEvent::Laugh), 0);
}
