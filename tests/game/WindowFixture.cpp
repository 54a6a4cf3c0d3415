// The main window's test fixture.
#include "WindowFixture.h"

#include "game/BoardGeometry.h"
#include "window/PaintBox.h"
#include "services/multilang.h"
#include "services/settings.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

WindowTest::WindowTest()
{
    // The window reads these settings when it is created, so they are written here, before any
    // show(). Language 1 and sound 0 give the German, silent start.
    EXPECT_TRUE(WriteSetting(QStringLiteral("sprache"), QStringLiteral("1")));
    EXPECT_TRUE(WriteSetting(QStringLiteral("sound"), QStringLiteral("0")));
}

WindowTest::~WindowTest()
{
    // windows is set only by show(), so a test that never showed the window has nothing to hide.
    if (windows)
        form().hide();
    windows.reset();
}

void WindowTest::show()
{
    windows = std::make_unique<OrelodeWindows>();
    // This is connected before the window is shown, so sounds raised during its first showing are
    // recorded too.
    QObject::connect(&form(), &TformMain::soundEventRaised, [this](int event) { sounds << SoundEvent(event); });
    form().show();
    // With these timers stopped, the game moves only when a test calls into it.
    for (QTimer *timer : {form().Timer1, form().sequenztimer, form().abkassiertimer, form().goldblocktimer,
                          form().hidetimer})
        timer->stop();
    // From here on, random draws come from the scripted queue.
    game().setRandomSource(&scripted);
}

void WindowTest::startPlaying(const QStringList &rows, int level)
{
    drawBoard(game().board, rows);
    game().GameState = gsPlaying;
    game().Level = level;
    game().ColumnsDelivered = StartColumns;
    // Level 3, for instance, gets FirstLevelColumns plus two steps of ColumnsPerLevelStep.
    game().ColumnsOfLevel = FirstLevelColumns + ColumnsPerLevelStep * (level - 1);
    // Redraw, read-outs, then paint, so the screen matches the drawn board; the sounds of setting
    // up are then cleared.
    form().boardView().redrawBoard();
    form().UpdateDisplays();
    form().boardView().paint();
    sounds.clear();
}

void WindowTest::press(QPoint at)
{
    QTest::mousePress(form().paintBox(), Qt::LeftButton, Qt::NoModifier, at);
}

void WindowTest::release(QPoint at)
{
    QTest::mouseRelease(form().paintBox(), Qt::LeftButton, Qt::NoModifier, at);
}

void WindowTest::click(QPoint at)
{
    press(at);
    release(at);
}

QPoint WindowTest::cellCentre(int column, int row)
{
    // The left and top of the cell's stone plus half the stone's size.
    return {stoneLeft(column) + StoneWidth / 2, stoneTop(row) + StoneHeight / 2};
}

void WindowTest::whenModalOpens(std::function<void(QWidget *)> answer)
{
    // A modal dialog blocks in its own event loop, so a timer owned by the application polls for
    // it every 10 ms.
    auto *poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            // The dialog becomes modal before its event loop runs; answer from inside that loop.
            QTimer::singleShot(20, modal, [modal, answer] {
                answer(modal);
                // A dialog the answer left open would wait forever: fail instead.
                if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && dialog->isVisible()) {
                    ADD_FAILURE() << "the dialog " << dialog->objectName().toStdString() << " stayed open";
                    dialog->reject();
                }
            });
        }
    });
    poll->start();
}
