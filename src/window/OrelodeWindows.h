// Every window of the game, created at the program's start in this order: the main window, the
// highscore list, the name entry, the about box, the splash window, the proxy dialog and the
// language chooser. They live for the whole run; only the main window is shown at first.
#pragma once

#include <memory>

class TformMain;
class TformHigh;
class TformName;
class TformUeber;
class TformSplash;
class TformProxy;
class TformsprachDialog;

class OrelodeWindows {
public:
    OrelodeWindows();
    ~OrelodeWindows();

    TformMain &formMain() { return *m_formMain; }
    TformHigh &formHigh() { return *m_formHigh; }
    TformName &formName() { return *m_formName; }
    TformUeber &formUeber() { return *m_formUeber; }
    TformSplash &formSplash() { return *m_formSplash; }
    TformProxy &formProxy() { return *m_formProxy; }
    TformsprachDialog &formsprachDialog() { return *m_formsprachDialog; }

private:
    std::unique_ptr<TformMain> m_formMain;
    std::unique_ptr<TformHigh> m_formHigh;
    std::unique_ptr<TformName> m_formName;
    std::unique_ptr<TformUeber> m_formUeber;
    std::unique_ptr<TformSplash> m_formSplash;
    std::unique_ptr<TformProxy> m_formProxy;
    std::unique_ptr<TformsprachDialog> m_formsprachDialog;
};
