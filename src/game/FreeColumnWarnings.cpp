// The one-time warnings when free columns run out.
#include "FreeColumnWarnings.h"

FreeColumnWarning FreeColumnWarnings::update(int freeColumns, int columnsDelivered, int columnsOfLevel)
{
    // Flags re-arm once space is back: OneFree at two or more free columns, NoneFree at any free
    // column.
    if (WarnedOneFree && freeColumns > 1)
        WarnedOneFree = false;
    if (WarnedNoneFree && freeColumns != 0)
        WarnedNoneFree = false;

    if (freeColumns == 0 && !WarnedNoneFree && columnsDelivered < columnsOfLevel) {
        WarnedNoneFree = true;
        return FreeColumnWarning::NoneFree;
    }
    // The subtraction is done in long long to avoid overflow. 10 of 12 delivered still warns; 11
    // of 12 does not.
    if (freeColumns == 1 && !WarnedOneFree && static_cast<long long>(columnsOfLevel) - columnsDelivered > 1) {
        WarnedOneFree = true;
        return FreeColumnWarning::OneFree;
    }
    return FreeColumnWarning::None;
}
