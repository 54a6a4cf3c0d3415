// The one-time warnings when free columns run out: once at one free column, once at none, and
// again only after space has come back.
#pragma once

enum class FreeColumnWarning { None, OneFree, NoneFree };

struct FreeColumnWarnings {
    bool WarnedOneFree = false;
    bool WarnedNoneFree = false;

    // Clears the flags when space has returned and tells which warning this moment calls for
    // (setting its flag). No warning for the last column of a level, nor once it has arrived.
    FreeColumnWarning update(int freeColumns, int columnsDelivered, int columnsOfLevel);
};
