// Where kvuninstall asks its one question: in a dialog when a display is available, on the
// terminal otherwise.
#pragma once

#include <QString>
#include <memory>

class QCoreApplication;

// Makes the application object: a QApplication with a window system when `wantDialogs` and a
// display is set in the environment (falling back to no window system when it cannot be
// reached), a plain QCoreApplication otherwise.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv, bool wantDialogs);

// True when the application object made above can show dialogs on a real screen.
bool dialogsAvailable();

// Prints `listing` and `question` and reads one line from standard input: "y" or "yes" (any
// letter case) is yes; anything else, or the end of the input, is no.
bool askOnTerminal(const QString &listing, const QString &question);
