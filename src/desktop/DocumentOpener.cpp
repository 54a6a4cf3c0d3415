// The shell's document opener: QDesktopServices, made the default when this library is linked.
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// Runs when the program starts, as the library's CMake file makes every program that links it
// pull this file in (the symbol below).
const bool openerInstalled = (setDesktopDocumentOpener([](const QUrl &url) { return QDesktopServices::openUrl(url); }), true);

} // namespace

// Referenced by the link option of the desktop library, so the linker keeps this file.
extern "C" const bool kvDesktopDocumentOpener = openerInstalled;
