// The dialogs the main window opens, as calls: the program's start creates the dialogs and fills
// these in (OrelodeWindows), so the window does not depend on how each dialog is built. A call
// left empty does nothing (the chooser then answers German).
#pragma once

#include "game/GamePresentation.h"

#include <functional>

struct MainDialogs {
    std::function<int()> chooseLanguage;      // the first start's language chooser: 1 or 2
    std::function<void()> showSplash;          // non-modal, closes itself
    std::function<void()> showAbout;
    std::function<void()> showProxy;
    std::function<void()> showHighscoreList;
    std::function<void(const GameResult &)> enterHighscore;  // returns when its dialogs have closed
    std::function<void()> openHelp;
    std::function<void()> openCatalogue;
};
