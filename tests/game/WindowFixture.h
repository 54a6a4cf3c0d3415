// The real main window with all the game's dialogs, shown on the offscreen screen in a fresh
// temporary home: waits are instant (manual clock), message boxes are recorded and answered, and
// the window's timers are stopped so that only the test moves the game.
#pragma once

#include "GameFixture.h"
#include "TestEnvironment.h"
#include "window/OrelodeWindows.h"
#include "window/StatusDisplays.h"
#include "window/UnitMain.h"
#include "widgets/KVSiebenSeg2.h"

#include <QLabel>

#include <QList>
#include <QPoint>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class WindowTest : public ::testing::Test {
protected:
    // German, silent; tests change the settings before show().
    WindowTest();
    ~WindowTest() override;

    // Creates the windows and shows the main window (its first showing runs now).
    void show();
    TformMain &form() { return windows->formMain(); }
    Game &game() { return form().game(); }
    // A running game of the given level on a board drawn from text rows (see drawBoard).
    void startPlaying(const QStringList &rows, int level = 1);

    // Mouse on the paint area, in paint-area pixels.
    void press(QPoint at);
    void release(QPoint at);
    void click(QPoint at);
    // The middle of a cell's stone.
    static QPoint cellCentre(int column, int row);

    // Runs `answer` on the next modal dialog that opens (a file dialog, the chooser...).
    void whenModalOpens(std::function<void(QWidget *)> answer);

    ManualClock clock;
    MessageRecorder messages;
    ScriptedRandom scripted;
    std::unique_ptr<OrelodeWindows> windows;
    QList<SoundEvent> sounds;  // the sound events raised, in order
};
