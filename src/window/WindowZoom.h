// The zoom of the whole game (100 %, 150 %, 200 %): stored in the setting "zoom" and applied as
// the scale factor of the toolkit when the program starts. Every window, picture and text is
// then drawn at the zoomed size from the start, sharp, because pictures are made with the
// screen's pixel ratio; a new zoom takes effect through a restart of the program, which takes
// a fraction of a second.
#pragma once

#include <QSize>
#include <QString>
#include <array>
#include <optional>

inline constexpr std::array<int, 3> ZoomLevels{100, 150, 200};

// The stored zoom when it is one of ZoomLevels.
std::optional<int> storedZoom();
[[nodiscard]] bool storeZoom(int percent);

// The largest of ZoomLevels at which a window of `size` (at 100 %, frame included) fits into
// `available`; 100 when none does.
int largestFittingZoom(QSize available, QSize size);

// The toolkit's scale factor for a zoom on top of the user's own factor (the text of the scale
// factor variable before the game changed it; empty or not a number counts as 1).
double zoomedScaleFactor(int percent, const QString &ownFactor);

// Before the application object exists: sets the scale factor for the stored zoom. The user's
// own factor is kept aside, so that a restart multiplies the new zoom with it and not with the
// old zoom.
void applyStoredZoom();

// Once the application object exists (the toolkit has read its factor): gives the variable back
// the user's own value, so that programs the game starts (the help pages' browser, the PDF viewer)
// are not zoomed with it.
void restoreOwnScaleFactor();

// After the application object exists, at the very first start (no stored zoom): stores the
// largest zoom that fits the primary screen. True when that is not the zoom the program runs
// at, so that it must restart to show it.
bool chooseZoomAtFirstStart();

// Starts the program anew in this process with the arguments it was given (argv as main
// received it, copied before the application object changed it). Returns only on failure.
void restartProgram(const QStringList &arguments);
