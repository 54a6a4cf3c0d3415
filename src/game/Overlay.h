// One overlay of the window's animation queue: its kind and where and what it shows.
#pragma once

#include <QString>

// The numbers are the queue's own (SequenceQueue, OverlayPainter).
enum class OverlayKind {
    PointsPopup = 1,     // Value at (X, Y)
    LandingFlash = 2,    // X = column, Y = row of a stone that landed
    LevelBanner = 3,     // "level complete"; when it has run out the window calls Game::StartCashIn
    PersistentText = 4,  // Text, Y = vertical offset from the centre; stays until deleted
    Announcement = 5,    // Text, Y = vertical offset from the centre
    GoldText = 6,        // Text at (X, Y)
};

struct Overlay {
    OverlayKind kind = OverlayKind::PointsPopup;
    int x = 0;
    int y = 0;
    int value = 0;
    QString text;
};
